#include "cmd/kelvane/driver.h"

#include <cstdio>
#include <string_view>
#include <unordered_set>

#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/options.h"
#include "cmd/kelvane/slice.h"
#include "internal/verilog/parse.h"
#include "internal/liberty/db.h"
#include "tarsil/text/file.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace kelvane {

namespace {

using tarsil::text::Error;
using tarsil::text::Format;

void printErr(std::string_view line) {
  std::string s(line);
  s.push_back('\n');
  std::fwrite(s.data(), 1, s.size(), stderr);
}

int fail(const Error& e) {
  printErr(Format("error: %v", e));
  return 1;
}

// libcheck loads each library into a database of its own and reports on it.
int runLibcheck(const Options& opts) {
  if (opts.Lib.Values.empty()) {
    printErr("error: libcheck needs at least one -lib");
    return 2;
  }
  bool allReady = true;
  for (const std::string& path : opts.Lib.Values) {
    liberty::DB db = liberty::NewDB();
    if (auto st = db.Load(path); !st) return fail(st.error());
    auto ready = checkLibrary(db, opts.Verbose);
    if (!ready) return fail(ready.error());
    std::fputs("\n", stdout);
    std::fflush(stdout);
    if (!*ready) allReady = false;
  }
  return allReady ? 0 : 1;
}

}  // namespace

tarsil::text::Result<std::vector<std::string>> readPatterns(const std::string& path) {
  auto data = tarsil::text::ReadFile(path);
  if (!data) return std::unexpected(data.error());
  std::vector<std::string> out;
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
  if (args.empty()) {
    usage();
    return 2;
  }
  const std::string& cmd = args.front();
  Options opts;
  switch (parseOptions(std::vector<std::string>(args.begin() + 1, args.end()), opts)) {
    case ParseOutcome::kOK: break;
    case ParseOutcome::kHelp:
    case ParseOutcome::kError: return 2;
  }
  if (cmd == "libcheck") return runLibcheck(opts);
  if (opts.Netlist.empty() || (opts.Lib.Values.empty() && cmd != "slice")) {
    printErr("error: -lib and -netlist are required");
    usage();
    return 2;
  }
  liberty::DB db = liberty::NewDB();
  for (const std::string& path : opts.Lib.Values) {
    if (auto st = db.Load(path); !st) return fail(st.error());
  }
  for (const std::string& w : db.Warnings) printErr(Format("warning: %s", w));
  auto design = verilog::Parse(opts.Netlist);
  if (!design) return fail(design.error());
  verilog::Design& d = *design;
  auto [top, note] = resolveTop(d, opts.Top);
  if (!note.empty()) printErr(Format("note: %s", note));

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
                                       .Patterns = std::move(patterns)});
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
                               .Rewrite = opts.Rewrite});
  } else if (cmd == "slice") {
    if (opts.Out.empty()) {
      printErr("error: slice needs -out");
      return 2;
    }
    st = runSlice(d, top, opts.Out);
  } else {
    usage();
    return 2;
  }
  std::fflush(stdout);
  if (!st) return fail(st.error());
  return 0;
}

}  // namespace kelvane
