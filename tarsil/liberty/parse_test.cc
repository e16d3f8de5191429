/*
 * Tests the Liberty parser by parsing small texts and comparing a text rendering of the resulting
 * tree with an expected string. dumpInto writes one line per group or attribute, and runTreeCases
 * parses each case with kSkipTiming unless given other options. Further tests check exact error
 * messages, the depth limit, hostile inputs, reading from a file, the Group accessors and number
 * scanning. A seeded random test builds skipped group bodies and checks that the skipping scan and
 * the token reader agree on where the group ends and on line numbers.
 */
#include "tarsil/liberty/parse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "tarsil/text/file.h"
#include "tarsil/text/format.h"

namespace tarsil::liberty {
namespace {

// dump renders a tree one element per line, indented by depth:
//   Type("arg", ...) @line      a group
//   .Name = "value" @line       a simple attribute
//   .Name("arg", ...) @line     a complex attribute
void dumpInto(const Group& g, int indent, std::string& out) {
  // Two blanks per level. Attributes get two more, so they line up with child groups, which
  // dumpInto prints at indent + 1.
  std::string pad(static_cast<size_t>(indent) * 2, ' ');
  // Quotes each argument and joins them with ", " inside parentheses; an empty list renders as
  // "()".
  auto args = [](const std::vector<std::string>& as) {
    std::string s = "(";
    for (size_t i = 0; i < as.size(); i++) {
      if (i > 0) s += ", ";
      s += text::Quote(as[i]);
    }
    return s + ")";
  };
  out += pad + g.Type + args(g.Args) + " @" + std::to_string(g.Line) + "\n";
  for (const Attr& a : g.Attrs) {
    out += pad + "  ." + a.Name;
    // A complex attribute with no arguments (as in "x () ;") has empty Args, so it renders like a
    // simple attribute with an empty value.
    if (a.Args.empty()) {
      out += " = " + text::Quote(a.Value);
    } else {
      out += args(a.Args);
    }
    out += " @" + std::to_string(a.Line) + "\n";
  }
  // Children always come after all attributes, so the rendering does not show how attributes and
  // groups were interleaved in the source.
  for (const auto& c : g.Groups) dumpInto(*c, indent + 1, out);
}

std::string dump(const Group& g) {
  std::string out;
  dumpInto(g, 0, out);
  return out;
}

// The mixed-case "Timing" checks that skip names match in any letter case; the parser lower-cases
// both the list and each word.
const Options kSkipTiming{.Skip = {"Timing", "internal_power"}};

struct treeCase {
  std::string name;
  std::string src;
  std::string want;
};

// ASSERT_TRUE returns from this helper, so the first case that fails to parse ends the remaining
// cases of the list.
void runTreeCases(const std::vector<treeCase>& cases, const Options& opts = kSkipTiming) {
  for (const treeCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto got = ParseBytesOpts("t.lib", tc.src, opts);
    ASSERT_TRUE(got.has_value()) << got.error().Msg;
    EXPECT_EQ(dump(**got), tc.want);
  }
}

TEST(ParseTest, Statements) {
  // Only statements inside a body whose sole content is one attribute of their own name are folded
  // into their parent. Top-level statements, and those with arguments and a value, stay groups. At
  // top level, non-word tokens go through skipValue, which drops whole balanced blocks. A
  // statement cut short by the end of the file is kept as it stands.
  runTreeCases({
      {"empty file", "", "root() @1\n"},
      {"simple attribute in a cell", "cell (X) {\n  area : 1.5 ;\n}\n",
       "root() @1\n"
       "  cell(\"X\") @1\n"
       "    .area = \"1.5\" @2\n"},
      {"complex attribute", "library (L) {\n capacitive_load_unit (1, pf) ;\n}",
       "root() @1\n"
       "  library(\"L\") @1\n"
       "    .capacitive_load_unit(\"1\", \"pf\") @2\n"},
      {"empty argument list of a complex attribute", "g { x () ; }",
       "root() @1\n"
       "  g() @1\n"
       "    .x = \"\" @1\n"},
      {"quoted function", "pin (Z) { function : \"(A & B)\" ; }",
       "root() @1\n"
       "  pin(\"Z\") @1\n"
       "    .function = \"(A & B)\" @1\n"},
      {"two quoted strings join with a blank", "pin (Z) { function : \"A\" \"B\" ; }",
       "root() @1\n"
       "  pin(\"Z\") @1\n"
       "    .function = \"A B\" @1\n"},
      {"punctuation inside a value is text", "g { v : a , b ( c ) : d } ; }",
       "root() @1\n"
       "  g() @1\n"
       "    .v = \"a , b ( c ) : d }\" @1\n"},
      {"pin with empty body", "pin (A) { }", "root() @1\n  pin(\"A\") @1\n"},
      {"group without arguments and body", "g { }", "root() @1\n  g() @1\n"},
      {"arguments and a value keep a group", "g { h (a) : b ; }",
       "root() @1\n"
       "  g() @1\n"
       "    h(\"a\") @1\n"
       "      .h = \"b\" @1\n"},
      {"top-level attribute stays a group", "delay_model : table_lookup ;\nlibrary (L) { }",
       "root() @1\n"
       "  delay_model() @1\n"
       "    .delay_model = \"table_lookup\" @1\n"
       "  library(\"L\") @2\n"},
      {"words carry names and numbers", "g { a : 1'b0 A[0] -0.2 x.y ; }",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"1'b0 A[0] -0.2 x.y\" @1\n"},
      {"top-level statement cut short", "library (L) ", "root() @1\n  library(\"L\") @1\n"},
      {"stray tokens are dropped", "; \"s\" ) { a : b ; { } } ( x ( y ) ) library (L) { ; , \"q\" { z : 1 ; } }",
       "root() @1\n"
       "  library(\"L\") @1\n"},
  });
}

TEST(ParseTest, ArgumentLists) {
  // Commas split arguments only at the outer nesting level. A trailing or lone comma yields empty
  // arguments, because closedAny forces the last push. Inner tokens are joined with single blanks,
  // and a string token is one argument, without its quotes.
  runTreeCases({
      {"empty", "g () { }", "root() @1\n  g() @1\n"},
      {"trimmed", "g ( a ,  b ) { }", "root() @1\n  g(\"a\", \"b\") @1\n"},
      {"empty last argument", "g (a,) { }", "root() @1\n  g(\"a\", \"\") @1\n"},
      {"lone comma", "g (,) { }", "root() @1\n  g(\"\", \"\") @1\n"},
      {"nested parentheses are text", "g (a (b, c) d) { }", "root() @1\n  g(\"a ( b , c ) d\") @1\n"},
      {"one string is one argument", "g (\"0.1, 0.2\", x) { }", "root() @1\n  g(\"0.1, 0.2\", \"x\") @1\n"},
      {"punctuation in arguments is text", "g (a : b ; c { d }) { }", "root() @1\n  g(\"a : b ; c { d }\") @1\n"},
      {"arguments on several lines", "g (a, \\\n b,\n c) { }", "root() @1\n  g(\"a\", \"b\", \"c\") @1\n"},
  });
}

TEST(ParseTest, LexicalDetails) {
  runTreeCases({
      {"continuation between tokens", "g {\n  a : \\  \t\r\n 1.5 ;\n  b : 2 ;\n}",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"1.5\" @2\n"
       "    .b = \"2\" @4\n"},
      {"continuation inside a string", "g { a : \"x, \\\ny\" ;\n b : 1 ; }",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"x, y\" @1\n"
       "    .b = \"1\" @3\n"},
      {"escapes in a string", R"(g { a : "q\"b\\s\n\x" ; })",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"q\\\"b\\\\s\\\\n\\\\x\" @1\n"},
      {"backslash and carriage return in a string", "g { a : \"x\\\r\ny\" ;\n b : 1; }",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"x\\ny\" @1\n"
       "    .b = \"1\" @3\n"},
      {"line feed inside a string counts", "g { a : \"x\ny\" ;\n b : 1 ; }",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"x\\ny\" @1\n"
       "    .b = \"1\" @3\n"},
      {"comments", "/* head\n */ g { // note {\n a : 1 /* { */ ; /**/ b : 2 ;\n}",
       "root() @1\n"
       "  g() @2\n"
       "    .a = \"1\" @3\n"
       "    .b = \"2\" @3\n"},
      {"slash inside a word", "g { a : x/*y ; b : p//q ; }",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"x/*y\" @1\n"
       "    .b = \"p//q\" @1\n"},
      {"lone backslash is a word", "g { a : x \\ y ; }",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"x \\\\ y\" @1\n"},
      {"unterminated comment ends the text", "g { }\n/* never closed {", "root() @1\n  g() @1\n"},
      {"unterminated stray string ends the text", "g { }\n\"never closed {", "root() @1\n  g() @1\n"},
      {"form feed and vertical tab separate", "g\f{\va\v:\f1;}",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"1\" @1\n"},
  });
}

