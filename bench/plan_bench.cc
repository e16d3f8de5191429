// plan_bench: how long planning takes on a large flat netlist, against the
// time it takes to parse that netlist.
//
// It writes a flat module of about 1M instances to a temporary file: 10,000
// clock gates of 32 registers each (a third of them behind two clock buffers,
// a quarter with a live test pin that needs an OR select, a quarter with the
// test pin on a tie-low cell, every fifth register with only QN), an AND2 in
// front of every register and inverters to fill up. It then times parsing
// the file and planning the conversion, and reports both (wall clock and
// CPU time and the system part of it, each the best of the runs), their
// ratio, the page faults and heap of each step, and the peak memory.
//
// Usage: plan_bench [-gates N] [-regs N] [-insts N] [-lib PATH] [-runs N] [-keep]

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/file.h"

#include "bench/bench_util.h"

using namespace bench;

namespace {

// sysSeconds is the CPU time the kernel has spent for the process: for
// these steps mostly the zeroing of the pages they touch first.
double sysSeconds() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_stime.tv_sec) + static_cast<double>(ru.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  bench::shape sh;
  sh.Runs = 3;
  sh.Lib = std::string(KELVANE_SOURCE_DIR) + "/examples/example.lib";
  for (int i = 1; i < argc; ++i) {
    if (sh.take(i, argc, argv)) continue;
    std::fprintf(stderr, "usage: plan_bench [-gates N] [-regs N] [-insts N] [-lib PATH] [-runs N] [-keep]\n");
    return 2;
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
  std::string path = "/tmp/kelvane_plan_bench_" + std::to_string(getpid()) + ".v";
  {
    std::string text = gatedNetlist(gates, regs, insts, "plan_bench");
    if (auto st = tarsil::text::WriteFile(path, text, 0644); !st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return 1;
    }
    std::printf("netlist        : %s, %.1f MB, %ld instances, %ld gates x %ld registers\n", path.c_str(),
                static_cast<double>(text.size()) / 1e6, insts, gates, regs);
  }

  double bestParse = 1e30, bestPlan = 1e30, cpuParse = 1e30, cpuPlan = 1e30, sysParse = 1e30, sysPlan = 1e30;
  long faultsParse = 0, faultsPlan = 0;
  size_t heapParse = 0, heapPlan = 0;
  size_t groups = 0, flops = 0, skipped = 0, ors = 0, invs = 0, clockPins = 0;
  for (int run = 0; run < runs; ++run) {
    size_t heap0 = mallinfo2().uordblks;
    long f0 = minorFaults();
    double c0 = cpuSeconds(), s0 = sysSeconds();
    auto t0 = Clock::now();
    auto d = verilog::Parse(path);
    auto t1 = Clock::now();
    double c1 = cpuSeconds(), s1 = sysSeconds();
    long f1 = minorFaults();
    size_t heap1 = mallinfo2().uordblks;
    if (!d) {
      std::fprintf(stderr, "error: %s\n", d.error().Msg.c_str());
      return 1;
    }
    transform::Plan plan;
    auto st = transform::Build(*d, db, libanalysis::DefaultConfig(), plan);
    auto t2 = Clock::now();
    double c2 = cpuSeconds(), s2 = sysSeconds();
    long f2 = minorFaults();
    heapParse = heap1 - heap0;
    heapPlan = mallinfo2().uordblks - heap1;
    faultsParse = f1 - f0;
    faultsPlan = f2 - f1;

    if (!st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return 1;
    }
    bestParse = std::min(bestParse, seconds(t0, t1));
    bestPlan = std::min(bestPlan, seconds(t1, t2));
    cpuParse = std::min(cpuParse, c1 - c0);
    cpuPlan = std::min(cpuPlan, c2 - c1);
    sysParse = std::min(sysParse, s1 - s0);
    sysPlan = std::min(sysPlan, s2 - s1);
    groups = plan.Groups().size();
    skipped = plan.Skipped.size();
    flops = ors = invs = clockPins = 0;
    for (const transform::Group& g : plan.Groups()) {
      flops += g.Flops().size();
      clockPins += g.ClockPins().size();
      if (!g.OrCell.empty()) ++ors;
      for (const transform::Flop& f : g.Flops()) invs += f.QInvert ? 1 : 0;
    }
  }
  std::printf("plan           : %zu groups, %zu registers (%zu with inverter), %zu OR selects, %zu clock pins, %zu skipped\n",
              groups, flops, invs, ors, clockPins, skipped);
  std::printf("parse          : %.3f s wall, %.3f s CPU, %.3f s system (each the best of %d)\n", bestParse,
              cpuParse, sysParse, runs);
  std::printf("planning       : %.3f s wall, %.3f s CPU, %.3f s system (each the best of %d)\n", bestPlan, cpuPlan,
              sysPlan, runs);
  std::printf("planning/parse : %.2f wall, %.2f CPU\n", bestPlan / bestParse, cpuPlan / cpuParse);
  std::printf("page faults    : %ld parsing, %ld planning (last run)\n", faultsParse, faultsPlan);
  std::printf("malloc heap    : %.0f MB held by the design, %.0f MB by the plan\n", heapParse / 1e6, heapPlan / 1e6);
  std::printf("peak RSS       : %.0f MB\n", peakRSSMB());
  if (!keep) std::remove(path.c_str());
  return 0;
}
