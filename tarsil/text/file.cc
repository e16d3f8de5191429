// Reading, mapping, writing and safely replacing files.
#include "tarsil/text/file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <vector>

#include "tarsil/text/format.h"
#include "tarsil/text/path.h"

namespace tarsil::text {

namespace {

constexpr size_t kBufSize = 1 << 20;

std::string sysError(std::string_view op, std::string_view path, int err) {
  std::string msg(op);
  msg.push_back(' ');
  msg.append(path);
  msg.append(": ");
  msg.append(std::strerror(err));
  return msg;
}

// openInput opens path for reading without waiting for a writer (a FIFO
// would block the open itself) and refuses what is not a regular file or a
// directory: a device such as /dev/zero or a pipe fed without end would be
// read until memory runs out. A directory is left to read, which names it.
Result<int> openInput(const std::string& path, struct stat& st) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Fail(sysError("open", path, errno));
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    return Fail(sysError("stat", path, err));
  }
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    ::close(fd);
    return Fail("read " + path + ": not a regular file (inputs are read whole, from regular files only)");
  }
  return fd;
}

}  // namespace

Result<std::string> ReadFile(const std::string& path) {
  struct stat st;
  auto opened = openInput(path, st);
  if (!opened) return std::unexpected(opened.error());
  int fd = *opened;
  // The size from stat is only a hint (files that grow while read): read
  // until end of file, with one byte of room to see it without growing the
  // buffer. A large buffer gets huge pages from the programs' operator new.
  size_t hint = 0;
  if (S_ISREG(st.st_mode) && st.st_size > 0) hint = static_cast<size_t>(st.st_size);
  std::string data;
  size_t cap = hint > 0 ? hint + 1 : size_t{1} << 16;
  data.resize_and_overwrite(cap, [](char*, size_t n) { return n; });
  size_t got = 0;
  while (true) {
    if (got == data.size()) {
      data.resize_and_overwrite(data.size() * 2, [](char*, size_t n) { return n; });
    }
    ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return Fail(sysError("read", path, err));
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  data.resize(got);
  return data;
}

namespace {

// The files this process holds mapped. An output written over one of them
// (the input's own path, where no new file can be made beside it) would
// take the bytes from under whatever still reads them: the mapping is
// first turned into memory of the process's own.
struct heldMap {
  const char* At;
  size_t Len;
  dev_t Dev;
  ino_t Ino;
};
std::mutex heldMu;
std::vector<heldMap> held;

void holdMap(const char* at, size_t len, const struct stat& st) {
  std::lock_guard lock(heldMu);
  held.push_back(heldMap{at, len, st.st_dev, st.st_ino});
}

void dropMap(const char* at) {
  std::lock_guard lock(heldMu);
  std::erase_if(held, [&](const heldMap& h) { return h.At == at; });
}

// detachMaps copies every mapping of path's file into anonymous memory at
// the same address, so that views into it stay valid when the file changes.
Status detachMaps(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  std::lock_guard lock(heldMu);
  for (heldMap& h : held) {
    if (h.Dev != st.st_dev || h.Ino != st.st_ino) continue;
    void* copy = ::mmap(nullptr, h.Len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (copy == MAP_FAILED) return Fail(sysError("write", path, errno) + " (the file is being read)");
    std::memcpy(copy, h.At, h.Len);
    void* at = const_cast<char*>(h.At);
    if (::mremap(copy, h.Len, h.Len, MREMAP_MAYMOVE | MREMAP_FIXED, at) == MAP_FAILED) {
      int err = errno;
      ::munmap(copy, h.Len);
      return Fail(sysError("write", path, err) + " (the file is being read)");
    }
    (void)::mprotect(at, h.Len, PROT_READ);
    h.Dev = 0;
    h.Ino = 0;
  }
  return {};
}

}  // namespace

Result<MappedFile> MappedFile::Open(const std::string& path) {
  MappedFile f;
  struct stat st;
  auto opened = openInput(path, st);
  if (!opened) return std::unexpected(opened.error());
  int fd = *opened;
  if (S_ISREG(st.st_mode) && st.st_size > 0) {
    auto len = static_cast<size_t>(st.st_size);
    void* p = ::mmap(nullptr, len, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (p != MAP_FAILED) {
      ::close(fd);
      f.map_ = static_cast<const char*>(p);
      f.len_ = len;
      holdMap(f.map_, len, st);
      return f;
    }
  }
  ::close(fd);
  auto data = ReadFile(path);
  if (!data) return std::unexpected(data.error());
  f.owned_ = std::move(*data);
  return f;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : map_(other.map_), len_(other.len_), owned_(std::move(other.owned_)) {
  other.map_ = nullptr;
  other.len_ = 0;
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    release();
    map_ = other.map_;
    len_ = other.len_;
    owned_ = std::move(other.owned_);
    other.map_ = nullptr;
    other.len_ = 0;
  }
  return *this;
}

MappedFile::~MappedFile() { release(); }

void MappedFile::release() {
  if (map_ != nullptr) {
    dropMap(map_);
    ::munmap(const_cast<char*>(map_), len_);
  }
  map_ = nullptr;
  len_ = 0;
}

namespace {

// held keeps the owner and the view of its bytes together: the view is taken
// once the owner has reached its place, since moving a short string moves
// its bytes.
template <typename Owner>
SharedText share(Owner owner) {
  struct held {
    Owner Bytes;
    std::string_view View;
  };
  auto h = std::make_shared<held>();
  h->Bytes = std::move(owner);
  if constexpr (std::is_same_v<Owner, std::string>) {
    h->View = h->Bytes;
  } else {
    h->View = h->Bytes.view();
  }
  return SharedText(h, &h->View);
}

}  // namespace

SharedText Share(MappedFile file) { return share(std::move(file)); }
SharedText Share(std::string text) { return share(std::move(text)); }

Result<Writer> Writer::Create(const std::string& path, mode_t perm) {
  if (auto st = detachMaps(path); !st) return std::unexpected(st.error());
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, perm);
  if (fd < 0) return Fail(sysError("open", path, errno));
  return Writer(path, fd);
}

Writer::Writer(Writer&& other) noexcept
    : path_(std::move(other.path_)), fd_(other.fd_), buf_(std::move(other.buf_)), err_(std::move(other.err_)) {
  other.fd_ = -1;
}

Writer::~Writer() {
  if (fd_ >= 0) ::close(fd_);
}

void Writer::writeAll(std::string_view s) {
  size_t off = 0;
  while (err_.empty() && off < s.size()) {
    ssize_t n = ::write(fd_, s.data() + off, s.size() - off);
    if (n < 0) {
      if (errno == EINTR) continue;
      err_ = sysError("write", path_, errno);
      break;
    }
    off += static_cast<size_t>(n);
  }
}

void Writer::flush() {
  writeAll(buf_);
  buf_.clear();
}

void Writer::Write(std::string_view s) {
  if (!err_.empty() || fd_ < 0) return;
  if (buf_.size() + s.size() > kBufSize) {
    flush();
    // A piece as large as the buffer goes straight out, not through a copy.
    if (s.size() >= kBufSize) {
      writeAll(s);
      return;
    }
  }
  buf_.append(s);
}

Status Writer::Close() {
  if (fd_ < 0) return Fail(sysError("close", path_, EBADF));
  flush();
  int rc = ::close(fd_);
  int closeErr = errno;
  fd_ = -1;
  if (!err_.empty()) return Fail(err_);
  if (rc != 0) return Fail(sysError("close", path_, closeErr));
  return {};
}

Status WriteFile(const std::string& path, std::string_view data, mode_t perm) {
  auto w = Writer::Create(path, perm);
  if (!w) return std::unexpected(w.error());
  w->Write(data);
  return w->Close();
}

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
  RemoveTempOutputs();
  // The handler was reset to the default on entry: the signal, raised
  // again, ends the process as it would have without the handler.
  ::raise(sig);
}

// fatalSignals lists every signal whose default action ends the process
// and that a handler can catch: the requests to stop, the timers and
// resource limits, the signals of a fault, and the real-time signals.
// Synchronous faults (SIGSEGV and the like) end the run just as surely
// mid-write; a sanitizer that handles them itself keeps them.
std::vector<int> fatalSignals() {
  std::vector<int> sigs = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                           SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM,
                           SIGPROF, SIGIO,   SIGSYS};
#ifdef SIGSTKFLT
  sigs.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
  sigs.push_back(SIGPWR);
#endif
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigs.push_back(sig);
  return sigs;
}

