// Command-line options: their table, parsing and the usage text.
#include "cmd/kelvane/options.h"

#include <algorithm>

#include "cmd/kelvane/output.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace kelvane {

namespace {

// The usage text is also parsed by commandHelp. Command lines start with "  kelvane " and continue
// after sixteen spaces. A "name: ..." line describes a command. Option blocks follow
// "\noptions:\n", each starting with "  -". Changing this layout changes every command's help.
constexpr std::string_view kUsage =
    "kelvane - integrated clock gate to data-gating MUX2 ECO\n"
    "\n"
    "  kelvane gen   -lib <file.lib> -netlist <in.v> [-out eco.tcl] [-top <module>]\n"
    "                [-icg <pattern>]... [-icg-file <list.txt>] [-mux-cell <cell>]\n"
    "                [-report] [-gof <out.pl>] [-lec <out.do>]\n"
    "  kelvane apply -lib <file.lib> -netlist <in.v> -eco <eco.tcl> -out <out.v> [-top <module>] [-report]\n"
    "  kelvane slice -netlist <in.v> -top <module> -out <sub.v>   # module + what it instantiates\n"
    "  kelvane libcheck -lib <file.lib> [-lib ...] [-verbose]     # is this library usable?\n"
    "  kelvane verify -lib <file.lib> -golden <orig.v> -revised <new.v> [-top <module>] [-report] [-verbose]\n"
    "\n"
    "gen   : plan the ECO and write an Innovus ECO TCL script\n"
    "apply : execute the ECO TCL script on the netlist and write the new netlist\n"
    "verify: prove the new netlist equivalent to the original (status 3 when it is not)\n"
    "\n"
    "options:\n"
    "  -lib       liberty file, may be repeated\n"
    "  -netlist   gate level Verilog netlist\n"
    "  -eco       ECO script to apply (apply only)\n"
    "  -out       output file (eco.tcl for gen, netlist for apply)\n"
    "  -top       top module name (default: first module in the netlist)\n"
    "  -mux-cell  force a MUX2 cell name (gen only)\n"
    "  -icg       gen only: convert only clock gates matching this pattern\n"
    "             (instance name, module/instance, gated net, wrapper cell or ICG\n"
    "             cell; '*' and '?' wildcards), repeatable\n"
    "  -icg-file  gen only: file with one such pattern per line ('#' comments ok)\n"
    "  -clock-cell\n"
    "             gen only: cells (name or footprint pattern) that a clock may pass\n"
    "             through, like clock buffers, repeatable\n"
    "  -ignore-cell\n"
    "             gen only: cells (name or footprint pattern) that may hang on a\n"
    "             clock without being logic, like antenna diodes, repeatable\n"
    "  -keep-unused\n"
    "             apply only: keep modules that the ECO left uninstantiated\n"
    "             (default: they are pruned from the output netlist)\n"
    "  -report    print the modified gates to stdout\n"
    "  -verbose   with -report: also list the unchanged gates and every changed register\n"
    "  -gof       gen only: also write a GOF LEC perl script for the result\n"
    "  -lec       gen only: also write a Conformal LEC dofile for the result\n"
    "  -format    gen only: the script's commands, innovus (default) or opensta\n"
    "  -golden    verify only: the netlist before the ECO\n"
    "  -revised   the netlist after the ECO (verify; gen: for the GOF/LEC scripts)\n"
    "  -keep-clock-tree\n"
    "             gen only: replace each gate by a clock buffer; registers keep\n"
    "             their clock nets (for netlists after clock-tree synthesis)\n"
    "  -buf-cell  gen only: force the clock buffer cell of -keep-clock-tree\n"
    "  -max-select-fanout\n"
    "             gen only: buffer the mux selects so that no net drives more\n"
    "             than this many of them\n";

// optionDef binds one option name to the field it sets.
struct optionDef {
  // The one non-null pointer decides how the option is taken: Bool needs no value, List takes each
  // value, and Str keeps the last one.
  std::string_view Name;
  std::string* Str = nullptr;
  StrList* List = nullptr;
  bool* Bool = nullptr;
};

// The pointers point into o, so the table is valid only while o lives. Names are stored without
// dashes.
std::vector<optionDef> optionSet(Options& o) {
  return {
      {"lib", nullptr, &o.Lib, nullptr},
      {"icg", nullptr, &o.Icg, nullptr},
      {"netlist", &o.Netlist},
      {"out", &o.Out},
      {"rewrite", &o.Rewrite},
      {"top", &o.Top},
      {"mux-cell", &o.MuxCell},
      {"eco", &o.Eco},
      {"keep-unused", nullptr, nullptr, &o.KeepUnused},
      {"report", nullptr, nullptr, &o.Report},
      {"verbose", nullptr, nullptr, &o.Verbose},
      {"live-test-pin", &o.LiveTestPin},
      {"gof", &o.Gof},
      {"lec", &o.Lec},
      {"icg-file", &o.IcgFile},
      {"json", &o.Json},
      {"revised", &o.Revised},
      {"clock-cell", nullptr, &o.ClockCell, nullptr},
      {"ignore-cell", nullptr, &o.IgnoreCell, nullptr},
      {"golden", &o.Golden},
      {"format", &o.Format},
      {"keep-clock-tree", nullptr, nullptr, &o.KeepClockTree},
      {"buf-cell", &o.BufCell},
      {"max-select-fanout", &o.MaxSelectFanout},
      {"progress", nullptr, nullptr, &o.Progress},
  };
}

// On an unrecognised spelling it returns false and leaves out as it was.
bool parseBool(std::string_view v, bool& out) {
  for (std::string_view t : {"1", "t", "T", "TRUE", "true", "True"}) {
    if (v == t) {
      out = true;
      return true;
    }
  }
  for (std::string_view f : {"0", "f", "F", "FALSE", "false", "False"}) {
    if (v == f) {
      out = false;
      return true;
    }
  }
  return false;
}

// editDistance counts the insertions, deletions, substitutions and swaps
// of neighbours that turn a into b.
size_t editDistance(std::string_view a, std::string_view b) {
  // d[i][j] is the distance between the first i characters of a and the first j of b. Row 0 and
  // column 0 cost one insertion or deletion per character.
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // A swap of two neighbours costs 1, so "tpo" is one edit from "top" rather than two.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

// closestOption is the one option within a typo or two of name, or empty
// when none is, or when two are equally close and a guess could mislead.
std::string_view closestOption(std::string_view name, const std::vector<optionDef>& defs) {
  // Names of up to 4 characters allow one edit and longer names allow two. Because bestDist starts
  // one above the limit, nothing further away is ever chosen. For example, "tp" suggests "top".
  const size_t limit = name.size() <= 4 ? 1 : 2;
  std::string_view best;
  size_t bestDist = limit + 1;
  bool tie = false;
  for (const optionDef& d : defs) {
    size_t dist = editDistance(name, d.Name);
    if (dist < bestDist) {
      best = d.Name;
      bestDist = dist;
      tie = false;
    } else if (dist == bestDist) {
      tie = true;
    }
  }
  return tie ? std::string_view() : best;
}

// Syntax and value errors print the message and then the full usage, and the parse ends with
// kError.
ParseOutcome fail(const std::string& msg) {
  printErr(msg);
  usage();
  return ParseOutcome::kError;
}

}  // namespace

// The values are joined with "," in the order they were stored.
std::string StrList::Text() const { return tarsil::text::Join(Values, ","); }

bool Options::Has(std::string_view name) const {
  for (const std::string& g : Given) {
    if (g == name) return true;
  }
  return false;
}

void usage() { printErr(withoutLastLineFeed(kUsage)); }

std::string_view usageText() { return kUsage; }

// Parsing stops at the first argument that is not an option, or just after "--". A lone "-" counts
// as an argument. Those arguments are kept in Rest. Options may use one or two dashes and take
// "=value" or the next argument.
ParseOutcome parseOptions(const std::vector<std::string>& args, Options& opts) {
  using tarsil::text::Format;
  std::vector<optionDef> defs = optionSet(opts);
  size_t i = 0;
  while (i < args.size()) {
    const std::string& s = args[i];
    if (s.size() < 2 || s[0] != '-') {
      opts.Rest.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      return ParseOutcome::kOK;
    }
    size_t dashes = 1;
    if (s[1] == '-') {
      dashes = 2;
      if (s.size() == 2) {  // "--" ends the options
        opts.Rest.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
        return ParseOutcome::kOK;
      }
    }
    std::string name = s.substr(dashes);
    // Names like "---x" or "-=x" are rejected here, before any lookup.
    if (name.empty() || name[0] == '-' || name[0] == '=') return fail(Format("bad flag syntax: %s", s));
    i++;
    bool hasValue = false;
    std::string value;
    // An equals sign can never be the first character of the name.
    size_t eq = name.find('=', 1);
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
      hasValue = true;
    }
    const optionDef* def = nullptr;
    for (const optionDef& d : defs) {
      if (d.Name == name) def = &d;
    }
    if (def == nullptr) {
      // "help" and "h" are recognised only because they are not in the table.
      if (name == "help" || name == "h") return ParseOutcome::kHelp;
      // The usage block would bury the one line that matters here.
      printErr(Format("flag provided but not defined: -%s", name));
      if (std::string_view near = closestOption(name, defs); !near.empty()) {
        printErr(Format("did you mean -%s?", near));
      }
      return ParseOutcome::kError;
    }
    // Given records each option name once, no matter how often it is repeated. LastOption holds
    // the latest one.
    if (!opts.Has(name)) opts.Given.push_back(name);
    opts.LastOption = name;
    // Boolean options never consume the next argument. Only "-name=value" can set them false.
    if (def->Bool != nullptr) {
      if (!hasValue) {
        *def->Bool = true;
      } else if (!parseBool(value, *def->Bool)) {
        return fail(Format("invalid boolean value %q for -%s: %v", value, name, "parse error"));
      }
      continue;
    }
    // The next argument is taken as the value even if it starts with a dash, so "-out -report"
    // sets out to "-report".
    if (!hasValue) {
      if (i >= args.size()) return fail(Format("flag needs an argument: -%s", name));
      value = args[i++];
    }
    if (def->List != nullptr) {
      // List options hand each value to Set and may be repeated, while a repeated string option
      // keeps only its last value.
      def->List->Set(std::move(value));
    } else {
      *def->Str = std::move(value);
    }
  }
  // This point is reached when the arguments ran out without a positional argument or "--", so
  // Rest is not assigned here.
  return ParseOutcome::kOK;
}

}  // namespace kelvane
