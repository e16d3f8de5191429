/*
 * Pins down, mostly with case tables, the behaviour declared in logic.h: classifying cells by
 * their Boolean function, sizing and picking inserted cells, recognising 2:1 multiplexers and
 * proving clock-gate semantics. Cells come from the testcells builders (MakeCell, In, Out,
 * StateOut, WithFlop, WithTable, WithType and the CG role wrappers), and TestDB wraps them for the
 * functions that search a database. Each table row runs under SCOPED_TRACE so a failure names its
 * case. Error cases compare the whole message text, so any change of wording in the library must
 * be made here too.
 */
#include "internal/libanalysis/logic.h"

#include <gtest/gtest.h>

#include "internal/libanalysis/test_cells.h"

namespace libanalysis {
namespace {

using namespace testcells;

// Returns a fresh DefaultConfig on each call, so a test that sets InvCell, BufCell or MuxCell
// changes only its own copy.
Config defaults() { return DefaultConfig(); }

// ---- logicKind, strength, sizeFit ----

TEST(LogicKindTest, Table) {
  // A rejected cell expects the empty kind together with empty Ins and Out, matching the KindInfo
  // rule that all three are empty when no kind is found.
  struct Case {
    std::string name;
    liberty::Cell cell;
    std::string kind;
    std::vector<std::string> ins;
    std::string out;
  };
  // The rows show that supply and inout pins are skipped and that a flop or latch group excludes a
  // cell while a state table alone does not. The function must also use exactly the non-supply
  // inputs in a known shape: "A" over inputs A and B, a constant, a three-input AND, XOR and an
  // unparsable text all give the empty kind.
  std::vector<Case> cases = {
      {"buffer", MakeCell("B", "", {In("A"), Out("Z", "A")}), "buf", {"A"}, "Z"},
      {"inverter", MakeCell("I", "", {In("A"), Out("ZN", "!A")}), "inv", {"A"}, "ZN"},
      {"and2", MakeCell("G", "", {In("A1"), In("A2"), Out("Z", "A1*A2")}), "and2", {"A1", "A2"}, "Z"},
      {"or2", MakeCell("G", "", {In("A1"), In("A2"), Out("Z", "(A1+A2)")}), "or2", {"A1", "A2"}, "Z"},
      {"supply pins are passed over",
       MakeCell("B", "", {In("VDD"), In("A"), In("vss"), Out("Z", "A"), Out("VNW")}), "buf", {"A"}, "Z"},
      {"inout pin is neither input nor output",
       MakeCell("B", "", {In("A"), [] { auto p = In("IO"); p.Direction = "inout"; return p; }(), Out("Z", "A")}),
       "buf", {"A"}, "Z"},
      {"tie cell", MakeCell("T", "", {In("A"), Out("Z", "1")}), "", {}, ""},
      {"no function", MakeCell("B", "", {In("A"), Out("Z")}), "", {}, ""},
      {"flop group", WithFlop(MakeCell("F", "", {In("A"), Out("Z", "A")}), "A", "A"), "", {}, ""},
      {"latch group", WithLatch(MakeCell("L", "", {In("A"), Out("Z", "A")})), "", {}, ""},
      {"state table alone does not exclude",
       WithTable(MakeCell("B", "", {In("A"), Out("Z", "A")}), {"A"}, "Z", {{"L", "L"}}), "buf", {"A"}, "Z"},
      {"two-input function ignoring one input", MakeCell("G", "", {In("A"), In("B"), Out("Z", "A")}), "", {}, ""},
      {"two outputs", MakeCell("G", "", {In("A"), Out("Z", "A"), Out("ZN", "!A")}), "", {}, ""},
      {"unparsable", MakeCell("B", "", {In("A"), Out("Z", "A &")}), "", {}, ""},
      {"three inputs", MakeCell("G", "", {In("A"), In("B"), In("C"), Out("Z", "A&B&C")}), "", {}, ""},
      {"xor", MakeCell("G", "", {In("A"), In("B"), Out("Z", "A^B")}), "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // logicKind never fails, so each row only compares the three returned fields.
    KindInfo k = logicKind(c.cell);
    EXPECT_EQ(k.Kind, c.kind);
    EXPECT_EQ(k.Ins, c.ins);
    EXPECT_EQ(k.Out, c.out);
  }
}

TEST(StrengthTest, TrailingDigits) {
  struct Case {
    std::string name;
    int want;
  };
  // Only the digits that end the name count, so MUX2X1 reads 1, not 2. A trailing 0 and a run too
  // long for an int both fall back to 1, and "7" shows a name made only of digits.
  for (const Case& c : std::vector<Case>{{"INV_X4", 4},
                                         {"BUFX12", 12},
                                         {"AND2", 2},
                                         {"MUX2X1", 1},
                                         {"INV", 1},
                                         {"BUF_X0", 1},
                                         {"BUF_X99999999999999999999", 1},
                                         {"", 1},
                                         {"7", 7}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(strength(c.name), c.want);
  }
}

TEST(SizeFitTest, AreaThenStrength) {
  // The target areas below are 1.0 and 0.99, and the limit is 1.05 times the target: 1.05 against
  // 1.0 fits exactly, but 0.99 allows only 1.0395, so the same cell gets Pen 1.
  liberty::Cell c = MakeCell("INV_X2", "", {}, 1.05);
  Fit f = sizeFit(c, 1.0, 1);
  EXPECT_EQ(f.Pen, 0) << "exactly 1.05 times the target still fits";
  EXPECT_EQ(f.Size, 1.05);
  // Size is the cell's own area, so the exact double comparison above holds.
  f = sizeFit(c, 0.99, 1);
  EXPECT_EQ(f.Pen, 1);
  // Without a target area the name strength decides.
  f = sizeFit(c, 0, 1);
  EXPECT_EQ(f.Pen, 1);
  EXPECT_EQ(f.Size, 2);
  f = sizeFit(c, 0, 2);
  EXPECT_EQ(f.Pen, 0);
  f = sizeFit(c, 0, 0);
  EXPECT_EQ(f.Pen, 0) << "no target strength never penalises";
  // The target has an area here, but the cell's area is 0, so name strength 3 is compared with 1
  // and Size reports the strength.
  f = sizeFit(MakeCell("INV_X3", "", {}, 0), 5.0, 1);
  EXPECT_EQ(f.Pen, 1) << "a cell without area falls back to strength";
  EXPECT_EQ(f.Size, 3);
}

// ---- picking ----

liberty::Cell inv(std::string name, std::string fp, double area = 0) {
  // Area 0 means the area is unknown, which makes sizeFit fall back to the strength in the name.
  return MakeCell(std::move(name), std::move(fp), {In("A"), Out("ZN", "!A")}, area);
}
liberty::Cell buf(std::string name, std::string fp, double area = 0) {
  // The buffer counterpart of inv, with input A and output Z that repeats A.
  return MakeCell(std::move(name), std::move(fp), {In("A"), Out("Z", "A")}, area);
}

// The rows give the ranking order. First comes the footprint hint: hints match case-insensitively
// as substrings, an earlier hint ranks higher, and an inverter footprint containing CK drops one
// place but still beats one with no hint. Then a fitting size beats a larger one, then the larger
// cell wins, then the lower name. In "by strength without areas" the target strength is 4: INV_X8
// is too large, and INV_X2 beats INV_X1 as the larger fit.
TEST(PickLogicCellTest, Ranking) {
  struct Case {
    std::string name;
    std::vector<liberty::Cell> cells;
    std::string kind;
    double area;
    int strength;
    std::vector<std::string> prefer;
    std::string want;
  };
  std::vector<Case> cases = {
      {"footprint hint beats size", {inv("a", "X", 1), inv("b", "inv", 1)}, "inv", 1, 1, {"INV"}, "b"},
      {"CK adds one to an inverter's rank", {inv("a", "CKINV", 1), inv("b", "INVX", 1)}, "inv", 1, 1, {"INV"}, "b"},
      {"CLKINV holds no CK", {inv("a", "CLKINV", 2), inv("b", "INV", 1)}, "inv", 2, 1, {"INV"}, "a"},
      {"CK inverter still beats one without hint", {inv("a", "X", 1), inv("b", "CKINV", 1)}, "inv", 1, 1, {"INV"},
       "b"},
      {"a fit beats a larger cell", {inv("a", "INV", 3), inv("b", "INV", 1)}, "inv", 1, 1, {"INV"}, "b"},
      {"larger fitting area first", {inv("a", "INV", 0.5), inv("b", "INV", 1)}, "inv", 1, 1, {"INV"}, "b"},
      {"all too large: the largest", {inv("a", "INV", 2), inv("b", "INV", 3)}, "inv", 1, 1, {"INV"}, "b"},
      {"name breaks ties", {inv("b", "INV", 1), inv("a", "INV", 1)}, "inv", 1, 1, {"INV"}, "a"},
      {"earliest preference wins",
       {buf("a", "BUF", 1), buf("b", "CKBUF", 1), buf("c", "CLKBUF", 1)},
       "buf",
       1,
       1,
       {"CLKBUF", "CKBUF", "BUF"},
       "c"},
      {"by strength without areas", {inv("INV_X8", "INV"), inv("INV_X2", "INV"), inv("INV_X1", "INV")}, "inv", 0, 4,
       {"INV"}, "INV_X2"},
      {"empty preference matches every footprint", {inv("a", "", 1), inv("b", "ZZ", 2)}, "inv", 2, 1, {""}, "b"},
      {"kind must match", {buf("a", "INV", 1), inv("b", "", 1)}, "inv", 1, 1, {"INV"}, "b"},
  };
  // The loop takes cases by non-const reference so that each row's cells can be moved into its
  // TestDB.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDB db(std::move(c.cells));
    // "cell" fills the what argument, which appears only in the error text.
    auto got = pickLogicCell(db.DB, c.kind, c.area, c.strength, c.prefer, "cell");
    ASSERT_TRUE(got) << got.error().Msg;
    EXPECT_EQ(got->Cell->Name, c.want);
  }
}

TEST(PickLogicCellTest, NoneFound) {
  TestDB db({buf("a", "BUF")});
  // The database holds only a buffer, so no cell has the inv kind, and the message quotes both the
  // what text and the kind.
  auto got = pickLogicCell(db.DB, "inv", 0, 1, {"INV"}, "inverter");
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Msg, "no inverter cell found in the libraries (no cell with a \"inv\" function)");
}

TEST(PickInvTest, ForcedAndSized) {
  // MUX2_X1 has no pins and serves only as the sizing reference, with area 4.2. INV_X4 (area 4)
  // fits under 4.41 and is larger than INV_X1. The buffer and NAND2 are not inverters.
  TestDB db({inv("INV_X1", "INV", 1), inv("INV_X4", "INV", 4), buf("BUF_X1", "BUF", 1),
             MakeCell("NAND2", "", {In("A"), In("B"), Out("ZN", "!(A&B)")}), MakeCell("MUX2_X1", "MUX2", {}, 4.2)});
  Config cfg = defaults();
  auto got = pickInv(db.DB, db["MUX2_X1"], cfg);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Cell->Name, "INV_X4");
  EXPECT_EQ(got->In, "A");
  EXPECT_EQ(got->Out, "ZN");

