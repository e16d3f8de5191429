// Table tests of the connection-text reader.
#include "internal/verilog/nettext.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace verilog {
namespace {

TEST(NetText, SimpleNetAndBitBase) {
  // 0 passes because the first byte may be a digit. _a$b.c passes because '$' and '.' are word
  // bytes after the first, and a[\b] passes because the backslash is a select byte.
  for (std::string_view s : {"n1", "data[3]", "mem[7:0]", "x[i+1]", "a[2][3]", "0", "_a$b.c", "a[\\b]"}) {
    EXPECT_TRUE(SimpleNet(s)) << s;
  }
  // $a fails because '$' may not come first, and a[(1)] fails because parentheses are not select
  // bytes. In a b the blank ends the word and is not '['.
  for (std::string_view s : {"", "\\a", "1'b0", "{a,b}", "~a", "a b", "data[]", "a[1", "a[1]x", "$a", "a[(1)]"}) {
    EXPECT_FALSE(SimpleNet(s)) << s;
  }
  struct tc {
    std::string name, base;
    bool ok;
  };
  // m[a b] is accepted because bitBase checks only bracket pairing after a SimpleNet base. \d[3]
  // has no blank, so its brackets belong to the name, and \a.b  with no select gives HasSel false.
  for (const tc& c : std::vector<tc>{{"data[3]", "data", true},
                                     {"data[3][1]", "data", true},
                                     {"m[a b]", "m", true},
                                     {"data", "", false},
                                     {"[3]", "", false},
                                     {"\\d[3]", "", false},
                                     {"\\a.b [0]", "\\a.b", true},
                                     {"\\a.b  [3][1]", "\\a.b", true},
                                     {"\\a[1] [0]", "\\a[1]", true},
                                     {"\\a.b ", "", false},
                                     {"\\a.b x", "", false},
                                     {"\\a.b [0", "", false},
                                     {"\\a.b [0]x", "", false},
                                     {"d[3]x", "", false},
                                     {"d[3", "", false}}) {
    SCOPED_TRACE(c.name);
    auto [base, ok] = bitBase(c.name);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(base, c.base);
  }
}

TEST(NetText, RefOfReadsEveryNetSpelling) {
  struct tc {
    std::string text, base, sel;
    bool ok;
  };
  // \n1  gets the base n1 through Canonical, and \a.b  stays escaped because '.' is not a plain
  // identifier byte. In \a.b [0] [1] the second select after a blank fails the x-prefixed
  // SimpleNet check, and 0 is refused because it starts with a digit.
  for (const tc& c : std::vector<tc>{{"n1", "n1", "", true},
                                     {"data[3]", "data", "[3]", true},
                                     {"mem[7:0]", "mem", "[7:0]", true},
                                     {"\\n1 ", "n1", "", true},
                                     {"\\a.b ", "\\a.b", "", true},
                                     {"\\a.b [0]", "\\a.b", "[0]", true},
                                     {"\\a.b  [3:1]", "\\a.b", "[3:1]", true},
                                     {"\\a.b [0] [1]", "\\a.b", "[0] [1]", false},
                                     {"\\a.b x", "", "", false},
                                     {"\\", "", "", false},
                                     {"1'b0", "", "", false},
                                     {"0", "", "", false},
                                     {"{a, b}", "", "", false},
                                     {"~a", "", "", false}}) {
    SCOPED_TRACE(c.text);
    NetRef r = RefOf(c.text);
    EXPECT_EQ(r.Ok, c.ok);
    // Rows that fail are not compared on base and sel, so the \a.b [0] [1] row lists values that
    // RefOf does not return.
    if (!c.ok) continue;
    EXPECT_EQ(r.Base, c.base);
    EXPECT_EQ(r.Sel, c.sel);
  }
}

TEST(NetText, SelectsAndNetParts) {
  struct tc {
    std::string a, b;
    bool overlap;
  };
  // [i] against [3] is true because a select that is not constant may be any bit. [0:7] against
  // [8] compares the ranges 0..7 and 8..8, which are disjoint.
  for (const tc& c : std::vector<tc>{{"", "[3]", true},
                                     {"[3]", "[3]", true},
                                     {"[3]", "[4]", false},
                                     {"[7:0]", "[3]", true},
                                     {"[0:7]", "[8]", false},
                                     {"[i]", "[3]", true}}) {
    SCOPED_TRACE(c.a + " " + c.b);
    EXPECT_EQ(SelOverlap(c.a, c.b), c.overlap);
  }
  struct part {
    std::string a, b;
    bool same, exact;
  };
  // g against g[0] shares a part but is not exact, since the selects differ. {a, g} against g goes
  // through the mixed branch, and {a, b} against {c, \b } shares the canonical b. Case matters, so
  // g and G differ, and empty texts match nothing.
  for (const part& c : std::vector<part>{{"g", "g", true, true},
                                         {"g", "\\g ", true, true},
                                         {"g", "g[0]", true, false},
                                         {"g[0]", "g[1]", false, false},
                                         {"\\g.x [0]", "\\g.x [0]", true, true},
                                         {"\\g.x [0]", "\\g.x [1]", false, false},
                                         {"{a, g}", "g", true, false},
                                         {"{a, b}", "{c, \\b }", true, false},
                                         {"g", "G", false, false},
                                         {"", "", false, false}}) {
    SCOPED_TRACE(c.a + " " + c.b);
    EXPECT_EQ(SameNetPart(c.a, c.b), c.same);
    EXPECT_EQ(SameNet(c.a, c.b), c.exact);
  }
}

TEST(NetText, Constants) {
  struct tc {
    std::string net;
    bool zero, one;
  };
  // 1'b1; is neither, because only IsConstZero takes a trailing ';'. The empty text counts as
  // zero, 1_'b_0 loses its underscores, and 2'b00 is no width-1 spelling.
  const tc cases[] = {
      {"", true, false},        {" 0 ", true, false},     {"1'b0", true, false}, {"1'B0", true, false},
      {"1'b0;", true, false},   {"1'd0", true, false},    {"1'h0", true, false}, {"1_'b_0", true, false},
      {"1", false, true},       {"1'b1", false, true},    {"1'H1", false, true}, {"1'b1;", false, false},
      {"2'b00", false, false},  {"net", false, false},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.net);
    EXPECT_EQ(IsConstZero(c.net), c.zero);
    EXPECT_EQ(IsConstOne(c.net), c.one);
  }
}

