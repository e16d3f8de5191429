// whole_bench: what the commands cost as a user runs them: whole processes,
// reading the files, loading the library, planning, writing and exiting,
// against the floor of one pass that reads the netlist and splits it into
// tokens.
//
// For each size it writes a netlist of one shape and its library, then
// runs the floor, slice, gen, apply and verify of each given kelvane binary
// in turns (round robin, so that the load of a shared machine falls on all
// of them alike) and prints the median wall, user and system time and the
// peak resident memory of each, their ratio to the floor (for apply, the
// floor of the netlist and the floor of the script, "sfloor", together; for
// verify, the floors of both netlists, "rfloor" being the applied one's; by
// wall time and by CPU time, which a loaded machine disturbs less) and,
// over two or more sizes, how each grows against the floor. apply runs the
// script that gen wrote, and verify proves what apply wrote against the
// input: a verify that does not find them equivalent fails the run. The
// outputs of every binary are compared, so a faster binary that writes
// something else is caught here.
//
// Shapes: heavy (10,000 gates of 32 registers each, the planning benchmark's
// netlist), onegate (one gate in front of half the instances' registers),
// mixed (random logic with a gate every 200 instances of which seven in
// eight also clock ordinary logic and stay), realistic (the netlist and
// library of the shared benchmark inputs' generator, gen_inputs.py: many
// distinct net names, escaped names, assigns, wire lists, plain, reset and
// scan registers, clock buffers, and a clock gate about every 100 instances
// whose gated clock mostly reaches logic as well; -gen-inputs names the
// script when it is not at ../shared/bench beside the source tree).
//
// Usage: whole_bench [-shape heavy|onegate|mixed|realistic] [-insts N,M,...]
//                    [-runs N] [-kelvane PATH]... [-dir DIR] [-keep] [-nothp]
//                    [-gen-inputs PATH]
//        whole_bench -floor FILE   (the floor itself, run as a child)

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tarsil/text/file.h"

#include "bench/bench_util.h"

extern char** environ;

namespace {

using namespace bench;

// floorPass maps path and splits it into Verilog tokens once: the least any
// reader of the netlist must do (no copy, no allocation). It prints the
// token count and a checksum so that no step can be left out by the
// compiler.
int floorPass(const char* path) {
  int fd = ::open(path, O_RDONLY);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    std::perror(path);
    return 1;
  }
  size_t got = static_cast<size_t>(st.st_size);
  void* map = got == 0 ? nullptr : ::mmap(nullptr, got, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) {
    std::perror(path);
    return 1;
  }
  const char* p = static_cast<const char*>(map);
  const char* e = p + got;
  uint64_t tokens = 0, sum = 0;
  auto ident = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c == '\''; };
  while (p < e) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      ++p;
      continue;
    }
    const char* s = p;
    if (c == '/' && p + 1 < e && p[1] == '/') {
      while (p < e && *p != '\n') ++p;
      continue;
    }
    if (c == '/' && p + 1 < e && p[1] == '*') {
      p += 2;
      while (p + 1 < e && !(p[0] == '*' && p[1] == '/')) ++p;
      p += 2;
      continue;
    }
    if (c == '\\') {
      while (p < e && *p != ' ' && *p != '\n' && *p != '\t') ++p;
    } else if (ident(c)) {
      while (p < e && ident(static_cast<unsigned char>(*p))) ++p;
    } else {
      ++p;
    }
    ++tokens;
    sum = sum * 31 + static_cast<uint64_t>(p - s) + static_cast<unsigned char>(*s);
  }
  std::printf("%llu tokens, checksum %llx\n", static_cast<unsigned long long>(tokens),
              static_cast<unsigned long long>(sum));
  return 0;
}

