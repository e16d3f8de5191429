#ifndef BENCH_BENCH_UTIL_H_
#define BENCH_BENCH_UTIL_H_

// What the benchmark programs share: clocks and resource figures, a
// deterministic generator, running OpenSTA for comparison, and the gated
// flat netlist that the planning and apply benchmarks both measure.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// cpuSeconds is the CPU time the process has used, user and system, which
// other work on a shared machine disturbs less than the wall clock.
inline double cpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

inline long minorFaults() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_minflt;
}

// peakRSSMB is the process's resident-memory high-water mark in MB.
inline double peakRSSMB() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

// rng is a small deterministic generator, so every run writes the same input.
struct rng {
  uint64_t s = 0x9E3779B97F4A7C15ull;
  uint64_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
  uint64_t below(uint64_t n) { return next() % n; }
};

// appendf appends printf-style text of at most 255 bytes.
template <typename... A>
void appendf(std::string& out, const char* fmt, A... args) {
  char buf[256];
  int n = std::snprintf(buf, sizeof buf, fmt, args...);
  out.append(buf, static_cast<size_t>(std::clamp(n, 0, 255)));
}

// sizeList reads a comma-separated list of numbers, such as "1000000,5000000".
inline std::vector<long> sizeList(const std::string& v) {
  std::vector<long> out;
  for (size_t s = 0; s < v.size();) {
    size_t e = v.find(',', s);
    if (e == std::string::npos) e = v.size();
    out.push_back(std::strtol(v.substr(s, e - s).c_str(), nullptr, 10));
    s = e + 1;
  }
  return out;
}

// onPath reports whether an executable named prog is on PATH.
inline bool onPath(const char* prog) {
  const char* p = std::getenv("PATH");
  if (p == nullptr) return false;
  std::string path = p;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string dir = path.substr(start, end - start);
    if (dir.empty()) dir = ".";
    dir += "/";
    dir += prog;
    if (::access(dir.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// runSta runs OpenSTA on a script, its output going to logPath, and returns
// the wall time (negative on failure); peakMB, when given, receives its peak
// resident memory.
inline double runSta(const std::string& script, const std::string& logPath, double* peakMB = nullptr) {
  auto t0 = Clock::now();
  pid_t pid = ::fork();
  if (pid == 0) {
    int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
      ::dup2(log, 1);
      ::dup2(log, 2);
    }
    ::execlp("sta", "sta", "-no_init", "-no_splash", "-exit", script.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  int status = 0;
  rusage ru{};
  if (pid < 0 || ::wait4(pid, &status, 0, &ru) < 0) return -1;
  auto t1 = Clock::now();
  if (peakMB != nullptr) *peakMB = static_cast<double>(ru.ru_maxrss) / 1024.0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return seconds(t0, t1);
}

// gatedNetlist writes a flat module of insts instances for the example
// library: gates clock gates of regs registers each (a third behind two
// clock buffers, a quarter with a live test pin, a quarter with the test pin
// on a tie-low cell, every fifth register with only QN), an AND2 in front of
// every register, and inverters to fill up. title heads the file.
inline std::string gatedNetlist(long gates, long regs, long insts, const char* title) {
  long nregs = gates * regs;
  std::string s;
  s.reserve(static_cast<size_t>(insts) * 64);
  appendf(s, "// %s: generated flat netlist\n", title);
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

// shape holds the size of the generated design and the number of runs,
// which every benchmark takes from the same flags.
struct shape {
  long Gates = 10000, Regs = 32, Insts = 1000000;
  int Runs = 3;
  bool Keep = false;
  std::string Lib;

  // take reads argv[i], and its value, when it is one of the shared flags
  // -gates, -regs, -insts, -runs, -lib and -keep.
  bool take(int& i, int argc, char** argv) {
    std::string_view a = argv[i];
    auto num = [&](long& v) {
      if (i + 1 < argc) v = std::strtol(argv[++i], nullptr, 10);
      return true;
    };
    if (a == "-gates") return num(Gates);
    if (a == "-regs") return num(Regs);
    if (a == "-insts") return num(Insts);
    if (a == "-runs") {
      long r = Runs;
      num(r);
      Runs = static_cast<int>(std::max(1L, r));
      return true;
    }
    if (a == "-lib" && i + 1 < argc) {
      Lib = argv[++i];
      return true;
    }
    if (a == "-keep") {
      Keep = true;
      return true;
    }
    return false;
  }
};

}  // namespace bench

#endif  // BENCH_BENCH_UTIL_H_
