#ifndef FUZZ_FLOAT_FROM_CHARS_H_
#define FUZZ_FLOAT_FROM_CHARS_H_

// libc++ 16 has no floating-point std::from_chars. The fuzzing build forces
// this header into the one source file that needs it, and supplies the
// overload through strtod on a bounded copy (the fuzzers run in the "C"
// locale, so the decimal point is a dot). Never part of the real build.

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format fmt = chars_format::general) {
  std::string s(first, last);
  if (fmt == chars_format::hex) s.insert(0, "0x");
  const char* b = s.c_str();
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(b, &end);
  size_t used = static_cast<size_t>(end - b);
  if (fmt == chars_format::hex) used = used >= 2 ? used - 2 : 0;
  if (used == 0) return {first, errc::invalid_argument};
  if (errno == ERANGE) return {first + used, errc::result_out_of_range};
  value = v;
  return {first + used, errc{}};
}

}  // namespace std

#endif  // FUZZ_FLOAT_FROM_CHARS_H_
