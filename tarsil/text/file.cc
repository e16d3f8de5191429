#include "tarsil/text/file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

Result<std::string> ReadFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(sysError("open", path, errno));
  std::string data;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    data.reserve(static_cast<size_t>(st.st_size));
  }
  // Read until end of file: the size from stat is only a hint (pipes, files that grow).
  size_t chunk = data.capacity() > 0 ? data.capacity() + 1 : 1 << 16;
  while (true) {
    size_t old = data.size();
    data.resize_and_overwrite(old + chunk, [](char*, size_t n) { return n; });
    ssize_t got = ::read(fd, data.data() + old, chunk);
    if (got < 0) {
      if (errno == EINTR) {
        data.resize(old);
        continue;
      }
      int err = errno;
      ::close(fd);
      return Fail(sysError("read", path, err));
    }
    data.resize(old + static_cast<size_t>(got));
    if (got == 0) break;
    chunk = 1 << 20;
  }
  ::close(fd);
  return data;
}

Result<Writer> Writer::Create(const std::string& path, mode_t perm) {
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

void Writer::flush() {
  size_t off = 0;
  while (err_.empty() && off < buf_.size()) {
    ssize_t n = ::write(fd_, buf_.data() + off, buf_.size() - off);
    if (n < 0) {
      if (errno == EINTR) continue;
      err_ = sysError("write", path_, errno);
      break;
    }
    off += static_cast<size_t>(n);
  }
  buf_.clear();
}

void Writer::Write(std::string_view s) {
  if (!err_.empty() || fd_ < 0) return;
  if (buf_.size() + s.size() > kBufSize) {
    flush();
    if (s.size() >= kBufSize) {
      buf_.assign(s);
      flush();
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

}  // namespace tarsil::text
