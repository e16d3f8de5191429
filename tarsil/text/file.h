#ifndef TARSIL_TEXT_FILE_H_
#define TARSIL_TEXT_FILE_H_

// Reading inputs whole and writing outputs safely: a failed or interrupted write never leaves a
// half-written file in place of the old one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "tarsil/text/error.h"

namespace tarsil::text {

// ReadFile reads the whole file in one go. Errors carry the platform's
// message naming the operation and the path: "open x.lib: No such file or
// directory", "read d: Is a directory". Only regular files are read: a
// device, a FIFO or a socket fails with "read %s: not a regular file ...".
Result<std::string> ReadFile(const std::string& path);

// MappedFile holds a whole file's bytes for reading: a regular file is
// mapped into memory, which for inputs of hundreds of megabytes saves
// zeroing a buffer and copying every byte into it; anything else (a
// directory, an empty file) is left to ReadFile, with its errors. The
// bytes are those of the file while it is held: a file that another process
// truncates meanwhile cannot be read safely, as with any mapped file.
class MappedFile {
 public:
  static Result<MappedFile> Open(const std::string& path);

  MappedFile() = default;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view view() const { return map_ != nullptr ? std::string_view(map_, len_) : std::string_view(owned_); }

 private:
  void release();

  const char* map_ = nullptr;
  size_t len_ = 0;
  std::string owned_;
};

// SharedText is read-only text that stays where it is for as long as any
// copy of the pointer is held, whether mapped from a file or moved in from a
// string: parsed records point into it.
using SharedText = std::shared_ptr<const std::string_view>;

// Share holds the file's bytes, or the string, as SharedText. A netlist of
// gigabytes mapped rather than read costs no fresh memory to zero and no copy.
SharedText Share(MappedFile file);
SharedText Share(std::string text);

// Writer writes a file through a buffer. The first failure is kept and
// reported by Close; a partly written file is left in place.
class Writer {
 public:
  // Create creates or truncates path with permission bits perm (before the
  // process's file-creation mask).
  static Result<Writer> Create(const std::string& path, mode_t perm);

  Writer(Writer&& other) noexcept;
  Writer& operator=(Writer&&) = delete;
  Writer(const Writer&) = delete;
  ~Writer();

  void Write(std::string_view s);
  // Close flushes and closes the file; it returns the first error met.
  Status Close();

 private:
  Writer(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  void flush();
  void writeAll(std::string_view s);

  std::string path_;
  int fd_ = -1;
  std::string buf_;
  std::string err_;
};

// WriteFile creates or truncates path with permission bits perm and writes
// data to it.
Status WriteFile(const std::string& path, std::string_view data, mode_t perm);

// WriteReplacing runs write on a path that then replaces path: a new file
// beside a regular (or absent) target, renamed over it once complete, so
// that a failed or interrupted write leaves the old file as it was and the
// output may be the input file itself. A target that is not a regular file
// (a device, a pipe) is written directly. An existing file keeps its
// permission bits; a new one gets perm before the file-creation mask. The
// file being written is removed on every error and when the process is
// ended by a signal that it can catch (SIGINT, SIGTERM, SIGHUP, SIGQUIT,
// SIGPIPE, the timers, the faults, the real-time signals...), unless the
// caller had set a handler of its own or ignored that signal. SIGXFSZ is
// ignored from the first call on, so that a write past the file-size limit
// fails with its error instead of ending the process.
Status WriteReplacing(const std::string& path, mode_t perm, const std::function<Status(const std::string&)>& write);

inline Status WriteReplacing(const std::string& path, const std::function<Status(const std::string&)>& write) {
  return WriteReplacing(path, 0666, write);
}

// RemoveTempOutputs removes the files WriteReplacing is writing at the
// moment. It is safe to call from a signal handler.
void RemoveTempOutputs();

// SameFile says whether the paths a and b name one file: the same device
// and inode when both exist (whatever links lead there), else the same
// absolute path once the existing directory part is resolved.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace tarsil::text

#endif  // TARSIL_TEXT_FILE_H_
