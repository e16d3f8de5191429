/*
 * Table-driven tests for the register helpers, each checking one helper against cells put together
 * with the testcells builders. Most tables build a cell per case, call the helper and compare
 * either the fields of the result or the exact error message, with SCOPED_TRACE naming the failing
 * case. The findBaseFlop tests load cells into a TestDB and fetch them by name, so an expected
 * register is compared by its address inside that database.
 */
#include "internal/libanalysis/regs.h"

#include <gtest/gtest.h>

#include "internal/libanalysis/test_cells.h"
#include "tarsil/text/format.h"

namespace libanalysis {
namespace {

using namespace testcells;

// The cases show that an ff group decides regardless of footprint, that a footprint prefix matches
// without regard to letter case, and that a latch group blocks the footprint rule even for a
// DFF-like footprint.
TEST(IsFlopTest, GroupsAndFootprints) {
  Config cfg = DefaultConfig();
  struct Case {
    std::string name;
    liberty::Cell cell;
    bool want;
  };
  std::vector<Case> cases = {
      {"ff group, any footprint", WithFlop(MakeCell("F", "SDF", {}), "CK", "D"), true},
      {"footprint only, any case", MakeCell("F", "dff_x1", {}), true},
      {"latch with a DFF footprint", WithLatch(MakeCell("L", "DFFL", {})), false},
      {"neither", MakeCell("B", "BUF", {}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isFlop(&c.cell, cfg), c.want);
  }
  // A null cell is never a register.
  EXPECT_FALSE(isFlop(nullptr, cfg));
  // With "sdff" among the prefixes, a cell that has no groups and footprint SDFFR counts as a
  // register through its footprint alone.
  cfg.FlopPrefix.push_back("sdff");
  liberty::Cell scan = MakeCell("S", "SDFFR", {});
  EXPECT_TRUE(isFlop(&scan, cfg));
}

// Case one has CP before CK in pin order, yet the answer is CK, so clocked_on wins and its
// surrounding spaces are ignored. A negated clocked_on falls through to the clock attribute, then
// to the name list, which matches case-insensitively and returns the pin's own spelling ("ckn",
// "clk"). Outputs never count, and a cell with no ff group still gets its clock from the name
// list.
TEST(ClockPinOfTest, Table) {
  struct Case {
    std::string name;
    liberty::Cell cell;
    std::string want;
  };
  std::vector<Case> cases = {
      {"clocked_on names a pin", WithFlop(MakeCell("F", "", {In("D"), In("CP"), In("CK")}), " CK ", "D"), "CK"},
      {"negated clock: the clock attribute",
       WithFlop(MakeCell("F", "", {In("D"), Clock(In("CLKN")), In("CK")}), "!CLKN", "D"), "CLKN"},
      {"negated clock: the name list", WithFlop(MakeCell("F", "", {In("D"), In("ckn")}), "!ckn", "D"), "ckn"},
      {"clocked_on names no pin", WithFlop(MakeCell("F", "", {In("D"), In("clk")}), "CLK", "D"), "clk"},
      {"an output is no clock", MakeCell("F", "", {Clock(Out("CK")), In("D")}), ""},
      {"footprint-only register", MakeCell("F", "DFF", {In("D"), In("CP")}), "CP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(clockPinOf(c.cell), c.want);
  }
}

TEST(DataOutPinsTest, Table) {
  struct Case {
    std::string name;
    liberty::Cell cell;
    DataOut want;
    std::string wantErr;
  };
  // ff makes a cell clocked on CK with state variables IQ and IQN unless v1 and v2 name others, so
  // a case only has to give its pins and next state.
  auto ff = [](std::vector<liberty::Pin> pins, std::string next, std::string v1 = "IQ", std::string v2 = "IQN") {
    return WithFlop(MakeCell("F", "", std::move(pins)), "CK", std::move(next), std::move(v1), std::move(v2));
  };
  std::vector<Case> cases = {
      {"Q and QN", ff({In("D"), In("CK"), Out("Q", "IQ"), Out("QN", "IQN")}, "D"), {"D", "Q", false}, ""},
      {"QN only", ff({In("D"), In("CK"), Out("QN", "IQN")}, "D"), {"D", "QN", true}, ""},
      {"state variables IQ1/IQN1 (GF180)", ff({In("CLK"), In("D"), Out("Q", "IQ1")}, "D", "IQ1", "IQN1"),
       {"D", "Q", false}, ""},
      {"state variables IQ1/IQN1, QN first",
       ff({In("CLK"), In("D"), Out("QN", "IQN1"), Out("Q", "IQ1")}, "D", "IQ1", "IQN1"), {"D", "Q", false}, ""},
      {"ff(IQN,IQNN) storing !D, QN only (ASAP7)",
       ff({In("CLK"), In("D"), Out("QN", "IQN")}, "!D", "IQN", "IQNN"), {"D", "QN", true}, ""},
      {"state holding the complement under the name IQ", ff({In("D"), Out("Q", "IQ")}, "!D"), {"D", "Q", true}, ""},
      {"output inverting the complement", ff({In("D"), Out("Q", "!IQN")}, "D"), {"D", "Q", false}, ""},
      {"scan flop", ff({In("D"), In("SI"), In("SE"), In("CK"), Out("Q", "IQ")}, "(D&!SE)|(SI&SE)"),
       {"D", "Q", false}, ""},
      {"footprint-only register by name", MakeCell("F", "DFF", {In("D"), Out("Q", " iq "), Out("QN", "IQN")}),
       {"D", "Q", false}, ""},
      {"unparsable next state falls back to the names", ff({In("D"), Out("QN", "IQN")}, "D &"), {"D", "QN", true},
       ""},
      {"unparsable next state, other names", ff({In("D"), Out("Q", "IQ1")}, "D &", "IQ1", "IQN1"), {},
       "cell F has neither a Q nor an inverted output"},
      {"next state not decided by D (enable flop)", ff({In("D"), In("DE"), Out("Q", "IQ")}, "(D&DE)|(IQ&!DE)"),
       {"D", "Q", false}, ""},
      {"DI pin, the later data pin", ff({In("D"), In("DI"), Out("Q", "IQ")}, "DI"), {"DI", "Q", false}, ""},
      {"first Q in pin order", ff({In("D"), Out("Q1", "IQ"), Out("Q2", "IQ")}, "D"), {"D", "Q1", false}, ""},
      {"DIN is no D pin", ff({In("DIN"), Out("Q", "IQ")}, "DIN"), {}, "cell F has no single D pin (next_state is \"DIN\")"},
      {"no D without ff group", MakeCell("F", "DFF", {In("A"), Out("Q", "IQ")}), {},
       "cell F has no single D pin (next_state is \"\")"},
      {"outputs of other functions", ff({In("D"), Out("Z", "A"), Out("Y")}, "D"), {},
       "cell F has neither a Q nor an inverted output"},
      {"an output D pin is no data input", ff({Out("D", "IQ")}, "D"), {},
       "cell F has no single D pin (next_state is \"D\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = dataOutPins(c.cell);
    // Failing cases compare the whole message and skip the field checks, which would read an
    // absent value.
    if (!c.wantErr.empty()) {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().Msg, c.wantErr);
      continue;
    }
    // An unexpected failure prints the helper's own message.
    ASSERT_TRUE(got) << got.error().Msg;
    EXPECT_EQ(got->D, c.want.D);
    EXPECT_EQ(got->Q, c.want.Q);
    EXPECT_EQ(got->QInvert, c.want.QInvert);
  }
}

TEST(MuxedFlopInfoTest, Table) {
  struct Case {
    std::string name;
    liberty::Cell cell;
    std::string want;
  };
  // Every case shares one scan-style pin set (D, SI, SE, CK, Q on IQ), so only the next state
  // decides the answer.
  auto ff = [](std::string next) {
    return WithFlop(MakeCell("F", "", {In("D"), In("SI"), In("SE"), In("CK"), Out("Q", "IQ")}), "CK", std::move(next));
  };
  std::vector<Case> cases = {
      {"scan flop", ff("(D&!SE)|(SI&SE)"), "SE"},
      {"plain", ff("D"), ""},
      {"clock in both polarities", ff("(D&CK)|(D&!CK)"), ""},
      {"D in both polarities", ff("(D&SE)|(!D&!SE)|SI"), "SE"},
      {"select spelled in lower case", ff("(D&!se)|(SI&se)"), "se"},
      {"empty next state", ff(" "), ""},
      {"unparsable", ff("(D&!SE"), ""},
      {"no usable output", WithFlop(MakeCell("F", "", {In("D"), In("SE"), Out("Z", "X")}), "CK", "(D&!SE)|(X&SE)"), ""},
      {"no ff group", MakeCell("F", "DFF", {In("D"), Out("Q", "IQ")}), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScanSelect got = muxedFlopInfo(c.cell);
    // Ok is expected exactly when a pin name is, which keeps Pin empty whenever Ok is false.
    EXPECT_EQ(got.Ok, !c.want.empty());
    EXPECT_EQ(got.Pin, c.want);
  }
}

// Spaces, tabs and newlines around the tokens are accepted and the operands keep their written
// order. Negation, a third operand, missing or extra parentheses, other operators, a dotted name
// and a missing operand are all rejected.
TEST(ParseCompoundNextStateTest, Table) {
  struct Case {
    std::string next;
    Compound want;
    bool ok;
  };
  std::vector<Case> cases = {
      {"(A&B)", {"A", "B", "AND2"}, true},
      {" ( A | B ) ", {"A", "B", "OR2"}, true},
      {"(D_1\t&\nE2)", {"D_1", "E2", "AND2"}, true},
      {"(B|A)", {"B", "A", "OR2"}, true},
      {"A&B", {}, false},
      {"(A&B&X)", {}, false},
      {"(!A&B)", {}, false},
      {"(A*B)", {}, false},
      {"(A&B))", {}, false},
      {"(A.b&B)", {}, false},
      {"(A&)", {}, false},
      {"", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    liberty::Cell cell = WithFlop(MakeCell("CF", "", {}), "CK", c.next);
    auto got = parseCompoundNextState(cell);
    if (!c.ok) {
      ASSERT_FALSE(got);
      // The message quotes the next state as given, untrimmed, through tarsil::text::Quote.
      EXPECT_EQ(got.error().Msg, "cell CF has no single D pin (next_state is " + tarsil::text::Quote(c.next) +
                                     "); only \"(A&B)\" / \"(A|B)\" compounds are split");
      continue;
    }
    ASSERT_TRUE(got) << got.error().Msg;
    EXPECT_EQ(got->A, c.want.A);
    EXPECT_EQ(got->B, c.want.B);
    EXPECT_EQ(got->Gate, c.want.Gate);
  }
  // A cell without an ff group gets its own message, even when its footprint is DFF.
  auto got = parseCompoundNextState(MakeCell("CF", "DFF", {}));
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Msg, "cell CF has no ff group");
}

// plainFlop is the simplest base candidate, clocked and captured on D; passing another clk gives
// it a clock pin the compound lacks.
liberty::Cell plainFlop(std::string name, std::string fp, std::string clk = "CK") {
  return WithFlop(MakeCell(std::move(name), std::move(fp), {In("D"), In(clk), Out("Q", "IQ")}), clk, "D");
}

// Every compound is named AND_FF, clocked on CK, with next state (A&B), so tests look it up under
// that name.
liberty::Cell compound(std::string fp) {
  return WithFlop(MakeCell("AND_FF", std::move(fp), {In("A"), In("B"), In("CK"), Out("Q", "IQ")}), "CK", "(A&B)");
}

TEST(FindBaseFlopTest, FootprintRule) {
  {
    // dff_x1 ends A2DFF_X1 when case is ignored, but NOCLK is clocked on CP, not CK, so it is
    // passed over. P1 then wins over P2, and the reported footprint keeps the spelling of the
    // first cell that matched, NOCLK's.
    TestDB db({compound("A2DFF_X1"), MakeCell("BUF", "BUF", {In("A"), Out("Z", "A")}),
               plainFlop("NOCLK", "dff_x1", "CP"), plainFlop("P1", "DFF_X1"), plainFlop("P2", "DFF_X1")});
    BaseFlop got = findBaseFlop(db.DB, db["AND_FF"]);
    ASSERT_NE(got.Cell, nullptr);
    EXPECT_EQ(got.Cell->Name, "P1") << "the first with the compound's clock pin and a D pin";
    EXPECT_EQ(got.Footprint, "dff_x1") << "the footprint as first found";
  }
  {
    // The longest footprint that ends the compound's wins.
    TestDB db({compound("DFFDFF_X1"), plainFlop("SHORT", "DFF_X1"), plainFlop("LONG", "dffdff_x1")});
    BaseFlop got = findBaseFlop(db.DB, db["AND_FF"]);
    ASSERT_NE(got.Cell, nullptr);
    EXPECT_EQ(got.Cell->Name, "LONG");
  }
  {
    // A footprint matched but no register passes: no fallback to the generic
    // search, although it would find the register below.
    TestDB db({compound("A2DFF_X1"), plainFlop("NOCLK", "DFF_X1", "CP"), plainFlop("NEAR", "A2DFF_X2")});
    EXPECT_EQ(findBaseFlopGeneric(db.DB, db["AND_FF"]).Cell, &db["NEAR"]);
    BaseFlop got = findBaseFlop(db.DB, db["AND_FF"]);
    EXPECT_EQ(got.Cell, nullptr);
    EXPECT_EQ(got.Footprint, "");
  }
}

TEST(FindBaseFlopTest, GenericSearch) {
  // The compound has pins A, B, CK and RN and outputs Q and QN, so its outputs are not all
  // inverted. The compound itself, at distance 0, has no D pin. X1 adds SE, X2 is clocked on !CK,
  // X3 has only an inverted output, and X4 is 5 edits from CMPFF, not under 5, so each is refused.
  liberty::Cell c = WithFlop(MakeCell("CMP", "CMPFF", {In("A"), In("B"), In("CK"), In("RN"), Out("Q", "IQ"),
                                                       Out("QN", "IQN")}),
                             "CK", "(A|B)");
  liberty::Cell extraPin = WithFlop(MakeCell("X1", "CMPF", {In("D"), In("CK"), In("SE"), Out("Q", "IQ")}), "CK", "D");
  liberty::Cell otherClock =
      WithFlop(MakeCell("X2", "CMPF", {In("D"), In("CK"), Out("Q", "IQ")}), "!CK", "D");
  liberty::Cell inverted = WithFlop(MakeCell("X3", "CMPF", {In("D"), In("CK"), Out("QN", "IQN")}), "CK", "D");
  liberty::Cell far = WithFlop(MakeCell("X4", "ZZZZZ", {In("D"), In("CK"), Out("Q", "IQ")}), "CK", "D");
  liberty::Cell lowerD = WithFlop(MakeCell("OK2", "CMPFFRR", {In("d"), In("CK"), In("RN"), Out("Q", "IQ"), In("VDD")}),
                                "ck", "d");
  liberty::Cell better = WithFlop(MakeCell("OK1", "cmpffr", {In("D"), In("CK"), Out("Q", "IQ")}), "CK", "D");
  liberty::Cell tie = WithFlop(MakeCell("OK3", "CMPFFX", {In("D"), In("CK"), Out("Q", "IQ")}), "CK", "D");
  {
    TestDB db({c, extraPin, otherClock, inverted, far, lowerD, better, tie});
    // OK2 has no D pin of its own (d is not D), so dataOutPins refuses it.
    BaseFlop got = findBaseFlopGeneric(db.DB, db["CMP"]);
    ASSERT_NE(got.Cell, nullptr);
    // Both cmpffr and CMPFFX are one edit from CMPFF once case is ignored; OK1 comes first in
    // database order.
    EXPECT_EQ(got.Cell->Name, "OK1") << "distance 1, first of the closest";
    EXPECT_EQ(got.Footprint, "cmpffr");
    EXPECT_EQ(findBaseFlop(db.DB, db["CMP"]).Cell, got.Cell) << "no DFF/SFF footprint: the generic search";
  }
  {
    // Without the OK cells, every candidate breaks one rule.
    TestDB db({c, extraPin, otherClock, inverted, far});
    EXPECT_EQ(findBaseFlopGeneric(db.DB, db["CMP"]).Cell, nullptr);
  }
  // A database holding only the compound's namesake, with no pins and no ff group, yields nothing.
  EXPECT_EQ(findBaseFlopGeneric(TestDB({MakeCell("CMP", "CMPFF", {})}).DB, MakeCell("CMP", "CMPFF", {})).Cell,
            nullptr);
}

TEST(OutputQInvTest, Table) {
  // VDD is skipped as a supply name, and qb counts because the suffix check ignores case.
  EXPECT_TRUE(outputQInv(MakeCell("F", "", {Out("QN"), Out("qb"), In("D"), Out("VDD")})));
  EXPECT_FALSE(outputQInv(MakeCell("F", "", {Out("QN"), Out("Q")})));
  // A cell without outputs counts as inverted.
  EXPECT_TRUE(outputQInv(MakeCell("F", "", {In("D")})));
}

TEST(LevenshteinTest, CodePoints) {
  struct Case {
    std::string a, b;
    size_t want;
  };
  // The third and fourth pairs carry two-byte UTF-8 sequences that each count as one code point:
  // one substitution in the first case, and in the second one substitution plus one deletion,
  // giving 2.
  for (const Case& c : std::vector<Case>{{"kitten", "sitting", 3},
                                         {"", "abc", 3},
                                         {"abc", "", 3},
                                         {"DFF", "DFF", 0},
                                         {"h\xc3\xa9llo", "hello", 1},
                                         {"\xc3\xa9\xc3\xa9", "e", 2}}) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(levenshtein(c.a, c.b), c.want);
  }
}

TEST(NextStateTest, AsStored) {
  // The parentheses stay, because the next state is returned exactly as stored.
  EXPECT_EQ(nextState(WithFlop(MakeCell("F", "", {}), "CK", "(D)")), "(D)");
  EXPECT_EQ(nextState(MakeCell("F", "", {})), "");
  EXPECT_TRUE(isIdentifierName("CK_1"));
  EXPECT_FALSE(isIdentifierName("!CK"));
  EXPECT_FALSE(isIdentifierName("C[0]"));
}

}  // namespace
}  // namespace libanalysis
