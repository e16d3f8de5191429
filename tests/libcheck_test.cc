// Whole-command tests of libcheck: one report per library, each followed by
// an empty line, the exit status from the verdicts, load errors after the
// reports already printed, and the reports of the real libraries.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

// A library with one latch-based clock gate, a MUX2, an inverter and a register: four cells.
// kReadyReport is its exact report without -verbose.
const char kReadyLib[] = R"lib(library (ready) {
  cell (ICG_X1) {
    area : 3;
    clock_gating_integrated_cell : latch_posedge;
    statetable ("CK E", "IQ") {
      table : "L L : - : L, \
               L H : - : H, \
               H - : - : N";
    }
    pin (IQ) { direction : internal; internal_node : IQ; }
    pin (CK) { direction : input; clock_gate_clock_pin : true; }
    pin (E) { direction : input; clock_gate_enable_pin : true; }
    pin (GCK) { direction : output; clock_gate_out_pin : true; state_function : "CK & IQ"; }
  }
  cell (MX2_X1) {
    area : 2;
    cell_footprint : MUX2;
    pin (A) { direction : input; }
    pin (B) { direction : input; }
    pin (S) { direction : input; }
    pin (Y) { direction : output; function : "(A & !S) | (B & S)"; }
  }
  cell (INV_X1) {
    area : 1;
    cell_footprint : INV;
    pin (A) { direction : input; }
    pin (ZN) { direction : output; function : "!A"; }
  }
  cell (DFF_X1) {
    area : 4;
    ff (IQ, IQN) { clocked_on : CK; next_state : D; }
    pin (D) { direction : input; }
    pin (CK) { direction : input; clock : true; }
    pin (Q) { direction : output; function : IQ; }
  }
}
)lib";

// "test=" is empty because ICG_X1 declares no test pin.
const char kReadyReport[] =
    "lib           : ready.lib\n"
    "cells         : 4\n"
    "ICG cells     : 1\n"
    "   latch_posedge                      1    OK         ICG_X1\n"
    "                                           clock=CK enable=E out=GCK test=\n"
    "                                           enabled -> follows CK (rising sense), disabled -> holds low; enable "
    "latch transparent while CK=L (before the rising edge)\n"
    "MUX2 cell     : MX2_X1 (MUX2) A/B/S/Y\n"
    "inverter      : INV_X1 (INV) A->ZN\n"
    "registers     : 1 (Q: 1, QN only: 0, no single D: 0)\n"
    "latches       : 0 (never converted, reported per group)\n"
    "verdict       : READY - 1 ICG gate(s), 1 register flavour(s)\n";

// The only cell is an inverter, written with the postfix form A' for negation.
const char kNoGateLib[] = R"lib(library (nogate) {
  cell (INV_X1) {
    cell_footprint : INV;
    pin (A) { direction : input; }
    pin (ZN) { direction : output; function : "A'"; }
  }
}
)lib";

// The head stops before the verdict so that VerboseAddsCellLines can put the "clock cells" line
// between them.
const char kNoGateHead[] =
    "lib           : nogate.lib\n"
    "cells         : 1\n"
    "ICG cells     : 0\n"
    "MUX2 cell     : no clock gate to size the mux against\n"
    "inverter      : INV_X1 (INV) A->ZN\n"
    "registers     : 0 (Q: 0, QN only: 0, no single D: 0)\n"
    "latches       : 0 (never converted, reported per group)\n";

const char kNoGateVerdict[] = "verdict       : NOT READY - no integrated clock gate in this library\n";

// broken.lib ends in the middle of a pin, with its braces never closed.
class LibcheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    WriteText(dir + "/ready.lib", kReadyLib);
    WriteText(dir + "/nogate.lib", kNoGateLib);
    WriteText(dir + "/broken.lib", "library (x) {\n  cell (A) {\n    pin (Z) { direction : output; \n");
  }
  std::string dir;
};

TEST_F(LibcheckTest, ReadyLibrary) {
  Outcome o = RunKelvane({"libcheck", "-lib", "ready.lib"}, dir);
  // Each report is followed by an empty line, even when it is the only one.
  EXPECT_EQ(o.Out, std::string(kReadyReport) + "\n");
  EXPECT_EQ(o.Err, "");
  EXPECT_EQ(o.Status, 0);
}

TEST_F(LibcheckTest, SecondLibraryNotReady) {
  Outcome o = RunKelvane({"libcheck", "-lib", "ready.lib", "-lib", "nogate.lib"}, dir);
  // Reports come in command order. One library that is not ready makes the exit status 1, even
  // though the first one is ready.
  EXPECT_EQ(o.Out, std::string(kReadyReport) + "\n" + kNoGateHead + kNoGateVerdict + "\n");
  EXPECT_EQ(o.Err, "");
  EXPECT_EQ(o.Status, 1);
}

