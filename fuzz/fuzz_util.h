#ifndef FUZZ_FUZZ_UTIL_H_
#define FUZZ_FUZZ_UTIL_H_

// What the fuzz targets share: a check that stops the run with a message
// (libFuzzer then saves the input), and the input as text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// require stops the process when ok is false: a broken invariant is a
// finding just as a crash is.
inline void require(bool ok, std::string_view what, std::string_view detail = {}) {
  if (ok) return;
  // fwrite, not %s: the detail may hold NUL bytes of the input.
  std::fputs("fuzz invariant broken: ", stderr);
  std::fwrite(what.data(), 1, what.size(), stderr);
  std::fputc('\n', stderr);
  std::fwrite(detail.data(), 1, detail.size(), stderr);
  std::fputc('\n', stderr);
  std::abort();
}

inline std::string_view text(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz

#endif  // FUZZ_FUZZ_UTIL_H_
