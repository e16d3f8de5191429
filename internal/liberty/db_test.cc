/*
 * Tests of the cell database. Add must keep a record's address and first position. Load reads
 * Liberty text from temporary files in order, refuses a file that defines a cell or pin twice
 * without changing anything, and warns when a later file redefines cells. Other tests check how
 * records are built from ff, latch, statetable, bus, bundle and pg_pin groups, and the IsICG and
 * IsConstantSource answers case by case. Each test builds its own database with NewDB; the last
 * one loads the shared libraries on disk when they are there.
 */
#include "internal/liberty/db.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "tarsil/text/file.h"

namespace liberty {
namespace {

namespace fs = std::filesystem;

// tempLib writes a library text to a file of the test's own and removes it
// at the end of the scope.
struct tempLib {
  // Joins the test temporary directory, the process id and the given name, so that test processes
  // running side by side never write the same file.
  std::string path;
  explicit tempLib(std::string_view name, std::string_view text)
      : path(::testing::TempDir() + "db_test_" + std::to_string(::getpid()) + "_" + std::string(name)) {
    // A failed write is only an expectation, so the object is still built; the Load that follows
    // then fails and reports the path.
    EXPECT_TRUE(tarsil::text::WriteFile(path, text, 0644).has_value());
  }
  // The result of the removal is not checked.
  ~tempLib() { std::remove(path.c_str()); }
};

// Keeps the order of Pins, so each comparison also checks the order of the pin groups and that no
// supply pin is among them.
std::vector<std::string> pinNames(const liberty::Cell& c) {
  std::vector<std::string> out;
  for (const liberty::Pin& p : c.Pins) out.push_back(p.Name);
  return out;
}

// Replacing a record must keep the old pointer valid and the name's first place in Order.
TEST(DBTest, AddKeepsFirstPositionAndReplacesRecord) {
  DB db = NewDB();
  EXPECT_TRUE(db.Cells.empty());
  EXPECT_EQ(db.Root, nullptr);
  db.Add(liberty::Cell{.Name = "A", .Area = 1});
  db.Add(liberty::Cell{.Name = "B", .Area = 2});
  const liberty::Cell* a = db.Cell("A");
  ASSERT_NE(a, nullptr);
  db.Add(liberty::Cell{.Name = "A", .Area = 3});
  // A thousand new names make the unordered_map rehash, yet the earlier pointer still holds, since
  // the map owns each record through a unique_ptr.
  for (int i = 0; i < 1000; i++) db.Add(liberty::Cell{.Name = "C" + std::to_string(i)});
  EXPECT_EQ(db.Cell("A"), a);  // the record stays where it was
  EXPECT_EQ(a->Area, 3);
  // 1002 is A, B and C0 to C999; the second Add of A appends no name.
  EXPECT_EQ(db.Order.size(), 1002u);
  EXPECT_EQ(db.Order[0], "A");
  EXPECT_EQ(db.Order[1], "B");
  // Lookup is case-sensitive: "a" does not find "A".
  EXPECT_EQ(db.Cell("a"), nullptr);
  EXPECT_EQ(db.Cell("missing"), nullptr);
}

constexpr std::string_view kFirst = R"(
library (one) {
  lu_table_template (t) { variable_1 : x ; index_1 ("1, 2") ; }
  operating_conditions (tt) { voltage : 1 ; }
  cell (X) {
    area : 1.0 ;
    pin (A) { direction : input ; }
    pin (Z) { direction : output ; function : "A" ;
      timing () { related_pin : "A" ; cell_rise (t) { values ("1, 2") ; } }
      internal_power () { rise_power (t) { values ("1") ; } }
    }
  }
  cell (TIE) {
    pg_pin (VDD) { direction : input ; pg_type : primary_power ; }
    pin (HI) { direction : Output ; function : "1'b1" ; }
  }
}
)";

constexpr std::string_view kSecond = R"(
library (two) {
  cell (Y) { area : bad ; }
  cell (X) {
    area : 2.0 ;
    cell_footprint : "  buf " ;
    bus (D) { pin (D[0]) { direction : input ; } }
    bundle (E) { pin (E0) { direction : input ; } }
    test_cell () { pin (TA) { direction : input ; } }
    pin (CK) { direction : input ; clock : true ; }
  }
}
)";

