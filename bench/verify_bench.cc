// verify_bench: how long the verify command takes, and how much memory it
// holds, on a large flat netlist and the netlist that apply writes for it,
// against the time it takes to parse one of the two.
//
// It writes the gated flat netlist that the apply benchmark uses (about 1M
// instances, 10,000 clock gates of 32 registers each by default), plans it
// as gen would and applies the script as apply would. Then it times parsing
// the original netlist in this process, and runs the kelvane binary's
// verify command on the two files in a child process, whose wall time and
// peak resident memory it reports with their ratios to the parse time and
// to the two files' size. In this process it also times the proof alone on
// the two parsed netlists (flattening, graph, matching, solver), to show
// where the time goes. The best run counts.
//
// Usage: verify_bench [-gates N] [-regs N] [-insts N] [-lib PATH] [-runs N] [-keep]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "cmd/kelvane/commands.h"
#include "internal/equiv/prove.h"
#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/file.h"

#include "bench/bench_script.h"
#include "bench/bench_util.h"

namespace {

using namespace bench;

// rssMB is the process's resident memory now, in MB.
double rssMB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

long fileSize(const std::string& path) {
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  return static_cast<long>(f.tellg());
}

// runVerify runs the kelvane binary's verify command with its output going
// to logPath; it returns the wall time (negative on failure) and sets the
// child's peak resident memory and exit status.
double runVerify(const std::string& lib, const std::string& golden, const std::string& revised,
                 const std::string& logPath, double& peakMB, int& status) {
  std::string bin = std::string(KELVANE_BINARY_DIR) + "/cmd/kelvane/kelvane";
  std::fflush(stdout);
  auto t0 = Clock::now();
  pid_t pid = ::fork();
  if (pid == 0) {
    std::FILE* log = std::freopen(logPath.c_str(), "w", stdout);
    if (log != nullptr) ::dup2(::fileno(log), 2);
    ::execl(bin.c_str(), "kelvane", "verify", "-lib", lib.c_str(), "-golden", golden.c_str(), "-revised",
            revised.c_str(), "-report", static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  int st = 0;
  rusage ru{};
  if (pid < 0 || ::wait4(pid, &st, 0, &ru) < 0) return -1;
  auto t1 = Clock::now();
  peakMB = static_cast<double>(ru.ru_maxrss) / 1024.0;
  status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return seconds(t0, t1);
}

}  // namespace

int main(int argc, char** argv) {
  bench::shape sh;
  sh.Runs = 3;
  sh.Lib = std::string(KELVANE_SOURCE_DIR) + "/examples/example.lib";
  for (int i = 1; i < argc; ++i) {
    if (sh.take(i, argc, argv)) continue;
    std::fprintf(stderr, "usage: verify_bench [-gates N] [-regs N] [-insts N] [-lib PATH] [-runs N] [-keep]\n");
    return 2;
  }
  liberty::DB db = liberty::NewDB();
  if (auto st = db.Load(sh.Lib); !st) {
    std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
    return 1;
  }
  std::string base = "/tmp/kelvane_verify_bench_" + std::to_string(getpid());
  std::string path = base + ".v", script = base + ".tcl", out = base + "_out.v", log = base + ".log";
  {
    std::string text = gatedNetlist(sh.Gates, sh.Regs, sh.Insts, "verify_bench");
    if (auto st = tarsil::text::WriteFile(path, text, 0644); !st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return 1;
    }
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
    std::fflush(stdout);
    auto st = kelvane::runApply(*d, db, "top", kelvane::ApplyOptions{.Eco = script, .Out = out, .Rewrite = ""});
    std::fflush(stdout);
    if (!st) {
      std::fprintf(stderr, "error: %s\n", st.error().Msg.c_str());
      return 1;
    }
  }
  double files = static_cast<double>(fileSize(path) + fileSize(out)) / (1024.0 * 1024.0);
  std::printf("golden       : %s, %.1f MB, %ld instances, %ld gates x %ld registers\n", path.c_str(),
              static_cast<double>(fileSize(path)) / 1e6, sh.Insts, sh.Gates, sh.Regs);
  std::printf("revised      : %s, %.1f MB (written by apply)\n", out.c_str(), static_cast<double>(fileSize(out)) / 1e6);

  double bestParse = 1e30, bestProve = 1e30, bestVerify = 1e30, peak = 0, before = rssMB(), parsed = 0, proved = 0;
  for (int run = 0; run < sh.Runs; ++run) {
    auto t0 = Clock::now();
    auto g = verilog::Parse(path);
    auto t1 = Clock::now();
    auto r = verilog::Parse(out);
    if (!g || !r) {
      std::fprintf(stderr, "error: cannot parse the netlists\n");
      return 1;
    }
    parsed = rssMB();
    auto t2 = Clock::now();
    auto o = equiv::Prove(*g, "top", *r, "top", db);
    auto t3 = Clock::now();
    proved = std::max(proved, peakRSSMB());
    if (!o || !o->Failures.empty()) {
      std::fprintf(stderr, "error: the proof failed: %s\n",
                   !o ? o.error().Msg.c_str() : (o->Failures[0].Point + ": " + o->Failures[0].What).c_str());
      return 1;
    }
    bestParse = std::min(bestParse, seconds(t0, t1));
    bestProve = std::min(bestProve, seconds(t2, t3));
  }
  for (int run = 0; run < sh.Runs; ++run) {
    double mb = 0;
    int status = -1;
    double t = runVerify(sh.Lib, path, out, log, mb, status);
    if (t < 0 || status != 0) {
      std::fprintf(stderr, "error: verify exited with status %d; see %s\n", status, log.c_str());
      return 1;
    }
    bestVerify = std::min(bestVerify, t);
    peak = std::max(peak, mb);
  }
  std::printf("parse        : %.3f s (one netlist, best of %d)\n", bestParse, sh.Runs);
  std::printf("proof        : %.3f s (flatten both, graph, match, solver; best of %d)\n", bestProve, sh.Runs);
  std::printf("verify       : %.3f s (the whole command: library, both netlists, proof; best of %d)\n", bestVerify,
              sh.Runs);
  std::printf("verify/parse : %.2f\n", bestVerify / bestParse);
  std::printf("verify peak  : %.0f MB, %.2f x the two files (%.0f MB)\n", peak, peak / files, files);
  std::string tail = tarsil::text::ReadFile(log).value_or("");
  std::printf("memory       : %.0f MB for the two parsed netlists, %.0f MB peak with the proof (in this process)\n",
              parsed - before, proved - before);
  std::printf("verify said  :\n%s", tail.c_str());
  if (!sh.Keep) {
    std::remove(path.c_str());
    std::remove(script.c_str());
    std::remove(out.c_str());
    std::remove(log.c_str());
  }
  return 0;
}
