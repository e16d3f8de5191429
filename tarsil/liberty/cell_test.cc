/*
 * Checks the Liberty views against small library texts parsed in memory, comparing names,
 * attributes, flags and state-table rows with values traced from those texts. One shared source,
 * kLib, gathers the edge cases: padded quoted values, mixed-case directions, a pin with an extra
 * argument, a pin nested in a bus, backslash-continued table rows, a non-numeric area, repeated ff
 * groups and unnamed groups. A table-driven test covers ParseTableRows on its own, and a separate
 * test builds a Cell straight from a parsed group.
 */
#include "tarsil/liberty/cell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarsil::liberty {
namespace {

// On a parse failure the EXPECT reports the error and an empty Group is returned, so later checks
// fail on sizes instead of dereferencing a missing tree.
std::unique_ptr<Group> mustParse(std::string_view src) {
  auto root = ParseBytesOpts("t.lib", src, {});
  EXPECT_TRUE(root.has_value()) << root.error().Msg;
  return root ? std::move(*root) : std::make_unique<Group>();
}

// The second library and the third cell have empty argument lists, which the views must report as
// empty names rather than skip.
constexpr std::string_view kLib = R"(
library (lib1) {
  cell (ICG) {
    area : 3.5 ;
    cell_footprint : " icg " ;
    clock_gating_integrated_cell : " latch_posedge " ;
    pin (CK, extra) { direction : Input ; clock : true ; clock_gate_clock_pin : TRUE ; }
    pin (E) { direction : input ; clock_gate_enable_pin : 1 ; }
    pin (SE) { direction : input ; clock_gate_test_pin : true ; }
    pin (GCK) { direction : output ; clock_gate_out_pin : true ; state_function : " (IQ & CK) " ; }
    bus (B) { pin (B0) { direction : input ; } }
    statetable (" CK  E SE ", IQ) {
      table : "L L L : - : L , \
               L H - : - : H , \
               H - - : - : N " ;
    }
  }
  cell (DFF) {
    area : bad ;
    ff (IQ1, IQN1) { next_state : " D " ; clocked_on : "CK" ; preset : S ; clear : R ; }
    ff (IQ2, IQN2) { next_state : "X" ; }
    latch (L1, L2) { data_in : " D " ; enable : G ; }
    pin (Q) { direction : output ; function : " IQ1 " ; }
  }
  cell () { ff () { } }
}
library () { cell (OTHER) { } }
)";

