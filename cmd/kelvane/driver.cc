// The program entry: the command line checked, inputs read, the command run, errors printed.
#include "cmd/kelvane/driver.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <unordered_set>

#include "cmd/kelvane/checks.h"
#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/help.h"
#include "cmd/kelvane/jsonreport.h"
#include "cmd/kelvane/options.h"
#include "cmd/kelvane/output.h"
#include "cmd/kelvane/slice.h"
#include "cmd/kelvane/version.h"
#include "internal/verilog/parse.h"
#include "internal/liberty/db.h"
#include "tarsil/text/file.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace kelvane {

namespace {

using tarsil::text::Error;
using tarsil::text::Format;

bool isCommand(std::string_view word) {
  return word == "gen" || word == "apply" || word == "slice" || word == "libcheck" || word == "verify";
}

int fail(const Error& e) {
  printErr(Format("error: %v", e));
  return 1;
}

// checkArgs stops a run that would do less than it was asked: arguments
// left after the options are a usage error (status 2); options the command
// does not read get a warning each. It returns 0 to go on.
int checkArgs(std::string_view cmd, const Options& opts) {
  if (std::string msg = leftoverError(opts); !msg.empty()) {
    printErr(Format("error: %s", msg));
    return 2;
  }
  for (const std::string& w : unreadWarnings(cmd, opts)) printErr(Format("warning: %s", w));
  return 0;
}

// namedFile is a file of the run with the option that names it.
struct namedFile {
  std::string Option;
  std::string Path;
};

// checkOutputDirs prints the error of the first output whose directory
// cannot take it and returns 1; 0 when all can.
int checkOutputDirs(const std::vector<namedFile>& outputs) {
  for (const namedFile& out : outputs) {
    if (out.Path.empty()) continue;
    if (std::string msg = outputDirError(out.Option, out.Path); !msg.empty()) {
      printErr("error: " + msg);
      return 1;
    }
  }
  return 0;
}

// checkOutputs refuses, before any work, an output that would replace one
// of the run's inputs or another output of the same run, and output names
// that name no file (status 2); then an output that could not be written
// (status 1), so that a long run does not end in that error. apply may
// replace its own netlist: it writes the new file beside the old one and
// renames it over it only once complete. It returns 0 to go on.
int checkOutputs(const std::string& cmd, const Options& opts) {
  std::vector<namedFile> inputs{{"-netlist", opts.Netlist}};
  for (const std::string& lib : opts.Lib.Values) inputs.push_back({"-lib", lib});
  if (cmd == "apply") inputs.push_back({"-eco", opts.Eco});
  if (cmd == "gen") inputs.push_back({"-icg-file", opts.IcgFile});

  std::vector<namedFile> outputs;
  if (cmd == "gen") {
    for (const char* name : {"out", "gof", "lec", "json"}) {
      const std::string& v = name[0] == 'o'   ? opts.Out
                             : name[0] == 'g' ? opts.Gof
                             : name[0] == 'l' ? opts.Lec
                                              : opts.Json;
      if (v.empty() && opts.Has(name)) {
        printErr(Format("error: -%s is given an empty file name", name));
        return 2;
      }
    }
    // Without -out, -report asks for the report alone; otherwise the
    // script goes to the default file and the other scripts are written.
    if (!opts.Out.empty() || !opts.Report) {
      outputs.push_back({"-out", opts.Out.empty() ? "kelvane_eco.tcl" : opts.Out});
      outputs.push_back({"-gof", opts.Gof});
      outputs.push_back({"-lec", opts.Lec});
    }
    outputs.push_back({"-json", opts.Json});
  } else if (cmd == "apply" || cmd == "slice") {
    outputs.push_back({"-out", opts.Out});
    if (cmd == "apply") outputs.push_back({"-json", opts.Json});
  } else if (cmd == "libcheck") {
    if (opts.Json.empty() && opts.Has("json")) {
      printErr("error: -json is given an empty file name");
      return 2;
    }
    outputs.push_back({"-json", opts.Json});
  }

  for (size_t i = 0; i < outputs.size(); ++i) {
    const namedFile& out = outputs[i];
    if (out.Path.empty()) continue;
    if (out.Path == "-") {
      printErr(Format("error: %s -: writing to standard output is not supported; name a file", out.Option));
      return 2;
    }
    for (const namedFile& in : inputs) {
      if (in.Path.empty() || !tarsil::text::SameFile(out.Path, in.Path)) continue;
      if (cmd == "apply" && in.Option == "-netlist") continue;
      printErr(Format("error: %s %s names the input file of %s %s; an output must not replace an input",
                      out.Option, out.Path, in.Option, in.Path));
      return 2;
    }
    for (size_t j = 0; j < i; ++j) {
      if (outputs[j].Path.empty() || !tarsil::text::SameFile(out.Path, outputs[j].Path)) continue;
      printErr(Format("error: %s %s names the same file as %s %s; each output needs a file of its own", out.Option,
                      out.Path, outputs[j].Option, outputs[j].Path));
      return 2;
    }
  }
  return checkOutputDirs(outputs);
}

// libcheck loads each library into a database of its own and reports on it.
int runLibcheck(const Options& opts) {
  if (opts.Lib.Values.empty()) {
    printErr("error: libcheck needs at least one -lib");
    return 2;
  }
  if (int st = checkArgs("libcheck", opts); st != 0) return st;
  if (int st = checkOutputs("libcheck", opts); st != 0) return st;
  bool allReady = true;
  std::vector<libanalysis::LibReport> reports;
  for (const std::string& path : opts.Lib.Values) {
    liberty::DB db = liberty::NewDB();
    if (auto st = db.Load(path); !st) return fail(st.error());
    reports.push_back(checkLibrary(db, opts.Verbose));
    printOut("");
    std::fflush(stdout);
    if (!reports.back().Verdict().starts_with("READY")) allReady = false;
  }
  if (!opts.Json.empty()) {
    std::string json = libcheckJSON(opts.Lib.Values, reports);
    auto write = [&](const std::string& p) { return tarsil::text::WriteFile(p, json, 0666); };
    if (auto st = tarsil::text::WriteReplacing(opts.Json, write); !st) return fail(st.error());
    printOut(Format("wrote JSON report: %s", opts.Json));
  }
  return allReady ? 0 : 1;
}

// checkTop refuses a -top that names no module, and for apply one that
// another module instantiates: apply keeps only what -top reaches, so the
// modules above it, which the script edits, would be dropped from the
// output.
tarsil::text::Status checkTop(const verilog::Design& d, const std::string& cmd, const std::string& top) {
  if (d.Module(top) == nullptr) {
    // The names at hand spare a search through the netlist for a typo.
    constexpr size_t kShown = 10;
    std::vector<std::string_view> names;
    for (size_t i = 0; i < d.Modules.size() && i < kShown; ++i) names.push_back(d.Modules[i]->Name);
    std::string list = tarsil::text::Join(names, ", ");
    if (d.Modules.size() > kShown) list += Format(" (+%d more)", d.Modules.size() - kShown);
    if (names.empty()) return tarsil::text::Errorf("-top: module %q not found; the netlist has no module", top);
    return tarsil::text::Errorf("-top: module %q not found; the netlist has %d module%s: %s", top, d.Modules.size(),
                                d.Modules.size() == 1 ? "" : "s", list);
  }
  if (cmd != "apply") return {};
  for (const auto& m : d.Modules) {
    if (m->Name == top) continue;
    for (const verilog::Inst* inst : m->Insts) {
      if (inst->Cell == top) {
        return tarsil::text::Errorf(
            "-top %s is not the top of the design: module %s instantiates it, and the output would hold only %s "
            "and what it instantiates",
            top, m->Name, top);
      }
    }
  }
  return {};
}

// verifyCommand proves the -revised netlist equivalent to the -golden one:
// status 0 when it is, 3 when it is not, 1 on an error.
int verifyCommand(const Options& opts) {
  if (opts.Lib.Values.empty() || opts.Golden.empty() || opts.Revised.empty()) {
    printErr("error: verify needs -lib, -golden and -revised");
    usage();
    return 2;
  }
  if (int st = checkArgs("verify", opts); st != 0) return st;
  if (int st = checkOutputDirs({{"-json", opts.Json}}); st != 0) return st;
  auto same = runVerify(VerifyOptions{.Libs = opts.Lib.Values,
                                      .Golden = opts.Golden,
                                      .Revised = opts.Revised,
                                      .Top = opts.Top,
                                      .Report = opts.Report,
                                      .Verbose = opts.Verbose,
                                      .Json = opts.Json,
                                      .Prog = Progress{.On = wantProgress(opts.Progress)}});
  std::fflush(stdout);
  if (!same) return fail(same.error());
  return *same ? 0 : 3;
}

}  // namespace