void installHandlers() {
  if (handlersInstalled.exchange(true)) return;
  // Past a file-size limit (ulimit -f) the write fails with EFBIG instead
  // of ending the process, and the ordinary error path removes the file.
  struct sigaction xfsz {};
  if (::sigaction(SIGXFSZ, nullptr, &xfsz) == 0 && (xfsz.sa_flags & SA_SIGINFO) == 0 &&
      xfsz.sa_handler == SIG_DFL) {
    ::signal(SIGXFSZ, SIG_IGN);
  }
  for (int sig : fatalSignals()) {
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
    if (path.empty() || path.size() >= sizeof(tempSlot::path)) return;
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

// absolutePath resolves the directory part of path, which need not exist
// itself; a directory that cannot be resolved is kept as written.
std::string absolutePath(const std::string& path) {
  char real[PATH_MAX];
  if (::realpath(Dir(path).c_str(), real) == nullptr) return path;
  std::string dir = real;
  if (dir != "/") dir.push_back('/');
  dir.append(Base(path));
  return dir;
}

}  // namespace

void RemoveTempOutputs() {
  for (tempSlot& s : tempSlots) {
    if (s.ready.load()) ::unlink(s.path);
  }
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  bool ea = ::stat(a.c_str(), &sa) == 0, eb = ::stat(b.c_str(), &sb) == 0;
  if (ea && eb) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  if (ea != eb) return false;
  return absolutePath(a) == absolutePath(b);
}

Status WriteReplacing(const std::string& path, mode_t perm, const std::function<Status(const std::string&)>& write) {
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

  // The signals that end the run wait while the file is made and
  // registered for removal, so that none can come between the two.
  installHandlers();
  sigset_t fatal, before;
  sigemptyset(&fatal);
  for (int sig : fatalSignals()) sigaddset(&fatal, sig);
  ::pthread_sigmask(SIG_BLOCK, &fatal, &before);
  std::string tmp;
  for (int k = 0;; ++k) {
    tmp = Format("%s/.%s.kelvane-%d-%d.tmp", Dir(target), Base(target), static_cast<int>(::getpid()), k);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, perm);
    if (fd >= 0) {
      ::close(fd);
      break;
    }
    if (errno != EEXIST || k >= 100) {
      tmp.clear();
      break;
    }
  }
  tempGuard guard(tmp);
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  // No room for a file beside the target (a read-only directory, say):
  // write the target itself, as any other output is written.
  if (tmp.empty()) return write(path);
  if (auto w = write(tmp); !w) {
    ::unlink(tmp.c_str());
    return Fail(replaceAll(w.error().Msg, tmp, path));
  }
  if (exists) ::chmod(tmp.c_str(), st.st_mode & 07777);
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return Errorf("rename %s: %s", path, std::strerror(err));
  }
  return {};
}

}  // namespace tarsil::text
