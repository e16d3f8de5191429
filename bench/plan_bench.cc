// plan_bench: how long planning takes on a large flat netlist, against the
// time it takes to parse that netlist.
//
// It writes a flat module of about 1M instances to a temporary file: 10,000
// clock gates of 32 registers each (a third of them behind two clock buffers,
// a quarter with a live test pin that needs an OR select, a quarter with the
// test pin on a tie-low cell, every fifth register with only QN), an AND2 in
// front of every register and inverters to fill up. It then times parsing
// the file and planning the conversion, and reports both (wall clock and
// CPU time, the best of the runs), their ratio, the page faults and heap of
// each step, and the peak memory.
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
#include "internal/transform/config.h"
#include "internal/transform/plan.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/file.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// cpuSeconds is the CPU time the process has used, user and system, which
// other work on a shared machine disturbs less than the wall clock.
double cpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

long minorFaults() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_minflt;
}

double peakRSSMB() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

void appendf(std::string& out, const char* fmt, auto... args) {
  char buf[256];
  int n = std::snprintf(buf, sizeof buf, fmt, args...);
  out.append(buf, static_cast<size_t>(n));
}

// netlist writes the benchmark design: gates clock gates of regs registers
// each, filled up with inverters to insts instances.
std::string netlist(long gates, long regs, long insts) {
  long nregs = gates * regs;
  std::string s;
  s.reserve(static_cast<size_t>(insts) * 64);
  s += "// plan_bench: generated flat netlist\n";
  s += "module top (clk, scan_en, en, q);\n";
  s += "  input clk, scan_en;\n";
  appendf(s, "  input [%ld:0] en;\n", gates - 1);
  appendf(s, "  output [%ld:0] q;\n", nregs - 1);
  appendf(s, "  wire [%ld:0] d;\n", nregs - 1);
  appendf(s, "  wire [%ld:0] gck;\n", gates - 1);
  appendf(s, "  wire [%ld:0] gb;\n", 2 * gates - 1);
  s += "  wire tie0;\n";
  long count = 0;
  s += "  EX_TIELO_X1 u_tie (.ZN(tie0));\n";
  ++count;
  for (long k = 0; k < gates; ++k) {
    if (k % 4 == 0) {
      appendf(s, "  EX_ICGT_X1 cg_%ld (.CK(clk), .E(en[%ld]), .SE(scan_en), .GCK(gck[%ld]));\n", k, k, k);
    } else if (k % 4 == 1) {
      appendf(s, "  EX_ICGT_X1 cg_%ld (.CK(clk), .E(en[%ld]), .SE(tie0), .GCK(gck[%ld]));\n", k, k, k);
    } else {
      appendf(s, "  EX_ICG_X1 cg_%ld (.CK(clk), .E(en[%ld]), .GCK(gck[%ld]));\n", k, k, k);
    }
    ++count;
    bool buffered = k % 3 == 0;
    if (buffered) {
      appendf(s, "  EX_CLKBUF_X1 cb_%ld_0 (.A(gck[%ld]), .Z(gb[%ld]));\n", k, k, 2 * k);
      appendf(s, "  EX_CLKBUF_X1 cb_%ld_1 (.A(gck[%ld]), .Z(gb[%ld]));\n", k, k, 2 * k + 1);
      count += 2;
    }
    for (long j = 0; j < regs; ++j) {
      long r = k * regs + j;
      char ck[64];
      if (buffered) {
        std::snprintf(ck, sizeof ck, "gb[%ld]", 2 * k + (j < regs / 2 ? 0 : 1));
      } else {
        std::snprintf(ck, sizeof ck, "gck[%ld]", k);
      }
      if (r % 5 == 0) {
        appendf(s, "  EX_DFFQN_X1 r_%ld (.D(d[%ld]), .CK(%s), .QN(q[%ld]));\n", r, r, ck, r);
      } else {
        appendf(s, "  EX_DFF_X1 r_%ld (.D(d[%ld]), .CK(%s), .Q(q[%ld]), .QN());\n", r, r, ck, r);
      }
      appendf(s, "  EX_AND2_X1 a_%ld (.A1(q[%ld]), .A2(en[%ld]), .ZN(d[%ld]));\n", r, (r + 1) % nregs, k, r);
      count += 2;
    }
  }
  appendf(s, "  wire [%ld:0] f;\n", std::max(0L, insts - count));
  for (long i = 0; count < insts; ++i, ++count) {
    appendf(s, "  EX_INV_X1 f_%ld (.A(q[%ld]), .ZN(f[%ld]));\n", i, i % nregs, i);
  }
  s += "endmodule\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  long gates = 10000, regs = 32, insts = 1000000;
  int runs = 3;
  bool keep = false;
  std::string lib = std::string(KELVANE_SOURCE_DIR) + "/examples/example.lib";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto num = [&](long& v) {
      if (i + 1 < argc) v = std::strtol(argv[++i], nullptr, 10);
    };
    if (a == "-gates") {
      num(gates);
    } else if (a == "-regs") {
      num(regs);
    } else if (a == "-insts") {
      num(insts);
    } else if (a == "-runs") {
      long r = runs;
      num(r);
      runs = static_cast<int>(std::max(1L, r));
    } else if (a == "-lib" && i + 1 < argc) {
      lib = argv[++i];
    } else if (a == "-keep") {
      keep = true;
    } else {
      std::fprintf(stderr, "usage: plan_bench [-gates N] [-regs N] [-insts N] [-lib PATH] [-runs N] [-keep]\n");
      return 2;
    }
  }

  liberty::DB db = liberty::NewDB();
  if (auto st = db.Load(lib); !st) {
    std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
    return 1;
  }
  std::string path = "/tmp/kelvane_plan_bench_" + std::to_string(getpid()) + ".v";
  {
    std::string text = netlist(gates, regs, insts);
    if (auto st = tarsil::text::WriteFile(path, text, 0644); !st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return 1;
    }
    std::printf("netlist        : %s, %.1f MB, %ld instances, %ld gates x %ld registers\n", path.c_str(),
                static_cast<double>(text.size()) / 1e6, insts, gates, regs);
  }

  double bestParse = 1e30, bestPlan = 1e30, cpuParse = 1e30, cpuPlan = 1e30;
  long faultsParse = 0, faultsPlan = 0;
  size_t heapParse = 0, heapPlan = 0;
  size_t groups = 0, flops = 0, skipped = 0, ors = 0, invs = 0, clockPins = 0;
  for (int run = 0; run < runs; ++run) {
    size_t heap0 = mallinfo2().uordblks;
    long f0 = minorFaults();
    double c0 = cpuSeconds();
    auto t0 = Clock::now();
    auto d = verilog::Parse(path);
    auto t1 = Clock::now();
    double c1 = cpuSeconds();
    long f1 = minorFaults();
    size_t heap1 = mallinfo2().uordblks;
    if (!d) {
      std::fprintf(stderr, "error: %s\n", d.error().Msg.c_str());
      return 1;
    }
    transform::Plan plan;
    auto st = transform::Build(*d, db, transform::DefaultConfig(), plan);
    auto t2 = Clock::now();
    double c2 = cpuSeconds();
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
    groups = plan.Groups.size();
    skipped = plan.Skipped.size();
    flops = ors = invs = clockPins = 0;
    for (const transform::Group& g : plan.Groups) {
      flops += g.Flops.size();
      clockPins += g.ClockPins.size();
      if (!g.OrCell.empty()) ++ors;
      for (const transform::Flop& f : g.Flops) invs += f.QInvert ? 1 : 0;
    }
  }
  std::printf("plan           : %zu groups, %zu registers (%zu with inverter), %zu OR selects, %zu clock pins, %zu skipped\n",
              groups, flops, invs, ors, clockPins, skipped);
  std::printf("parse          : %.3f s wall, %.3f s CPU (best of %d)\n", bestParse, cpuParse, runs);
  std::printf("planning       : %.3f s wall, %.3f s CPU (best of %d)\n", bestPlan, cpuPlan, runs);
  std::printf("planning/parse : %.2f wall, %.2f CPU\n", bestPlan / bestParse, cpuPlan / cpuParse);
  std::printf("page faults    : %ld parsing, %ld planning (last run)\n", faultsParse, faultsPlan);
  std::printf("malloc heap    : %.0f MB held by the design, %.0f MB by the plan\n", heapParse / 1e6, heapPlan / 1e6);
  std::printf("peak RSS       : %.0f MB\n", peakRSSMB());
  if (!keep) std::remove(path.c_str());
  return 0;
}