// pg_pin groups go to PGPins in their own order, even when mixed in between pin groups, and never
// into Pins.
TEST(DBTest, SupplyPinsBesideThePins) {
  tempLib lib("supplies.lib", R"(
library (p) {
  cell ("buf_1") {
    pg_pin ("VPWR") { pg_type : "primary_power" ; voltage_name : "VPWR" ; }
    pg_pin ("VGND") { pg_type : primary_ground ; }
    pin (A) { direction : input ; }
    pg_pin (VPB) { }
    pin (X) { direction : output ; function : "A" ; }
  }
  cell (plain) { pin (A) { direction : input ; } }
}
)");
  DB db = NewDB();
  ASSERT_TRUE(db.Load(lib.path).has_value());
  const liberty::Cell* c = db.Cell("buf_1");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(pinNames(*c), (std::vector<std::string>{"A", "X"}));
  std::vector<std::string> pg;
  for (const liberty::PGPin& p : c->PGPins) pg.push_back(p.Name + ":" + p.Type);
  // Quotes are taken off names and pg_type values; VPB has no pg_type and keeps an empty Type.
  EXPECT_EQ(pg, (std::vector<std::string>{"VPWR:primary_power", "VGND:primary_ground", "VPB:"}));
  EXPECT_TRUE(db.Cell("plain")->PGPins.empty());
}

TEST(DBTest, LoadFilesInOrder) {
  tempLib first("first.lib", kFirst), second("second.lib", kSecond), none("none.lib", "/* empty */\n");
  DB db = NewDB();
  ASSERT_TRUE(db.Load(first.path).has_value());
  const liberty::Cell* x = db.Cell("X");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->Area, 1.0);
  EXPECT_EQ(pinNames(*x), (std::vector<std::string>{"A", "Z"}));
  EXPECT_EQ(x->Pin("Z")->Function, "A");
  EXPECT_EQ(pinNames(*db.Cell("TIE")), std::vector<std::string>{"HI"});  // no pg_pin
  // The written "Output" is stored lower-cased.
  EXPECT_EQ(db.Cell("TIE")->Pins[0].Direction, "output");
  ASSERT_NE(db.Root, nullptr);
  // Skipped groups build nothing: library templates and conditions are gone.
  EXPECT_TRUE(db.Root->Groups[0]->GroupsOf("lu_table_template").empty());
  EXPECT_TRUE(db.Root->Groups[0]->GroupsOf("operating_conditions").empty());

  ASSERT_TRUE(db.Load(second.path).has_value());
  // The second file's X replaces the contents in place: the pointer is unchanged, the area is new,
  // the footprint is trimmed and the old pins are gone.
  EXPECT_EQ(db.Cell("X"), x);
  EXPECT_EQ(x->Area, 2.0);
  EXPECT_EQ(x->Footprint, "buf");
  EXPECT_EQ(pinNames(*x), std::vector<std::string>{"CK"});  // bus, bundle and test_cell pins absent
  EXPECT_TRUE(x->Pins[0].IsClock);
  // An area that does not read as a number is left at 0, and the load still succeeds.
  EXPECT_EQ(db.Cell("Y")->Area, 0);
  // X keeps its first place; Y, new in the second file, is appended.
  EXPECT_EQ(db.Order, (std::vector<std::string>{"X", "TIE", "Y"}));
  EXPECT_EQ(db.Root->Groups[0]->Args[0], "two");
  EXPECT_EQ(db.Warnings, std::vector<std::string>{second.path + ":4: cell X is defined again (first at " + first.path +
                                                  ":5); the later definition is used"});

  // A file with only a comment still goes into Files. It adds no cell and leaves a Root with no
  // groups.
  ASSERT_TRUE(db.Load(none.path).has_value());
  EXPECT_EQ(db.Files, (std::vector<std::string>{first.path, second.path, none.path}));
  EXPECT_EQ(db.Order.size(), 3u);
  EXPECT_TRUE(db.Root->Groups.empty());
}

