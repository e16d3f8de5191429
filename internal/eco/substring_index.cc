// The substring index: scans first, then piece sets and a suffix array, built only once scanning
// has cost as much.
#include "internal/eco/substring_index.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace eco {
namespace {

// bytesOf reads a text as symbols 0..255.
struct bytesOf {
  std::string_view s;
  int32_t operator[](size_t i) const { return static_cast<unsigned char>(s[i]); }
  size_t size() const { return s.size(); }
};

// naiveOrder sorts the suffixes of a short string by comparing them whole.
template <class S>
std::vector<int32_t> naiveOrder(const S& s) {
  auto n = static_cast<int32_t>(s.size());
  std::vector<int32_t> sa(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) sa[static_cast<size_t>(i)] = i;
  std::sort(sa.begin(), sa.end(), [&](int32_t l, int32_t r) {
    while (l < n && r < n) {
      if (s[static_cast<size_t>(l)] != s[static_cast<size_t>(r)]) {
        return s[static_cast<size_t>(l)] < s[static_cast<size_t>(r)];
      }
      ++l;
      ++r;
    }
    return l == n;  // the shorter suffix, a prefix of the other, comes first
  });
  return sa;
}

// induceSort is SA-IS over symbols 0..upper: sort the leftmost S-type
// suffixes by recursion on the string of their substring ranks, then induce
// the order of every other suffix from them.
template <class S>
std::vector<int32_t> induceSort(const S& s, int32_t upper) {
  auto n = static_cast<int32_t>(s.size());
  if (n < 12) return naiveOrder(s);
  auto at = [&](int32_t i) { return s[static_cast<size_t>(i)]; };
  auto z = [](int32_t i) { return static_cast<size_t>(i); };

  std::vector<int32_t> sa(z(n));
  // ls[i]: suffix i is S-type (smaller than suffix i + 1).
  std::vector<uint8_t> ls(z(n));
  for (int32_t i = n - 2; i >= 0; --i) ls[z(i)] = at(i) == at(i + 1) ? ls[z(i + 1)] : at(i) < at(i + 1);
  // Bucket bounds: sumL[c] is where the L-type suffixes starting with c
  // begin, sumS[c] where the S-type ones do.
  std::vector<int32_t> sumL(z(upper + 1)), sumS(z(upper + 1));
  for (int32_t i = 0; i < n; ++i) {
    if (!ls[z(i)]) {
      ++sumS[z(at(i))];
    } else {
      ++sumL[z(at(i) + 1)];
    }
  }
  for (int32_t c = 0; c <= upper; ++c) {
    sumS[z(c)] += sumL[z(c)];
    if (c < upper) sumL[z(c + 1)] += sumS[z(c)];
  }

  std::vector<int32_t> buf(z(upper + 1));
  auto induce = [&](const std::vector<int32_t>& lms) {
    std::fill(sa.begin(), sa.end(), -1);
    std::copy(sumS.begin(), sumS.end(), buf.begin());
    for (int32_t d : lms) {
      if (d != n) sa[z(buf[z(at(d))]++)] = d;
    }
    std::copy(sumL.begin(), sumL.end(), buf.begin());
    sa[z(buf[z(at(n - 1))]++)] = n - 1;
    for (int32_t i = 0; i < n; ++i) {
      int32_t v = sa[z(i)];
      if (v >= 1 && !ls[z(v - 1)]) sa[z(buf[z(at(v - 1))]++)] = v - 1;
    }
    std::copy(sumL.begin(), sumL.end(), buf.begin());
    for (int32_t i = n - 1; i >= 0; --i) {
      int32_t v = sa[z(i)];
      if (v >= 1 && ls[z(v - 1)]) sa[z(--buf[z(at(v - 1) + 1)])] = v - 1;
    }
  };

  std::vector<int32_t> lmsMap(z(n + 1), -1);
  std::vector<int32_t> lms;
  for (int32_t i = 1; i < n; ++i) {
    if (!ls[z(i - 1)] && ls[z(i)]) {
      lmsMap[z(i)] = static_cast<int32_t>(lms.size());
      lms.push_back(i);
    }
  }
  auto m = static_cast<int32_t>(lms.size());
  induce(lms);
  if (m == 0) return sa;

  std::vector<int32_t> sorted;
  sorted.reserve(z(m));
  for (int32_t v : sa) {
    if (lmsMap[z(v)] != -1) sorted.push_back(v);
  }
  // Rank the LMS substrings (from one LMS position to the next) in their
  // induced order; equal substrings share a rank.
  std::vector<int32_t> rec(z(m));
  int32_t recUpper = 0;
  rec[z(lmsMap[z(sorted[0])])] = 0;
  for (int32_t i = 1; i < m; ++i) {
    int32_t l = sorted[z(i - 1)], r = sorted[z(i)];
    int32_t endL = lmsMap[z(l)] + 1 < m ? lms[z(lmsMap[z(l)] + 1)] : n;
    int32_t endR = lmsMap[z(r)] + 1 < m ? lms[z(lmsMap[z(r)] + 1)] : n;
    bool same = true;
    if (endL - l != endR - r) {
      same = false;
    } else {
      while (l < endL && at(l) == at(r)) {
        ++l;
        ++r;
      }
      // The substring that reaches the end of the text is unlike any other.
      if (l == n || r == n || at(l) != at(r)) same = false;
    }
    if (!same) ++recUpper;
    rec[z(lmsMap[z(sorted[z(i)])])] = recUpper;
  }
  lmsMap = {};
  std::vector<int32_t> recSA = induceSort(rec, recUpper);
  for (int32_t i = 0; i < m; ++i) sorted[z(i)] = lms[z(recSA[z(i)])];
  induce(sorted);
  return sa;
}

}  // namespace