  struct Case {
    std::string forced;
    std::string want;
    std::string wantErr;
  };
  // A forced InvCell needs only one input and one output, so the buffer BUF_X1 is accepted. The
  // two-input NAND2 is refused, and an unknown name fails lookup.
  for (const Case& c : std::vector<Case>{
           {"BUF_X1", "BUF_X1", ""},
           {"NAND2", "", "cell NAND2 is not a single input/output cell"},
           {"NOPE", "", "inverter cell \"NOPE\" not found in the libraries"},
       }) {
    SCOPED_TRACE(c.forced);
    cfg.InvCell = c.forced;
    auto got = pickInv(db.DB, db["MUX2_X1"], cfg);
    if (!c.wantErr.empty()) {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().Msg, c.wantErr);
      continue;
    }
    ASSERT_TRUE(got) << got.error().Msg;
    EXPECT_EQ(got->Cell->Name, c.want);
  }
}

TEST(PickBufTest, ClockBufferFirstAndForced) {
  // Against ICG_X2 (area 2), CLKBUF_X8 is too large. BUF_X2, CKBUF_X2 and CLKBUF_X2 all fit
  // equally, so the default footprint preference alone selects CLKBUF_X2.
  TestDB db({buf("BUF_X2", "BUF", 2), buf("CKBUF_X2", "CKBUF", 2), buf("CLKBUF_X8", "CLKBUF", 8),
             buf("CLKBUF_X2", "CLKBUF", 2), MakeCell("ICG_X2", "", {}, 2)});
  Config cfg = defaults();
  auto got = pickBuf(db.DB, db["ICG_X2"], cfg);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Cell->Name, "CLKBUF_X2");
  // A forced name that is absent from the database is reported by name instead of falling back to
  // automatic picking.
  cfg.BufCell = "MISSING";
  got = pickBuf(db.DB, db["ICG_X2"], cfg);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Msg, "buffer cell \"MISSING\" not found in the libraries");
}