TEST(DBTest, FailedLoadLeavesDatabaseAlone) {
  tempLib good("good.lib", kFirst), bad("bad.lib", "library (b) {\n  cell (Q) {\n    pin (A) {\n");
  DB db = NewDB();
  ASSERT_TRUE(db.Load(good.path).has_value());
  // Saved so the test can check that neither failed load replaces the tree.
  const tarsil::liberty::Group* root = db.Root.get();

  auto st = db.Load(bad.path);
  ASSERT_FALSE(st.has_value());
  EXPECT_EQ(st.error().Msg,
            bad.path + ":4: unexpected end of file inside pin; " + bad.path + ":3: group pin (A) opened here is not closed");
  st = db.Load("/nonexistent/x.lib");
  ASSERT_FALSE(st.has_value());
  EXPECT_EQ(st.error().Msg, "open /nonexistent/x.lib: No such file or directory");

  // After both failures the database holds only the first file: its path, its cells and its tree.
  EXPECT_EQ(db.Files, std::vector<std::string>{good.path});
  EXPECT_EQ(db.Order, (std::vector<std::string>{"X", "TIE"}));
  EXPECT_EQ(db.Cell("Q"), nullptr);
  EXPECT_EQ(db.Root.get(), root);
}

// A file that defines a cell or a pin twice is refused, naming both lines,
// and leaves the database as it was.
TEST(DBTest, DefinedTwiceInOneFile) {
  struct tc {
    std::string name, text, want;
  };
  std::vector<tc> cases = {
      {"cell in one library", "library (l) {\n cell (A) { }\n cell (B) { }\n cell (A) { area : 2 ; }\n}\n",
       ":4: cell A is defined twice (first at line 2)"},
      {"cell in two libraries of one file",
       "library (l) {\n cell (A) { }\n}\nlibrary (m) {\n\n cell (A) { }\n}\n",
       ":6: cell A is defined twice (first at line 2)"},
      {"pin of a cell",
       "library (l) {\n cell (A) {\n  pin (Z) { direction : output ; }\n  pin (I) { }\n  pin (Z) { }\n }\n}\n",
       ":5: pin Z of cell A is defined twice (first at line 3)"},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    // The good file loads first, so "left unchanged" is checked against a database that is not
    // empty.
    tempLib good("good.lib", kFirst), lib("twice.lib", c.text);
    DB db = NewDB();
    ASSERT_TRUE(db.Load(good.path).has_value());
    auto st = db.Load(lib.path);
    ASSERT_FALSE(st.has_value());
    EXPECT_EQ(st.error().Msg, lib.path + c.want);
    EXPECT_EQ(db.Files, std::vector<std::string>{good.path});
    EXPECT_EQ(db.Order, (std::vector<std::string>{"X", "TIE"}));
    // A refused file adds no warning either.
    EXPECT_TRUE(db.Warnings.empty());
  }
  // A pin inside a bus or test_cell group is not one of the cell's own.
  tempLib ok("ok.lib", "library (l) {\n cell (A) {\n  pin (Z) { }\n  test_cell () { pin (Z) { } }\n }\n}\n");
  // The second Z sits inside test_cell, so it is not a second pin of A, and the load succeeds.
  DB db = NewDB();
  EXPECT_TRUE(db.Load(ok.path).has_value());
}

// Cells defined again by a later file replace the earlier ones; each such
// file adds one warning naming the first cell's two places and a count.
TEST(DBTest, DefinedAgainByALaterFile) {
  tempLib a("a.lib", "library (a) {\n cell (P) { area : 1 ; }\n cell (Q) { area : 1 ; }\n cell (R) { }\n}\n");
  tempLib b("b.lib", "library (b) {\n cell (S) { }\n\n cell (Q) { area : 2 ; }\n cell (P) { area : 2 ; }\n}\n");
  tempLib c("c.lib", "library (c) {\n cell (S) { area : 3 ; }\n}\n");
  tempLib d("d.lib", "library (d) {\n cell (T) { }\n}\n");
  DB db = NewDB();
  for (const tempLib* f : {&a, &b, &c, &d}) ASSERT_TRUE(db.Load(f->path).has_value());
  // b.lib redefines Q and P. Its one warning names Q, the first in file order, and counts P as one
  // more. c.lib redefines S from b.lib, and d.lib adds no warning.
  EXPECT_EQ(db.Warnings,
            (std::vector<std::string>{
                b.path + ":4: cell Q is defined again (first at " + a.path +
                    ":3); the later definition is used (and 1 more cells defined again)",
                c.path + ":2: cell S is defined again (first at " + b.path + ":2); the later definition is used",
            }));
  EXPECT_EQ(db.Cell("P")->Area, 2);
  EXPECT_EQ(db.Cell("Q")->Area, 2);
  EXPECT_EQ(db.Cell("S")->Area, 3);
  // Names keep the order in which they were first seen across the four files.
  EXPECT_EQ(db.Order, (std::vector<std::string>{"P", "Q", "R", "S", "T"}));
}