std::vector<int32_t> SuffixArray(std::string_view text) { return induceSort(bytesOf{text}, 255); }

namespace {

// Queries answered by scanning before the piece sets are built, and scans
// of the whole text (of needles the sets do not rule out) before the suffix
// array is: each table costs about as much as that many scans.
constexpr uint32_t kScansBeforeGrams = 8;
constexpr uint32_t kScansBeforeSort = 16;
// The hashed set of 4-byte pieces has about eight bits a byte of text, at
// most 2^25: a text of a few kilobytes (the assignments of most netlists)
// needs kilobytes, not the 4 MB a large text does.
constexpr int kQuadBitsMin = 12;
constexpr int kQuadBitsMax = 25;
int quadBitsFor(size_t textSize) {
  return std::clamp(static_cast<int>(std::bit_width(textSize)) + 3, kQuadBitsMin, kQuadBitsMax);
}

// Bits of the exact piece set: 256 for single bytes, then 2^16 for pairs,
// then 2^24 for triples.
constexpr size_t kPairBase = 256;
constexpr size_t kTripleBase = kPairBase + (size_t{1} << 16);
constexpr size_t kShortBits = kTripleBase + (size_t{1} << 24);

uint32_t byteAt(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

uint32_t quadHash(std::string_view s, size_t i, int bits) {
  uint32_t v = byteAt(s, i) | byteAt(s, i + 1) << 8 | byteAt(s, i + 2) << 16 | byteAt(s, i + 3) << 24;
  return static_cast<uint32_t>((uint64_t{v} * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

void setBit(std::vector<uint64_t>& bits, size_t i) { bits[i >> 6] |= uint64_t{1} << (i & 63); }
bool testBit(const std::vector<uint64_t>& bits, size_t i) { return (bits[i >> 6] >> (i & 63)) & 1; }

size_t shortKey(std::string_view s, size_t i, size_t len) {
  if (len == 1) return byteAt(s, i);
  if (len == 2) return kPairBase + (byteAt(s, i) << 8 | byteAt(s, i + 1));
  return kTripleBase + (byteAt(s, i) << 16 | byteAt(s, i + 1) << 8 | byteAt(s, i + 2));
}

}  // namespace

void SubstringIndex::Build(std::string text) {
  *this = SubstringIndex{};
  text_ = std::move(text);
}

bool SubstringIndex::scan(std::string_view needle) {
  ++scans_;
  return std::string_view(text_).find(needle) != std::string_view::npos;
}

bool SubstringIndex::Contains(std::string_view needle) {
  std::string_view text(text_);
  if (needle.empty() || needle.size() > text.size()) return needle.empty();
  if (++queries_ <= kScansBeforeGrams) return scan(needle);
  // The exact set of short pieces is 2 MB whatever the text: a text
  // smaller than it is faster searched for a short needle.
  const bool shortSet = text.size() >= kShortBits / 8;
  if (!grams_) {
    if (shortSet) short_.assign(kShortBits / 64, 0);
    quadBits_ = quadBitsFor(text.size());
    quad_.assign((size_t{1} << quadBits_) / 64, 0);
    for (size_t i = 0; i < text.size(); ++i) {
      size_t left = text.size() - i;
      for (size_t len = 1; shortSet && len <= 3 && len <= left; ++len) setBit(short_, shortKey(text, i, len));
      if (left >= 4) setBit(quad_, quadHash(text, i, quadBits_));
    }
    grams_ = true;
  }
  if (needle.size() <= 3 && !shortSet) return text.find(needle) != std::string_view::npos;
  if (needle.size() <= 3) return testBit(short_, shortKey(needle, 0, needle.size()));
  for (size_t i = 0; i + 4 <= needle.size(); ++i) {
    if (!testBit(quad_, quadHash(needle, i, quadBits_))) return false;
  }
  if (!sorted_ && scans_ < kScansBeforeGrams + kScansBeforeSort) return scan(needle);
  if (!sorted_ && text.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max())) return scan(needle);
  if (!sorted_) {
    sa_ = SuffixArray(text);
    sorted_ = true;
  }
  // The first suffix not below needle starts with it if any suffix does.
  auto it = std::lower_bound(sa_.begin(), sa_.end(), needle, [&](int32_t pos, std::string_view want) {
    return text.substr(static_cast<size_t>(pos), want.size()) < want;
  });
  return it != sa_.end() && text.substr(static_cast<size_t>(*it), needle.size()) == needle;
}

}  // namespace eco
