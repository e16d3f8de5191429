// The verify command: loads the libraries and both netlists, proves the
// revised one equivalent to the golden one and reports the outcome.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/driver.h"
#include "cmd/kelvane/jsonreport.h"
#include "cmd/kelvane/output.h"
#include "internal/equiv/flat.h"
#include "internal/equiv/prove.h"
#include "internal/liberty/db.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/file.h"
#include "tarsil/text/format.h"

namespace kelvane {

namespace {

using tarsil::text::Format;

constexpr size_t kMaxFailures = 10;

// netlist is one side's netlist, flattened below its top module, and the
// note on the choice of that top, if any.
struct netlist {
  tarsil::text::Result<equiv::Flat> Flat = std::unexpected(tarsil::text::Error{});
  std::string Note;
  std::string Top;
};

// boxNote says which cells of a side are in no library and how the proof
// reads them.
std::string boxNote(const equiv::Flat& f, const char* label) {
  std::vector<std::string_view> names;
  for (const liberty::Cell& c : f.Boxes) {
    if (std::find(names.begin(), names.end(), c.Name) == names.end()) names.push_back(c.Name);
  }
  std::string list;
  for (size_t k = 0; k < names.size() && k < 8; ++k) list += (k > 0 ? ", " : "") + std::string(names[k]);
  if (names.size() > 8) list += Format(" and %d more", names.size() - 8);
  return Format("note: %s: %d %s of cells in no library (%s) compared as black boxes, a pin that drives a net "
                "nothing else drives read as an output",
                label, f.Boxes.size(), f.Boxes.size() == 1 ? "instance" : "instances", list);
}

// flatten reads the netlist at path and flattens it below its top module;
// the parsed model is freed on return. A flattening error has the side's
// name in front. The time it takes to flatten is added to secs: the report
// counts it as part of the proof.
netlist flatten(const std::string& path, const std::string& top, const char* label, const liberty::DB& db,
                double& secs, const Progress& prog) {
  netlist n;
  prog.Phase(Format("reading %s %s", label, path));
  auto d = verilog::Parse(path);
  if (!d) {
    n.Flat = std::unexpected(d.error());
    return n;
  }
  auto [name, note] = resolveTop(*d, top);
  if (!note.empty()) n.Note = Format("note: %s: %s", path, note);
  n.Top = name;
  auto t0 = std::chrono::steady_clock::now();
  n.Flat = equiv::Flatten(*d, db, name);
  secs += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!n.Flat) {
    n.Flat = std::unexpected(tarsil::text::Wrap(label, n.Flat.error()));
    return n;
  }
  if (!n.Flat->Boxes.empty()) n.Note += (n.Note.empty() ? "" : "\n") + boxNote(*n.Flat, label);
  return n;
}

// listFailures prints the failures that are, or are not, unprovable: the
// first ten, then a count of the rest.
void listFailures(const std::vector<equiv::Failure>& all, bool unprovable) {
  size_t n = 0;
  for (const equiv::Failure& f : all) {
    if (f.Unprovable != unprovable) continue;
    if (n++ < kMaxFailures) printOut(Format("  %s: %s", f.Point, f.What));
  }
  if (n > kMaxFailures) printOut(Format("  ... and %d more", n - kMaxFailures));
}

uintmax_t sizeOf(const std::string& path) {
  std::error_code ec;
  uintmax_t n = std::filesystem::file_size(path, ec);
  return ec ? 0 : n;
}

}  // namespace