// mixedNetlist writes random logic of insts instances with a clock gate
// every 200 of them; seven gates in eight clock an AND gate as well as their
// 16 registers, which keeps them.
std::string mixedNetlist(long insts) {
  const long per = 200, regs = 16;
  long gates = std::max(1L, insts / per);
  std::string s;
  s.reserve(static_cast<size_t>(insts) * 64);
  s += "// whole_bench mixed: generated flat netlist\n";
  s += "module top (clk, scan_en, en, din, dout);\n  input clk, scan_en;\n";
  appendf(s, "  input [%ld:0] en;\n  input [63:0] din;\n  output [63:0] dout;\n", gates - 1);
  appendf(s, "  wire [%ld:0] gck;\n", gates - 1);
  appendf(s, "  wire [%ld:0] n;\n", insts - 1);
  rng r;
  auto net = [&](long i) {
    char b[48];
    if (i < 64) std::snprintf(b, sizeof b, "din[%ld]", i);
    else std::snprintf(b, sizeof b, "n[%ld]", r.below(static_cast<uint64_t>(i)));
    return std::string(b);
  };
  long i = 0;
  for (long k = 0; k < gates && i < insts; ++k) {
    appendf(s, "  EX_ICG_X1 cg_%ld (.CK(clk), .E(en[%ld]), .GCK(gck[%ld]));\n", k, k, k);
    ++i;
    for (long j = 0; j < regs && i < insts; ++j, ++i) {
      appendf(s, "  EX_DFF_X1 r_%ld (.D(%s), .CK(gck[%ld]), .Q(n[%ld]));\n", i, net(i).c_str(), k, i);
    }
    if (k % 8 != 0 && i < insts) {
      appendf(s, "  EX_AND2_X1 l_%ld (.A1(gck[%ld]), .A2(%s), .ZN(n[%ld]));\n", i, k, net(i).c_str(), i);
      ++i;
    }
    for (long j = 0; j < per - regs - 2 && i < insts; ++j, ++i) {
      switch (r.below(4)) {
        case 0:
          appendf(s, "  EX_INV_X1 u_%ld (.A(%s), .ZN(n[%ld]));\n", i, net(i).c_str(), i);
          break;
        case 1:
          appendf(s, "  EX_AND2_X1 u_%ld (.A1(%s), .A2(%s), .ZN(n[%ld]));\n", i, net(i).c_str(), net(i).c_str(), i);
          break;
        case 2:
          appendf(s, "  EX_OR2_X1 u_%ld (.A1(%s), .A2(%s), .ZN(n[%ld]));\n", i, net(i).c_str(), net(i).c_str(), i);
          break;
        default:
          appendf(s, "  EX_MUX2_X1 u_%ld (.A0(%s), .A1(%s), .S(%s), .Z(n[%ld]));\n", i, net(i).c_str(),
                  net(i).c_str(), net(i).c_str(), i);
      }
    }
  }
  for (int k = 0; k < 64; ++k) appendf(s, "  assign dout[%d] = n[%ld];\n", k, insts - 1 - k);
  s += "endmodule\n";
  return s;
}

// fileMB is the size of path in MB, or -1 when it cannot be read.
double fileMB(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<double>(st.st_size) / (1024.0 * 1024.0);
}

struct sample {
  double Wall = 0, User = 0, Sys = 0, PeakMB = 0;
};

// runChild runs argv with its standard output and error going to logPath and
// returns its figures, or Wall < 0 when it failed.
sample runChild(const std::vector<std::string>& args, const std::string& logPath) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  sample s;
  auto t0 = Clock::now();
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) {
    s.Wall = -1;
    return s;
  }
  int status = 0;
  rusage ru{};
  ::wait4(pid, &status, 0, &ru);
  s.Wall = seconds(t0, Clock::now());
  s.User = static_cast<double>(ru.ru_utime.tv_sec) + static_cast<double>(ru.ru_utime.tv_usec) / 1e6;
  s.Sys = static_cast<double>(ru.ru_stime.tv_sec) + static_cast<double>(ru.ru_stime.tv_usec) / 1e6;
  s.PeakMB = static_cast<double>(ru.ru_maxrss) / 1024.0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) s.Wall = -1;
  return s;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return 0;
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct figures {
  std::vector<double> Wall, User, Sys, Peak;
  void add(const sample& s) {
    Wall.push_back(s.Wall);
    User.push_back(s.User);
    Sys.push_back(s.Sys);
    Peak.push_back(s.PeakMB);
  }
};