TEST(CellTest, Views) {
  auto root = mustParse(kLib);
  std::vector<Library> libs = Libraries(*root);
  ASSERT_EQ(libs.size(), 2u);
  EXPECT_EQ(libs[0].Name, "lib1");
  EXPECT_EQ(libs[1].Name, "");
  // Cells is called twice here and each call builds a fresh vector, so both reads see the same
  // single cell.
  ASSERT_EQ(libs[1].Cells().size(), 1u);
  EXPECT_EQ(libs[1].Cells()[0].Name, "OTHER");

  std::vector<Cell> cells = libs[0].Cells();
  ASSERT_EQ(cells.size(), 3u);
  const Cell& icg = cells[0];
  EXPECT_EQ(icg.Name, "ICG");
  EXPECT_EQ(icg.Area(), 3.5);
  EXPECT_EQ(icg.Footprint(), "icg");
  EXPECT_EQ(icg.CGType(), "latch_posedge");
  EXPECT_FALSE(icg.FF().has_value());
  EXPECT_FALSE(icg.Latch().has_value());

  std::vector<Pin> pins = icg.Pins();
  ASSERT_EQ(pins.size(), 4u);  // the bus's pin is not the cell's
  EXPECT_EQ(pins[0].Name, "CK");
  // The source says "Input"; Direction lower-cases it, and the extra argument in "pin (CK, extra)"
  // does not change Name.
  EXPECT_EQ(pins[0].Direction(), "input");
  EXPECT_TRUE(pins[0].IsClock());
  EXPECT_TRUE(pins[0].CGClock());
  EXPECT_FALSE(pins[0].CGEnable());
  // "clock_gate_enable_pin : 1" counts as true just as "true" and "TRUE" do on the other pins.
  EXPECT_TRUE(pins[1].CGEnable());
  EXPECT_FALSE(pins[1].IsClock());
  EXPECT_TRUE(pins[2].CGTest());
  EXPECT_EQ(pins[3].Name, "GCK");
  EXPECT_TRUE(pins[3].CGOut());
  EXPECT_EQ(pins[3].StateFunction(), "(IQ & CK)");
  // GCK sets only state_function, so Function finds no attribute and gives an empty view.
  EXPECT_EQ(pins[3].Function(), "");

  std::optional<StateTable> st = icg.StateTable();
  ASSERT_TRUE(st.has_value());
  // The first statetable argument " CK  E SE " is split on blanks, so padding and doubled spaces
  // leave three names.
  EXPECT_EQ(st->Inputs, (std::vector<std::string>{"CK", "E", "SE"}));
  EXPECT_EQ(st->Out, "IQ");
  ASSERT_EQ(st->Rows.size(), 3u);
  // Each row keeps only its first column as inputs; the middle "-" is the current-state column and
  // is dropped.
  EXPECT_EQ(st->Rows[1].In, (std::vector<std::string>{"L", "H", "-"}));
  EXPECT_EQ(st->Rows[1].Out, "H");
  EXPECT_EQ(st->Rows[2].Out, "N");

  const Cell& dff = cells[1];
  // "area : bad" is not a number, so Area falls back to 0 just as it would for a missing
  // attribute.
  EXPECT_EQ(dff.Area(), 0);
  EXPECT_EQ(dff.CGType(), "");
  std::optional<FF> ff = dff.FF();
  ASSERT_TRUE(ff.has_value());
  EXPECT_EQ(ff->NextState, "D");  // only the first ff group counts
  EXPECT_EQ(ff->ClockedOn, "CK");
  EXPECT_EQ(ff->Preset, "S");
  EXPECT_EQ(ff->Clear, "R");
  // The ff arguments IQ1 and IQN1 replace the default state-variable names.
  EXPECT_EQ(ff->Var1, "IQ1");
  EXPECT_EQ(ff->Var2, "IQN1");
  std::optional<Latch> latch = dff.Latch();
  ASSERT_TRUE(latch.has_value());
  EXPECT_EQ(latch->DataIn, "D");
  EXPECT_EQ(latch->Enable, "G");
  EXPECT_FALSE(dff.StateTable().has_value());

  // "cell ()" with "ff ()" gives an empty name and leaves Var1 and Var2 at their IQ and IQN
  // defaults.
  const Cell& anon = cells[2];
  EXPECT_EQ(anon.Name, "");
  ASSERT_TRUE(anon.FF().has_value());
  EXPECT_EQ(anon.FF()->Var1, "IQ");
  EXPECT_EQ(anon.FF()->Var2, "IQN");
}

// The source has no library group, so the cell is the root's first child and the view is built by
// hand from it.
TEST(CellTest, StateTableWithoutArgumentsOrTable) {
  auto root = mustParse("cell (X) { statetable () { } }");
  // Without arguments or a table attribute every StateTable field keeps its default instead of
  // failing.
  std::optional<StateTable> st = Cell{.Name = "X", .G = root->Groups[0].get()}.StateTable();
  ASSERT_TRUE(st.has_value());
  EXPECT_TRUE(st->Inputs.empty());
  EXPECT_EQ(st->Out, "");
  EXPECT_TRUE(st->Rows.empty());
}

TEST(CellTest, ParseTableRows) {
  struct rowsCase {
    std::string name;
    std::string text;
    std::vector<TableRow> want;
  };
  // Traced case: " L\tH : L : X : h  junk " splits on ":" into four columns; inputs come from the
  // first (L, H), the next state from the last, cut at its first blank to "h" and upper-cased to
  // "H".
  const std::vector<rowsCase> cases = {
      {"two rows, next state upper-cased", "L H : - : H, H L : - : l",
       {{{"L", "H"}, "H"}, {{"H", "L"}, "L"}}},
      {"current-state columns dropped, next state cut at a blank", " L\tH : L : X : h  junk ",
       {{{"L", "H"}, "H"}}},
      {"inputs keep their case", "r f : - : L/H", {{{"r", "f"}, "L/H"}}},
      {"row without colon dropped", "L H, L H : - : H", {{{"L", "H"}, "H"}}},
      {"blank next state dropped", "L : - :  , H : - : L", {{{"H"}, "L"}}},
      {"no inputs dropped", " : - : H, L : H", {{{"L"}, "H"}}},
      {"next state cut at a tab", "L : - : H\tL", {{{"L"}, "H"}}},
      {"empty text", "", {}},
  };
  for (const rowsCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    std::vector<TableRow> got = ParseTableRows(tc.text);
    // ASSERT rather than EXPECT on the size, so the loop below never indexes want past its end.
    ASSERT_EQ(got.size(), tc.want.size());
    for (size_t i = 0; i < got.size(); i++) {
      EXPECT_EQ(got[i].In, tc.want[i].In) << "row " << i;
      EXPECT_EQ(got[i].Out, tc.want[i].Out) << "row " << i;
    }
  }
}

}  // namespace
}  // namespace tarsil::liberty
