// apply_bench: how long the apply command takes on a large flat netlist,
// against the time it takes to parse that netlist.
//
// It writes a flat module of about 1M instances to a temporary file: clock
// gates of 32 registers each (a third behind two clock buffers, a quarter
// with a live test pin that needs an OR select, a quarter with the test pin
// on a tie cell, every fifth register with only QN), an AND2 in front of
// every register and inverters to fill up. The planner writes the ECO
// script that gen would write for it. Then it times parsing the netlist and
// the apply command on the parsed design (reading, splitting, parsing and
// applying the script, taking the baseline, validating, pruning, and writing the minimal
// patch or, with -full, the whole file), and reports both and their ratio.
// Each run parses afresh; the best run counts.
//
// Usage: apply_bench [-gates N] [-regs N] [-insts N] [-lib PATH] [-runs N] [-full] [-keep]

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "internal/eco/script.h"
#include "internal/eco/supply.h"
#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"
#include "internal/verilog/emit.h"
#include "internal/verilog/parse.h"
#include "internal/verilog/patch.h"
#include "internal/verilog/reach.h"
#include "tarsil/text/file.h"

#include "bench/bench_script.h"
#include "bench/bench_util.h"

namespace {

using namespace bench;

long fileSize(const std::string& path) {
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  return static_cast<long>(f.tellg());
}

// applyScript does what the apply command does with the script at path
// and the design: apply, connect supplies, prune, and write out.
tarsil::text::Status applyScript(verilog::Design& d, const liberty::DB& db, const std::string& script,
                                 const std::string& out, bool full) {
  auto text = tarsil::text::MappedFile::Open(script);
  if (!text) return std::unexpected(text.error());
  auto run = eco::ApplyScript(d, db, "top", text->view());
  if (!run) return std::unexpected(run.error());
  (void)eco::ConnectSupplies(d, db);
  (void)verilog::PruneUnreached(d, "top");
  std::vector<std::string> header{"apply_bench"};
  return tarsil::text::WriteReplacing(out, [&](const std::string& p) -> tarsil::text::Status {
    if (full) return verilog::WriteFile(p, d, header);
    auto r = verilog::WritePatched(p, run->Before, d, header);
    if (!r) return std::unexpected(r.error());
    return {};
  });
}

}  // namespace

int main(int argc, char** argv) {
  bench::shape sh;
  sh.Runs = 3;
  sh.Lib = std::string(KELVANE_SOURCE_DIR) + "/examples/example.lib";
  bool full = false;
  for (int i = 1; i < argc; ++i) {
    if (sh.take(i, argc, argv)) continue;
    std::string a = argv[i];
    if (a == "-full") {
      full = true;
    } else {
      std::fprintf(stderr,
                   "usage: apply_bench [-gates N] [-regs N] [-insts N] [-lib PATH] [-runs N] [-full] [-keep]\n");
      return 2;
    }
  }
  const long gates = sh.Gates, regs = sh.Regs, insts = sh.Insts;
  const int runs = sh.Runs;
  const bool keep = sh.Keep;
  const std::string& lib = sh.Lib;

  liberty::DB db = liberty::NewDB();
  if (auto st = db.Load(lib); !st) {
    std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
    return 1;
  }
  std::string base = "/tmp/kelvane_apply_bench_" + std::to_string(getpid());
  std::string path = base + ".v", script = base + ".tcl", out = base + "_out.v";
  {
    std::string text = gatedNetlist(gates, regs, insts, "apply_bench");
    if (auto st = tarsil::text::WriteFile(path, text, 0644); !st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return 1;
    }
    std::printf("netlist      : %s, %.1f MB, %ld instances, %ld gates x %ld registers\n", path.c_str(),
                static_cast<double>(text.size()) / 1e6, insts, gates, regs);
  }
  {
    auto d = verilog::Parse(path);
    if (!d) {
      std::fprintf(stderr, "error: %s\n", d.error().Msg.c_str());
      return 1;
    }
    transform::Plan plan;
    if (auto st = transform::Build(*d, db, libanalysis::DefaultConfig(), plan); !st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return 1;
    }
    if (auto st = bench::writeScript(plan, script); !st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return 1;
    }
    std::printf("ECO script   : %s, %.1f MB (written by the planner, as gen writes it)\n", script.c_str(),
                static_cast<double>(fileSize(script)) / 1e6);
  }

  double bestParse = 1e30, bestApply = 1e30;
  for (int run = 0; run < runs; ++run) {
    auto t0 = Clock::now();
    auto d = verilog::Parse(path);
    auto t1 = Clock::now();
    if (!d) {
      std::fprintf(stderr, "error: %s\n", d.error().Msg.c_str());
      return 1;
    }
    std::fflush(stdout);
    auto st = applyScript(*d, db, script, out, full);
    std::fflush(stdout);
    auto t2 = Clock::now();
    if (!st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return 1;
    }
    bestParse = std::min(bestParse, seconds(t0, t1));
    bestApply = std::min(bestApply, seconds(t1, t2));
  }
  std::printf("output       : %s, %.1f MB\n", out.c_str(), static_cast<double>(fileSize(out)) / 1e6);
  std::printf("parse        : %.3f s (best of %d)\n", bestParse, runs);
  std::printf("apply        : %.3f s (best of %d; read, split, parse and apply the script, baseline, validate, prune, "
              "%s write)\n",
              bestApply, runs, full ? "whole-file" : "patch");
  std::printf("apply/parse  : %.2f\n", bestApply / bestParse);
  std::printf("peak RSS     : %.0f MB\n", peakRSSMB());
  if (!keep) {
    std::remove(path.c_str());
    std::remove(script.c_str());
    std::remove(out.c_str());
  }
  return 0;
}