tarsil::text::Result<std::vector<std::string>> readPatterns(const std::string& path) {
  auto data = tarsil::text::ReadFile(path);
  if (!data) return std::unexpected(data.error());
  tarsil::text::LoneCRsToLF(*data);
  std::vector<std::string> out;
  data->erase(0, tarsil::text::BOMLength(*data));
  for (std::string_view piece : tarsil::text::Split(*data, "\n")) {
    piece = tarsil::text::TrimSpace(piece);
    if (piece.empty() || piece[0] == '#') continue;
    out.emplace_back(piece);
  }
  if (out.empty()) return tarsil::text::Errorf("%s contains no pattern", path);
  return out;
}

std::pair<std::string, std::string> resolveTop(const verilog::Design& d, const std::string& requested) {
  if (!requested.empty()) return {requested, ""};
  if (d.Modules.empty()) return {"", ""};
  std::unordered_set<std::string_view> instantiated;
  for (const auto& m : d.Modules) {
    for (const verilog::Inst* inst : m->Insts) {
      if (d.Module(inst->Cell) != nullptr) instantiated.insert(inst->Cell);
    }
  }
  std::vector<std::string_view> roots;
  for (const auto& m : d.Modules) {
    if (!instantiated.contains(m->Name)) roots.push_back(m->Name);
  }
  if (roots.empty()) {
    return {std::string(d.Modules.front()->Name),
            "no uninstantiated module found; using the first module as top, pass -top to override"};
  }
  std::string first(roots.front());
  if (roots.size() == 1) return {first, ""};
  if (roots.size() <= 8) {
    return {first, Format("%d uninstantiated modules (%s); using %s as top, pass -top to override", roots.size(),
                          tarsil::text::Join(roots, ", "), first)};
  }
  return {first, Format("%d uninstantiated modules; using %s as top, pass -top to override", roots.size(), first)};
}

