/*
 * Checks Normalize, Parse, Eval and Vars against expected results written out by hand. Parse
 * results are rendered by show as nested calls, so each case compares one string that fixes both
 * the grouping and the precedence. Error cases compare exact messages. The nesting test probes
 * kMaxNesting from both sides with parentheses, prefix and postfix operators. Other tests build
 * trees far deeper than the recursion limit, either by parsing long operator chains or by hand,
 * and check that evaluation, copying, self-move and destruction still work.
 */
#include "tarsil/liberty/logic/logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarsil::liberty::logic {
namespace {

// show prints a tree as nested calls, e.g. or(and(A,B),not(E)).
std::string show(const Expr& e) {
  // show recurses and reads Kids[0] and Kids[1] unchecked, so it expects complete trees of modest
  // depth such as the short cases below.
  switch (e.Op) {
    case '!': return "not(" + show(e.Kids[0]) + ")";
    case '&': return "and(" + show(e.Kids[0]) + "," + show(e.Kids[1]) + ")";
    case '|': return "or(" + show(e.Kids[0]) + "," + show(e.Kids[1]) + ")";
    case '^': return "xor(" + show(e.Kids[0]) + "," + show(e.Kids[1]) + ")";
    // Constants print their value and variables their name, so "10" and the constant 1 stay
    // distinguishable.
    default: return e.Num ? std::to_string(e.Val) : e.Name;
  }
}

TEST(NormalizeTest, ReplacesStarAndPlusOnly) {
  // Only characters are swapped, with no validation: "D*+" becomes "D&|" although it is no valid
  // expression.
  EXPECT_EQ(Normalize("(A*B)+!C' ^ D*+"), "(A&B)|!C' ^ D&|");
  EXPECT_EQ(Normalize(""), "");
}

TEST(ParseTest, Shapes) {
  struct Case {
    std::string name, in, want;
  };
  // Only the exact names "0" and "1" are constants; "10" and "1A" are names because digits are
  // name characters. In "!(A)' & B" the postfix quote binds to the group before the prefix "!"
  // applies.
  const Case cases[] = {
      {"sum of products", "(A*B)+!E", "or(and(A,B),not(E))"},
      {"postfix not", "A'", "not(A)"},
      {"double postfix", "A''", "not(not(A))"},
      {"tilde", "~A", "not(A)"},
      {"prefix and postfix", "!A'", "not(not(A))"},
      {"postfix binds before prefix", "!(A)' & B", "and(not(not(A)),B)"},
      {"xor binds loosest", "A^B|E", "xor(A,or(B,E))"},
      {"and binds tighter than or", "A|B&E", "or(A,and(B,E))"},
      {"left grouping", "A&B&C", "and(and(A,B),C)"},
      {"xor chain groups left", "A^B^C", "xor(xor(A,B),C)"},
      {"constants", "0|1", "or(0,1)"},
      {"10 is a name", "10", "10"},
      {"bus bits and dots", "D[3] & u1.Q", "and(D[3],u1.Q)"},
      {"name starting with a digit", "1A", "1A"},
      {"spaces and tabs", " \t A \r\n| B ", "or(A,B)"},
      {"line continuation", "A &\\\n B", "and(A,B)"},
      {"space before postfix", "A '", "not(A)"},
      {"nested parens", "((A))", "A"},
      {"not of a group", "!(A+B)", "not(or(A,B))"},
      {"mux", "(S*B)+(!S*A)", "or(and(S,B),and(not(S),A))"},
      {"postfix on group", "(A^B)'", "not(xor(A,B))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = Parse(c.in);
    ASSERT_TRUE(e.has_value()) << e.error().Msg;
    EXPECT_EQ(show(*e), c.want);
  }
}

TEST(ParseTest, Errors) {
  struct Case {
    std::string name, in, wantErr;
  };
  // "1'b0" parses "1" with a postfix not and leaves "b0"; "()" fails because ")" cannot start an
  // atom. Trailing text is shown after normalization, so "+" appears as "|".
  const Case cases[] = {
      {"names side by side", "A B", R"(trailing "B")"},
      {"trailing shows the rest", "A B + C  ", R"(trailing "B | C  ")"},
      {"closing paren without open", "A)", R"x(trailing ")")x"},
      {"verilog constant", "1'b0", R"(trailing "b0")"},
      {"dangling and", "A &", "unexpected end of expression"},
      {"empty", "", "unexpected end of expression"},
      {"blank only", " \\\n ", "unexpected end of expression"},
      {"bare not", "!", "unexpected end of expression"},
      {"open paren", "(A", "missing ')'"},
      {"junk in parens", "(A B)", "missing ')'"},
      {"minus", "-A", R"(unexpected character "-")"},
      {"empty parens", "()", R"x(unexpected character ")")x"},
      {"quote without atom", "'A", R"(unexpected character "'")"},
      {"non-ASCII character", "A & é", R"(unexpected character "é")"},
      {"invalid byte", "A & \xff", R"(unexpected character "\xff")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = Parse(c.in);
    // The message after << is built only when the assertion fails, which happens only when e holds
    // a tree, so show never reads an error.
    ASSERT_FALSE(e.has_value()) << show(*e);
    EXPECT_EQ(e.error().Msg, c.wantErr);
  }
}

TEST(ParseTest, NestingIsBounded) {
  auto nested = [](int n, std::string open, std::string close) {
    std::string s;
    for (int i = 0; i < n; i++) s += open;
    s += "A";
    for (int i = 0; i < n; i++) s += close;
    return s;
  };
  struct Case {
    std::string name, in;
    bool ok;
  };
  // Each "!(...)'" level adds two to the depth, one for the "!" and one for the parenthesis, while
  // the quote reuses the depth of the parenthesis. So 128 levels end at exactly 256 and 129 exceed
  // it.
  const Case cases[] = {
      {"parens at the bound", nested(kMaxNesting, "(", ")"), true},
      {"parens past the bound", nested(kMaxNesting + 1, "(", ")"), false},
      {"prefix at the bound", nested(kMaxNesting, "!", ""), true},
      {"prefix past the bound", nested(kMaxNesting + 1, "~", ""), false},
      {"postfix past the bound", nested(kMaxNesting + 1, "", "'"), false},
      {"mixed at the bound", nested(kMaxNesting / 2, "!(", ")'"), true},
      {"mixed past the bound", nested(kMaxNesting / 2 + 1, "!(", ")'"), false},
      {"100k parens", nested(100000, "(", ")"), false},
      {"100k unclosed parens", nested(100000, "(", ""), false},
      {"100k prefix", nested(100000, "!", ""), false},
      {"100k postfix", nested(100000, "", "'"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = Parse(c.in);
    if (c.ok) {
      ASSERT_TRUE(e.has_value()) << e.error().Msg;
      Values v{{"A", 1}};
      EXPECT_EQ(e->Eval(v), 1);  // the bound is even, so the nots cancel
    } else {
      ASSERT_FALSE(e.has_value());
      // The limit in the message comes from kMaxNesting, so this text changes if that constant
      // does.
      EXPECT_EQ(e.error().Msg, "expression nested too deeply (the limit is 256 levels)");
    }
  }
}

TEST(ParseTest, LongChainsAreStackSafe) {
  // A flat chain nests nothing, yet its tree is as deep as the chain is long:
  // evaluation, copies and destruction must not recurse that deep.
  const int n = 100000;
  std::string text = "A0";
  // Alternating "&" and "+" gives A0 & A1 | A2 & A3 | …, with names cycling through A0 to A6.
  // Because "|" groups from the left, the tree is about 50000 levels deep, far past
  // kEvalRecursion, so Eval finishes on its explicit stack.
  for (int i = 1; i < n; i++) text += (i % 2 ? " & A" : " + A") + std::to_string(i % 7);
  auto e = Parse(text);
  ASSERT_TRUE(e.has_value()) << e.error().Msg;
  Values all{{"A0", 1}, {"A1", 1}, {"A2", 1}, {"A3", 1}, {"A4", 1}, {"A5", 1}, {"A6", 1}};
  // With every variable 1 each product is 1; with none set each variable reads 0, and so does the
  // whole chain.
  EXPECT_EQ(e->Eval(all), 1);
  Values none;
  EXPECT_EQ(e->Eval(none), 0);
  EXPECT_EQ(e->Vars(), (std::vector<std::string>{"A0", "A1", "A2", "A3", "A4", "A5", "A6"}));
  // The copy constructor duplicates the deep tree from a work list instead of recursing.
  Expr copy = *e;
  EXPECT_EQ(copy.Eval(all), 1);
  copy = std::move(copy.Kids[1]);  // taking a subtree of itself
  // The last product is i = 99998 ("+ A3") and i = 99999 ("& A4"), so Kids[1] of the root is
  // and(A3, A4).
  EXPECT_EQ(copy.Op, '&');
  Expr assigned;
  // Copy assignment builds a temporary copy and then moves it in, so it takes the same stack-safe
  // path.
  assigned = copy;
  EXPECT_EQ(assigned.Eval(all), 1);
}

TEST(EvalTest, TruthTables) {
  struct Case {
    std::string name, in;
    Values values;
    int want;
  };
  // "constant zero ignores map": constant leaves never look up values, even when a variable is
  // literally named "0". "xnor": A=1 and B=0 give xor 1, which the postfix quote turns into 0.
  const Case cases[] = {
      {"sum of products true", "(A*B)+!E", {{"A", 1}, {"B", 1}, {"E", 1}}, 1},
      {"sum of products false", "(A*B)+!E", {{"A", 0}, {"B", 1}, {"E", 1}}, 0},
      {"missing variable reads 0", "!E", {}, 1},
      {"constant one", "1", {}, 1},
      {"constant zero ignores map", "0", {{"0", 1}}, 0},
      {"xor", "A^B", {{"A", 1}, {"B", 1}}, 0},
      {"xnor", "(A^B)'", {{"A", 1}, {"B", 0}}, 0},
      {"double not", "A''", {{"A", 1}}, 1},
      {"bus bit", "D[3]&!D[2]", {{"D[3]", 1}, {"D[2]", 0}}, 1},
      {"mux selects B", "(S*B)+(!S*A)", {{"S", 1}, {"A", 0}, {"B", 1}}, 1},
      {"mux selects A", "(S*B)+(!S*A)", {{"S", 0}, {"A", 0}, {"B", 1}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = Parse(c.in);
    ASSERT_TRUE(e.has_value()) << e.error().Msg;
    EXPECT_EQ(e->Eval(c.values), c.want);
  }
}

TEST(EvalTest, HandBuiltTrees) {
  Expr missingKid;
  missingKid.Op = '&';
  // An '&' node with no kids reads both missing kids as 0; the '!' node below reads 1 - 0 = 1.
  EXPECT_EQ(missingKid.Eval({}), 0);
  Expr notOfNothing;
  notOfNothing.Op = '!';
  EXPECT_EQ(notOfNothing.Eval({}), 1);

  // Deeper than the recursive fast path: a hand-built right-leaning chain
  // with a missing kid at the bottom.
  Expr root;
  // A chain of 1000 '|' nodes, each with X on the left, is deeper than kEvalRecursion, so
  // evaluation switches to the iterative path partway down.
  Expr* at = &root;
  for (int i = 0; i < 1000; i++) {
    at->Op = '|';
    at->Kids.resize(2);
    at->Kids[0].Name = "X";
    at = &at->Kids[1];
  }
  // The bottom '!' has no kid and evaluates to 1, so with X = 0 the whole chain still yields 1.
  at->Op = '!';
  EXPECT_EQ(root.Eval({{"X", 0}}), 1);
  // The inner '|' and '!' nodes carry no names, so only X is collected.
  EXPECT_EQ(root.Vars(), std::vector<std::string>{"X"});
  at->Kids.emplace_back().Name = "Y";
  // Giving the '!' a kid Y = 1 makes the bottom 0, so the chain follows X: 0 with X = 0 and 1 with
  // X = 1.
  EXPECT_EQ(root.Eval({{"X", 0}, {"Y", 1}}), 0);
  EXPECT_EQ(root.Eval({{"X", 1}, {"Y", 1}}), 1);
}

TEST(VarsTest, DistinctAndSorted) {
  struct Case {
    std::string in;
    std::vector<std::string> want;
  };
  // Names sort by byte value: capitals before "_", and "_" before lower case. "D[10]" comes before
  // "D[9]" because '1' is below '9'.
  const Case cases[] = {
      {"B&A|B", {"A", "B"}},
      {"1^0", {}},
      {"b & B & _x & D[10] & D[9]", {"B", "D[10]", "D[9]", "_x", "b"}},
      {"!(CK' & E) | SE", {"CK", "E", "SE"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    auto e = Parse(c.in);
    ASSERT_TRUE(e.has_value()) << e.error().Msg;
    EXPECT_EQ(e->Vars(), c.want);
  }
}

}  // namespace
}  // namespace tarsil::liberty::logic