TEST(NetText, PlainNetAcceptsEscapedIdentifiers) {
  // \d[0] and \a$b.c have no blank, so the whole text is one escaped name.
  for (std::string_view ok : {"n1", "d[3]", "m[7:0]", "\\d[0]", "\\a$b.c", "\\a [3]", "\\a.b [0]", "\\a.b [3:1]"}) {
    EXPECT_TRUE(PlainNet(ok)) << ok;
  }
  for (std::string_view bad : {"", "\\", "1'b0", "{a,b}", "~a", "a b", "\\a ", "\\a x", "\\a [3", "\\a [0] [1]",
                               "\\a\x7f [0]", "\\ [0]"}) {
    EXPECT_FALSE(PlainNet(bad)) << bad;
  }
}

TEST(NetText, IdentifiersAndBases) {
  std::vector<std::string> ids;
  // 8'hff is skipped as a number, quote and letters included. \c[1] runs to its blank and keeps
  // its brackets, d[2] gives d because '[' is not a word byte, and a.b is one identifier.
  Identifiers("{a.b, 8'hff, \\c[1] , d[2], _e$}", [&](std::string_view id) { ids.emplace_back(id); });
  EXPECT_EQ(ids, (std::vector<std::string>{"a.b", "\\c[1]", "d", "_e$"}));
  std::vector<std::string> bases;
  // A concatenation is no NetRef, so Bases walks its identifiers. \x  becomes x, the later x and
  // the second y are dropped as already seen, and the digits inside selects give nothing.
  Bases("{\\x , x, y[1], y[0]}", [&](std::string_view b) { bases.emplace_back(b); });
  EXPECT_EQ(bases, (std::vector<std::string>{"x", "y"}));
}

}  // namespace
}  // namespace verilog