// slurp reads a log to show why a run failed.
std::string slurp(const std::string& path) {
  auto t = tarsil::text::ReadFile(path);
  return t ? std::string(*t) : std::string("<missing>");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "-floor") return floorPass(argv[2]);

  std::vector<long> sizes = {1000000, 5000000};
  std::vector<std::string> bins;
  std::string shapeName = "heavy", dir = "/tmp";
  int runs = 3;
  bool keep = false;
  std::string genInputs = std::string(KELVANE_SOURCE_DIR) + "/../shared/bench/gen_inputs.py";
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "-insts" && i + 1 < argc) {
      sizes = sizeList(argv[++i]);
    } else if (a == "-runs" && i + 1 < argc) {
      runs = std::max(1, static_cast<int>(std::strtol(argv[++i], nullptr, 10)));
    } else if (a == "-kelvane" && i + 1 < argc) {
      bins.push_back(argv[++i]);
    } else if (a == "-shape" && i + 1 < argc) {
      shapeName = argv[++i];
    } else if (a == "-dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (a == "-gen-inputs" && i + 1 < argc) {
      genInputs = argv[++i];
    } else if (a == "-keep") {
      keep = true;
    } else if (a == "-nothp") {
      // Children inherit it: every command runs without transparent huge
      // pages, whatever it asks of the kernel.
      if (::prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0) std::perror("prctl");
    } else {
      std::fprintf(stderr,
                   "usage: whole_bench [-shape heavy|onegate|mixed|realistic] [-insts N,M,...] [-runs N] "
                   "[-kelvane PATH]... [-dir DIR] [-keep] [-nothp] [-gen-inputs PATH]\n");
      return 2;
    }
  }
  if (bins.empty()) bins.push_back(std::string(KELVANE_BINARY_DIR) + "/cmd/kelvane/kelvane");
  const bool realistic = shapeName == "realistic";
  if (shapeName != "heavy" && shapeName != "onegate" && shapeName != "mixed" && !realistic) {
    std::fprintf(stderr, "whole_bench: unknown shape %s\n", shapeName.c_str());
    return 2;
  }
  if (realistic && ::access(genInputs.c_str(), R_OK) != 0) {
    std::fprintf(stderr, "whole_bench: the realistic shape needs gen_inputs.py: %s: %s\n", genInputs.c_str(),
                 std::strerror(errno));
    return 2;
  }
  char self[4096];
  ssize_t sl = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (sl <= 0) return 1;
  self[sl] = '\0';
  std::string lib = std::string(KELVANE_SOURCE_DIR) + "/examples/example.lib";
  if (realistic) {
    lib = dir + "/whole_realistic.lib";
    if (runChild({"/usr/bin/python3", genInputs, "lib", "-o", lib}, lib + ".log").Wall < 0) {
      std::fprintf(stderr, "whole_bench: cannot write %s:\n%s\n", lib.c_str(), slurp(lib + ".log").c_str());
      return 1;
    }
    std::remove((lib + ".log").c_str());
  }
  const std::vector<std::string> cmds = {"floor", "slice", "gen", "sfloor", "apply", "rfloor", "verify"};

  // wall[cmd][bin] per size, for the growth table.
  std::vector<std::map<std::string, std::vector<double>>> walls(sizes.size());
  for (size_t si = 0; si < sizes.size(); ++si) {
    long insts = sizes[si];
    std::string base = dir + "/whole_" + shapeName + "_" + std::to_string(insts);
    std::string net = base + ".v";
    // The netlist is written by a child: a child's peak memory counts the
    // pages of the process it was started from, so this one stays small.
    double mb = 0;
    if (realistic) {
      std::vector<std::string> args = {"/usr/bin/python3", genInputs, "netlist", "--insts", std::to_string(insts),
                                       "--seed", "1", "-o", net};
      if (runChild(args, base + ".gen_inputs.log").Wall < 0) {
        std::fprintf(stderr, "whole_bench: cannot write %s:\n%s\n", net.c_str(),
                     slurp(base + ".gen_inputs.log").c_str());
        return 1;
      }
      std::remove((base + ".gen_inputs.log").c_str());
      mb = fileMB(net);
    } else if (pid_t pid = ::fork(); pid == 0) {
      std::string text;
      if (shapeName == "heavy") text = gatedNetlist(10000, 32, insts, "whole_bench heavy");
      else if (shapeName == "onegate") text = gatedNetlist(1, insts / 2, insts, "whole_bench onegate");
      else text = mixedNetlist(insts);
      auto st = tarsil::text::WriteFile(net, text, 0644);
      if (!st) std::fprintf(stderr, "whole_bench: %s\n", st.error().Msg.c_str());
      std::_Exit(st ? 0 : 1);
    } else {
      int status = 0;
      ::waitpid(pid, &status, 0);
      mb = fileMB(net);
      if (pid < 0 || status != 0 || mb < 0) {
        std::fprintf(stderr, "whole_bench: cannot write %s\n", net.c_str());
        return 1;
      }
    }
    std::printf("== %s, %ld instances: %s, %.1f MB\n", shapeName.c_str(), insts, net.c_str(), mb);

    auto argsFor = [&](const std::string& cmd, size_t b) -> std::vector<std::string> {
      std::string tag = base + "." + std::to_string(b);
      if (cmd == "floor") return {self, "-floor", net};
      if (cmd == "sfloor") return {self, "-floor", base + ".0.tcl"};
      if (cmd == "rfloor") return {self, "-floor", base + ".0.eco.v"};
      if (cmd == "verify") return {bins[b], "verify", "-lib", lib, "-golden", net, "-revised", tag + ".eco.v"};
      if (cmd == "slice") return {bins[b], "slice", "-netlist", net, "-top", "top", "-out", tag + ".slice.v"};
      if (cmd == "gen") return {bins[b], "gen", "-lib", lib, "-netlist", net, "-out", tag + ".tcl"};
      return {bins[b], "apply", "-lib", lib, "-netlist", net, "-eco", base + ".0.tcl", "-out", tag + ".eco.v"};
    };
    std::map<std::string, std::vector<figures>> fig;
    for (const auto& c : cmds) fig[c].resize(c.ends_with("floor") ? 1 : bins.size());
    for (int r = 0; r < runs; ++r) {
      for (const auto& c : cmds) {
        size_t nb = c.ends_with("floor") ? 1 : bins.size();
        for (size_t b = 0; b < nb; ++b) {
          std::string log = base + "." + std::to_string(b) + "." + c + ".log";
          sample s = runChild(argsFor(c, b), log);
          if (s.Wall < 0) {
            std::printf("%s of %s failed:\n%s\n", c.c_str(), c.ends_with("floor") ? self : bins[b].c_str(),
                        slurp(log).substr(0, 2000).c_str());
            return 1;
          }
          fig[c][b].add(s);
        }
      }
    }
    // Every binary must write what the first one wrote.
    for (size_t b = 1; b < bins.size(); ++b) {
      for (const char* ext : {".slice.v", ".tcl", ".eco.v"}) {
        std::string a = base + ".0" + ext, o = base + "." + std::to_string(b) + ext;
        if (runChild({"/usr/bin/cmp", "-s", a, o}, base + ".cmp.log").Wall < 0) {
          std::printf("DIFFERS   : %s and %s\n", a.c_str(), o.c_str());
        }
      }
    }
    // apply reads the script as well as the netlist, verify both netlists:
    // their floors are both files'.
    auto cpu = [](const figures& f) { return median(f.User) + median(f.Sys); };
    std::map<std::string, std::pair<double, double>> floorOf;  // command: wall, CPU
    std::map<std::string, double> filesMB;                     // command: the MB of the files it reads
    for (const auto& c : cmds) {
      std::string second = c == "apply" ? "sfloor" : c == "verify" ? "rfloor" : "";
      floorOf[c] = {median(fig["floor"][0].Wall), cpu(fig["floor"][0])};
      filesMB[c] = mb;
      if (second.empty()) continue;
      floorOf[c].first += median(fig[second][0].Wall);
      floorOf[c].second += cpu(fig[second][0]);
      filesMB[c] += fileMB(base + (c == "apply" ? ".0.tcl" : ".0.eco.v"));
    }
    std::printf("%-6s %-3s %9s %8s %8s %9s %7s %8s %8s\n", "cmd", "bin", "wall s", "user s", "sys s", "peak MB",
                "x file", "x floor", "cpu x fl");
    for (const auto& c : cmds) {
      for (size_t b = 0; b < fig[c].size(); ++b) {
        const figures& f = fig[c][b];
        double w = median(f.Wall), pk = median(f.Peak);
        walls[si][c].push_back(w);
        std::printf("%-6s %-3zu %9.3f %8.3f %8.3f %9.1f %7.2f %8.2f %8.2f\n", c.c_str(), b, w, median(f.User),
                    median(f.Sys), pk, pk / filesMB[c], w / floorOf[c].first, cpu(f) / floorOf[c].second);
      }
    }
    for (size_t b = 0; b < bins.size(); ++b) {
      std::printf("verify/gen %zu: %.2f wall, %.2f CPU; peak over both netlists %.2f\n", b,
                  median(fig["verify"][b].Wall) / median(fig["gen"][b].Wall),
                  cpu(fig["verify"][b]) / cpu(fig["gen"][b]), median(fig["verify"][b].Peak) / filesMB["verify"]);
    }
    std::fflush(stdout);
    if (!keep) {
      std::remove(net.c_str());
      for (size_t b = 0; b < bins.size(); ++b) {
        for (const char* ext : {".slice.v", ".tcl", ".eco.v", ".floor.log", ".sfloor.log", ".rfloor.log", ".slice.log",
                                ".gen.log", ".apply.log", ".verify.log"}) {
          std::remove((base + "." + std::to_string(b) + ext).c_str());
        }
      }
    }
  }
  for (size_t si = 1; si < sizes.size(); ++si) {
    double fl = walls[si]["floor"][0] / walls[0]["floor"][0];
    std::printf("growth %ld -> %ld instances (floor x%.2f):", sizes[0], sizes[si], fl);
    for (const auto& c : cmds) {
      if (c.ends_with("floor")) continue;
      for (size_t b = 0; b < bins.size(); ++b) {
        double g = walls[si][c][b] / walls[0][c][b];
        std::printf(" %s/%zu x%.2f (%.2f of floor's)", c.c_str(), b, g, g / fl);
      }
    }
    std::printf("\n");
  }
  for (size_t b = 0; b < bins.size(); ++b) std::printf("bin %zu: %s\n", b, bins[b].c_str());
  if (realistic && !keep) std::remove(lib.c_str());
  return 0;
}
