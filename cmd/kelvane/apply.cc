#include "cmd/kelvane/apply.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "cmd/kelvane/commands.h"
#include "internal/eco/apply.h"
#include "internal/eco/parse.h"
#include "internal/verilog/emit.h"
#include "internal/verilog/patch.h"
#include "tarsil/text/file.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace kelvane {

using tarsil::text::Errorf;
using tarsil::text::Format;
using tarsil::text::Status;

namespace {

void printOut(const std::string& line) {
  std::string s = line + "\n";
  std::fwrite(s.data(), 1, s.size(), stdout);
}

std::string joinPorts(const verilog::Module& m) { return tarsil::text::Join(m.Ports, ","); }

// replaceAll puts the name the user gave in place of the temporary file's
// in a writer's message.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
  return s;
}

std::string dirOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int pruneUnused(verilog::Design& d, std::string_view top) {
  verilog::Module* root = d.Module(top);
  if (root == nullptr) return 0;
  std::unordered_set<const verilog::Module*> reached{root};
  std::deque<const verilog::Module*> queue{root};
  while (!queue.empty()) {
    const verilog::Module* m = queue.front();
    queue.pop_front();
    for (const verilog::Inst* in : m->Insts) {
      const verilog::Module* sub = d.Module(in->Cell);
      if (sub != nullptr && reached.insert(sub).second) queue.push_back(sub);
    }
  }
  std::vector<std::shared_ptr<verilog::Module>> kept;
  kept.reserve(reached.size());
  for (auto& m : d.Modules) {
    if (reached.contains(m.get())) kept.push_back(std::move(m));
  }
  int dropped = static_cast<int>(d.Modules.size() - kept.size());
  // A fresh design, so that no lookup can answer with a dropped module.
  verilog::Design pruned;
  pruned.Path = std::move(d.Path);
  pruned.Source = std::move(d.Source);
  pruned.Modules = std::move(kept);
  d = std::move(pruned);
  return dropped;
}

Status writeReplacing(const std::string& path, const std::function<Status(const std::string&)>& write) {
  std::string target = path;
  struct stat st {};
  bool exists = ::stat(path.c_str(), &st) == 0;
  // Not a regular file, or one this process may not write: whatever the
  // writer makes of it (an error naming the file, for the latter).
  if (exists && (!S_ISREG(st.st_mode) || ::access(path.c_str(), W_OK) != 0)) return write(path);
  if (!exists) {
    struct stat lst {};
    // A dangling symbolic link: write through it, as creating the file would.
    if (::lstat(path.c_str(), &lst) == 0) return write(path);
  } else {
    char real[PATH_MAX];
    if (::realpath(path.c_str(), real) != nullptr) target = real;
  }

  std::string tmp;
  for (int k = 0;; ++k) {
    tmp = Format("%s/.%s.kelvane-%d-%d.tmp", dirOf(target), baseOf(target), static_cast<int>(::getpid()), k);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      break;
    }
    // No room for a file beside the target (a read-only directory, say):
    // write the target itself, as any other output is written.
    if (errno != EEXIST || k >= 100) return write(path);
  }
  if (auto w = write(tmp); !w) {
    ::unlink(tmp.c_str());
    return tarsil::text::Fail(replaceAll(w.error().Msg, tmp, path));
  }
  if (exists) ::chmod(tmp.c_str(), st.st_mode & 07777);
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return Errorf("rename %s: %s", path, std::strerror(err));
  }
  return {};
}

