#ifndef TARSIL_TEXT_FILE_H_
#define TARSIL_TEXT_FILE_H_

#include <string>
#include <string_view>
#include <sys/types.h>

#include "tarsil/text/error.h"

namespace tarsil::text {

// ReadFile reads the whole file in one go. Errors carry the platform's
// message naming the operation and the path: "open x.lib: No such file or
// directory", "read d: Is a directory".
Result<std::string> ReadFile(const std::string& path);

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

  std::string path_;
  int fd_ = -1;
  std::string buf_;
  std::string err_;
};

// WriteFile creates or truncates path with permission bits perm and writes
// data to it.
Status WriteFile(const std::string& path, std::string_view data, mode_t perm);

}  // namespace tarsil::text

#endif  // TARSIL_TEXT_FILE_H_
