/*
 * Checks the text helpers on small tables and single cases: line ends, the byte-order mark, case
 * mapping and folding, trimming and splitting, UTF-8 validity, padding and counting, including how
 * each treats invalid bytes.
 */
#include "tarsil/text/strings.h"

#include <gtest/gtest.h>

namespace tarsil::text {
namespace {

using Views = std::vector<std::string_view>;

TEST(StringsTest, LineEndsAndByteOrderMark) {
  struct Case {
    std::string in, want;
    bool lone;
  };
  // Each case's lone is both what HasLoneCR reports and what LoneCRsToLF returns, and want is the
  // text after conversion.
  const Case cases[] = {
      {"", "", false},
      {"a\nb\n", "a\nb\n", false},
      {"a\r\nb\r\n", "a\r\nb\r\n", false},
      {"a\rb\r", "a\nb\n", true},
      {"a\r\nb\rc\n", "a\r\nb\nc\n", true},
      {"\r\r\n", "\n\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(HasLoneCR(c.in), c.lone);
    // A copy, as LoneCRsToLF changes its argument in place.
    std::string s = c.in;
    EXPECT_EQ(LoneCRsToLF(s), c.lone);
    EXPECT_EQ(s, c.want);
  }
  EXPECT_EQ(BOMLength("\xEF\xBB\xBFmodule"), 3u);
  // Two of the three mark bytes are not a mark.
  EXPECT_EQ(BOMLength("\xEF\xBBmodule"), 0u);
  EXPECT_EQ(BOMLength("module"), 0u);
}

TEST(StringsTest, CaseMapping) {
  EXPECT_EQ(ToUpper("abc_ä-é"), "ABC_Ä-É");
  EXPECT_EQ(ToLower("ABC Äé"), "abc äé");
  EXPECT_EQ(ToLower("a\xffZ"), "a\xffz");  // invalid bytes pass through
  EXPECT_TRUE(EqualFold("Direction", "DIRECTION"));
  EXPECT_TRUE(EqualFold("ärger", "ÄRGER"));
  EXPECT_FALSE(EqualFold("pin", "pins"));
  // Both sides hold an invalid byte, but different ones, so they do not match.
  EXPECT_FALSE(EqualFold("a\xff", "a\xfe"));
}

TEST(StringsTest, TrimAndFields) {
  EXPECT_EQ(TrimSpace("  a b \t\r\n"), "a b");
  EXPECT_EQ(TrimSpace("\xc2\xa0x\xc2\xa0"), "x");
  // A trailing lone lead byte is not white space and is kept.
  EXPECT_EQ(TrimSpace("x\xc3"), "x\xc3");
  EXPECT_EQ(TrimSpace("   "), "");
  EXPECT_EQ(Fields("  CK  D\tE \n"), (Views{"CK", "D", "E"}));
  EXPECT_EQ(Fields(""), Views{});
  EXPECT_EQ(Split("a,,b", ","), (Views{"a", "", "b"}));
  EXPECT_EQ(Split("", ","), (Views{""}));
}

TEST(StringsTest, ValidUTF8) {
  struct Case {
    std::string_view in;
    bool want;
  };
  const Case cases[] = {
      {"", true},
      {"r_reg[0]", true},
      {"r\xc3\xa9_reg", true},                 // é
      {"\xe2\x82\xac\xf0\x9f\x98\x80", true},     // a euro sign, an emoji
      {"r\xe9_reg", false},                    // é in Latin-1
      {"\xc0\xaf", false},                      // overlong '/'
      {"\xed\xa0\x80", false},                  // a surrogate
      {"a\xe2\x82", false},                     // cut short
      {"\xf4\x90\x80\x80", false},              // past U+10FFFF
      {"\x80", false},                          // a lone continuation byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.in)));
    EXPECT_EQ(ValidUTF8(c.in), c.want);
  }
}

TEST(StringsTest, PadAndCount) {
  // 'a', the invalid 0xFF and the two-byte ä count one each.
  EXPECT_EQ(RuneCount("a\xffä"), 3u);
  // ä is two bytes but one code point, so two blanks reach width 3.
  EXPECT_EQ(PadRight("ä", 3), "ä  ");
  EXPECT_EQ(Join(Views{"x", "y"}, ", "), "x, y");
}

}  // namespace
}  // namespace tarsil::text