int Run(const std::vector<std::string>& args) {
  endRunOnOutOfMemory();
  if (args.empty()) {
    usage();
    return 2;
  }
  const std::string& cmd = args.front();
  if (cmd == "-version" || cmd == "--version") {
    printOut(Format("kelvane %s", Version()));
    return 0;
  }
  // Help that was asked for is the run's output, not a usage error.
  if (cmd == "-h" || cmd == "-help" || cmd == "--h" || cmd == "--help" || (cmd == "help" && args.size() == 1)) {
    printOut(withoutLastLineFeed(usageText()));
    return 0;
  }
  const bool helpFor = cmd == "help";
  const std::string& word = helpFor ? args[1] : cmd;
  if (!isCommand(word)) {
    printErr(
        Format("error: unknown command %q: the first argument is one of gen, apply, slice, libcheck, verify", word));
    usage();
    return 2;
  }
  if (helpFor) {
    if (args.size() > 2) {
      printErr(Format("error: unexpected argument %q: help takes one command word", args[2]));
      return 2;
    }
    printOut(withoutLastLineFeed(commandHelp(word)));
    return 0;
  }
  Options opts;
  switch (parseOptions(std::vector<std::string>(args.begin() + 1, args.end()), opts)) {
    case ParseOutcome::kOK: break;
    case ParseOutcome::kHelp: printOut(withoutLastLineFeed(commandHelp(cmd))); return 0;
    case ParseOutcome::kError: return 2;
  }
  // Before anything else: a value that swallowed the next option leaves
  // the rest of the command line misread, and every later check with it.
  std::vector<std::string> warnings;
  if (std::string msg = dashedFileError(opts, warnings); !msg.empty()) {
    printErr(Format("error: %s", msg));
    return 2;
  }
  for (const std::string& w : warnings) printErr(Format("warning: %s", w));
  if (cmd == "libcheck") return runLibcheck(opts);
  if (cmd == "gen" && opts.Format != "innovus" && opts.Format != "opensta") {
    printErr(Format("error: -format must be innovus or opensta, not %q", opts.Format));
    return 2;
  }
  int maxSelectFanout = 0;
  if (cmd == "gen" && opts.Has("max-select-fanout")) {
    const std::string& v = opts.MaxSelectFanout;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), maxSelectFanout);
    if (ec != std::errc() || end != v.data() + v.size() || maxSelectFanout < 2) {
      printErr(Format("error: -max-select-fanout takes a whole number of at least 2, not %q", v));
      return 2;
    }
  }
  if (cmd == "verify") return verifyCommand(opts);
  if (opts.Netlist.empty() || (opts.Lib.Values.empty() && cmd != "slice")) {
    printErr("error: -lib and -netlist are required");
    usage();
    return 2;
  }
  // Only a command that will run is checked: the others end with their own
  // usage error once the inputs are loaded.
  const bool runs = cmd == "gen" || (cmd == "apply" && !opts.Eco.empty() && !opts.Out.empty()) ||
                    (cmd == "slice" && !opts.Out.empty());
  if (runs) {
    if (int st = checkArgs(cmd, opts); st != 0) return st;
  }
  if (int st = checkOutputs(cmd, opts); st != 0) return st;
  const Progress prog{.On = wantProgress(opts.Progress)};
  liberty::DB db = liberty::NewDB();
  if (!opts.Lib.Values.empty()) prog.Phase("reading libraries");
  for (const std::string& path : opts.Lib.Values) {
    if (auto st = db.Load(path); !st) return fail(st.error());
  }
  for (const std::string& w : db.Warnings) printErr(Format("warning: %s", w));
  prog.Phase("reading netlist " + opts.Netlist);
  auto design = verilog::Parse(opts.Netlist);
  if (!design) return fail(design.error());
  verilog::Design& d = *design;
  auto [top, note] = resolveTop(d, opts.Top);
  if (!note.empty()) printErr(Format("note: %s", note));
  if (cmd != "slice" && !opts.Top.empty()) {
    if (auto st = checkTop(d, cmd, top); !st) return fail(st.error());
  }

  tarsil::text::Status st;
  if (cmd == "gen") {
    std::vector<std::string> patterns = opts.Icg.Values;
    if (!opts.IcgFile.empty()) {
      auto more = readPatterns(opts.IcgFile);
      if (!more) return fail(more.error());
      patterns.insert(patterns.end(), more->begin(), more->end());
    }
    st = runGen(d, db, top, GenOptions{.MuxCell = opts.MuxCell,
                                       .LiveTestPin = opts.LiveTestPin,
                                       .Out = opts.Out,
                                       .Report = opts.Report,
                                       .Verbose = opts.Verbose,
                                       .Gof = opts.Gof,
                                       .Lec = opts.Lec,
                                       .Patterns = std::move(patterns),
                                       .Json = opts.Json,
                                       .Revised = opts.Revised,
                                       .Top = opts.Top,
                                       .ClockCells = opts.ClockCell.Values,
                                       .IgnoreCells = opts.IgnoreCell.Values,
                                       .Format = opts.Format,
                                       .KeepClockTree = opts.KeepClockTree,
                                       .BufCell = opts.BufCell,
                                       .MaxSelectFanout = maxSelectFanout,
                                       .Prog = prog});
  } else if (cmd == "apply") {
    if (opts.Eco.empty() || opts.Out.empty()) {
      printErr("error: apply needs -eco and -out");
      return 2;
    }
    st = runApply(d, db, top,
                  ApplyOptions{.Eco = opts.Eco,
                               .Out = opts.Out,
                               .Report = opts.Report,
                               .KeepUnused = opts.KeepUnused,
                               .Rewrite = opts.Rewrite,
                               .Json = opts.Json,
                               .Prog = prog});
  } else if (cmd == "slice") {
    if (opts.Out.empty()) {
      printErr("error: slice needs -out");
      return 2;
    }
    prog.Phase("writing " + opts.Out);
    st = runSlice(d, top, opts.Out);
  } else {
    usage();
    return 2;
  }
  std::fflush(stdout);
  if (!st) return fail(st.error());
  prog.Phase("done");
  return 0;
}

}  // namespace kelvane