TEST(DBTest, RecordsFromGroups) {
  tempLib lib("records.lib", R"(
library (l) {
  cell (DFF) {
    ff (IQ1, IQN1) { clocked_on : " CK " ; next_state : " D " ; clear : R ; }
    ff (IQ2, IQN2) { next_state : "X" ; }
    pin (CK) { direction : input ; clock : 1 ; }
    pin (Q) { direction : output ; function : " IQ1 " ; }
  }
  cell (DFFPLAIN) { ff () { next_state : "D" ; } }
  cell (LAT) { latch (IQ, IQN) { data_in : " D " ; enable : " G " ; } }
  cell (LAT1) { latch (IQ1, IQN1) { data_in : "!D" ; enable : "G" ; } }
  type (b3) { bit_from : 0 ; bit_to : 2 ; }
  cell (MACRO) {
    bus (A) { bus_type : b3 ; direction : input ; }
    bus (X) { bus_type : unknown ; direction : input ; }
    bundle (C) { members (C1, C2) ; direction : output ; }
  }
  cell (ICG) {
    clock_gating_integrated_cell : " latch_posedge " ;
    statetable ("CK E", IQ) { table : "L L : - : L, L H : - : H, H - : - : n" ; }
    pin (GCK) { direction : output ; state_function : " CK & IQ " ; clock_gate_out_pin : true ; }
    pin (CK) { clock_gate_clock_pin : TRUE ; clock_gate_enable_pin : yes ; clock_gate_test_pin : 0 ; }
  }
}
)");
  DB db = NewDB();
  ASSERT_TRUE(db.Load(lib.path).has_value());

  const liberty::Cell* dff = db.Cell("DFF");
  // DFF has two ff groups; the record keeps the first group's names and functions, not the second
  // group's "X".
  ASSERT_TRUE(dff->Flop.has_value());
  EXPECT_TRUE(dff->IsFlop());
  // Quotes and the spaces inside them are trimmed from the functions.
  EXPECT_EQ(dff->Flop->ClockedOn, "CK");
  EXPECT_EQ(dff->Flop->NextState, "D");
  EXPECT_EQ(dff->Flop->Var1, "IQ1");
  EXPECT_EQ(dff->Flop->Var2, "IQN1");
  EXPECT_EQ(dff->Pin("Q")->Function, "IQ1");
  // "clock : 1" counts as true.
  EXPECT_TRUE(dff->Pin("CK")->IsClock);
  EXPECT_FALSE(dff->Latch.has_value());
  EXPECT_FALSE(dff->State.has_value());
  // An ff group without arguments gets the default state-variable names.
  EXPECT_EQ(db.Cell("DFFPLAIN")->Flop->Var1, "IQ");
  EXPECT_EQ(db.Cell("DFFPLAIN")->Flop->Var2, "IQN");

  const liberty::Cell* lat = db.Cell("LAT");
  ASSERT_TRUE(lat->Latch.has_value());
  EXPECT_EQ(lat->Latch->DataIn, "D");
  EXPECT_EQ(lat->Latch->Enable, "G");
  EXPECT_EQ(lat->Latch->Var1, "IQ");
  EXPECT_FALSE(lat->IsFlop());
  EXPECT_EQ(db.Cell("LAT1")->Latch->Var1, "IQ1");
  EXPECT_EQ(db.Cell("LAT1")->Latch->Var2, "IQN1");

  // Bus bits in the type's order, bundle members; a bus of an unknown type
  // is left out.
  std::vector<std::string> pins;
  // Bus A of type b3 (bits 0 to 2) becomes A[0] to A[2]. The bundle's members take its output
  // direction.
  for (const liberty::Pin& p : db.Cell("MACRO")->Pins) pins.push_back(p.Name + ":" + p.Direction);
  EXPECT_EQ(pins, (std::vector<std::string>{"A[0]:input", "A[1]:input", "A[2]:input", "C1:output", "C2:output"}));

  const liberty::Cell* icg = db.Cell("ICG");
  EXPECT_EQ(icg->CGType, "latch_posedge");
  ASSERT_TRUE(icg->State.has_value());
  // The statetable's first argument "CK E" is split into the input columns; the second names the
  // output.
  EXPECT_EQ(icg->State->Inputs, (std::vector<std::string>{"CK", "E"}));
  EXPECT_EQ(icg->State->Out, "IQ");
  ASSERT_EQ(icg->State->Rows.size(), 3u);
  // The table text is split at commas into rows of the form "inputs : current : next". The third
  // row gives In {H, -} and the next state upper-cased from "n" to "N".
  EXPECT_EQ(icg->State->Rows[2].In, (std::vector<std::string>{"H", "-"}));
  EXPECT_EQ(icg->State->Rows[2].Out, "N");
  const liberty::Pin* gck = icg->Pin("GCK");
  EXPECT_EQ(gck->StateFunction, "CK & IQ");
  EXPECT_TRUE(gck->CGOut);
  const liberty::Pin* ck = icg->Pin("CK");
  // TRUE counts as true, while "yes" and 0 leave their flags false.
  EXPECT_TRUE(ck->CGClock);
  EXPECT_FALSE(ck->CGEnable);
  EXPECT_FALSE(ck->CGTest);
  // CK has no direction attribute, so Direction stays empty.
  EXPECT_EQ(ck->Direction, "");
  EXPECT_EQ(icg->Pin("ck"), nullptr);
}

