#include "cmd/kelvane/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>

#include "tarsil/text/format.h"

namespace kelvane {

using tarsil::text::Errorf;
using tarsil::text::Format;
using tarsil::text::Status;

namespace {

// The files being written, for the signal handler: it may run at any
// moment on any thread, so each slot is a fixed buffer, claimed first,
// then filled, and only then shown to the handler.
struct tempSlot {
  std::atomic<bool> claimed{false};
  std::atomic<bool> ready{false};
  char path[PATH_MAX + 64] = {};
};
constexpr int kSlots = 4;
tempSlot tempSlots[kSlots];
std::atomic<bool> handlersInstalled{false};

extern "C" void onFatalSignal(int sig) {
  removeTempOutputs();
  // The handler was reset to the default on entry: the signal, raised
  // again, ends the process as it would have without the handler.
  ::raise(sig);
}

void installHandlers() {
  if (handlersInstalled.exchange(true)) return;
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) != 0) continue;
    // A signal the caller ignores (nohup) or handles itself stays so.
    if ((old.sa_flags & SA_SIGINFO) != 0 || old.sa_handler != SIG_DFL) continue;
    struct sigaction sa {};
    sa.sa_handler = onFatalSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    ::sigaction(sig, &sa, nullptr);
  }
}

// tempGuard keeps a temporary file registered for removal on a signal while
// it lives; the file itself is removed by the code that made it.
class tempGuard {
 public:
  explicit tempGuard(const std::string& path) {
    if (path.size() >= sizeof(tempSlot::path)) return;
    installHandlers();
    for (tempSlot& s : tempSlots) {
      bool expected = false;
      if (!s.claimed.compare_exchange_strong(expected, true)) continue;
      std::memcpy(s.path, path.c_str(), path.size() + 1);
      s.ready.store(true);
      slot_ = &s;
      return;
    }
  }
  ~tempGuard() {
    if (slot_ == nullptr) return;
    slot_->ready.store(false);
    slot_->claimed.store(false);
  }
  tempGuard(const tempGuard&) = delete;
  tempGuard& operator=(const tempGuard&) = delete;

 private:
  tempSlot* slot_ = nullptr;
};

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

// absolutePath resolves the directory part of path, which need not exist
// itself; a directory that cannot be resolved is kept as written.
std::string absolutePath(const std::string& path) {
  char real[PATH_MAX];
  if (::realpath(dirOf(path).c_str(), real) == nullptr) return path;
  std::string dir = real;
  if (dir != "/") dir.push_back('/');
  return dir + baseOf(path);
}

[[noreturn]] void outOfMemory() {
  removeTempOutputs();
  std::fflush(stdout);
  static const char kMsg[] = "error: out of memory\n";
  (void)!::write(STDERR_FILENO, kMsg, sizeof kMsg - 1);
  ::_exit(1);
}

}  // namespace

void endRunOnOutOfMemory() { std::set_new_handler(outOfMemory); }

void removeTempOutputs() {
  for (tempSlot& s : tempSlots) {
    if (s.ready.load()) ::unlink(s.path);
  }
}

bool sameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  bool ea = ::stat(a.c_str(), &sa) == 0, eb = ::stat(b.c_str(), &sb) == 0;
  if (ea && eb) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  if (ea != eb) return false;
  return absolutePath(a) == absolutePath(b);
}

Status writeReplacing(const std::string& path, mode_t perm, const std::function<Status(const std::string&)>& write) {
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
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, perm);
    if (fd >= 0) {
      ::close(fd);
      break;
    }
    // No room for a file beside the target (a read-only directory, say):
    // write the target itself, as any other output is written.
    if (errno != EEXIST || k >= 100) return write(path);
  }
  tempGuard guard(tmp);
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

}  // namespace kelvane
