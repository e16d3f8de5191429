/*
 * Checks the formatter's Go-style output against literal expected text: Quote's escapes, including
 * invalid and non-printable UTF-8, the verbs with padding and missing arguments, and where
 * FormatFloat switches between plain and exponent form.
 */
#include "tarsil/text/format.h"

#include <gtest/gtest.h>

namespace tarsil::text {
namespace {

TEST(QuoteTest, GoEscapes) {
  struct Case {
    std::string in, want;
  };
  // The input "\xff" "a\xc3" is split so that the hex escape does not swallow the 'a', and its
  // trailing \xc3 is an incomplete sequence.
  const Case cases[] = {
      {"abc", R"("abc")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\n\t\r\a\b\f\v", R"("\n\t\r\a\b\f\v")"},
      {std::string("\x00\x01\x7f", 3), R"("\x00\x01\x7f")"},
      {"héllo ✓", "\"héllo ✓\""},
      {"\xff" "a\xc3", R"("\xffa\xc3")"},
      {"\xc2\xa0", R"("\u00a0")"},           // no-break space is not printable
      {"\xf3\xa0\x80\x81", R"("\U000e0001")"},  // language tag
      {"", R"("")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Quote(c.in), c.want);
  }
}

TEST(FormatTest, Verbs) {
  EXPECT_EQ(Format("%s:%d: %s", "a.lib", 12, "boom"), "a.lib:12: boom");
  EXPECT_EQ(Format("unexpected %q after %s", "pin", "cell"), "unexpected \"pin\" after cell");
  EXPECT_EQ(Format("error: %v", Error{"open x: No such file or directory"}),
            "error: open x: No such file or directory");
  EXPECT_EQ(Format("[%-6s]", "ab"), "[ab    ]");
  // Three two-byte characters count as three, so one space pads them to width 4.
  EXPECT_EQ(Format("[%-4s]", "äöü"), "[äöü ]");  // width counts characters
  EXPECT_EQ(Format("[%-4d]", 7), "[7   ]");
  EXPECT_EQ(Format("[%4d]", 7), "[   7]");
  EXPECT_EQ(Format("[%-3s]", "toolong"), "[toolong]");
  EXPECT_EQ(Format("100%% %v %v", true, size_t{3}), "100% true 3");
  EXPECT_EQ(Format("%s %s", "one"), "one %!s(MISSING)");
  EXPECT_EQ(Format("%w", Error{"inner"}), "inner");
}

TEST(FormatTest, FloatsLikeGo) {
  struct Case {
    double v;
    const char* want;
  };
  // 1e6 and 0.00001 sit just past the exponent limits, and 123456 and 0.0001 sit just inside them.
  const Case cases[] = {
      {1.5, "1.5"},     {0, "0"},           {-0.25, "-0.25"},       {100, "100"},
      {123456, "123456"}, {1e6, "1e+06"},   {1234567, "1.234567e+06"}, {0.0001, "0.0001"},
      {0.00001, "1e-05"}, {0.1 + 0.2, "0.30000000000000004"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFloat(c.v), c.want) << c.v;
  }
}

}  // namespace
}  // namespace tarsil::text
