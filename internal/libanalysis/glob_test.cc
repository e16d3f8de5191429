/*
 * Checks GlobMatch two ways: a table of named cases for stars, classes, escapes, UTF-8 code points
 * and malformed patterns, and a randomized comparison against ref, a plain recursive statement of
 * the rule. The random test asserts GlobValid on each generated pattern before comparing, so ref
 * may assume well-formed ASCII input and leave out any handling of malformed patterns.
 */
#include "internal/libanalysis/glob.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace libanalysis {
namespace {

TEST(GlobMatch, Cases) {
  struct tc {
    const char* name;
    std::string_view pattern, text;
    bool want;
  };
  // The code-point case splits its literal after "\xa9" because a hex escape would otherwise
  // swallow the following "b" as another hex digit.
  const tc cases[] = {
      {"literal", "u_cg0", "u_cg0", true},
      {"literal differs", "u_cg0", "u_cg1", false},
      {"case-sensitive", "U_CG0", "u_cg0", false},
      {"empty pattern", "", "", true},
      {"empty pattern, text", "", "a", false},
      {"star empty", "*", "", true},
      {"star run", "u_*", "u_cg0", true},
      {"star inside", "u_*_0", "u_cg_x_0", true},
      {"star does not cross slash", "*", "a/b", false},
      {"star then slash", "*/cg0", "core/cg0", true},
      {"star per level", "*/*", "a/b/c", false},
      {"stars backtrack", "*a*b", "xaayab", true},
      {"star backtrack stops at slash", "*a*b", "xa/ab", false},
      {"question", "cg?", "cg0", true},
      {"question needs one", "cg?", "cg", false},
      {"question not slash", "a?b", "a/b", false},
      {"question takes a code point", "a?b", "a\xc3\xa9" "b", true},
      {"class", "cg[01]", "cg1", true},
      {"class miss", "cg[01]", "cg2", false},
      {"range", "cg[0-9]x", "cg7x", true},
      {"range miss", "cg[a-f]", "cgg", false},
      {"negated", "cg[^0-3]", "cg4", true},
      {"negated miss", "cg[^0-3]", "cg2", false},
      {"class never slash", "a[^x]b", "a/b", false},
      {"class escaped bracket", "a[\\]]b", "a]b", true},
      {"class escaped dash", "a[\\-]b", "a-b", true},
      {"escape star", "a\\*", "a*", true},
      {"escape star literal", "a\\*", "ab", false},
      {"escape bracket", "u\\[0\\]", "u[0]", true},
      {"escape ordinary", "\\a", "a", true},
      {"unclosed class", "cg[0", "cg[0", false},
      {"unclosed class never matches", "cg[0*", "cg0", false},
      {"empty class", "a[]", "a]", false},
      {"empty negated class", "a[^]", "ab", false},
      {"range without end", "a[b-]", "ab", false},
      {"leading dash", "a[-b]", "ab", false},
      {"trailing backslash", "a\\", "a\\", false},
      {"malformed after mismatch", "x[", "y", false},
      {"invalid byte equals itself", "a\xff", "a\xff", true},
      {"invalid bytes differ", "a\xfe", "a\xff", false},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    // SCOPED_TRACE names the failing row, and the streamed pattern and text show the exact inputs.
    EXPECT_EQ(GlobMatch(c.pattern, c.text), c.want) << c.pattern << " ~ " << c.text;
  }
}

// ref is the matching rule written as plainly as possible: try every way a
// star can stretch. Patterns here are well formed and ASCII.
bool ref(std::string_view p, std::string_view s) {
  // An empty pattern matches only an empty remainder, which ends every successful recursion.
  if (p.empty()) return s.empty();
  if (p[0] == '*') {
    // The star tries each length n from 0 and stops after the run that ends just before a "/": for
    // "*a" on "x/a" it tries "" and "x", sees s[1] is "/", and fails, because a star may not
    // swallow the slash.
    for (size_t n = 0; n <= s.size(); ++n) {
      if (ref(p.substr(1), s.substr(n))) return true;
      if (n < s.size() && s[n] == '/') break;
    }
    return false;
  }
  if (s.empty()) return false;
  if (p[0] == '?') return s[0] != '/' && ref(p.substr(1), s.substr(1));
  // A class is read member by member, each a character or an escaped character with an optional
  // "-hi"; the first member is read even when it is "]". Members compare as chars, which is one
  // reason the generated input stays ASCII.
  if (p[0] == '[') {
    size_t i = 1;
    bool neg = p[i] == '^';
    if (neg) ++i;
    bool in = false;
    bool first = true;
    while (first || p[i] != ']') {
      first = false;
      char lo = p[i] == '\\' ? p[++i] : p[i];
      ++i;
      char hi = lo;
      if (p[i] == '-') {
        ++i;
        hi = p[i] == '\\' ? p[++i] : p[i];
        ++i;
      }
      if (lo <= s[0] && s[0] <= hi) in = true;
    }
    // Here i sits on the closing "]", so the rest of the pattern starts at i + 1; neg flips
    // membership, and "/" fails whatever the members are.
    return s[0] != '/' && in != neg && ref(p.substr(i + 1), s.substr(1));
  }
  // k skips a backslash so the next pattern character is compared literally.
  size_t k = p[0] == '\\' ? 1 : 0;
  return p[k] == s[0] && ref(p.substr(k + 1), s.substr(1));
}

TEST(GlobMatch, AgreesWithTheRuleOnRandomInput) {
  // The fixed seed repeats the same 20000 cases on every run. The alphabet with "/" and the meta
  // pieces, including "**" and escapes, make slash boundaries and backtracking common, and texts
  // sometimes hold a literal "*" for the escaped-star pieces to hit.
  std::mt19937 rng(7);
  const std::string alphabet = "ab/";
  const std::string meta[] = {"*", "?", "[ab]", "[^a]", "[a-b]", "\\*", "\\a", "**"};
  auto pick = [&rng](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  for (int iter = 0; iter < 20000; ++iter) {
    std::string p, s;
    size_t pl = pick(6), sl = pick(8);
    for (size_t i = 0; i < pl; ++i) p += pick(3) == 0 ? meta[pick(8)] : std::string(1, alphabet[pick(3)]);
    for (size_t i = 0; i < sl; ++i) s += pick(5) == 0 ? '*' : alphabet[pick(3)];
    ASSERT_TRUE(GlobValid(p)) << p;
    ASSERT_EQ(GlobMatch(p, s), ref(p, s)) << "pattern " << p << " text " << s;
  }
}

}  // namespace
}  // namespace libanalysis