// A value whose ";" is missing ends at its line end, as in the ASAP7
// libraries; values whose tokens continue with a backslash or inside a
// string keep reading.
TEST(ParseTest, ValueEndsAtLineEndWithoutSemicolon) {
  // readValue pushes back the first token after a line end once it holds a value token. That is
  // why a value may start on the next line, and why a ";" left on the next line reaches
  // parseBodyItems as a stray token and is dropped. A continuation or a line feed inside a string
  // sets no line end.
  runTreeCases({
      {"asap7 INVBUF: area before a pg_pin group",
       "  cell (BUFx10_ASAP7_75t_R) {\n"
       "area : 0.20412\n"
       "    pg_pin (VDD) {\n"
       "      direction : input;\n"
       "    }\n"
       "  }\n",
       "root() @1\n"
       "  cell(\"BUFx10_ASAP7_75t_R\") @1\n"
       "    .area = \"0.20412\" @2\n"
       "    pg_pin(\"VDD\") @3\n"
       "      .direction = \"input\" @4\n"},
      {"asap7 SEQ: area before the clock-gating attribute",
       "  cell (ICGx2p67DC_ASAP7_75t_R) {\n"
       "    area : 0.69984\n"
       "    clock_gating_integrated_cell : latch_posedge_precontrol;\n"
       "  }\n",
       "root() @1\n"
       "  cell(\"ICGx2p67DC_ASAP7_75t_R\") @1\n"
       "    .area = \"0.69984\" @2\n"
       "    .clock_gating_integrated_cell = \"latch_posedge_precontrol\" @3\n"},
      {"multi-line quoted value stays one token",
       "statetable (\"CK E\", IQ) {\n"
       "  table : \"L L : - : L ,\n"
       "           H - : - : H\"\n"
       "  next : 1 ;\n"
       "}\n",
       "root() @1\n"
       "  statetable(\"CK E\", \"IQ\") @1\n"
       "    .table = \"L L : - : L ,\\n           H - : - : H\" @2\n"
       "    .next = \"1\" @4\n"},
      {"continuation keeps the value going", "g {\n a : 1 \\\n 2\n b : 3 ;\n}",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"1 2\" @2\n"
       "    .b = \"3\" @4\n"},
      {"value may start on the next line", "g {\n a :\n 1 ;\n}",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"1\" @2\n"},
      {"semicolon on the next line is dropped", "g {\n a : 1\n ; b : 2 ;\n}",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"1\" @2\n"
       "    .b = \"2\" @3\n"},
      {"closing brace on the next line", "g {\n a : 1\n}\nh { }",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"1\" @2\n"
       "  h() @4\n"},
      {"comment line between", "g {\n a : 1 // no semicolon\n /* c */ b : 2 ;\n}",
       "root() @1\n"
       "  g() @1\n"
       "    .a = \"1\" @2\n"
       "    .b = \"2\" @3\n"},
      {"skipped statement", "g {\n timing : x\n b : 2 ;\n}",
       "root() @1\n"
       "  g() @1\n"
       "    .b = \"2\" @3\n"},
  });
}