TEST(DBTest, CellPredicates) {
  // Builds a pin with a direction, a function and an optional clock-gate output flag, leaving
  // every other field at its default.
  auto pin = [](std::string name, std::string dir, std::string fn, bool cgOut = false) {
    return liberty::Pin{.Name = std::move(name), .Direction = std::move(dir), .Function = std::move(fn), .CGOut = cgOut};
  };
  struct predCase {
    std::string name;
    liberty::Cell cell;
    bool icg, constant;
  };
  // Input pins are not looked at even when they carry a constant function. The constant text must
  // match exactly, so "1'B0" is not a tie, and a cell with no pins is neither an ICG nor a
  // constant source.
  const std::vector<predCase> cases = {
      {"flavour only", {.CGType = "latch_posedge"}, true, false},
      {"clock-gate output pin only", {.Pins = {pin("GCK", "output", "", true)}}, true, false},
      {"plain gate", {.Pins = {pin("A", "input", ""), pin("Z", "output", "A")}}, false, false},
      {"tie low", {.Pins = {pin("LO", "output", "1'b0")}}, false, true},
      {"tie high and low", {.Pins = {pin("HI", "output", "1"), pin("LO", "output", "0")}}, false, true},
      {"tie with an input", {.Pins = {pin("A", "input", "x"), pin("HI", "output", "1'b1")}}, false, true},
      {"second output not constant", {.Pins = {pin("LO", "output", "1'b0"), pin("Z", "output", "A")}}, false, false},
      {"no output pins", {.Pins = {pin("A", "input", "0")}}, false, false},
      {"inout is not looked at", {.Pins = {pin("IO", "inout", "A"), pin("LO", "output", "0")}}, false, true},
      {"constant text must be exact", {.Pins = {pin("LO", "output", "1'B0")}}, false, false},
      {"no pins", {}, false, false},
  };
  for (const predCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    EXPECT_EQ(tc.cell.IsICG(), tc.icg);
    EXPECT_EQ(tc.cell.IsConstantSource(), tc.constant);
  }
}