TEST(PickGateTest, KindFromFootprint) {
  // OR2_X8 exceeds the strength limit of 4, while OR2_X4 and OR2_X2 fit and the stronger wins.
  // OR2_X4 lists B before A, so In1 and In2 follow pin order, not the order in the function.
  TestDB db({MakeCell("AND2_X1", "AND2", {In("A1"), In("A2"), Out("ZN", "A1&A2")}),
             MakeCell("OR2_X8", "OR2", {In("A1"), In("A2"), Out("ZN", "A1|A2")}),
             MakeCell("OR2_X4", "OR2", {In("B"), In("A"), Out("ZN", "A|B")}),
             MakeCell("OR2_X2", "OR2", {In("A1"), In("A2"), Out("ZN", "A1|A2")})});
  Config cfg = defaults();
  auto got = pickGate(db.DB, "or2", cfg);
  ASSERT_TRUE(got) << got.error().Msg;
  EXPECT_EQ(got->Cell->Name, "OR2_X4") << "strength up to 4 fits, the strongest fitting first";
  EXPECT_EQ(got->In1, "B");
  EXPECT_EQ(got->In2, "A");
  EXPECT_EQ(got->Out, "ZN");
  // The kind is chosen by comparing fp with "OR2" ignoring case, so "or2" asks for an OR2 and
  // every other text, NAND included, asks for an AND2.
  got = pickGate(db.DB, "NAND", cfg);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Cell->Name, "AND2_X1") << "anything but OR2 asks for an AND2";

  TestDB none({inv("INV", "INV")});
  // A database that holds only an inverter has no two-input OR gate, and the error names the
  // requested kind.
  got = pickGate(none.DB, "OR2", cfg);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Msg, "no 2 input OR2 cell in the libraries");
}

TEST(TwoPinCellTest, SupplyPinsCount) {
  auto got = twoPinCell(MakeCell("B", "", {In("A"), Out("Z", "A")}));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->In, "A");
  EXPECT_EQ(got->Out, "Z");
  // Unlike logicKind, twoPinCell counts supply pins, so an added VDD input makes the cell fail.
  got = twoPinCell(MakeCell("B", "", {In("A"), In("VDD"), Out("Z", "A")}));
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Msg, "cell B is not a single input/output cell");
}

