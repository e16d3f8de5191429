// Text helpers: UTF-8, Unicode letter case, splitting, joining, line ends.
#include "tarsil/text/strings.h"

#include <utf8proc.h>

namespace tarsil::text {

// The lead byte sets the length: 0xC2–0xDF two bytes, 0xE0–0xEF three, 0xF0–0xF4 four; any other
// non-ASCII byte fails at once. Each continuation byte adds six bits, so "\xc3\xa9" gives (0x03 <<
// 6) | 0x29 = 0xE9 with length 2. A failure reports length 1, so a caller stepping by it passes
// one bad byte.
std::pair<int32_t, size_t> DecodeRune(std::string_view s) {
  if (s.empty()) return {-1, 1};
  unsigned char c0 = static_cast<unsigned char>(s[0]);
  if (c0 < 0x80) return {c0, 1};
  size_t need;
  int32_t r;
  int32_t min;
  if (c0 >= 0xC2 && c0 <= 0xDF) {
    need = 2;
    r = c0 & 0x1F;
    min = 0x80;
  } else if (c0 >= 0xE0 && c0 <= 0xEF) {
    need = 3;
    r = c0 & 0x0F;
    min = 0x800;
  } else if (c0 >= 0xF0 && c0 <= 0xF4) {
    need = 4;
    r = c0 & 0x07;
    min = 0x10000;
  } else {
    return {-1, 1};
  }
  if (s.size() < need) return {-1, 1};
  for (size_t i = 1; i < need; i++) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80) return {-1, 1};
    r = (r << 6) | (c & 0x3F);
  }
  // The per-length minimum rejects overlong forms (E0 80 80 decodes to 0, below 0x800), and
  // surrogates and values past U+10FFFF are refused.
  if (r < min || r > 0x10FFFF || (r >= 0xD800 && r <= 0xDFFF)) return {-1, 1};
  return {r, need};
}

// Chooses one to four bytes by value range, the inverse of DecodeRune for a valid code point.
void AppendRune(std::string& out, int32_t r) {
  uint32_t u = static_cast<uint32_t>(r);
  if (u < 0x80) {
    out.push_back(static_cast<char>(u));
  } else if (u < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (u >> 6)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else if (u < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (u >> 12)));
    out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (u >> 18)));
    out.push_back(static_cast<char>(0x80 | ((u >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  }
}

bool ValidUTF8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    // ASCII skips the decoder; any rejected sequence ends the scan.
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      i++;
      continue;
    }
    auto [r, w] = DecodeRune(s.substr(i));
    if (r < 0) return false;
    i += w;
  }
  return true;
}

size_t RuneCount(std::string_view s) {
  size_t n = 0;
  size_t i = 0;
  while (i < s.size()) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      i++;
    } else {
      // A bad byte decodes with length 1 and so counts as one rune.
      i += DecodeRune(s.substr(i)).second;
    }
    n++;
  }
  return n;
}

bool IsPrint(int32_t r) {
  // This also makes the -1 of a failed decode non-printable. Above ASCII the general category
  // decides, so separators such as U+00A0, controls, format, private-use and unassigned code
  // points are not printable.
  if (r < 0x80) return r >= 0x20 && r < 0x7F;
  switch (utf8proc_category(r)) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO:
    case UTF8PROC_CATEGORY_PC:
    case UTF8PROC_CATEGORY_PD:
    case UTF8PROC_CATEGORY_PS:
    case UTF8PROC_CATEGORY_PE:
    case UTF8PROC_CATEGORY_PI:
    case UTF8PROC_CATEGORY_PF:
    case UTF8PROC_CATEGORY_PO:
    case UTF8PROC_CATEGORY_SM:
    case UTF8PROC_CATEGORY_SC:
    case UTF8PROC_CATEGORY_SK:
    case UTF8PROC_CATEGORY_SO:
      return true;
    default:
      return false;
  }
}

bool IsSpace(int32_t r) {
  switch (r) {
    case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      // Covers U+2000 through U+200A; the -1 of a failed decode is never space.
      return r >= 0x2000 && r <= 0x200A;
  }
}

// Width counts code points, not display columns; a longer s is returned whole.
std::string PadRight(std::string_view s, size_t width) {
  std::string out(s);
  size_t n = RuneCount(s);
  if (n < width) out.append(width - n, ' ');
  return out;
}

namespace {

// ASCII bytes are mapped directly and decoded runes re-encoded; a byte that fails to decode is
// copied as it is and passed alone (w is 1). The reserve is a guess, as mapping can change the
// encoded length.
template <typename Map>
std::string mapRunes(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(map(c)));
      i++;
      continue;
    }
    auto [r, w] = DecodeRune(s.substr(i));
    if (r < 0) {
      out.push_back(static_cast<char>(c));
    } else {
      AppendRune(out, map(r));
    }
    i += w;
  }
  return out;
}

