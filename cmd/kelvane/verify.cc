// The verify command: loads the libraries and both netlists, proves the
// revised one equivalent to the golden one and reports the outcome.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/driver.h"
#include "cmd/kelvane/output.h"
#include "internal/equiv/flat.h"
#include "internal/equiv/prove.h"
#include "internal/liberty/db.h"
#include "internal/verilog/parse.h"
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
};

// flatten reads the netlist at path and flattens it below its top module;
// the parsed model is freed on return. A flattening error has the side's
// name in front. The time it takes to flatten is added to secs: the report
// counts it as part of the proof.
netlist flatten(const std::string& path, const std::string& top, const char* label, const liberty::DB& db,
                double& secs) {
  netlist n;
  auto d = verilog::Parse(path);
  if (!d) {
    n.Flat = std::unexpected(d.error());
    return n;
  }
  auto [name, note] = resolveTop(*d, top);
  if (!note.empty()) n.Note = Format("note: %s: %s", path, note);
  auto t0 = std::chrono::steady_clock::now();
  n.Flat = equiv::Flatten(*d, db, name);
  secs += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!n.Flat) n.Flat = std::unexpected(tarsil::text::Wrap(label, n.Flat.error()));
  return n;
}

uintmax_t sizeOf(const std::string& path) {
  std::error_code ec;
  uintmax_t n = std::filesystem::file_size(path, ec);
  return ec ? 0 : n;
}

}  // namespace

tarsil::text::Result<bool> runVerify(const VerifyOptions& opts) {
  liberty::DB db = liberty::NewDB();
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
  if (revisedFirst) revised = flatten(opts.Revised, opts.Top, "revised", db, secs);
  golden = flatten(opts.Golden, opts.Top, "golden", db, secs);
  if (!revisedFirst && golden.Flat) revised = flatten(opts.Revised, opts.Top, "revised", db, secs);
  if (!golden.Note.empty()) printErr(golden.Note);
  if (!revised.Note.empty()) printErr(revised.Note);
  if (!golden.Flat) return std::unexpected(golden.Flat.error());
  if (!revised.Flat) return std::unexpected(revised.Flat.error());

  auto t0 = std::chrono::steady_clock::now();
  auto out = equiv::Prove(std::move(*golden.Flat), std::move(*revised.Flat), db, opts.Verbose);
  secs += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!out) return std::unexpected(out.error());
  const equiv::Outcome& o = *out;

  if (opts.Verbose) {
    for (const equiv::GatedRegister& g : o.Gated) printOut(Format("data-gated %s: enable %s", g.Register, g.Enable));
  }
  if (opts.Report) {
    printOut(Format("points      : %d proven (%d by structure, %d by the solver), %d failed",
               o.ByStructure + o.BySolver, o.ByStructure, o.BySolver, o.Failures.size()));
    char buf[64];
    std::snprintf(buf, sizeof buf, "time        : %.3f s", secs);
    printOut(buf);
  }
  if (o.Failures.empty()) {
    printOut(Format("equivalent: %d registers (%d data-gated now), %d outputs", o.Registers, o.DataGated, o.Outputs));
    return true;
  }
  printOut(Format("not equivalent: %d of %d points fail", o.Failures.size(), o.Points));
  for (size_t k = 0; k < o.Failures.size() && k < kMaxFailures; ++k) {
    printOut(Format("  %s: %s", o.Failures[k].Point, o.Failures[k].What));
  }
  if (o.Failures.size() > kMaxFailures) printOut(Format("  ... and %d more", o.Failures.size() - kMaxFailures));
  return false;
}

}  // namespace kelvane