tarsil::text::Result<bool> runVerify(const VerifyOptions& opts) {
  for (const std::string* in : {&opts.Golden, &opts.Revised}) {
    if (opts.Json == *in) return tarsil::text::Errorf("-json %s would replace an input of the run", opts.Json);
  }
  for (const std::string& in : opts.Libs) {
    if (opts.Json == in) return tarsil::text::Errorf("-json %s would replace an input of the run", opts.Json);
  }
  liberty::DB db = liberty::NewDB();
  opts.Prog.Phase("reading libraries");
  for (const std::string& path : opts.Libs) {
    if (auto st = db.Load(path); !st) return std::unexpected(st.error());
  }
  // Each netlist is flattened as soon as it is read and its model freed
  // before the other is read: the flat view holds only what the proof
  // needs, a fraction of the model, so at most one model is in memory. The
  // larger file is read first, so that at the peak the smaller one's model
  // stands beside the larger one's view rather than the other way round.
  // Notes and errors still come golden first.
  double secs = 0;
  netlist golden, revised;
  const bool revisedFirst = sizeOf(opts.Revised) > sizeOf(opts.Golden);
  if (revisedFirst) revised = flatten(opts.Revised, opts.Top, "revised", db, secs, opts.Prog);
  golden = flatten(opts.Golden, opts.Top, "golden", db, secs, opts.Prog);
  if (!revisedFirst && golden.Flat) revised = flatten(opts.Revised, opts.Top, "revised", db, secs, opts.Prog);
  if (!golden.Note.empty()) printErr(golden.Note);
  if (!revised.Note.empty()) printErr(revised.Note);
  if (!golden.Flat) return std::unexpected(golden.Flat.error());
  if (!revised.Flat) return std::unexpected(revised.Flat.error());
  // Modules of different names are different designs: comparing them would
  // only list every point as failing.
  if (golden.Top != revised.Top) {
    return tarsil::text::Errorf("the two netlists have different top modules, %s in %s and %s in %s; pass -top to "
                                "compare one module",
                                golden.Top, opts.Golden, revised.Top, opts.Revised);
  }

  auto t0 = std::chrono::steady_clock::now();
  opts.Prog.Phase("proving");
  Progress counter = opts.Prog;
  equiv::ProgressFn progress;
  if (counter.On) progress = [&counter](size_t done, size_t total) { counter.Count("registers compared", done, total); };
  auto out = equiv::Prove(std::move(*golden.Flat), std::move(*revised.Flat), db, opts.Verbose, progress);
  secs += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!out) return std::unexpected(out.error());
  const equiv::Outcome& o = *out;
  if (o.OpenPins[0] + o.OpenPins[1] > 0) {
    printErr(Format("note: open input pins, each compared as an input of its own: %d in the golden netlist, %d in "
                    "the revised one",
                    o.OpenPins[0], o.OpenPins[1]));
  }

  if (opts.Verbose) {
    for (const equiv::GatedRegister& g : o.Gated) printOut(Format("data-gated %s: enable %s", g.Register, g.Enable));
  }
  size_t unprovable = 0;
  for (const equiv::Failure& f : o.Failures) unprovable += f.Unprovable ? 1 : 0;
  if (opts.Report) {
    std::string line = Format("points      : %d proven (%d by structure, %d by the solver), %d failed",
                              o.ByStructure + o.BySolver, o.ByStructure, o.BySolver, o.Failures.size() - unprovable);
    if (unprovable > 0) line += Format(", %d not provable", unprovable);
    printOut(line);
    char buf[64];
    std::snprintf(buf, sizeof buf, "time        : %.3f s", secs);
    printOut(buf);
  }
  if (o.Failures.empty()) {
    printOut(Format("equivalent: %d registers (%d data-gated now), %d outputs", o.Registers, o.DataGated, o.Outputs));
    if (o.DataGated == 0 && o.GatedInRevised > 0) {
      printErr(Format("note: %d %s as data in the golden netlist and through clock gates in the revised one: the "
                      "golden holds the muxes and the revised the gates, so -golden and -revised may be swapped",
                      o.GatedInRevised,
                      o.GatedInRevised == 1 ? "register takes its enable" : "registers take their enables"));
    }
  }
  // What differs comes first, then what could not be proven: a user acts
  // on the one and looks into the other.
  const size_t failed = o.Failures.size() - unprovable;
  if (failed > 0) printOut(Format("not equivalent: %d of %d points fail", failed, o.Points));
  listFailures(o.Failures, false);
  if (unprovable > 0) printOut(Format("not provable: %d of %d points", unprovable, o.Points));
  listFailures(o.Failures, true);
  if (!opts.Json.empty()) {
    std::string json = verifyJSON(opts, golden.Top, o);
    auto write = [&](const std::string& p) { return tarsil::text::WriteFile(p, json, 0666); };
    if (auto st = tarsil::text::WriteReplacing(opts.Json, write); !st) return std::unexpected(st.error());
    printOut(Format("wrote JSON report: %s", opts.Json));
  }
  opts.Prog.Phase("done");
  return o.Failures.empty();
}

}  // namespace kelvane
