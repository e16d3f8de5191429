// Glob patterns over slash-separated hierarchical names.
#include "internal/libanalysis/glob.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tarsil/text/strings.h"

namespace libanalysis {

namespace {

// A byte that is not valid UTF-8 reads as a value above every code point,
// so that it equals only itself.
constexpr int32_t kBadByte = 0x110000;

// nextChar reads one character of s at i: its value and its length.
int32_t nextChar(std::string_view s, size_t i, size_t& len) {
  auto [r, n] = tarsil::text::DecodeRune(s.substr(i));
  len = n;
  if (r < 0) return kBadByte + static_cast<unsigned char>(s[i]);
  return r;
}

// classChar reads one character of a class at i (an escape taken
// literally); false when the class ends there or is malformed.
bool classChar(std::string_view p, size_t& i, int32_t& c) {
  if (i >= p.size() || p[i] == ']' || p[i] == '-') return false;
  if (p[i] == '\\') {
    ++i;
    if (i >= p.size()) return false;
  }
  size_t n = 0;
  c = nextChar(p, i, n);
  i += n;
  return true;
}

// matchClass reads the class that begins at p[i] == '[' and tells whether
// it holds c; i ends past the closing "]". False in ok for a malformed class.
bool matchClass(std::string_view p, size_t& i, int32_t c, bool& ok) {
  ok = false;
  ++i;
  bool negated = i < p.size() && p[i] == '^';
  if (negated) ++i;
  bool in = false;
  int items = 0;
  while (true) {
    if (i >= p.size()) return false;
    if (p[i] == ']' && items > 0) {
      ++i;
      break;
    }
    int32_t lo = 0;
    if (!classChar(p, i, lo)) return false;
    int32_t hi = lo;
    if (i < p.size() && p[i] == '-') {
      ++i;
      if (!classChar(p, i, hi)) return false;
    }
    if (lo <= c && c <= hi) in = true;
    ++items;
  }
  ok = true;
  return in != negated;
}

// skipClass passes over the class at p[i] == '['; false when malformed.
bool skipClass(std::string_view p, size_t& i) {
  bool ok = false;
  matchClass(p, i, -1, ok);
  return ok;
}

}  // namespace

bool GlobValid(std::string_view p) {
  size_t i = 0;
  while (i < p.size()) {
    if (p[i] == '[') {
      if (!skipClass(p, i)) return false;
    } else if (p[i] == '\\') {
      if (i + 1 >= p.size()) return false;
      i += 2;
    } else {
      ++i;
    }
  }
  return true;
}

bool GlobMatch(std::string_view p, std::string_view s) {
  if (!GlobValid(p)) return false;
  // Two cursors with one remembered star: on a mismatch the last star takes
  // one more character. A star cannot take a "/", and then no earlier star
  // can help either, since none of them can reach past that "/".
  size_t pi = 0, si = 0;
  size_t starP = std::string_view::npos, starS = 0;
  while (true) {
    if (pi < p.size() && p[pi] == '*') {
      while (pi < p.size() && p[pi] == '*') ++pi;
      starP = pi;
      starS = si;
      continue;
    }
    bool step = false;
    if (pi < p.size() && si < s.size()) {
      size_t n = 0;
      int32_t c = nextChar(s, si, n);
      size_t q = pi;
      if (p[q] == '?') {
        step = c != '/';
        ++q;
      } else if (p[q] == '[') {
        bool ok = false;
        step = matchClass(p, q, c, ok) && c != '/';
      } else {
        if (p[q] == '\\') ++q;
        size_t m = 0;
        nextChar(p, q, m);
        step = p.substr(q, m) == s.substr(si, n);
        q += m;
      }
      if (step) {
        pi = q;
        si += n;
        continue;
      }
    } else if (pi >= p.size() && si >= s.size()) {
      return true;
    }
    // Mismatch, or one side ran out: let the last star take one more.
    if (starP == std::string_view::npos || starS >= s.size() || s[starS] == '/') return false;
    size_t n = 0;
    nextChar(s, starS, n);
    starS += n;
    pi = starP;
    si = starS;
  }
}

}  // namespace libanalysis
