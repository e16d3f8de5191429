// apply_shapes_bench: how long apply takes on netlist shapes that are legal
// but unusual, each of which once made it far slower than its size.
//
//   redeclared  a small gated design whose first gated clock net is declared
//               again N times (-n, 1M by default): the ECO deletes that net,
//               so every one of its declarations goes.
//   oneline     the gated flat netlist of apply_bench with N instances (-n)
//               and every line of the module body joined into one line.
//   assigns     the gated flat netlist of apply_bench with 1M instances and
//               N continuous assignments besides.
//
// For each shape it writes the netlist, plans the ECO as gen does, and times
// parsing the netlist and the apply command on it (patch write). Each run
// parses afresh; the best run counts. Give -shape to run only one.
//
// Usage: apply_shapes_bench [-shape redeclared|oneline|assigns] [-n N] [-runs N] [-keep]

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cmd/kelvane/commands.h"
#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/file.h"

#include "bench/bench_script.h"
#include "bench/bench_util.h"

namespace {

using namespace bench;

// redeclaredNetlist: gates clock gates of regs registers each, every gated
// clock a scalar net; the first one declared again times more.
std::string redeclaredNetlist(long gates, long regs, long times) {
  long nregs = gates * regs;
  std::string s;
  s.reserve(static_cast<size_t>(times) * 16 + static_cast<size_t>(nregs) * 128);
  s += "// apply_shapes_bench: one gated clock net declared again many times\n";
  s += "module top (clk, en, q);\n";
  s += "  input clk;\n";
  appendf(s, "  input [%ld:0] en;\n", gates - 1);
  appendf(s, "  output [%ld:0] q;\n", nregs - 1);
  appendf(s, "  wire [%ld:0] d;\n", nregs - 1);
  for (long k = 0; k < gates; ++k) appendf(s, "  wire gck_%ld;\n", k);
  for (long i = 0; i < times; ++i) s += "  wire gck_0;\n";
  for (long k = 0; k < gates; ++k) {
    appendf(s, "  EX_ICG_X1 cg_%ld (.CK(clk), .E(en[%ld]), .GCK(gck_%ld));\n", k, k, k);
    for (long j = 0; j < regs; ++j) {
      long r = k * regs + j;
      appendf(s, "  EX_DFF_X1 r_%ld (.D(d[%ld]), .CK(gck_%ld), .Q(q[%ld]), .QN());\n", r, r, k, r);
      appendf(s, "  EX_AND2_X1 a_%ld (.A1(q[%ld]), .A2(en[%ld]), .ZN(d[%ld]));\n", r, (r + 1) % nregs, k, r);
    }
  }
  s += "endmodule\n";
  return s;
}

// withAssigns adds n continuous assignments to the module of a netlist,
// each driving a net of its own from a register output.
std::string withAssigns(std::string s, long n, long nregs) {
  std::string more;
  more.reserve(static_cast<size_t>(n) * 32);
  appendf(more, "  wire [%ld:0] t;\n", n - 1);
  for (long i = 0; i < n; ++i) appendf(more, "  assign t[%ld] = q[%ld];\n", i, i % nregs);
  s.insert(s.rfind("endmodule"), more);
  return s;
}

// oneLine joins the lines of every module body: the header and the
// endmodule keep their own lines, so the file still has a few.
std::string oneLine(std::string s) {
  size_t body = s.find(");\n");
  size_t end = s.rfind("endmodule");
  if (body == std::string::npos || end == std::string::npos) return s;
  for (size_t i = body + 3; i < end; ++i) {
    if (s[i] == '\n') s[i] = ' ';
  }
  return s;
}

struct result {
  double parse = 1e30, apply = 1e30;
  double mb = 0;
};

bool measure(const char* title, const std::string& text, const liberty::DB& db, int runs, bool keep, result& r) {
  std::string base = "/tmp/kelvane_shapes_bench_" + std::to_string(getpid()) + "_" + title;
  std::string path = base + ".v", script = base + ".tcl", out = base + "_out.v";
  if (auto st = tarsil::text::WriteFile(path, text, 0644); !st) {
    std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
    return false;
  }
  r.mb = static_cast<double>(text.size()) / 1e6;
  {
    auto d = verilog::Parse(path);
    if (!d) {
      std::fprintf(stderr, "error: %s\n", d.error().Msg.c_str());
      return false;
    }
    transform::Plan plan;
    if (auto st = transform::Build(*d, db, libanalysis::DefaultConfig(), plan); !st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return false;
    }
    if (auto st = bench::writeScript(plan, script); !st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return false;
    }
  }
  for (int run = 0; run < runs; ++run) {
    auto t0 = Clock::now();
    auto d = verilog::Parse(path);
    auto t1 = Clock::now();
    if (!d) {
      std::fprintf(stderr, "error: %s\n", d.error().Msg.c_str());
      return false;
    }
    std::fflush(stdout);
    auto st = kelvane::runApply(*d, db, "top", kelvane::ApplyOptions{.Eco = script, .Out = out, .Rewrite = ""});
    std::fflush(stdout);
    auto t2 = Clock::now();
    if (!st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return false;
    }
    r.parse = std::min(r.parse, seconds(t0, t1));
    r.apply = std::min(r.apply, seconds(t1, t2));
  }
  if (!keep) {
    std::remove(path.c_str());
    std::remove(script.c_str());
    std::remove(out.c_str());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string shapeName;
  long n = 1000000;
  int runs = 1;
  bool keep = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-shape" && i + 1 < argc) {
      shapeName = argv[++i];
    } else if (a == "-n" && i + 1 < argc) {
      n = std::max(1L, std::strtol(argv[++i], nullptr, 10));
    } else if (a == "-runs" && i + 1 < argc) {
      runs = static_cast<int>(std::max(1L, std::strtol(argv[++i], nullptr, 10)));
    } else if (a == "-keep") {
      keep = true;
    } else {
      std::fprintf(stderr, "usage: apply_shapes_bench [-shape redeclared|oneline|assigns] [-n N] [-runs N] [-keep]\n");
      return 2;
    }
  }
  if (!shapeName.empty() && shapeName != "redeclared" && shapeName != "oneline" && shapeName != "assigns") {
    std::fprintf(stderr, "error: unknown shape %s (redeclared, oneline or assigns)\n", shapeName.c_str());
    return 2;
  }
  liberty::DB db = liberty::NewDB();
  std::string lib = std::string(KELVANE_SOURCE_DIR) + "/examples/example.lib";
  if (auto st = db.Load(lib); !st) {
    std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
    return 1;
  }
  std::printf("%-11s %12s %9s %9s %9s\n", "shape", "n", "MB", "parse s", "apply s");
  if (shapeName.empty() || shapeName == "redeclared") {
    result r;
    if (!measure("redeclared", redeclaredNetlist(100, 32, n), db, runs, keep, r)) return 1;
    std::printf("%-11s %12ld %9.1f %9.3f %9.3f\n", "redeclared", n, r.mb, r.parse, r.apply);
  }
  if (shapeName.empty() || shapeName == "oneline") {
    result r;
    long gates = std::max(1L, n / 100);
    if (!measure("oneline", oneLine(gatedNetlist(gates, 32, n, "apply_shapes_bench")), db, runs, keep, r)) return 1;
    std::printf("%-11s %12ld %9.1f %9.3f %9.3f\n", "oneline", n, r.mb, r.parse, r.apply);
  }
  if (shapeName.empty() || shapeName == "assigns") {
    result r;
    std::string text = withAssigns(gatedNetlist(10000, 32, 1000000, "apply_shapes_bench"), n, 10000 * 32);
    if (!measure("assigns", text, db, runs, keep, r)) return 1;
    std::printf("%-11s %12ld %9.1f %9.3f %9.3f\n", "assigns", n, r.mb, r.parse, r.apply);
  }
  std::printf("best of %d run(s); peak RSS %.0f MB\n", runs, peakRSSMB());
  return 0;
}