TEST(ParseTest, SkipSet) {
  // Skipping applies only inside group bodies, so the top-level timing is parsed. TIMING matches
  // the skip list in any case. The ":" and ";" forms are passed through skipFrom. The brace inside
  // the continued string must not end the skipped scan, and capacitance's line proves that line
  // counting continues through skipped text.
  runTreeCases({
      {"skipped groups inside bodies, parsed at the top",
       "timing () { a : 1 ; }\n"
       "cell (X) {\n"
       "  pin (A) {\n"
       "    TIMING () { related_pin : \"B\" ; cell_rise (t) { values (\"1, 2\", \\\n \"3 } {\") ; } }\n"
       "    internal_power { x { } }\n"
       "    timing : 3 ;\n"
       "    timing ;\n"
       "    capacitance : 1 ;\n"
       "  }\n"
       "}\n",
       "root() @1\n"
       "  timing() @1\n"
       "    .a = \"1\" @1\n"
       "  cell(\"X\") @2\n"
       "    pin(\"A\") @3\n"
       "      .capacitance = \"1\" @9\n"},
      {"braces in comments and strings of a skipped group",
       "cell (X) {\n timing () {\n /* } */ // }\n a : \"}\" ; \"\\\"}\" \n }\n area : 2 ;\n}",
       "root() @1\n"
       "  cell(\"X\") @1\n"
       "    .area = \"2\" @6\n"},
      {"comment-like text inside a word of a skipped group",
       "cell (X) {\n timing () { a : x/*y ; }\n area : 2 ;\n}",
       "root() @1\n"
       "  cell(\"X\") @1\n"
       "    .area = \"2\" @3\n"},
  });
}