TEST_F(LibcheckTest, VerboseAddsCellLines) {
  Outcome o = RunKelvane({"libcheck", "-verbose", "-lib", "nogate.lib"}, dir);
  // -verbose puts the "clock cells" line just before the verdict.
  EXPECT_EQ(o.Out, std::string(kNoGateHead) + "clock cells   : INV_X1 (INV) A->ZN\n" + kNoGateVerdict + "\n");
  EXPECT_EQ(o.Status, 1);
}

TEST_F(LibcheckTest, LoadErrorAfterFirstReport) {
  // The missing library stops the run: ready.lib's report is printed, and nogate.lib, which comes
  // after it, is never reported.
  Outcome o = RunKelvane({"libcheck", "-lib", "ready.lib", "-lib", "missing.lib", "-lib", "nogate.lib"}, dir);
  EXPECT_EQ(o.Out, std::string(kReadyReport) + "\n");
  EXPECT_EQ(o.Err, "error: open missing.lib: No such file or directory\n");
  EXPECT_EQ(o.Status, 1);

  o = RunKelvane({"libcheck", "-lib", "ready.lib", "-lib", "broken.lib"}, dir);
  EXPECT_EQ(o.Out, std::string(kReadyReport) + "\n");
  EXPECT_TRUE(o.Err.starts_with("error: broken.lib:")) << o.Err;
  // The first newline must be the last character, so the parse error takes exactly one line.
  EXPECT_EQ(o.Err.find('\n'), o.Err.size() - 1) << "one line: " << o.Err;
  EXPECT_EQ(o.Status, 1);
}

TEST_F(LibcheckTest, NeedsALibrary) {
  // -netlist alone is a usage error: status 2 and nothing on standard output.
  Outcome o = RunKelvane({"libcheck", "-netlist", "x.v"}, dir);
  EXPECT_EQ(o.Out, "");
  EXPECT_EQ(o.Err, "error: libcheck needs at least one -lib\n");
  EXPECT_EQ(o.Status, 2);
}

// Each real library's whole verbose report is kept as a golden file; the
// paths are given relative to the libraries' directory so that the reports
// do not depend on where the data lives.
TEST(LibcheckRealTest, SharedLibraries) {
  std::string shared = SharedDir();
  if (shared.empty()) GTEST_SKIP() << "shared test data not present";
  std::string libs = shared + "/data/libs";
  // Each case names a golden file, a library path relative to libs, and the exit status that
  // libcheck must return for it.
  struct Case {
    std::string golden;
    std::string lib;
    int status;
  };
  std::vector<Case> cases = {
      {"nangate45.txt", "nangate45/nangate45_typ.lib", 0},
      {"sky130hd.txt", "sky130hd/sky130hd_tt.lib", 0},
      {"gf180mcu.txt", "gf180mcu/gf180mcu_fd_sc_mcu7t5v0__tt_025C_5v00.lib", 0},
      {"asap7_seq.txt", "asap7/asap7sc7p5t_SEQ_RVT_TT_nldm_220123.lib", 1},
      {"asap7_invbuf.txt", "asap7/asap7sc7p5t_INVBUF_RVT_TT_nldm_220122.lib", 1},
      {"asap7_simple.txt", "asap7/asap7sc7p5t_SIMPLE_RVT_TT_nldm_211120.lib", 1},
      {"asap7_oa.txt", "asap7/asap7sc7p5t_OA_RVT_TT_nldm_211120.lib", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lib);
    // A library missing from the shared data counts as a failure, not a skip, and the loop goes on
    // to the remaining cases.
    if (!std::filesystem::exists(libs + "/" + c.lib)) {
      ADD_FAILURE() << "missing " << c.lib;
      continue;
    }
    Outcome o = RunKelvane({"libcheck", "-verbose", "-lib", c.lib}, libs);
    EXPECT_EQ(o.Err, "");
    EXPECT_EQ(o.Status, c.status);
    // The whole verbose standard output is checked against the golden file named libcheck/ plus
    // c.golden.
    ExpectGolden("libcheck/" + c.golden, o.Out);
  }
}

// Only the verdict is checked for the example library, and it must follow a newline, so it is
// never the first line.
TEST(LibcheckRealTest, ExampleLibraryIsReady) {
  std::string examples = KELVANE_SOURCE_DIR "/examples";
  Outcome o = RunKelvane({"libcheck", "-verbose", "-lib", "example.lib"}, examples);
  EXPECT_EQ(o.Err, "");
  EXPECT_EQ(o.Status, 0);
  EXPECT_NE(o.Out.find("\nverdict       : READY - "), std::string::npos) << o.Out;
}

}  // namespace
}  // namespace kelvane::testing
