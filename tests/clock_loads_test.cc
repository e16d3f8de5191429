// Whole-command tests of what gen takes for a load of a gated clock, each
// ending in apply and verify: a cell that -ignore-cell matches but that
// drives logic, a second gate whose enable is the first gate's gated clock,
// and a scan enable on a net that differs from the gate's test net only in
// letter case.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

// A muxed-scan register beside the example library's cells.
const char kScanLib[] = R"lib(library (scan) {
  cell (EX_SDFF_X1) {
    cell_footprint : SDFF;
    area : 6.0;
    ff (IQ, IQN) { next_state : "((D&!SE)|(SI&SE))"; clocked_on : "CK"; }
    pin (D) { direction : input; }
    pin (SI) { direction : input; }
    pin (SE) { direction : input; }
    pin (CK) { direction : input; clock : true; }
    pin (Q) { direction : output; function : "IQ"; }
  }
}
)lib";

class ClockLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
    WriteText(dir + "/scan.lib", kScanLib);
  }

  Outcome run(std::vector<std::string> args) {
    std::vector<std::string> all = {args[0], "-lib", "example.lib", "-lib", "scan.lib"};
    all.insert(all.end(), args.begin() + 1, args.end());
    return RunKelvane(all, dir);
  }

  // convert runs gen (with more options) on the netlist text, applies its
  // script and proves the result against the input; it returns gen's run.
  Outcome convert(const std::string& netlist, std::vector<std::string> more = {}) {
    WriteText(dir + "/t.v", netlist);
    std::vector<std::string> gen = {"gen", "-netlist", "t.v", "-out", "eco.tcl", "-report", "-verbose"};
    gen.insert(gen.end(), more.begin(), more.end());
    Outcome g = run(gen);
    if (g.Status != 0) return g;
    Outcome a = run({"apply", "-netlist", "t.v", "-eco", "eco.tcl", "-out", "t.eco.v"});
    EXPECT_EQ(a.Status, 0) << a.Err;
    Outcome v = run({"verify", "-golden", "t.v", "-revised", "t.eco.v"});
    EXPECT_EQ(v.Status, 0) << v.Out << v.Err;
    return g;
  }

  std::string script() const { return ReadText(dir + "/eco.tcl"); }

  std::string dir;
};

// An AND gate that -ignore-cell matches, by name or by footprint, is still
// the logic it is: the gate that clocks it stays, and nothing is deleted.
TEST_F(ClockLoadsTest, IgnoredPatternNeverDeletesLogic) {
  const std::string netlist =
      "module top (clk, en, a, d, q, y);\n"
      "  input clk, en, a, d;\n"
      "  output q, y;\n"
      "  wire g;\n"
      "  EX_ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));\n"
      "  EX_DFF_X1 r (.D(d), .CK(g), .Q(q));\n"
      "  EX_AND2_X1 u_and (.A1(g), .A2(a), .ZN(y));\n"
      "endmodule\n";
  for (const std::string pattern : {"EX_AND2*", "AND2"}) {
    SCOPED_TRACE(pattern);
    Outcome g = convert(netlist, {"-ignore-cell", pattern});
    EXPECT_EQ(g.Status, 1) << g.Err;
    EXPECT_NE(g.Err.find("warning: EX_AND2_X1 matches -ignore-cell but u_and drives logic; it is kept as the load it is\n"),
              std::string::npos)
        << g.Err;
    EXPECT_NE(g.Err.find("u_and (EX_AND2_X1).A1 loads the gated clock g but is not a register or clock buffer"),
              std::string::npos)
        << g.Err;
    EXPECT_FALSE(fs::exists(dir + "/eco.tcl"));
  }
  // An ignored cell whose output drives nothing is still passed over.
  std::string dead = netlist;
  dead.replace(dead.find(".ZN(y)"), 6, ".ZN()");
  dead.replace(dead.find("output q, y;"), 12, "output q;  ");
  dead.replace(dead.find(", y);"), 5, ");");
  Outcome g = convert(dead, {"-ignore-cell", "EX_AND2*"});
  EXPECT_EQ(g.Status, 0) << g.Err;
  EXPECT_EQ(g.Err.find("drives logic"), std::string::npos) << g.Err;
  EXPECT_NE(script().find("deleteInst u_and"), std::string::npos) << script();
}

// The enable of a second gate on the first gate's gated clock is logic: the
// first gate stays, whichever gate comes first in the file, and the second,
// which clocks nothing, goes with its select intact.
TEST_F(ClockLoadsTest, EnableOfAnotherGateIsALogicLoad) {
  const std::string a = "  EX_ICG_X1 cg_a (.CK(clk), .E(en), .GCK(g1));\n  EX_DFF_X1 r (.D(d), .CK(g1), .Q(q));\n";
  const std::string b = "  EX_ICGT_X1 cg_b (.CK(clk), .E(g1), .SE(te), .GCK(g2));\n";
  const std::string head =
      "module top (clk, en, te, d, q);\n  input clk, en, te, d;\n  output q;\n  wire g1, g2;\n";
  for (const std::string& body : {a + b, b + a}) {
    SCOPED_TRACE(body);
    Outcome g = convert(head + body + "endmodule\n");
    ASSERT_EQ(g.Status, 0) << g.Err;
    EXPECT_NE(g.Out.find("cg_b (EX_ICGT_X1).E loads the gated clock g1 but is not a register or clock buffer"),
              std::string::npos)
        << g.Out;
    std::string s = script();
    EXPECT_EQ(s.find("detachTerm cg_b"), std::string::npos) << s;
    EXPECT_EQ(s.find("deleteNet g1"), std::string::npos) << s;
    EXPECT_NE(s.find("deleteInst cg_b"), std::string::npos) << s;
  }
}

// A scan enable on TE is another net than the gate's test net te: the
// register would load scan data while the gate is closed. The same net
// spelled escaped is the gate's test net.
TEST_F(ClockLoadsTest, ScanEnableIsComparedExactly) {
  auto netlist = [](const std::string& se) {
    return "module top (clk, en, te, TE, d, si, q);\n"
           "  input clk, en, te, TE, d, si;\n"
           "  output q;\n"
           "  wire g;\n"
           "  EX_ICGT_X1 cg (.CK(clk), .E(en), .SE(te), .GCK(g));\n"
           "  EX_SDFF_X1 r (.D(d), .SI(si), .SE(" + se + "), .CK(g), .Q(q));\n"
           "endmodule\n";
  };
  Outcome g = convert(netlist("TE"));
  EXPECT_EQ(g.Status, 1) << g.Err;
  EXPECT_NE(g.Err.find("register r, which takes SE when SE is high while the gate test pin is te"), std::string::npos)
      << g.Err;
  for (const std::string se : {"te", "\\te "}) {
    SCOPED_TRACE(se);
    Outcome ok = convert(netlist(se));
    EXPECT_EQ(ok.Status, 0) << ok.Err;
  }
}

}  // namespace
}  // namespace kelvane::testing
