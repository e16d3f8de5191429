// Whole-command tests of clock gates inside wrapper modules and of the
// selection of gates by pattern: gen's report and script for wrappers that
// are removed, bypassed or refused, the script passed through apply and the
// patched netlist checked connection by connection, -icg and -icg-file with
// their notes and warnings, and the real gated_clock4 netlist.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "internal/verilog/design.h"
#include "internal/verilog/parse.h"
#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

// Five wrappers that convert (removal with a tie cell on the test pin,
// bypass with a buffer, bypass through two clock buffers, an enable through
// a clock buffer, a test port named unlike the gate's test pin) and five
// that do not (an inverted enable, two instances, two gates, logic, two
// ports reached).
const char kWrappers[] = R"(module top (clk, en0, en1, en2, en3, en4, en5, scan, d, q);
  input clk, en0, en1, en2, en3, en4, en5, scan;
  input [9:0] d;
  output [9:0] q;
  wire g0, g1, g2, g3, g4, g5, g6, g7, g8, g9, g9b;
  wrem u_rem (.ck(clk), .e(en0), .gck(g0));
  wbuf u_buf (.ck(clk), .e(en1), .gck(g1));
  wchain u_chain (.ck(clk), .e(en2), .gck(g2));
  wen u_en (.ck(clk), .e(en3), .gck(g3));
  wtest u_tst (.ck(clk), .e(en4), .tp(scan), .gck(g4));
  winv u_inv (.ck(clk), .e(en5), .gck(g5));
  wtwice u_tw1 (.ck(clk), .e(en5), .gck(g6));
  wtwice u_tw2 (.ck(clk), .e(en5), .gck(g6));
  wtwo u_two (.ck(clk), .e(en5), .gck(g7));
  wlogic u_log (.ck(clk), .e(en5), .gck(g8));
  wamb u_amb (.ck(clk), .e(en5), .gck(g9), .gck2(g9b));
  EX_DFF_X1 ra0 (.D(d[0]), .CK(g0), .Q(q[0]));
  EX_DFF_X1 ra1 (.D(d[1]), .CK(g0), .Q(q[1]));
  EX_DFF_X1 rb (.D(d[2]), .CK(g1), .Q(q[2]));
  EX_DFF_X1 rc (.D(d[3]), .CK(g2), .Q(q[3]));
  EX_DFF_X1 rd (.D(d[4]), .CK(g3), .Q(q[4]));
  EX_DFF_X1 re (.D(d[5]), .CK(g4), .Q(q[5]));
  EX_DFF_X1 rf (.D(d[6]), .CK(g5), .Q(q[6]));
  EX_DFF_X1 rg (.D(d[7]), .CK(g6), .Q(q[7]));
  EX_DFF_X1 rh (.D(d[8]), .CK(g7), .Q(q[8]));
  EX_DFF_X1 ri (.D(d[9]), .CK(g9), .Q(q[9]));
endmodule
module wrem (ck, e, gck);
  input ck, e;
  output gck;
  wire lo;
  EX_TIELO_X1 u_tie (.ZN(lo));
  EX_ICGT_X1 u_cg (.CK(ck), .E(e), .SE(lo), .GCK(gck));
endmodule
module wbuf (ck, e, gck);
  input ck, e;
  output gck;
  wire ckb;
  EX_CLKBUF_X1 u_cb (.A(ck), .Z(ckb));
  EX_ICG_X1 u_cg (.CK(ckb), .E(e), .GCK(gck));
endmodule
module wchain (ck, e, gck);
  input ck, e;
  output gck;
  wire n1, n2;
  EX_ICG_X1 u_cg (.CK(ck), .E(e), .GCK(n1));
  EX_CLKBUF_X1 u_b1 (.A(n1), .Z(n2));
  EX_CLKBUF_X1 u_b2 (.A(n2), .Z(gck));
endmodule
module wen (ck, e, gck);
  input ck, e;
  output gck;
  wire eb;
  EX_CLKBUF_X1 u_eb (.A(e), .Z(eb));
  EX_ICG_X1 u_cg (.CK(ck), .E(eb), .GCK(gck));
endmodule
module wtest (ck, e, tp, gck);
  input ck, e, tp;
  output gck;
  EX_ICGT_X1 u_cg (.CK(ck), .E(e), .SE(tp), .GCK(gck));
endmodule
module winv (ck, e, gck);
  input ck, e;
  output gck;
  wire en_n;
  EX_INV_X1 u_ei (.A(e), .ZN(en_n));
  EX_ICG_X1 u_cg (.CK(ck), .E(en_n), .GCK(gck));
