// The verify command: loads the libraries and both netlists, proves the
// revised one equivalent to the golden one and reports the outcome.
#include <chrono>
#include <cstdio>
#include <string>

#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/driver.h"
#include "internal/equiv/prove.h"
#include "internal/liberty/db.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/format.h"

namespace kelvane {

namespace {

using tarsil::text::Format;

constexpr size_t kMaxFailures = 10;

void put(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

}  // namespace

tarsil::text::Result<bool> runVerify(const VerifyOptions& opts) {
  liberty::DB db = liberty::NewDB();
  for (const std::string& path : opts.Libs) {
    if (auto st = db.Load(path); !st) return std::unexpected(st.error());
  }
  auto golden = verilog::Parse(opts.Golden);
  if (!golden) return std::unexpected(golden.error());
  auto revised = verilog::Parse(opts.Revised);
  if (!revised) return std::unexpected(revised.error());
  auto [gtop, gnote] = resolveTop(*golden, opts.Top);
  if (!gnote.empty()) std::fprintf(stderr, "note: %s: %s\n", opts.Golden.c_str(), gnote.c_str());
  auto [rtop, rnote] = resolveTop(*revised, opts.Top);
  if (!rnote.empty()) std::fprintf(stderr, "note: %s: %s\n", opts.Revised.c_str(), rnote.c_str());

  auto t0 = std::chrono::steady_clock::now();
  auto out = equiv::Prove(*golden, gtop, *revised, rtop, db, opts.Verbose);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!out) return std::unexpected(out.error());
  const equiv::Outcome& o = *out;

  if (opts.Verbose) {
    for (const equiv::GatedRegister& g : o.Gated) put(Format("data-gated %s: enable %s\n", g.Register, g.Enable));
  }
  if (opts.Report) {
    put(Format("points      : %d proven (%d by structure, %d by the solver), %d failed\n",
               o.ByStructure + o.BySolver, o.ByStructure, o.BySolver, o.Failures.size()));
    char buf[64];
    std::snprintf(buf, sizeof buf, "time        : %.3f s\n", secs);
    put(buf);
  }
  if (o.Failures.empty()) {
    put(Format("equivalent: %d registers (%d data-gated now), %d outputs\n", o.Registers, o.DataGated, o.Outputs));
    return true;
  }
  put(Format("not equivalent: %d of %d points fail\n", o.Failures.size(), o.Points));
  for (size_t k = 0; k < o.Failures.size() && k < kMaxFailures; ++k) {
    put(Format("  %s: %s\n", o.Failures[k].Point, o.Failures[k].What));
  }
  if (o.Failures.size() > kMaxFailures) put(Format("  ... and %d more\n", o.Failures.size() - kMaxFailures));
  return false;
}

}  // namespace kelvane