// Every library under the shared data loads, each once, with spot checks.
TEST(DBTest, RealLibraries) {
  // The shared data sits beside the source tree; without it the test is skipped rather than
  // failed.
  const fs::path libs = fs::path(KELVANE_SOURCE_DIR "/../shared") / "data" / "libs";
  std::error_code ec;
  if (!fs::is_directory(libs, ec)) GTEST_SKIP() << "no shared data at " << libs;
  std::vector<fs::path> files;
  // The error_code form sets ec instead of throwing, so a directory that cannot be read ends the
  // walk without an exception.
  for (const auto& e : fs::recursive_directory_iterator(libs, ec)) {
    if (e.is_regular_file() && e.path().extension() == ".lib") files.push_back(e.path());
  }
  // Sorted so the files load in an order that repeats from run to run.
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());

  int asap7 = 0;
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.string());
    // A fresh database for each file, so the cell counts below belong to that file alone.
    DB db = NewDB();
    auto st = db.Load(f.string());
    ASSERT_TRUE(st.has_value()) << st.error().Msg;
    EXPECT_FALSE(db.Order.empty());
    std::string name = f.filename().string();

    if (name == "nangate45_typ.lib") {
      const liberty::Cell* c = db.Cell("CLKGATETST_X1");
      ASSERT_NE(c, nullptr);
      EXPECT_TRUE(c->IsICG());
      EXPECT_EQ(c->CGType, "latch_posedge_precontrol");
      EXPECT_TRUE(c->Pin("CK")->CGClock);
      EXPECT_TRUE(c->Pin("E")->CGEnable);
      EXPECT_TRUE(c->Pin("SE")->CGTest);
      const liberty::Pin* gck = c->Pin("GCK");
      ASSERT_NE(gck, nullptr);
      EXPECT_EQ(gck->Direction, "output");
      EXPECT_EQ(gck->StateFunction, "(IQ & CK)");
      EXPECT_TRUE(gck->CGOut);
      ASSERT_TRUE(c->State.has_value());
      EXPECT_EQ(c->State->Inputs, (std::vector<std::string>{"CK", "E", "SE"}));
      EXPECT_EQ(c->State->Rows.size(), 5u);
      // The exact cell count catches cells that were dropped or counted twice.
      EXPECT_EQ(db.Order.size(), 134u);
    }
    if (name == "sky130hd_tt.lib") {
      EXPECT_NE(db.Cell("sky130_fd_sc_hd__a2111o_1"), nullptr);
      EXPECT_NE(db.Cell("sky130_fd_sc_hd__dlclkp_1"), nullptr);
      EXPECT_EQ(db.Order.size(), 428u);
    }
    if (name.starts_with("gf180mcu")) {
      const liberty::Cell* c = db.Cell("gf180mcu_fd_sc_mcu7t5v0__dffnq_1");
      ASSERT_NE(c, nullptr);
      ASSERT_TRUE(c->Flop.has_value());
      EXPECT_EQ(c->Flop->Var1, "IQ1");
      EXPECT_EQ(c->Flop->Var2, "IQN1");
    }
    // Counts the files whose names start with asap7; the end of the test expects four of them.
    if (name.starts_with("asap7")) asap7++;
    if (name.starts_with("asap7sc7p5t_INVBUF")) {
      const liberty::Cell* c = db.Cell("BUFx10_ASAP7_75t_R");
      ASSERT_NE(c, nullptr);
      EXPECT_NEAR(c->Area, 0.20412, 1e-12);
    }
    if (name.starts_with("asap7sc7p5t_SEQ")) {
      int icgs = 0;
      for (const std::string& n : db.Order) {
        if (!n.starts_with("ICGx")) continue;
        icgs++;
        EXPECT_EQ(db.Cell(n)->CGType, "latch_posedge_precontrol") << n;
      }
      // The file must hold exactly ten cells whose names start with ICGx, each with that
      // clock-gating flavour.
      EXPECT_EQ(icgs, 10);
      EXPECT_NEAR(db.Cell("ICGx2p67DC_ASAP7_75t_R")->Area, 0.69984, 1e-12);
    }
  }
  EXPECT_EQ(asap7, 4);
}

}  // namespace
}  // namespace liberty