TEST(ClockCellTest, FootprintEquality) {
  Config cfg = defaults();
  struct Case {
    std::string name;
    liberty::Cell cell;
    bool ok;
  };
  // With the default configuration, the footprints CLKBUF and INV are accepted in any case, but
  // CLKBUFX2 is not, because the footprint list is compared by whole-name equality. A supply pin
  // still counts as a second input.
  std::vector<Case> cases = {
      {"clkbuf any case", buf("b", "clkbuf"), true},
      {"inverting footprint INV counts", inv("i", "INV"), true},
      {"prefix is not enough", buf("b", "CLKBUFX2"), false},
      {"supply pin makes two inputs", MakeCell("b", "CLKBUF", {In("A"), In("VDD"), Out("Z", "A")}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClockPins got = clockCell(&c.cell, cfg);
    EXPECT_EQ(got.Ok, c.ok);
    // In holds the input name only when Ok. A refused cell leaves both pins empty.
    EXPECT_EQ(got.In, c.ok ? "A" : "");
  }
  // A null cell is answered as not Ok instead of being dereferenced.
  EXPECT_FALSE(clockCell(nullptr, cfg).Ok);
}

// ---- MUX2 recognition ----

liberty::Cell mux(std::string name, std::string fp, std::string fn, double area = 0) {
  // All these test cells have inputs A, B and S and output Z. The pin names do not fix the roles;
  // detectMux reads them from fn.
  return MakeCell(std::move(name), std::move(fp), {In("A"), In("B"), In("S"), Out("Z", std::move(fn))}, area);
}

TEST(DetectMuxTest, RolesFromTheFunction) {
  struct Case {
    std::string name;
    liberty::Cell cell;
    bool ok;
    MuxRoles want;
  };
  // "select named A" shows that roles do not depend on pin names, and "state function only" shows
  // that a state_function with surrounding spaces is read as well. In the four-variable row the
  // extra input E reads 0, which reduces the function to a plain mux. In the last row neither ZN
  // nor Z is accepted, so Y, the next output, supplies the roles.
  std::vector<Case> cases = {
      {"plain", mux("M", "", "(A&!S)|(B&S)"), true, {"A", "B", "S", "Z"}},
      {"roles swapped by the function", mux("M", "", "(B&!S)|(A&S)"), true, {"B", "A", "S", "Z"}},
      {"select named A", MakeCell("M", "", {In("I0"), In("I1"), In("A"), Out("Y", "(I0*!A)+(I1*A)")}), true,
       {"I0", "I1", "A", "Y"}},
      {"state function only", MakeCell("M", "", {In("A"), In("B"), In("S"), StateOut("Z", " (A&!S)|(B&S) ")}), true,
       {"A", "B", "S", "Z"}},
      {"inverted mux", mux("M", "", "!((A&!S)|(B&S))"), false, {}},
      {"four variables, fourth at 0", MakeCell("M", "", {In("A"), In("B"), In("S"), In("E"), Out("Z", "((A&!S)|(B&S))&!E")}),
       true, {"A", "B", "S", "Z"}},
      {"and3", mux("M", "", "A&B&S"), false, {}},
      {"two variables", mux("M", "", "A|B"), false, {}},
      {"first output that is a mux", MakeCell("M", "", {In("A"), In("B"), In("S"), Out("ZN", "!A"), Out("Z", "S?A:B"),
                                                         Out("Y", "(A&!S)|(B&S)")}),
       true, {"A", "B", "S", "Y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<MuxRoles> got = detectMux(c.cell);
    ASSERT_EQ(got.has_value(), c.ok);
    if (!got) continue;
    EXPECT_EQ(got->A0, c.want.A0);
    EXPECT_EQ(got->A1, c.want.A1);
    EXPECT_EQ(got->S, c.want.S);
    EXPECT_EQ(got->X, c.want.X);
  }
}

TEST(IsMux2Test, ExhaustiveBothWays) {
  // Each check runs all eight assignments of the three variables, so swapping d0 and d1 also
  // fails.
  auto e = tarsil::liberty::logic::Parse("(A&!S)|(B&S)");
  ASSERT_TRUE(e);
  EXPECT_TRUE(isMux2(*e, "A", "B", "S"));
  EXPECT_FALSE(isMux2(*e, "B", "A", "S"));
  EXPECT_FALSE(isInvertedMux2(*e, "A", "B", "S"));
  auto n = tarsil::liberty::logic::Parse("!((A&!S)|(B&S))");
  ASSERT_TRUE(n);
  EXPECT_TRUE(isInvertedMux2(*n, "A", "B", "S"));
  EXPECT_FALSE(isMux2(*n, "A", "B", "S"));
  // Partly inverted is neither.
  auto half = tarsil::liberty::logic::Parse("(!A&!S)|(B&S)");
  ASSERT_TRUE(half);
  EXPECT_FALSE(isMux2(*half, "A", "B", "S"));
  EXPECT_FALSE(isInvertedMux2(*half, "A", "B", "S"));
}

TEST(MuxCandidatesTest, ShapeAndCache) {
  // M4 has four inputs and M2O has two outputs, so neither is a candidate. MP passes because its
  // VDD and VSS pins are not counted. The result keeps database order: M, then MP.
  liberty::Cell four = MakeCell("M4", "MUX2", {In("A"), In("B"), In("S"), In("E"), Out("Z", "((A&!S)|(B&S))&!E")});
  liberty::Cell twoOut = MakeCell("M2O", "MUX2", {In("A"), In("B"), In("S"), Out("Z", "(A&!S)|(B&S)"), Out("ZN", "!Z")});
  liberty::Cell powered = MakeCell("MP", "MUX2", {In("VDD"), In("A"), In("B"), In("S"), Out("Z", "(A&!S)|(B&S)"),
                                                  Out("VSS")});
  TestDB db({four, twoOut, mux("M", "MX", "(A&!S)|(B&S)"), powered});
  std::vector<MuxCand> got = muxCandidates(db.DB);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].cell->Name, "M");
  EXPECT_EQ(got[1].cell->Name, "MP");
  EXPECT_EQ(got[1].pins.A1, "B");

  // The second search answers from the cache: the cells it returns are the
  // database's own records, in the same order.
  std::vector<MuxCand> again = muxCandidates(db.DB);
  // Equal cell pointers show that the cached list still points at this database's own cell
  // records.
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0].cell, got[0].cell);
  EXPECT_EQ(again[1].cell, got[1].cell);

  // A four-input mux is refused automatically but accepted when forced.
  Config cfg = defaults();
  // A forced MuxCell skips the three-input shape check. detectMux still accepts M4 because E reads
  // 0 and the rest is a mux, and that supplies S.
  cfg.MuxCell = "M4";
  auto forced = findMuxCell(db.DB, nullptr, cfg);
  ASSERT_TRUE(forced) << forced.error().Msg;
  EXPECT_EQ(forced->cell->Name, "M4");
  EXPECT_EQ(forced->pins.S, "S");
}