Status runApply(verilog::Design& d, const liberty::DB& db, const std::string& top, const ApplyOptions& opts) {
  auto script = tarsil::text::MappedFile::Open(opts.Eco);
  if (!script) return std::unexpected(script.error());
  // What the patch needs of the design as parsed; the design itself is
  // then edited in place.
  verilog::Baseline orig(d);
  // Port lists by module rather than by name: two modules of one name must
  // not be compared with each other.
  std::unordered_map<const verilog::Module*, std::string> ports;
  for (const auto& m : d.Modules) ports[m.get()] = joinPorts(*m);

  // The script is split, parsed and applied one command at a time, so that
  // millions of commands are never held at once. An error stops the work,
  // but the rest of the script is still read: its splitting errors come
  // before any parsing error, and both before any error of an operation.
  //
  // Operations are read a few ahead of the one applied, and what they will
  // look up is prefetched: on a large module nearly every lookup misses the
  // cache, and misses started early overlap. Reading ahead changes no
  // outcome: an error of reading outranks any error of an operation.
  eco::Applier applier(d, db, top, /*keepApplied=*/false);
  eco::Stream stream(script->view());
  constexpr size_t kAhead = 8;
  std::array<eco::Op, kAhead> ring;
  size_t head = 0, queued = 0;
  bool done = false;
  while (!done || queued > 0) {
    if (!done && queued < kAhead) {
      eco::Op& op = ring[(head + queued) % kAhead];
      auto more = stream.Next(op);
      if (!more) {
        tarsil::text::Error err = more.error();
        if (!stream.SplitFailed()) {
          if (auto rest = stream.Drain(); !rest && stream.SplitFailed()) err = rest.error();
        }
        return Errorf("%s: %v", opts.Eco, err);
      }
      if (!*more) {
        done = true;
      } else {
        applier.Prefetch(op);
        ++queued;
      }
      continue;
    }
    const eco::Op& op = ring[head];
    head = (head + 1) % kAhead;
    --queued;
    if (auto st = applier.Step(op); !st) {
      if (auto rest = stream.Drain(); !rest) return Errorf("%s: %v", opts.Eco, rest.error());
      return Errorf("%s: %v", opts.Eco, st.error());
    }
  }
  eco::Report report = applier.Finish();

  for (const auto& m : d.Modules) {
    auto it = ports.find(m.get());
    std::string_view before = it == ports.end() ? std::string_view() : std::string_view(it->second);
    if (joinPorts(*m) != before) return Errorf("module %s port list changed by the ECO", m->Name);
  }

  std::vector<std::string> header{
      "Generated by kelvane: integrated clock gates replaced by data-gating MUX2",
      "source   : " + d.Path,
      "eco      : " + opts.Eco,
      "DO NOT EDIT - regenerate with kelvane",
  };

  if (!opts.KeepUnused) {
    int n = pruneUnused(d, top);
    printOut(Format("pruned      : %d module(s) no longer instantiated", n));
  }

  if (tarsil::text::EqualFold(opts.Rewrite, "full")) {
    auto st = writeReplacing(opts.Out, [&](const std::string& p) { return verilog::WriteFile(p, d, header); });
    if (!st) return st;
  } else {
    verilog::PatchStats stats;
    auto st = writeReplacing(opts.Out, [&](const std::string& p) -> Status {
      auto r = verilog::WritePatched(p, orig, d, header);
      if (!r) return std::unexpected(r.error());
      stats = std::move(*r);
      return {};
    });
    if (!st) return st;
    if (!stats.Fallback.empty()) {
      printOut(Format("rewrite     : whole file (%s)", stats.Fallback));
    } else {
      printOut(Format("rewrite     : minimal, %d region(s), +%d/-%d line(s)", stats.Regions, stats.Added,
                      stats.Removed));
    }
  }
  printOut(Format("wrote netlist: %s", opts.Out));

  std::vector<std::string> entries;
  for (int k = eco::KindAddInst; k <= eco::KindDeleteNet; ++k) {
    std::string name(eco::String(static_cast<eco::Kind>(k)));
    auto it = report.Counts.find(name);
    if (it != report.Counts.end()) entries.push_back(Format("%s=%d", name, it->second));
  }
  printOut(Format("eco ops     : %s", tarsil::text::Join(entries, " ")));
  for (const std::string& w : report.Warnings) printOut(Format("warning: %s", w));

  if (opts.Report) {
    if (const verilog::Module* m = d.Module(top)) {
      printOut(Format("module %s: %d instances, %d nets", m->Name, m->Insts.size(), m->Decls.size()));
    }
  }
  return {};
}

}  // namespace kelvane
