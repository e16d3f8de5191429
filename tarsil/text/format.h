#ifndef TARSIL_TEXT_FORMAT_H_
#define TARSIL_TEXT_FORMAT_H_

// Printf-like formatting with Go's verbs (%q quoting, %v), since the compiler has no <format>.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "tarsil/text/error.h"

namespace tarsil::text {

// Arg is one argument of Format: a text, an integer, a float or a boolean.
// It only points at the caller's text, so it must not outlive the call.
struct Arg {
  enum class Kind { kText, kInt, kUint, kFloat, kBool };
  Kind K = Kind::kText;
  std::string_view S;
  int64_t I = 0;
  uint64_t U = 0;
  double F = 0;
  bool B = false;

  Arg(std::string_view s) : K(Kind::kText), S(s) {}
  Arg(const std::string& s) : K(Kind::kText), S(s) {}
  Arg(const char* s) : K(Kind::kText), S(s) {}
  Arg(const Error& e) : K(Kind::kText), S(e.Msg) {}
  Arg(bool b) : K(Kind::kBool), B(b) {}
  Arg(char c) = delete;
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
             std::is_signed_v<T>)
  Arg(T v) : K(Kind::kInt), I(v) {}
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
             std::is_unsigned_v<T>)
  Arg(T v) : K(Kind::kUint), U(v) {}
  Arg(double v) : K(Kind::kFloat), F(v) {}
};

// FormatArgs formats with Go-style verbs: %s (text), %q (Go-quoted text),
// %d (integer), %v (default text of any value), %w (an error's text), %g
// (shortest float), %% (a percent sign). Flags "-" and a width pad to that many
// characters (code points, not bytes). A missing argument prints
// "%!v(MISSING)"; extra arguments are ignored.
std::string FormatArgs(std::string_view fmt, const Arg* args, size_t n);

template <typename... A>
std::string Format(std::string_view fmt, const A&... a) {
  if constexpr (sizeof...(A) == 0) {
    return FormatArgs(fmt, nullptr, 0);
  } else {
    const Arg args[] = {Arg(a)...};
    return FormatArgs(fmt, args, sizeof...(A));
  }
}

// Errorf is Fail(Format(...)).
template <typename... A>
std::unexpected<Error> Errorf(std::string_view fmt, const A&... a) {
  return Fail(Format(fmt, a...));
}

// Quote returns s in double quotes with Go strconv.Quote escapes: printable
// UTF-8 kept, '"' and '\' escaped, control characters as \n, \t, \x00 forms,
// other non-printable runes as \uXXXX or \UXXXXXXXX, invalid bytes as \xNN.
std::string Quote(std::string_view s);

// FormatFloat returns v as Go's %v prints a float64: the shortest text that
// reads back to v, in exponent form (1e+06) when the decimal exponent is
// below -4 or at least 6.
std::string FormatFloat(double v);

}  // namespace tarsil::text

#endif  // TARSIL_TEXT_FORMAT_H_