TEST(MuxCandidatesTest, AnotherDatabaseIsSearchedAfresh) {
  // Databases built one after the other in the same place must not see
  // each other's multiplexers.
  std::optional<liberty::DB> db;
  for (int round = 0; round < 3; round++) {
    SCOPED_TRACE(round);
    std::string name = "M" + std::to_string(round);
    // emplace destroys the previous database before building the next in the same storage, so the
    // old and new databases can share an address; only their ids tell the cache apart.
    db.emplace(liberty::NewDB());
    db->Add(mux(name, "MUX2", "(A&!S)|(B&S)"));
    std::vector<MuxCand> got = muxCandidates(*db);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].cell->Name, name);
  }
  // The same cell name and list sizes in the same place, but no longer a
  // multiplexer.
  db.emplace(liberty::NewDB());
  db->Add(mux("M2", "AND3", "A&B&S"));
  EXPECT_TRUE(muxCandidates(*db).empty());
}

TEST(FindMuxCellTest, Ranking) {
  struct Case {
    std::string name;
    std::vector<liberty::Cell> cells;
    liberty::Cell ref;
    std::string want;
  };
  std::string f = "(A&!S)|(B&S)";
  liberty::Cell ref1 = MakeCell("ICG_X1", "", {}, 1);
  // ref2 has area 0, so multiplexers are sized by its name strength, 2.
  liberty::Cell ref2 = MakeCell("ICG_X2", "", {}, 0);
  // A footprint containing MUX2 (any case) ranks first and one containing MX second, ahead of
  // size, as MXT at area 9 shows. A CK footprint ranks below even a larger cell. Within a tier the
  // fit rules of pickLogicCell apply: 1.05 is the largest area that fits reference area 1, MUX_X2
  // fits strength 2 where MUX_X4 does not, and the name breaks ties.
  std::vector<Case> cases = {
      {"MUX2 in any case is tier 0", {mux("a", "MUX2X1", f, 1), mux("b", "mux2", f, 9)}, ref1, "b"},
      {"MX is tier 1, nothing tier 2", {mux("a", "SEL", f, 1), mux("b", "MXT", f, 9)}, ref1, "b"},
      {"CK loses even when it fits better", {mux("a", "CKMUX", f, 1), mux("b", "MUXA", f, 9)}, ref1, "b"},
      {"a fit beats a larger one", {mux("a", "MUX2", f, 2), mux("b", "MUX2", f, 1)}, ref1, "b"},
      {"the larger fitting one first", {mux("a", "MUX2", f, 0.5), mux("b", "MUX2", f, 1.05)}, ref1, "b"},
      {"strength 2 reference takes strength 2 first",
       {mux("MUX_X1", "MUX2", f), mux("MUX_X4", "MUX2", f), mux("MUX_X2", "MUX2", f)}, ref2, "MUX_X2"},
      {"name breaks ties", {mux("b", "MUX2", f, 1), mux("a", "MUX2", f, 1)}, ref1, "a"},
  };
  Config cfg = defaults();
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDB db(std::move(c.cells));
    auto got = findMuxCell(db.DB, &c.ref, cfg);
    ASSERT_TRUE(got) << got.error().Msg;
    EXPECT_EQ(got->cell->Name, c.want);
  }
}

TEST(FindMuxCellTest, Errors) {
  Config cfg = defaults();
  {
    // Only MUXI computes the inverted mux, so the automatic search fails. The error counts that
    // one cell, and invertingMuxCount agrees.
    TestDB db({mux("MUXI", "MUX2", "!((A&!S)|(B&S))"), buf("B", "BUF")});
    auto got = findMuxCell(db.DB, nullptr, cfg);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().Msg,
              "no cell in the library computes a non-inverting 2:1 mux (a0,a1,s -> x) over 3 inputs; 1 cell(s) "
              "compute the inverted mux (three_state/enable or inverters needed); set -mux-cell to pick one "
              "explicitly");
    EXPECT_EQ(invertingMuxCount(db.DB), 1);

    // A forced cell must pass detectMux, and the error quotes its function through muxFunction.
    cfg.MuxCell = "B";
    got = findMuxCell(db.DB, nullptr, cfg);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().Msg, "cell B is not a non-inverting 2:1 mux (function \"A\")");
    cfg.MuxCell = "NONE";
    got = findMuxCell(db.DB, nullptr, cfg);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().Msg, "mux cell \"NONE\" not found in the libraries");
    // The cleared name lets the last block search automatically with the same cfg.
    cfg.MuxCell.clear();
  }
  TestDB db({buf("B", "BUF")});
  // With no inverted mux in the database, the message drops the count clause.
  auto got = findMuxCell(db.DB, nullptr, cfg);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Msg,
            "no cell in the library computes a non-inverting 2:1 mux (a0,a1,s -> x) over 3 inputs; set -mux-cell to "
            "pick one explicitly");
}

