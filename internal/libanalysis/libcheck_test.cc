/*
 * Tests Analyze, LibReport::Write and Verdict on small libraries built with the testcells helpers.
 * The tests cover whole-report text, the inverter, buffer and MUX2 selection rules, the cap on
 * compound labels, the first-cell and last-cell rules of a flavour, and each branch of the
 * verdict. Most tests build a TestDB, run Analyze with DefaultConfig or a forced mux cell, and
 * compare exact strings. Any change to the report's wording or column layout therefore means
 * updating the expected text here.
 */
#include "internal/libanalysis/libcheck.h"

#include <gtest/gtest.h>

#include <string>

#include "internal/libanalysis/test_cells.h"

namespace libanalysis {
namespace {

using namespace testcells;

// Renders into a fresh string so a test can compare the whole text at once.
std::string written(const LibReport& r, bool verbose) {
  std::string out;
  r.Write(out, verbose);
  return out;
}

// icg builds a positive-edge clock gate: GCK = CK & IQ, IQ latched while CK
// is low; test is the name of its test pin (none when empty).
liberty::Cell icg(std::string name, double area, std::string test = "", std::string type = "latch_posedge") {
  // The pin order is clock, enable, optional test, output, internal. Without a test pin the output
  // is Pins[2], which FlavourRecordsFirstVerdictLastPins edits by index.
  std::vector<liberty::Pin> pins = {CGClock(Clock(In("CK"))), CGEnable(In("E"))};
  if (!test.empty()) pins.push_back(CGTest(In(test)));
  pins.push_back(CGOut(StateOut("GCK", "CK&IQ")));
  pins.push_back(Internal("IQ"));
  // The table makes IQ follow E while CK is L and hold (N) while CK is H. transparentPhase
  // therefore reads L, which the report prints as "before the rising edge".
  return WithTable(WithType(MakeCell(std::move(name), "ICG", std::move(pins), area), std::move(type)), {"CK", "E"},
                   "IQ", {{"L", "L", "L"}, {"L", "H", "H"}, {"H", "-", "N"}});
}

liberty::Cell inv(std::string name, std::string fp, double area = 1) {
  return MakeCell(std::move(name), std::move(fp), {In("A"), Out("ZN", "!A")}, area);
}
liberty::Cell buf(std::string name, std::string fp, double area = 1) {
  return MakeCell(std::move(name), std::move(fp), {In("A"), Out("Z", "A")}, area);
}
// D and the clock come first, then the given outputs. next is the next_state text.
liberty::Cell dff(std::string name, std::string fp, std::vector<liberty::Pin> outs, std::string next = "D") {
  std::vector<liberty::Pin> pins = {In("D"), Clock(In("CK"))};
  for (auto& p : outs) pins.push_back(std::move(p));
  return WithFlop(MakeCell(std::move(name), std::move(fp), std::move(pins)), "CK", std::move(next));
}
// Two data inputs and no D pin leave the next_state expression to decide whether the register can
// be split.
liberty::Cell compoundFF(std::string name, std::string fp, std::string next) {
  return WithFlop(MakeCell(std::move(name), std::move(fp), {In("A"), In("B"), Clock(In("CK")), Out("Q", "IQ")}), "CK",
                  std::move(next));
}

TEST(LibcheckTest, NoClockGate) {
  // The two file names are joined by one space in the lib line. With no clock gate there is no
  // mux, so no inverter line is printed and the buffer line is the one addInvBuf kept.
  TestDB db({buf("BUF_X1", "BUF")}, {"a.lib", "b.lib"});
  LibReport r = Analyze(db.DB, DefaultConfig());
  EXPECT_EQ(written(r, true),
            "lib           : a.lib b.lib\n"
            "cells         : 1\n"
            "ICG cells     : 0\n"
            "MUX2 cell     : no clock gate to size the mux against\n"
            "buffer        : BUF_X1 (BUF) A->Z\n"
            "registers     : 0 (Q: 0, QN only: 0, no single D: 0)\n"
            "latches       : 0 (never converted, reported per group)\n"
            "clock cells   : BUF_X1 (BUF) A->Z\n"
            "verdict       : NOT READY - no integrated clock gate in this library\n");
}

// A library with every kind of cell the report looks at, in an order that
// exercises the flavour sort and the first/last cell rules. OUTONLY's gated
// clock is its clock alone, so it also counts as a buffer.
std::vector<liberty::Cell> fullLibrary() {
  // The head below expects 22 cells, 5 clock gates (two latch_posedge, two latch_negedge and
  // OUTONLY) and 6 registers: two with Q (DFF_X1 and DFFR_FP), DFFN_X1 with QN only, and the three
  // compound cells.
  return {
      icg("ICG_X1", 2, "SE"),
      icg("ICG_X2", 3, "TE"),
      WithType(MakeCell("CGN_X1", "", {CGClock(In("CK")), CGOut(StateOut("GCK", "CK&!IQ")), Internal("IQ")}),
               "latch_negedge"),
      WithType(MakeCell("CGN_X2", "", {CGClock(In("CK")), CGEnable(In("EN")), CGOut(StateOut("GCK", "CK&!IQ")),
                                       Internal("IQ")}),
               "latch_negedge"),
      MakeCell("OUTONLY", "", {CGClock(In("CK")), CGOut(Out("GCK", "CK"))}),
      MakeCell("MUX2_X1", "MUX2", {In("I0"), In("I1"), In("S"), Out("Z", "(I0&!S)|(I1&S)")}, 4),
      inv("INV_X1", "INV", 1),
      inv("INV_X4", "INV", 4),
      inv("CKINV_X1", "CKINV", 1),
      buf("CLKBUF_X1", "CLKBUF", 2),
      buf("BUF_X1", "BUF", 1),
      MakeCell("TIEH", "", {Out("Z", "1")}),
      MakeCell("TIEL", "", {Out("ZN", "1'b0")}),
      MakeCell("AND2_X1", "AND2", {In("A1"), In("A2"), Out("Z", "A1&A2")}),
      MakeCell("OR2_X1", "OR2", {In("A1"), In("A2"), Out("Z", "A1|A2")}),
      WithLatch(MakeCell("LATCH_X1", "", {In("D"), In("G"), Out("Q", "IQ")})),
      dff("DFF_X1", "DFF_X1", {Out("Q", "IQ"), Out("QN", "IQN")}),
      dff("DFFN_X1", "DFFN_X1", {Out("QN", "IQN")}),
      compoundFF("AND_DFF", "AND_DFF_X1", "(A&B)"),
      compoundFF("OR_FF", "ORFF", "(A|B)"),
      compoundFF("WEIRD", "WEIRDFF", "(A&B&CK)"),
      MakeCell("DFFR_FP", "DFFRX", {In("D"), In("CK"), Out("Q", "IQ")}),
  };
}

// latch_negedge shows CGN_X1's reason because the first cell decides, although CGN_X2 has an
// enable. INV_X4 wins the inverter: CKINV_X1 drops a rank for CK, and INV_X4's area 4 is the
// larger within MUX2_X1's area. CLKBUF_X1 ranks first by the CLKBUF preference, and test=TE comes
// from ICG_X2, the last gate with a test pin.
const char kFullHead[] =
    "lib           : full.lib\n"
    "cells         : 22\n"
    "ICG cells     : 5\n"
    "   (no clock_gating_integrated_cell)  1    REJECTED, missing enable pin OUTONLY\n"
    "                                           clock=CK enable= out=GCK test=\n"
    "                                           cell OUTONLY lacks clock/enable/output clock-gate pins\n"
    "   latch_negedge                      2    REJECTED, missing enable pin CGN_X1 CGN_X2\n"
    "                                           clock=CK enable=EN out=GCK test=\n"
    "                                           cell CGN_X1 lacks clock/enable/output clock-gate pins\n"
    "   latch_posedge                      2    OK         ICG_X1 ICG_X2\n"
    "                                           clock=CK enable=E out=GCK test=TE\n"
    "                                           enabled -> follows CK (rising sense), disabled -> holds low; "
    "enable latch transparent while CK=L (before the rising edge)\n"
    "MUX2 cell     : MUX2_X1 (MUX2) I0/I1/S/Z\n"
    "inverter      : INV_X4 (INV) A->ZN\n"
    "buffer        : CLKBUF_X1 (CLKBUF) A->Z\n"
    "registers     : 6 (Q: 2, QN only: 1, no single D: 3)\n";

// Only the two latch_posedge cells are supported, and the rejected flavours appear in sorted Type
// order.
const char kFullVerdict[] =
    "verdict       : READY for 2 gate(s); (no clock_gating_integrated_cell), latch_negedge rejected (needs a "
    "per-flavour rule)\n";

TEST(LibcheckTest, WholeReport) {
  TestDB db(fullLibrary(), {"full.lib"});
  LibReport r = Analyze(db.DB, DefaultConfig());
  // The compound labels keep database order, and WEIRD's three-variable next state gets no split
  // suffix. Clock lists exactly six cells here, so the cap is reached but not exceeded.
  EXPECT_EQ(written(r, true),
            std::string(kFullHead) +
                "   AND_DFF next_state=\"(A&B)\" -> splittable (AND2 A,B + DFF_X1)\n"
                "   OR_FF next_state=\"(A|B)\" -> no plain flop to split into\n"
                "   WEIRD next_state=\"(A&B&CK)\"\n"
                "latches       : 1 (never converted, reported per group)\n"
                "clock cells   : OUTONLY () CK->GCK, INV_X1 (INV) A->ZN, INV_X4 (INV) A->ZN, CKINV_X1 (CKINV) A->ZN, CLKBUF_X1 (CLKBUF) "
                "A->Z, BUF_X1 (BUF) A->Z\n"
                "tie cells     : TIEH, TIEL\n"
                "AND2/OR2      : AND2_X1 (and2), OR2_X1 (or2)\n" +
                kFullVerdict);
  // Without verbose, the register labels and the clock, tie and AND2/OR2 lines disappear, and
  // every other line is unchanged.
  EXPECT_EQ(written(r, false),
            std::string(kFullHead) + "latches       : 1 (never converted, reported per group)\n" + kFullVerdict);
}

TEST(LibcheckTest, InverterAndBufferWithoutMux) {
  // Without a MUX2 the first inverter and buffer stand, a plain inverter
  // replacing a CK one and a CK buffer replacing one whose text lacks "(CK".
  TestDB db({icg("ICG_X1", 2), inv("CKINV_X1", "CKINV"), inv("INV_X1", "INV"), inv("CKINV_X2", "CKINV"),
             buf("BUF_X1", "BUF"), buf("CLKBUF_X1", "CLKBUF"), buf("CKBUF_X1", "CKBUF"), buf("CKBUF_X2", "CKBUF"),
             inv("INV_X2", "INV")},
            {"x.lib"});
  LibReport r = Analyze(db.DB, DefaultConfig());
  EXPECT_EQ(r.Inv, "INV_X1 (INV) A->ZN");
  EXPECT_EQ(r.Buf, "CKBUF_X1 (CKBUF) A->Z");
  // Eight inverters and buffers exist, but Clock stops at six. The sixth in database order is
  // CKBUF_X1, so CKBUF_X2 and INV_X2 are left out.
  EXPECT_EQ(r.Clock.size(), 6u);
  EXPECT_EQ(r.Clock.back(), "CKBUF_X1 (CKBUF) A->Z");
  // None of these cells computes a mux, so the verdict carries the search error without the
  // inverted-mux hint.
  EXPECT_EQ(r.Verdict(),
            "NOT READY - no cell in the library computes a non-inverting 2:1 mux (a0,a1,s -> x) over 3 inputs; set "
            "-mux-cell to pick one explicitly");
}

// MUXI computes only the inverted mux, so the search finds no candidate and invertingMuxCount
// reports 1 in the hint. The mux error decides the verdict before registers are checked.
TEST(LibcheckTest, InvertedMuxHintInVerdict) {
  TestDB db({icg("ICG_X1", 2), MakeCell("MUXI", "MUX2", {In("A"), In("B"), In("S"), Out("ZN", "!((A&!S)|(B&S))")}),
             dff("DFF", "DFF", {Out("Q", "IQ")})});
  LibReport r = Analyze(db.DB, DefaultConfig());
  EXPECT_EQ(r.Verdict(),
            "NOT READY - no cell in the library computes a non-inverting 2:1 mux (a0,a1,s -> x) over 3 inputs; 1 "
            "cell(s) compute the inverted mux (three_state/enable or inverters needed); set -mux-cell to pick one "
            "explicitly");
}

TEST(LibcheckTest, CompoundLabelsAreCappedAtSix) {
  std::vector<liberty::Cell> cells = {icg("ICG", 1), MakeCell("MUX", "MUX2", {In("A"), In("B"), In("S"),
                                                                              Out("Z", "(A&!S)|(B&S)")})};
  // None of the ten compound registers has a plain flop in this library to split into.
  for (int i = 0; i < 10; i++) cells.push_back(compoundFF("C" + std::to_string(i), "CFF", "(A&B)"));
  TestDB db(std::move(cells), {"c.lib"});
  LibReport r = Analyze(db.DB, DefaultConfig());
  // Count sees all ten registers, while Compound and the printed figure stop at C0..C5. With no Q
  // or QN register the verdict fails on registers.
  EXPECT_EQ(r.Flops.Count, 10);
  ASSERT_EQ(r.Flops.Compound.size(), 6u);
  EXPECT_EQ(r.Flops.Compound[5], "C5 next_state=\"(A&B)\" -> no plain flop to split into");
  std::string text = written(r, true);
  EXPECT_NE(text.find("registers     : 10 (Q: 0, QN only: 0, no single D: 6)\n"
                      "   C0 next_state=\"(A&B)\" -> no plain flop to split into\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("   C6 "), std::string::npos);
  EXPECT_EQ(r.Verdict(), "NOT READY - no usable register cell");
}

TEST(LibcheckTest, FlavourRecordsFirstVerdictLastPins) {
  // The first cell of a flavour gives its verdict and sample; the last cell
  // that has pins of a role gives that role's pin list.
  liberty::Cell bad = icg("BAD", 1, "", "latch_posedge");
  // This makes BAD gate on !IQ, the active-low case. Because BAD comes first, its rejection
  // becomes the flavour's verdict even though later cells are good.
  bad.Pins[2].StateFunction = "CK&!IQ";
  liberty::Cell good = icg("GOOD", 1, "TE", "latch_posedge");
  liberty::Cell noTest = icg("NOTEST", 1, "", "latch_posedge");
  // The renamed clock pin does not appear in ClockPins, because the later cells D and E have CK
  // again. TestPins stays "TE" from GOOD, the last cell with a test pin.
  noTest.Pins[0].Name = "CLK";
  TestDB db({bad, good, noTest, icg("D", 1), icg("E", 1)});
  LibReport r = Analyze(db.DB, DefaultConfig());
  ASSERT_EQ(r.CG.size(), 1u);
  const CGTypeInfo& f = r.CG[0];
  EXPECT_FALSE(f.Supported);
  EXPECT_EQ(f.Reason,
            "cell BAD: the enable is active low (\"CK&!IQ\" passes the clock when the latch is 0); the mux select "
            "would need an inverter");
  EXPECT_EQ(f.Count, 5);
  EXPECT_EQ(f.Sample, (std::vector<std::string>{"BAD", "GOOD", "NOTEST"}));
  EXPECT_EQ(f.ClockPins, "CK");
  EXPECT_EQ(f.TestPins, "TE");
  EXPECT_EQ(f.Missing, "");
}

TEST(VerdictTest, Rules) {
  // Builds a flavour with only the fields Verdict reads.
  auto flavour = [](std::string type, int count, bool ok) {
    CGTypeInfo f;
    f.Type = std::move(type);
    f.Count = count;
    f.Supported = ok;
    return f;
  };
  struct Case {
    std::string name;
    LibReport r;
    std::string want;
  };
  LibReport none;
  LibReport muxErr;
  muxErr.CGTota = 1;
  muxErr.MuxErr = "mux cell \"X\" not found in the libraries";
  muxErr.CG = {flavour("a", 1, true)};
  LibReport mixed;
  mixed.CGTota = 5;
  mixed.CG = {flavour("a", 3, true), flavour("b", 2, false)};
  LibReport noRegs;
  noRegs.CGTota = 3;
  noRegs.CG = {flavour("a", 3, true)};
  noRegs.Flops.Count = 4;
  // ready differs from noRegs only by one QN-only register, which passes the register check. The
  // message still reports Flops.Count, 4.
  LibReport ready = noRegs;
  ready.Flops.QNOnly = 1;
  LibReport rejected;
  rejected.CGTota = 3;
  rejected.CG = {flavour("a", 1, false), flavour("b", 2, false)};
  std::vector<Case> cases = {
      {"no clock gate", none, "NOT READY - no integrated clock gate in this library"},
      {"mux error", muxErr, "NOT READY - mux cell \"X\" not found in the libraries"},
      {"mixed flavours skip the register test", mixed,
       "READY for 3 gate(s); b rejected (needs a per-flavour rule)"},
      {"no usable register", noRegs, "NOT READY - no usable register cell"},
      {"ready", ready, "READY - 3 ICG gate(s), 4 register flavour(s)"},
      {"nothing convertible", rejected, "NOT READY - none of the ICG flavours (a, b) is convertible by D'=EN?D:Q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.r.Verdict(), c.want);
  }
}

TEST(LibcheckTest, ForcedMuxCellIsUsed) {
  TestDB db({icg("ICG", 1), MakeCell("M1", "MUX2", {In("A"), In("B"), In("S"), Out("Z", "(A&!S)|(B&S)")}),
             MakeCell("M2", "X", {In("A"), In("B"), In("S"), Out("Z", "(B&!S)|(A&S)")})});
  Config cfg = DefaultConfig();
  cfg.MuxCell = "M2";
  LibReport r = Analyze(db.DB, cfg);
  // M2's function is the mux with its data inputs swapped, so its roles read B/A. Forcing it by
  // name skips ranking, in which M1 (footprint MUX2, tier 0) would win.
  EXPECT_EQ(r.Mux, "M2 (X) B/A/S/Z");
  cfg.MuxCell = "NOPE";
  // A forced name missing from the database is an error, which leaves Mux empty.
  r = Analyze(db.DB, cfg);
  EXPECT_EQ(r.Mux, "");
  EXPECT_EQ(r.MuxErr, "mux cell \"NOPE\" not found in the libraries");
}

}  // namespace
}  // namespace libanalysis