// Skipped groups are scanned by a separate fast path; whatever a skipped
// group holds, it must agree with the token reader on where the group ends
// and on the line count.
TEST(ParseTest, SkippedGroupsAgreeWithTokenReader) {
  // Several pieces are long enough to cross the 16-byte steps of scanTo, so a match or a line feed
  // can fall on either side of a step. The others cover escapes, continuations, comments, slashes
  // inside words, lone backslashes and nested blocks. Every piece that starts with a word ends
  // with ";", so the unskipped parse never fails on them.
  const std::vector<std::string> pieces = {
      "\"a string with { and ( and ) and } that runs past sixteen bytes\"",
      "\"escaped \\\" quote { and \\\\ backslash, then more text to cross a boundary\"",
      "\"0.1, 0.2, 0.3, \\\n     0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2\"",
      "\"line feed\ninside { a string\"",
      "\"cr continuation \\\r\nkeeps going\"",
      "\"\"",
      "/* a { comment\n over ( two lines } */",
      "// a line comment with { and \"\n",
      "a/*word ; b//word ; c/d ;",
      "values (\"1, 2\", \\\n \"3, 4\") ;",
      "{ nested { deeper } }",
      "( paren ( x ) ) ",
      "index_1 ( \"0.5\" ) ;",
      "\\ ;",
      "\\   \n",
      "                                                  ",
      "x : y ;",
  };
  // A linear congruential generator with a fixed seed, so every run builds the same 300 bodies.
  // The low eight bits are dropped because the low bits of such a generator repeat with short
  // periods.
  uint32_t seed = 12345;
  auto rnd = [&](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  // The third separator is a backslash continuation, which passes a line end without ending a
  // value.
  const std::vector<std::string> seps = {" ", "\n", " \\\n ", "\t"};
  for (int iter = 0; iter < 300; iter++) {
    std::string body;
    // Each body holds 1 to 12 pieces.
    int count = 1 + static_cast<int>(rnd(12));
    for (int k = 0; k < count; k++) {
      body += pieces[rnd(static_cast<uint32_t>(pieces.size()))];
      body += seps[rnd(static_cast<uint32_t>(seps.size()))];
    }
    std::string src = "cell (X) {\n timing () {" + body + "}\n area : 1 ;\n}\n";
    SCOPED_TRACE(src);
    // Every line feed counts, so the line of "area" is known from the text.
    size_t at = src.rfind("area");
    int want = 1 + static_cast<int>(std::count(src.begin(), src.begin() + static_cast<long>(at), '\n'));
    // Each source is parsed twice. Skipping timing uses skipBalanced, and an empty skip list makes
    // the token reader build the timing group. Either way area must be the cell's only attribute,
    // on the same line, so no body content leaks out into the cell.
    for (const Options& opts : {kSkipTiming, Options{}}) {
      auto got = ParseBytesOpts("t.lib", src, opts);
      ASSERT_TRUE(got.has_value()) << got.error().Msg;
      const Group* cell = (*got)->First("cell");
      ASSERT_NE(cell, nullptr);
      ASSERT_EQ(cell->Attrs.size(), 1u);
      EXPECT_EQ(cell->Attrs[0].Name, "area");
      EXPECT_EQ(cell->Attrs[0].Line, want);
      EXPECT_EQ(cell->GroupsOf("timing").size(), opts.Skip.empty() ? 1u : 0u);
    }
  }
}

TEST(ParseTest, Errors) {
  std::string deep201, deep200;
  for (int i = 0; i < 201; i++) deep201 += "g {\n";
  for (int i = 0; i < 201; i++) deep201 += "}\n";
  for (int i = 0; i < 200; i++) deep200 += "g {\n";
  for (int i = 0; i < 200; i++) deep200 += "}\n";
  struct errCase {
    std::string name;
    std::string src;
    std::string want;
  };
  // The unclosed pin (A) takes in pin (Z). That sets the suspect, and the later cell (Y) inside
  // cell (X) does not replace it, because only the first suspect is kept. A skipped group is named
  // by its bare type, since skipFrom passes name.text. In the skipped argument list, the ")"
  // inside the unterminated string does not close the list.
  const std::vector<errCase> cases = {
      {"word after arguments", "cell (X)\n pin (A) { }", "t.lib:2: unexpected \"pin\" after cell"},
      {"string after name", "g { a \"x\ty\" }", "t.lib:1: unexpected \"x\\ty\" after a"},
      {"201 nested bodies", deep201, "t.lib:201: groups nested too deeply"},
      {"end inside a body", "library (L) {\n cell (X) {\n",
       "t.lib:3: unexpected end of file inside cell; t.lib:2: group cell (X) opened here is not closed"},
      {"a pin without its brace takes in the next pin, and its cell the next cell",
       "library (L) {\n cell (X) {\n  pin (A) {\n   direction : input;\n  pin (Z) { }\n }\n cell (Y) {\n }\n}\n",
       "t.lib:10: unexpected end of file inside library; t.lib:3: group pin (A) opened here is not closed"},
      {"a cell without its brace, with no group of its type inside",
       "library (L) {\n cell (X) {\n  pin (A) { }\n cell (Y) { }\n}\n",
       "t.lib:6: unexpected end of file inside library; t.lib:2: group cell (X) opened here is not closed"},
      {"end inside an argument list", "library (L) {\n cell (X,\n", "t.lib:3: unexpected end of file in argument list"},
      {"brace in a value", "g {\n a : 1 {\n}", "t.lib:2: unexpected '{' in attribute value"},
      {"end inside a value", "g : 1", "t.lib:1: unexpected end of file in attribute value"},
      {"end inside a skipped group", "cell (X) {\n timing () {\n a : 1;\n",
       "t.lib:4: unexpected end of file inside a group; t.lib:2: group timing opened here is not closed"},
      {"end inside a skipped argument list", "cell (X) {\n timing (a, \"b)\n", "t.lib:3: unexpected end of file inside an argument list"},
      {"end inside a stray block", "{ {\n}", "t.lib:2: unexpected end of file inside a group"},
      {"end inside a stray list", "g { ( ( ) }", "t.lib:1: unexpected end of file inside an argument list"},
      {"error inside a skipped value", "g { timing : 1 {", "t.lib:1: unexpected '{' in attribute value"},
  };
  for (const errCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto got = ParseBytesOpts("t.lib", tc.src, kSkipTiming);
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error().Msg, tc.want);
  }
  // Exactly kMaxDepth levels are still accepted.
  auto ok = ParseBytesOpts("t.lib", deep200, kSkipTiming);
  EXPECT_TRUE(ok.has_value()) << ok.error().Msg;
}