TEST(MuxFunctionTest, FirstOutputWithFunction) {
  // Y has no function and is skipped. Input pins are not outputs, so Z's "A" is returned before
  // W's.
  EXPECT_EQ(muxFunction(MakeCell("M", "", {Out("Y"), In("A"), Out("Z", "A"), Out("W", "B")})), "A");
  // muxFunction reads the function attribute only; a pin that has just a state_function yields the
  // empty text.
  EXPECT_EQ(muxFunction(MakeCell("M", "", {StateOut("Y", "A")})), "");
}

// ---- Clock-gate semantics ----

// gate builds a clock gate with clock CK, enable E, output GCK (function fn
// as its state_function), an internal latch pin IQ and a state table whose
// changing rows have CK at L.
liberty::Cell gate(std::string name, std::string fn, std::vector<liberty::Pin> extra = {}) {
  // IQ, as both the internal pin and the table's output, is the variable latchNode is expected to
  // find in fn.
  std::vector<liberty::Pin> pins = {CGClock(Clock(In("CK"))), CGEnable(In("E")), CGOut(StateOut("GCK", std::move(fn))),
                                    Internal("IQ")};
  for (auto& p : extra) pins.push_back(std::move(p));
  return WithTable(WithType(MakeCell(std::move(name), "", std::move(pins)), "latch_posedge"), {"CK", "E"}, "IQ",
                   {{"L", "L", "L"}, {"L", "H", "H"}, {"H", "-", "N"}});
}

TEST(GateSemanticsTest, Table) {
  struct Case {
    std::string name;
    liberty::Cell cell;
    bool ok;
    std::string reason;
  };
  // This is the reason text for an accepted positive-edge gate with the helper's CK-low table.
  // Several rows reuse it.
  const std::string follows =
      "enabled -> follows CK (rising sense), disabled -> holds low; enable latch transparent while CK=L (before the "
      "rising edge)";
  // Each "&(CK|CK)" adds 8 bytes and leaves the function equal to XY&CK&IQ. Starting from 8 bytes,
  // 37 repeats give 304, the first size that is at least 300. XY remains the unknown signal.
  std::string longFn = "XY&CK&IQ";
  while (longFn.size() < 300) longFn += "&(CK|CK)";
  // A test pin may act only while the latch is low, as in CK&(IQ|SE); one that forces the output
  // low while enabled is refused. Holding high while disabled and following the inverted clock are
  // both accepted. Variables match case-sensitively, so ck does not stand for CK.
  std::vector<Case> cases = {
      {"positive-edge gate", gate("G", "CK&IQ"), true, follows},
      {"test pin ORed into the latch term", gate("G", "CK&(IQ|SE)", {CGTest(In("SE"))}), true, follows},
      {"test pin changes the gated clock", gate("G", "CK&IQ&!SE", {CGTest(In("SE"))}), false,
       "cell G: the test pin changes the gated clock (rising with the latch high, low with the test pin high)"},
      {"active low", gate("G", "CK&!IQ"), false,
       "cell G: the enable is active low (\"CK&!IQ\" passes the clock when the latch is 0); the mux select would "
       "need an inverter"},
      {"held high while disabled", gate("G", "CK|!IQ"), true,
       "enabled -> follows CK (rising sense), disabled -> holds high; enable latch transparent while CK=L (before "
       "the rising edge)"},
      {"inverted clock", gate("G", "!CK&IQ"), true,
       "enabled -> follows CK (falling sense), disabled -> holds low; enable latch transparent while CK=L (before "
       "the rising edge)"},
      {"latch alone", gate("G", "IQ"), false, "cell G: with the enable latch high the output of \"IQ\" is high, not the clock"},
      {"never blocks", gate("G", "CK|(CK&IQ)"), false,
       "cell G: with the enable latch low the output of \"CK|(CK&IQ)\" still follows the clock (rising), so the gate "
       "never blocks it"},
      {"unknown signal", gate("G", "CK&IQ&X"), false,
       "cell G: \"CK&IQ&X\" depends on X, which is neither the clock, the enable latch nor a test pin"},
      {"clock spelled in another case", gate("G", "ck&IQ"), false,
       "cell G: with the enable latch high the output of \"ck&IQ\" is low, not the clock"},
      {"unparsable", gate("G", "CK&"), false, "cell G: cannot parse the gated clock function \"CK&\""},
      {"no latch", [] {
         liberty::Cell c = MakeCell("G", "", {CGClock(In("CK")), CGEnable(In("E")), CGOut(Out("GCK", "CK"))});
         return c;
       }(),
       false, "cell G: cannot identify the enable latch in \"CK\""},
      {"no function, latch_posedge", WithType(MakeCell("G", "", {CGClock(In("CK")), CGEnable(In("E")), CGOut(Out("GCK"))}),
                                              "latch_posedge"),
       true, "no function attribute; clock_gating_integrated_cell \"latch_posedge\""},
      {"no function, latch_posedge_precontrol",
       WithType(MakeCell("G", "", {CGClock(In("CK")), CGEnable(In("E")), CGOut(Out("GCK"))}), "latch_posedge_precontrol"),
       true, "no function attribute; clock_gating_integrated_cell \"latch_posedge_precontrol\""},
      {"no function, other flavour",
       WithType(MakeCell("G", "", {CGClock(In("CK")), CGEnable(In("E")), CGOut(Out("GCK"))}), "latch_negedge"), false,
       "cell G: output pin GCK has no function, cannot prove the gating behaviour"},
      {"missing roles", MakeCell("G", "", {CGClock(In("CK")), CGOut(Out("GCK", "CK&E"))}), false,
       "cell G lacks clock/enable/output clock-gate pins"},
      {"function when no state function", MakeCell("G", "", {CGClock(In("CK")), CGEnable(In("E")), CGOut(Out("GCK", " CK&E "))}),
       true,
       "enabled -> follows CK (rising sense), disabled -> holds low; enable latch transparent while CK=an unknown "
       "phase"},
      // Long functions are named by their size or their start: a report
      // repeats the reason for every instance of the cell.
      {"100k parentheses", gate("G", std::string(100000, '(') + "CK&IQ" + std::string(100000, ')')), false,
       "cell G: cannot parse the gated clock function of 200005 bytes: expression nested too deeply (the limit is 256 "
       "levels)"},
      {"long function that does not parse", gate("G", "CK&IQ" + std::string(300, ')')), false,
       "cell G: cannot parse the gated clock function of 305 bytes: trailing \"" + std::string(90, ')') + "..."},
      {"long function quoted by its start", gate("G", longFn), false,
       "cell G: \"" + longFn.substr(0, 50) + "\"... (" + std::to_string(longFn.size()) +
           " bytes) depends on XY, which is neither the clock, the enable latch nor a test pin"},
      {"200 bytes are quoted whole", gate("G", longFn.substr(0, 200)), false,
       "cell G: \"" + longFn.substr(0, 200) +
           "\" depends on XY, which is neither the clock, the enable latch nor a test pin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Semantics s = gateSemantics(c.cell);
    EXPECT_EQ(s.Ok, c.ok);
    EXPECT_EQ(s.Reason, c.reason);
    auto st = checkGate(c.cell);
    if (c.ok) {
      EXPECT_TRUE(st);
    } else if (!c.cell.CGType.empty() || hasCGOutPin(c.cell)) {
      ASSERT_FALSE(st);
      EXPECT_EQ(st.error().Msg, c.reason);
    }
  }
}

TEST(GateSemanticsTest, DontCareClockColumnGivesUnknownPhase) {
  liberty::Cell c = gate("G", "CK&IQ");
  // A don't-care clock in the first changing row leaves the table without a single level, so the
  // phase is unknown while the gate is still accepted.
  c.State->Rows[0].In[0] = "-";
  Semantics s = gateSemantics(c);
  EXPECT_TRUE(s.Ok);
  EXPECT_EQ(s.Reason,
            "enabled -> follows CK (rising sense), disabled -> holds low; enable latch transparent while CK=an "
            "unknown phase");
}

TEST(CheckGateTest, NeedsClockGatingAttributes) {
  // Its function would pass, but with no clock-gating type and no clock-gate output pin the cell
  // is refused before the function is read.
  liberty::Cell c = MakeCell("AND", "", {In("CK"), In("E"), Out("Z", "CK&E")});
  auto st = checkGate(c);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Msg, "cell AND has no clock gating attributes");
  // A clock-gate output pin alone makes it a clock gate.
  c = MakeCell("G", "", {CGClock(In("CK")), CGEnable(In("E")), CGOut(Out("Z", "CK&E"))});
  EXPECT_TRUE(checkGate(c));
}