endmodule
module wtwice (ck, e, gck);
  input ck, e;
  output gck;
  EX_ICG_X1 u_cg (.CK(ck), .E(e), .GCK(gck));
endmodule
module wtwo (ck, e, gck);
  input ck, e;
  output gck;
  wire other;
  EX_ICG_X1 u_cg (.CK(ck), .E(e), .GCK(gck));
  EX_ICG_X1 u_cg2 (.CK(ck), .E(e), .GCK(other));
endmodule
module wlogic (ck, e, gck);
  input ck, e;
  output gck;
  wire e2;
  EX_AND2_X1 u_and (.A1(e), .A2(e), .ZN(e2));
  EX_ICG_X1 u_cg (.CK(ck), .E(e2), .GCK(gck));
endmodule
module wamb (ck, e, gck, gck2);
  input ck, e;
  output gck, gck2;
  wire n1;
  EX_ICG_X1 u_cg (.CK(ck), .E(e), .GCK(n1));
  EX_CLKBUF_X1 u_b1 (.A(n1), .Z(gck));
  EX_CLKBUF_X1 u_b2 (.A(n1), .Z(gck2));
endmodule
)";

class WrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
    WriteText(dir + "/w.v", kWrappers);
  }
  Outcome run(std::vector<std::string> args) { return RunKelvane(args, dir); }
  Outcome gen(std::vector<std::string> more) {
    std::vector<std::string> args = {"gen", "-lib", "example.lib", "-netlist", "w.v"};
    args.insert(args.end(), more.begin(), more.end());
    return run(args);
  }
  std::string dir;
};

TEST_F(WrapperTest, GenReportAndScript) {
  Outcome o = gen({"-out", "eco.tcl", "-report", "-verbose"});
  ASSERT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err,
            "5 of 10 clock gates left unchanged: 1 enable inverted inside the wrapper, 1 wrapper instantiated more "
            "than once, 1 several gates in one wrapper, 1 wrapper holds other logic, 1 wrapper drives several ports\n"
            "next: kelvane apply -lib example.lib -netlist w.v -eco eco.tcl -out w.eco.v && "
            "kelvane verify -lib example.lib -golden w.v -revised w.eco.v\n");
  ExpectGolden("gen/wrappers_report.txt", o.Out);
  ExpectGolden("gen/wrappers_eco.tcl", ReadText(dir + "/eco.tcl"));
}