// However deep or long a crafted input, parsing ends with a message instead
// of running off the stack.
TEST(ParseTest, HostileNesting) {
  const size_t n = 1'000'000;
  struct hostileCase {
    std::string name;
    std::string src;
    std::string want;
  };
  const std::vector<hostileCase> cases = {
      {"groups", [&] {
         std::string s;
         for (size_t i = 0; i < n; i++) s += "g{";
         return s;
       }(),
       "t.lib:1: groups nested too deeply"},
      {"stray braces", std::string(n, '{'), "t.lib:1: unexpected end of file inside a group"},
      {"skipped braces", "g { timing " + std::string(n, '{'),
       "t.lib:1: unexpected end of file inside a group; t.lib:1: group timing opened here is not closed"},
      {"parentheses", "g " + std::string(n, '('), "t.lib:1: unexpected end of file in argument list"},
  };
  for (const hostileCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto got = ParseBytesOpts("t.lib", tc.src, kSkipTiming);
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error().Msg, tc.want);
  }
}

TEST(ParseTest, Files) {
  auto missing = ParseFileOpts("/nonexistent/dir/x.lib", {});
  ASSERT_FALSE(missing.has_value());
  // The read error reaches the caller as ReadFile produced it, without the parser's name and line
  // prefix.
  EXPECT_EQ(missing.error().Msg, "open /nonexistent/dir/x.lib: No such file or directory");

  // The process id keeps concurrent test runs from writing the same temporary file.
  std::string path = ::testing::TempDir() + "parse_test_" + std::to_string(::getpid()) + ".lib";
  ASSERT_TRUE(text::WriteFile(path, "library (L) {\n  cell (X) pin\n}\n", 0644).has_value());
  auto bad = ParseFileOpts(path, {});
  // The file is removed before the assertions, so a failing check does not leave it behind.
  std::remove(path.c_str());
  ASSERT_FALSE(bad.has_value());
  // Messages for a file use its path as the name.
  EXPECT_EQ(bad.error().Msg, path + ":2: unexpected \"pin\" after cell");
}

