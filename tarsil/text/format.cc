// Go-style formatting and quoting.
#include "tarsil/text/format.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "tarsil/text/strings.h"

namespace tarsil::text {

namespace {

// Lowercase digits, so escapes come out as \x7f rather than \x7F.
const char kHex[] = "0123456789abcdef";

void appendHexEscape(std::string& out, char kind, uint32_t v, int digits) {
  out.push_back('\\');
  out.push_back(kind);
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(kHex[(v >> shift) & 0xF]);
}

void appendInt(std::string& out, int64_t v) {
  // 32 bytes is more than the 20 characters of the longest int64 or uint64, so to_chars cannot run
  // out of room here or in appendUint.
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  out.append(buf, p);
}

void appendUint(std::string& out, uint64_t v) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  out.append(buf, p);
}

// The default text of an argument, used by every verb but %q, so %s, %d and %v print the same text
// whatever the argument's kind.
std::string valueText(const Arg& a) {
  std::string s;
  switch (a.K) {
    case Arg::Kind::kText: s.assign(a.S); break;
    case Arg::Kind::kInt: appendInt(s, a.I); break;
    case Arg::Kind::kUint: appendUint(s, a.U); break;
    case Arg::Kind::kFloat: s = FormatFloat(a.F); break;
    case Arg::Kind::kBool: s = a.B ? "true" : "false"; break;
  }
  return s;
}

void appendPadded(std::string& out, std::string_view s, size_t width, bool left) {
  // Width is compared against RuneCount, not bytes; text at or past the width is appended whole,
  // never cut.
  size_t n = RuneCount(s);
  if (n >= width) {
    out.append(s);
    return;
  }
  if (left) {
    out.append(s);
    out.append(width - n, ' ');
  } else {
    out.append(width - n, ' ');
    out.append(s);
  }
}

}  // namespace

std::string Quote(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('"');
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // ASCII bytes go one at a time: named escapes first, then other control bytes and DEL as \xNN,
    // the rest as they are.
    if (c < 0x80) {
      i++;
      switch (c) {
        case '"': out.append("\\\""); continue;
        case '\\': out.append("\\\\"); continue;
        case '\a': out.append("\\a"); continue;
        case '\b': out.append("\\b"); continue;
        case '\f': out.append("\\f"); continue;
        case '\n': out.append("\\n"); continue;
        case '\r': out.append("\\r"); continue;
        case '\t': out.append("\\t"); continue;
        case '\v': out.append("\\v"); continue;
        default: break;
      }
      if (c < 0x20 || c == 0x7F) {
        appendHexEscape(out, 'x', c, 2);
      } else {
        out.push_back(static_cast<char>(c));
      }
      continue;
    }
    auto [r, width] = DecodeRune(s.substr(i));
    // An invalid sequence escapes only its first byte and moves on by one, so the bytes after it
    // are decoded again.
    if (r < 0) {
      appendHexEscape(out, 'x', c, 2);
      i += 1;
      continue;
    }
    if (IsPrint(r)) {
      out.append(s.substr(i, width));
    } else if (r < 0x10000) {
      appendHexEscape(out, 'u', static_cast<uint32_t>(r), 4);
    } else {
      appendHexEscape(out, 'U', static_cast<uint32_t>(r), 8);
    }
    i += width;
  }
  out.push_back('"');
  return out;
}

std::string FormatFloat(double v) {
  if (v != v) return "NaN";
  if (v == __builtin_inf()) return "+Inf";
  if (v == -__builtin_inf()) return "-Inf";
  char buf[64];
  // With no precision, to_chars gives the shortest digits that read back to v, e.g. 1234567 as
  // 1.234567e+06; the digits and exponent are then laid out by hand.
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  (void)ec;
  std::string_view sci(buf, p - buf);
  bool neg = !sci.empty() && sci[0] == '-';
  if (neg) sci.remove_prefix(1);
  size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  int exp = 0;
  // from_chars takes no leading '+', so it is skipped after the 'e'.
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exp);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  if (neg) out.push_back('-');
  // 1e6 gives digits "1" and exp 6, so "1e+06", with the exponent padded to two digits.
  if (exp < -4 || exp >= 6) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('e');
    out.push_back(exp < 0 ? '-' : '+');
    int ae = exp < 0 ? -exp : exp;
    if (ae < 10) out.push_back('0');
    appendInt(out, ae);
    return out;
  }
  // 0.0001 has exp -4, so "0.", then three zeros, then "1".
  if (exp < 0) {
    out.append("0.");
    out.append(static_cast<size_t>(-exp - 1), '0');
    out.append(digits);
    return out;
  }
  // exp+1 digits go before the point, zero-padded when there are fewer: 100 is digits "1" and exp
  // 2, so "100"; 1.5 is "15" and exp 0, so "1.5".
  size_t intDigits = static_cast<size_t>(exp) + 1;
  if (digits.size() <= intDigits) {
    out.append(digits);
    out.append(intDigits - digits.size(), '0');
  } else {
    out.append(digits, 0, intDigits);
    out.push_back('.');
    out.append(digits, intDigits);
  }
  return out;
}

std::string FormatArgs(std::string_view fmt, const Arg* args, size_t n) {
  std::string out;
  out.reserve(fmt.size() + 16 * n);
  size_t next = 0;
  size_t i = 0;
  while (i < fmt.size()) {
    char c = fmt[i];
    if (c != '%') {
      size_t j = fmt.find('%', i);
      if (j == std::string_view::npos) j = fmt.size();
      out.append(fmt.substr(i, j - i));
      i = j;
      continue;
    }
    i++;
    // A '%' at the end, or flags and a width with no verb after them, print %!(NOVERB) and end
    // formatting.
    if (i >= fmt.size()) {
      out.append("%!(NOVERB)");
      break;
    }
    bool left = false;
    while (i < fmt.size() && fmt[i] == '-') {
      left = true;
      i++;
    }
    size_t width = 0;
    while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
      width = width * 10 + static_cast<size_t>(fmt[i] - '0');
      i++;
    }
    if (i >= fmt.size()) {
      out.append("%!(NOVERB)");
      break;
    }
    char verb = fmt[i++];
    // %% uses no argument, and any flags or width before it are dropped.
    if (verb == '%') {
      out.push_back('%');
      continue;
    }
    // The missing verb is named, as in %!s(MISSING), and the rest of fmt is still formatted.
    if (next >= n) {
      out.append("%!");
      out.push_back(verb);
      out.append("(MISSING)");
      continue;
    }
    const Arg& a = args[next++];
    std::string text;
    // Verbs are not checked against the argument's kind: %q quotes the text (or the value's
    // default text), and any other verb prints valueText.
    switch (verb) {
      case 'q': text = Quote(a.K == Arg::Kind::kText ? a.S : std::string_view(valueText(a))); break;
      default: text = valueText(a); break;
    }
    appendPadded(out, text, width, left);
  }
  return out;
}

}  // namespace tarsil::text
