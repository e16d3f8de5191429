// eco_parse_bench: how fast an ECO script is read and parsed, without
// applying it.
//
// It writes the gated flat netlist of apply_bench (clock gates of 32
// registers each among about 1M instances), lets the planner write the ECO
// script that gen would write for it, and times reading that script from
// disk and running eco::Stream over it to the end, counting the
// operations. It reports the stream alone and the read plus the stream, in
// MB/s and ns per operation, and the stream's CPU time, which other work on
// a shared machine disturbs less; the best of several runs counts.
//
// Usage: eco_parse_bench [-gates N] [-regs N] [-insts N] [-lib PATH] [-runs N] [-script PATH] [-keep]
// With -script it reads an existing script instead of generating one.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "internal/eco/parse.h"
#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/file.h"

#include "bench/bench_script.h"
#include "bench/bench_util.h"

namespace {

using namespace bench;

// streamAll runs a Stream over script and returns the number of operations,
// or -1 after printing the error.
long streamAll(const std::string& script) {
  eco::Stream s(script);
  eco::Op op;
  long n = 0;
  for (;;) {
    auto more = s.Next(op);
    if (!more) {
      std::fprintf(stderr, "error: %s\n", more.error().Msg.c_str());
      return -1;
    }
    if (!*more) return n;
    ++n;
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::shape sh;
  sh.Runs = 5;
  sh.Lib = std::string(KELVANE_SOURCE_DIR) + "/examples/example.lib";
  std::string script;
  for (int i = 1; i < argc; ++i) {
    if (sh.take(i, argc, argv)) continue;
    std::string a = argv[i];
    if (a == "-script" && i + 1 < argc) {
      script = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: eco_parse_bench [-gates N] [-regs N] [-insts N] [-lib PATH] [-runs N] [-script PATH] "
                   "[-keep]\n");
      return 2;
    }
  }
  const long gates = sh.Gates, regs = sh.Regs, insts = sh.Insts;
  const int runs = sh.Runs;
  const bool keep = sh.Keep;
  const std::string& lib = sh.Lib;

  bool generated = script.empty();
  if (generated) {
    liberty::DB db = liberty::NewDB();
    if (auto st = db.Load(lib); !st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return 1;
    }
    script = "/tmp/kelvane_eco_parse_bench_" + std::to_string(getpid()) + ".tcl";
    auto d = verilog::ParseSource("bench.v", gatedNetlist(gates, regs, insts, "eco_parse_bench"));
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
  }

  double bestStream = 1e30, bestTotal = 1e30, bestCPU = 1e30;
  size_t bytes = 0;
  long ops = 0;
  for (int run = 0; run < runs; ++run) {
    auto t0 = Clock::now();
    auto text = tarsil::text::ReadFile(script);
    auto t1 = Clock::now();
    if (!text) {
      std::fprintf(stderr, "error: %s\n", text.error().Msg.c_str());
      return 1;
    }
    double c0 = cpuSeconds();
    ops = streamAll(*text);
    double c1 = cpuSeconds();
    auto t2 = Clock::now();
    if (ops < 0) return 1;
    bytes = text->size();
    bestStream = std::min(bestStream, seconds(t1, t2));
    bestTotal = std::min(bestTotal, seconds(t0, t2));
    bestCPU = std::min(bestCPU, c1 - c0);
  }
  double mb = static_cast<double>(bytes) / 1e6;
  std::printf("ECO script   : %s, %.1f MB, %ld operations%s\n", script.c_str(), mb, ops,
              generated ? " (written by the planner, as gen writes it)" : "");
  std::printf("stream       : %.3f s, %.0f MB/s, %.1f ns/op (best of %d)\n", bestStream, mb / bestStream,
              bestStream * 1e9 / static_cast<double>(std::max(1L, ops)), runs);
  std::printf("stream (CPU) : %.3f s, %.0f MB/s, %.1f ns/op (best of %d)\n", bestCPU, mb / bestCPU,
              bestCPU * 1e9 / static_cast<double>(std::max(1L, ops)), runs);
  std::printf("read+stream  : %.3f s, %.0f MB/s, %.1f ns/op (best of %d)\n", bestTotal, mb / bestTotal,
              bestTotal * 1e9 / static_cast<double>(std::max(1L, ops)), runs);
  if (generated && !keep) std::remove(script.c_str());
  return 0;
}