int32_t foldRune(int32_t r) {
  if (r < 0x80) return (r >= 'A' && r <= 'Z') ? r + 32 : r;
  // Upper then lower brings case variants to one form even where lowering alone leaves them apart.
  return utf8proc_tolower(utf8proc_toupper(r));
}

}  // namespace

std::string ToUpper(std::string_view s) {
  return mapRunes(s, [](int32_t r) -> int32_t {
    if (r < 0x80) return (r >= 'a' && r <= 'z') ? r - 32 : r;
    return utf8proc_toupper(r);
  });
}

std::string ToLower(std::string_view s) {
  return mapRunes(s, [](int32_t r) -> int32_t {
    if (r < 0x80) return (r >= 'A' && r <= 'Z') ? r + 32 : r;
    return utf8proc_tolower(r);
  });
}

// Walks both strings in step, as folded runes may differ in byte length; the result is true only
// if both ends are reached together, so "pin" and "pins" differ.
bool EqualFold(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[j]);
    if (ca < 0x80 && cb < 0x80) {
      if (foldRune(ca) != foldRune(cb)) return false;
      i++;
      j++;
      continue;
    }
    auto [ra, wa] = DecodeRune(a.substr(i));
    auto [rb, wb] = DecodeRune(b.substr(j));
    if (ra < 0 || rb < 0) {
      // Invalid bytes match only themselves.
      if (ra != rb || ca != cb) return false;
    } else if (ra != rb && foldRune(ra) != foldRune(rb)) {
      return false;
    }
    i += wa;
    j += wb;
  }
  return i == a.size() && j == b.size();
}

// A bad byte decodes as -1, which is not space, so trimming stops at it.
std::string_view TrimSpace(std::string_view s) {
  size_t b = 0;
  while (b < s.size()) {
    auto [r, w] = DecodeRune(s.substr(b));
    if (!IsSpace(r)) break;
    b += w;
  }
  size_t e = s.size();
  while (e > b) {
    // Step back over one code point: continuation bytes belong to the rune before.
    size_t k = e - 1;
    while (k > b && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80 && e - k < 4) k--;
    auto [r, w] = DecodeRune(s.substr(k, e - k));
    // If the candidate fails or does not end exactly at e, the last byte is judged alone: for
    // "x\xc3" the lone lead byte is not space and stays; for a trailing "\xc2\xa0" the two bytes
    // decode to U+00A0 and are cut.
    if (r < 0 || k + w != e) {
      k = e - 1;
      r = static_cast<unsigned char>(s[k]) < 0x80 ? s[k] : -1;
    }
    if (!IsSpace(r)) break;
    e = k;
  }
  return s.substr(b, e - b);
}

std::vector<std::string_view> Fields(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  // start is npos between fields, so runs of space give no empty field.
  size_t start = std::string_view::npos;
  while (i < s.size()) {
    auto [r, w] = DecodeRune(s.substr(i));
    if (IsSpace(r)) {
      if (start != std::string_view::npos) {
        out.push_back(s.substr(start, i - start));
        start = std::string_view::npos;
      }
    } else if (start == std::string_view::npos) {
      start = i;
    }
    i += w;
  }
  if (start != std::string_view::npos) out.push_back(s.substr(start));
  return out;
}

// Each sep found closes a piece and the search resumes after it, so the loop advances only with a
// non-empty sep; an empty s gives one empty piece.
std::vector<std::string_view> Split(std::string_view s, std::string_view sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t j = s.find(sep, start);
    if (j == std::string_view::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, j - start));
    start = j + sep.size();
  }
}

size_t BOMLength(std::string_view s) { return s.starts_with("\xEF\xBB\xBF") ? 3 : 0; }

// A carriage return as the last byte counts as lone.
bool HasLoneCR(std::string_view s) {
  for (size_t at = s.find('\r'); at != std::string_view::npos; at = s.find('\r', at + 1)) {
    if (at + 1 == s.size() || s[at + 1] != '\n') return true;
  }
  return false;
}

bool LoneCRsToLF(std::string& s) {
  bool changed = false;
  for (size_t at = s.find('\r'); at != std::string::npos; at = s.find('\r', at + 1)) {
    // A pair "\r\n" is left; "\r\r\n" becomes "\n\r\n".
    if (at + 1 == s.size() || s[at + 1] != '\n') {
      s[at] = '\n';
      changed = true;
    }
  }
  return changed;
}

}  // namespace tarsil::text