TEST(ParseTest, Accessors) {
  auto root = ParseBytesOpts("t.lib",
                             "cell (X) {\n"
                             "  direction : input ;\n"
                             "  DIRECTION : output ;\n"
                             "  name : \"  padded \\\n  \" ;\n"
                             "  t1 : true ; t2 : \" TRUE \" ; t3 : 1 ; f1 : yes ; f2 : false ; f3 : 10 ;\n"
                             "  pin (A) { } PIN (B) { } bus (C) { } Pin (D) { }\n"
                             "}\n",
                             {});
  ASSERT_TRUE(root.has_value()) << root.error().Msg;
  // Lookups ignore letter case, so "CELL" finds "cell".
  const Group* cell = (*root)->First("CELL");
  ASSERT_NE(cell, nullptr);
  // Attr returns the first of the two case-variant attributes, "input", and never "output".
  EXPECT_EQ(cell->Attr("Direction"), std::optional<std::string_view>("input"));
  EXPECT_EQ(cell->Attr("missing"), std::nullopt);
  // The continuation inside the string is dropped, which leaves "  padded   ", and Str trims it to
  // "padded".
  EXPECT_EQ(cell->Str("name"), "padded");
  EXPECT_EQ(cell->Str("missing"), "");
  // Bool trims and lower-cases the value, so " TRUE " counts as true, while "yes" and "10" do not.
  for (const char* t : {"t1", "t2", "t3"}) EXPECT_TRUE(cell->Bool(t)) << t;
  for (const char* f : {"f1", "f2", "f3", "missing"}) EXPECT_FALSE(cell->Bool(f)) << f;
  std::vector<std::string> pins;
  // GroupsOf keeps source order and matches pin, PIN and Pin, but not bus.
  for (const Group* p : cell->GroupsOf("pin")) pins.push_back(p->Args[0]);
  EXPECT_EQ(pins, (std::vector<std::string>{"A", "B", "D"}));
  EXPECT_EQ(cell->First("pin")->Args[0], "A");
  EXPECT_EQ(cell->First("ff"), nullptr);
  EXPECT_TRUE(cell->GroupsOf("ff").empty());
}

TEST(ParseTest, Float) {
  struct floatCase {
    std::string value;
    std::optional<double> want;
  };
  // Each value is quoted, so blanks and trailing text stay in one token. "1e-400" underflows to 0
  // because its body holds "-", while "1e400" overflows and gives no number. "1_000" is scanned
  // and then rejected for its underscore. In "1.5e", from_chars stops before the "e", so the body
  // is not consumed. An empty body after "-" is rejected.
  const std::vector<floatCase> cases = {
      {"1.5", 1.5},     {" 0.20412 ", 0.20412}, {"2e3 ns", 2000},   {"-.5", -0.5},
      {"+3", 3},        {"7.", 7},              {"0x10", 16},       {"1e-400", 0},
      {"1e400", {}},    {"abc", {}},            {"", {}},           {"1_000", {}},
      {"1.5e", {}},     {"-", {}},              {".", {}},
  };
  for (const floatCase& tc : cases) {
    SCOPED_TRACE(tc.value);
    auto root = ParseBytesOpts("t.lib", "g { area : \"" + tc.value + "\" ; }", {});
    ASSERT_TRUE(root.has_value()) << root.error().Msg;
    EXPECT_EQ((*root)->Groups[0]->Float("area"), tc.want);
  }
  // Unquoted inf, -Inf and nan are single word tokens, because "-" is a word byte.
  auto root = ParseBytesOpts("t.lib", "g { a : inf ; b : -Inf ; c : nan ; }", {});
  ASSERT_TRUE(root.has_value());
  const Group& g = *(*root)->Groups[0];
  EXPECT_EQ(g.Float("a"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(g.Float("b"), -std::numeric_limits<double>::infinity());
  ASSERT_TRUE(g.Float("c").has_value());
  // A NaN never compares equal to itself, so the check uses isnan.
  EXPECT_TRUE(std::isnan(*g.Float("c")));
  EXPECT_EQ(g.Float("missing"), std::nullopt);
}

}  // namespace
}  // namespace tarsil::liberty