// What the patched netlist computes: each converted register's D comes from
// its mux, which selects the old D while the select is high and the
// register's Q otherwise; a removed wrapper's registers sit on the root
// clock, a bypassed wrapper's keep their net and the wrapper passes the
// ungated clock to it.
TEST_F(WrapperTest, ApplyGivesDataGating) {
  ASSERT_EQ(gen({"-out", "eco.tcl"}).Status, 0);
  Outcome a = run({"apply", "-lib", "example.lib", "-netlist", "w.v", "-eco", "eco.tcl", "-out", "out.v"});
  ASSERT_EQ(a.Status, 0) << a.Err;
  auto d = verilog::Parse(dir + "/out.v");
  ASSERT_TRUE(d.has_value()) << d.error().Msg;
  const verilog::Module* top = d->Module("top");
  ASSERT_NE(top, nullptr);
  struct reg {
    std::string name, clock, oldD, hold, select;
  };
  const reg regs[] = {
      {"ra0", "clk", "d[0]", "q[0]", "en0"}, {"ra1", "clk", "d[1]", "q[1]", "en0"},
      {"rb", "g1", "d[2]", "q[2]", "en1"},   {"rc", "g2", "d[3]", "q[3]", "en2"},
      {"rd", "g3", "d[4]", "q[4]", "en3"},   {"re", "clk", "d[5]", "q[5]", "ECO_SEL_u_tst"},
  };
  for (const reg& r : regs) {
    SCOPED_TRACE(r.name);
    const verilog::Inst* ff = top->Inst(r.name);
    const verilog::Inst* mux = top->Inst("ECO_MUX_" + r.name);
    ASSERT_NE(ff, nullptr);
    ASSERT_NE(mux, nullptr);
    EXPECT_EQ(ff->Conn("CK"), r.clock);
    EXPECT_EQ(ff->Conn("D"), "ECO_D_" + r.name);
    EXPECT_EQ(mux->Conn("Z"), "ECO_D_" + r.name);
    EXPECT_EQ(mux->Conn("S"), r.select);
    EXPECT_EQ(mux->Conn("B"), r.oldD);
    EXPECT_EQ(mux->Conn("A"), r.hold);
  }
  // Removed wrappers are gone with their modules; the live test port of
  // wtest reaches the select through an OR.
  for (const char* gone : {"u_rem", "u_tst"}) EXPECT_EQ(top->Inst(gone), nullptr) << gone;
  EXPECT_EQ(d->Module("wrem"), nullptr);
  const verilog::Inst* orGate = top->Inst("ECO_OR_u_tst");
  ASSERT_NE(orGate, nullptr);
  EXPECT_EQ(orGate->Conn("A1"), "en4");
  EXPECT_EQ(orGate->Conn("A2"), "scan");
  EXPECT_EQ(orGate->Conn("ZN"), "ECO_SEL_u_tst");

  // Bypass with a buffer: the gate replaced by a buffer from its clock net.
  const verilog::Module* wbuf = d->Module("wbuf");
  ASSERT_NE(wbuf, nullptr);
  EXPECT_EQ(wbuf->Inst("u_cg"), nullptr);
  const verilog::Inst* byp = wbuf->Inst("ECO_BYPASS_u_cg");
  ASSERT_NE(byp, nullptr);
  EXPECT_EQ(byp->Conn("A"), "ckb");
  EXPECT_EQ(byp->Conn("Z"), "gck");
  ASSERT_NE(top->Inst("u_buf"), nullptr);
  EXPECT_EQ(top->Inst("u_buf")->Conn("gck"), "g1");

  // Bypass through two buffers: both now hang on the ungated clock.
  const verilog::Module* wchain = d->Module("wchain");
  ASSERT_NE(wchain, nullptr);
  EXPECT_EQ(wchain->Inst("u_cg"), nullptr);
  ASSERT_NE(wchain->Inst("u_b1"), nullptr);
  ASSERT_NE(wchain->Inst("u_b2"), nullptr);
  EXPECT_EQ(wchain->Inst("u_b1")->Conn("A"), "ck");
  EXPECT_EQ(wchain->Inst("u_b2")->Conn("A"), "ck");
  EXPECT_EQ(wchain->Inst("u_b2")->Conn("Z"), "gck");

  // The refused wrappers keep their gates and registers untouched.
  for (const char* r : {"rf", "rg", "rh", "ri"}) EXPECT_EQ(top->Inst(std::string("ECO_MUX_") + r), nullptr) << r;
  ASSERT_NE(d->Module("wamb"), nullptr);
  EXPECT_NE(d->Module("wamb")->Inst("u_cg"), nullptr);
}

TEST_F(WrapperTest, SelectionNotesAndWarnings) {
  WriteText(dir + "/icg.txt", "# wrappers by module\n\nwch*\n  \nu_nothing\n");
  Outcome o = gen({"-icg", "u_rem", "-icg", "top/u_buf", "-icg", "u_inv", "-icg-file", "icg.txt", "-out", "eco.tcl",
                   "-report", "-verbose"});
  ASSERT_EQ(o.Status, 0) << o.Err;
  ExpectGolden("gen/wrappers_selected_report.txt", o.Out);
}

TEST_F(WrapperTest, SelectionDropsEveryGroup) {
  Outcome o = gen({"-icg", "u_tw1", "-icg", "cg[", "-out", "eco.tcl"});
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Out, "");
  ExpectGolden("gen/wrappers_none_selected.err", o.Err);
  EXPECT_FALSE(fs::exists(dir + "/eco.tcl"));
}

// gated_clock4: three gates in the top with no enable connected, and a
// sub-module instantiated once holding two more.
TEST(WrapperRealTest, GatedClock4) {
  std::string data = SharedDir();
  if (data.empty()) GTEST_SKIP() << "shared data absent";
  data += "/data";
  std::string eco = TempDir() + "/gc4.tcl";
  Outcome o = RunKelvane({"gen", "-lib", "libs/nangate45/nangate45_typ.lib", "-netlist", "netlists/gated_clock4.v",
                          "-out", eco},
                         data);
  EXPECT_EQ(o.Status, 1);
  EXPECT_NE(o.Err.find("  h1: 2 integrated clock gates in one wrapper; only one is supported\n"), std::string::npos)
      << o.Err;
  EXPECT_NE(o.Err.find("  multi_sink/gclk1: ICG gclk1 has an unconnected enable/output pin\n"), std::string::npos)
      << o.Err;
}

}  // namespace
}  // namespace kelvane::testing