TEST(IcgRolesTest, LaterPinReplacesAndFirstRoleWins) {
  liberty::Pin both = CGEnable(CGClock(In("CK2")));
  // Later pins replace earlier ones in a role: CK2 replaces CK1 as the clock, and Q, the last pin
  // with the output role, is the output.
  liberty::Cell c = MakeCell("G", "", {CGClock(In("CK1")), both, CGOut(CGEnable(In("E"))), CGOut(Out("Q"))});
  auto r = icgRoles(c);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Clock, "CK2");
  EXPECT_EQ(r->Enable, "E");
  EXPECT_EQ(r->Out, "Q");
  // Plain input X is left out, and TE and SE keep their pin order.
  EXPECT_EQ(testPinNames(MakeCell("G", "", {CGTest(In("TE")), In("X"), CGTest(In("SE"))})),
            (std::vector<std::string>{"TE", "SE"}));
}

TEST(LatchNodeTest, Sources) {
  auto e = tarsil::liberty::logic::Parse("CK&(iq|TE)&E");
  ASSERT_TRUE(e);
  std::vector<liberty::Pin> pins = {CGClock(In("CK")), CGEnable(In("E")), CGTest(In("TE"))};
  liberty::Cell plain = MakeCell("G", "", pins);
  // With no internal pin and no state table, the enable pin E is returned.
  EXPECT_EQ(latchNode(*e, plain, "CK", "E"), "E") << "without a latch model the enable pin stands for it";
  liberty::Cell internal = plain;
  internal.Pins.push_back(Internal("IQ"));
  // The internal pin IQ matches the variable iq ignoring case, and the result keeps the
  // expression's spelling.
  EXPECT_EQ(latchNode(*e, internal, "CK", "E"), "iq");
  auto withVdd = tarsil::liberty::logic::Parse("CK&VDD&E");
  ASSERT_TRUE(withVdd);
  liberty::Cell vdd = plain;
  vdd.Pins.push_back(Internal("vdd"));
  EXPECT_EQ(latchNode(*withVdd, vdd, "CK", "E"), "E") << "an internal supply pin is no latch";
  // A state table output with surrounding spaces still matches E, and it outranks the internal pin
  // IQ.
  liberty::Cell table = WithTable(internal, {"CK", "E"}, " E ", {});
  EXPECT_EQ(latchNode(*e, table, "CK", "E"), "E") << "the state table's output comes first";
  auto onlyClock = tarsil::liberty::logic::Parse("CK&TE");
  ASSERT_TRUE(onlyClock);
  // Even given as ck, the clock excludes CK, and TE is a test pin, so no variable is left and the
  // result is empty.
  EXPECT_EQ(latchNode(*onlyClock, plain, "ck", "E"), "");
}

TEST(TransparentPhaseTest, Table) {
  liberty::Cell base = MakeCell("G", "", {});
  struct Case {
    std::string name;
    std::vector<std::vector<std::string>> rows;
    std::string clock;
    std::string want;
  };
  // The columns are CK, E and the next IQ value, where N means no change. Lower-case l and n are
  // accepted, and the clock name is matched ignoring case. Mixed levels, a don't-care clock, a
  // clock that is not an input and a row too short to hold the clock all give the empty answer.
  std::vector<Case> cases = {
      {"low", {{"L", "L", "L"}, {"l", "H", "H"}, {"H", "-", "N"}}, "CK", "L"},
      {"high", {{"H", "L", "L"}, {"H", "H", "H"}, {"L", "-", "n"}}, "ck", "H"},
      {"mixed", {{"L", "L", "L"}, {"H", "H", "H"}}, "CK", ""},
      {"don't care", {{"-", "L", "L"}}, "CK", ""},
      {"no change at all", {{"L", "L", "N"}}, "CK", "N"},
      {"clock not an input", {{"L", "L", "L"}}, "CLK", ""},
      {"short row", {{"L", "L"}}, "E", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    liberty::Cell cell = WithTable(base, {"CK", "E"}, "IQ", c.rows);
    EXPECT_EQ(transparentPhase(cell, c.clock), c.want);
  }
  // A cell with no state table, or a table with no rows, does not tell the phase.
  EXPECT_EQ(transparentPhase(base, "CK"), "");
  EXPECT_EQ(transparentPhase(WithTable(base, {"CK"}, "IQ", {}), "CK"), "");
}

TEST(GateLatchPhaseTest, FlavourWhenTheTableIsSilent) {
  auto bare = [](std::string type) {
    return WithType(MakeCell("G", "", {CGClock(In("CK")), CGEnable(In("E")), CGOut(Out("GCK"))}), std::move(type));
  };
  struct Case {
    std::string name;
    liberty::Cell cell;
    std::string want;
  };
  // The flavour applies only when the table yields neither L nor H. A table answer of N under
  // latch_negedge therefore becomes H, and with no flavour the N itself is returned. Without the
  // three pin roles the answer is empty.
  std::vector<Case> cases = {
      {"function-less latch_posedge", bare("latch_posedge"), "L"},
      {"latch_posedge_precontrol", bare("latch_posedge_precontrol"), "L"},
      {"latch_negedge_postcontrol", bare("latch_negedge_postcontrol"), "H"},
      {"other flavour", bare("none"), ""},
      {"table says H", WithTable(bare("latch_posedge"), {"CK", "E"}, "IQ", {{"H", "H", "H"}}), "H"},
      {"table changes nothing", WithTable(bare("latch_negedge"), {"CK", "E"}, "IQ", {{"H", "H", "N"}}), "H"},
      {"table changes nothing, no flavour", WithTable(bare(""), {"CK", "E"}, "IQ", {{"H", "H", "N"}}), "N"},
      {"roles incomplete", WithType(MakeCell("G", "", {CGClock(In("CK"))}), "latch_posedge"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gateLatchPhase(c.cell), c.want);
  }
  // The supported text still reports the state table's own answer.
  EXPECT_EQ(gateSemantics(bare("latch_posedge")).Reason,
            "no function attribute; clock_gating_integrated_cell \"latch_posedge\"");
}

TEST(FlopNegEdgeTest, Table) {
  liberty::Cell base = MakeCell("F", "", {In("CK"), In("D"), Out("Q", "IQ")});
  struct Case {
    std::string clockedOn;
    bool want;
  };
  // Only a pure negation of the clock, written !CK or CK' with spaces around it, counts as
  // negative-edge. Plain CK, an unparsable text, an empty text and a negation ANDed with another
  // signal do not.
  for (const Case& c : std::vector<Case>{{"!CK", true}, {" CK' ", true}, {"CK", false}, {"!(CK", false}, {"", false},
                                         {"!CK&EN", false}}) {
    SCOPED_TRACE(c.clockedOn);
    EXPECT_EQ(flopNegEdge(WithFlop(base, c.clockedOn, "D")), c.want);
  }
  // A cell with no flop group is never reported as negative-edge.
  EXPECT_FALSE(flopNegEdge(base));
}

TEST(IsSupplyPinTest, Names) {
  // These are the listed supply names, matched whole and ignoring case.
  for (std::string n : {"VDD", "vss", "Vcc", "GND", "VPB", "VPW", "VNB", "VNW", "VDDA", "vssa"}) {
    EXPECT_TRUE(isSupplyPin(n)) << n;
  }
  // Near names such as VDDX and VD, and the empty name, are not supply pins, so the match is
  // exact.
  for (std::string n : {"VDDX", "A", "", "VD"}) EXPECT_FALSE(isSupplyPin(n)) << n;
  EXPECT_TRUE(isSupplyPin("v\xc5\xbfs")) << "U+017F upper-cases to S";
  // footprintIn also ignores case, but it needs whole-name equality: CLKINV2 does not match
  // CLKINV.
  EXPECT_TRUE(footprintIn("clkInv", {"BUF", "CLKINV"}));
  EXPECT_FALSE(footprintIn("CLKINV2", {"CLKINV"}));
}

}  // namespace
}  // namespace libanalysis
