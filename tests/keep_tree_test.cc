// Whole-command tests of gen -keep-clock-tree on a design with a buffered
// gated tree (two levels, a diode, a dummy load), a gate with a live test
// pin and a compound register, and a gate that keeps a leg: every script
// read by Tcl, applied, and proven; every register's clock pin where it
// was, except on the leg that keeps its gate. Without the option gen says
// which clock buffers it leaves driving nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "internal/verilog/parse.h"
#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

// An antenna diode and a register whose next state is the AND of two pins.
const char kExtraLib[] = R"lib(library (extra) {
  cell (EX_ANT_X1) {
    cell_footprint : ANTENNA;
    pin (A) { direction : input; }
  }
  cell (EX_ADFF_X1) {
    cell_footprint : ADFF;
    area : 5.0;
    ff (IQ, IQN) { next_state : "(A&B)"; clocked_on : "CK"; }
    pin (A) { direction : input; }
    pin (B) { direction : input; }
    pin (CK) { direction : input; clock : true; }
    pin (Q) { direction : output; function : "IQ"; }
  }
}
)lib";

const char kTree[] = R"(module top (clk, en0, en1, te, d, q, po);
  input clk, en0, en1, te;
  input [5:0] d;
  output [4:0] q;
  output po;
  wire g0, b0, b1, b2, g1, g2;
  EX_ICG_X1 cg0 (.CK(clk), .E(en0), .GCK(g0));
  EX_ANT_X1 ant0 (.A(g0));
  EX_CLKBUF_X1 cb0 (.A(g0), .Z(b0));
  EX_CLKBUF_X1 cb1 (.A(b0), .Z(b1));
  EX_CLKBUF_X1 cb2 (.A(b0), .Z(b2));
  EX_DFF_X1 r0 (.D(d[0]), .CK(b1), .Q(q[0]));
  EX_DFF_X1 r1 (.D(d[1]), .CK(b2), .Q(q[1]));
  EX_INV_X1 dummy0 (.A(b2), .ZN());
  EX_ICGT_X1 cg1 (.CK(clk), .E(en1), .SE(te), .GCK(g1));
  EX_ADFF_X1 r2 (.A(d[2]), .B(d[3]), .CK(g1), .Q(q[2]));
  EX_DFF_X1 r3 (.D(d[4]), .CK(g1), .Q(q[3]));
  EX_ICG_X1 cg2 (.CK(clk), .E(en0), .GCK(g2));
  EX_DFF_X1 r4 (.D(d[5]), .CK(g2), .Q(q[4]));
  assign po = g2;
endmodule
)";

class KeepTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
    WriteText(dir + "/extra.lib", kExtraLib);
    WriteText(dir + "/tree.v", kTree);
  }
  Outcome run(const std::string& cmd, std::vector<std::string> args) {
    std::vector<std::string> all = {cmd, "-lib", "example.lib", "-lib", "extra.lib"};
    all.insert(all.end(), args.begin(), args.end());
    return RunKelvane(all, dir);
  }
  // clocks maps every register of the top module to the net on its clock
  // pin.
  std::map<std::string, std::string> clocks(const std::string& file) {
    std::map<std::string, std::string> out;
    auto d = verilog::Parse(dir + "/" + file);
    EXPECT_TRUE(d.has_value()) << d.error().Msg;
    if (!d) return out;
    for (const verilog::Inst* in : d->Module("top")->Insts) {
      std::string_view ck = in->Conn("CK");
      std::string cell(in->Cell.view());
      if (!ck.empty() && cell.find("DFF") != std::string::npos) out[std::string(in->Name.view())] = ck;
    }
    return out;
  }
  // sourced reports whether tclsh reads the script with every ECO command
  // defined as doing nothing.
  void expectTclReads(const std::string& script) {
    if (std::system("echo exit | tclsh >/dev/null 2>&1") != 0) GTEST_SKIP() << "tclsh not installed";
    WriteText(dir + "/stubs.tcl", "foreach c {setEcoMode addNet addInst attachTerm detachTerm deleteInst deleteNet} "
                                  "{ proc $c {args} {} }\nsource " + script + "\n");
    std::string cmd = "cd '" + dir + "' && tclsh stubs.tcl >tcl.log 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << ReadText(dir + "/tcl.log");
  }
  std::string dir;
};

TEST_F(KeepTreeTest, GatesBecomeClockBuffersAndRegistersStayOnTheirLeaves) {
  Outcome g = run("gen", {"-netlist", "tree.v", "-out", "eco.tcl", "-keep-clock-tree", "-report", "-verbose",
                          "-json", "plan.json"});
  ASSERT_EQ(g.Status, 0) << g.Err;
  EXPECT_EQ(g.Err.find("left driving nothing"), std::string::npos) << g.Err;
  EXPECT_NE(g.Out.find("clock tree    : kept (a clock buffer takes each removed gate's place)\n"), std::string::npos)
      << g.Out;
  EXPECT_NE(g.Out.find("      clock buffer ECO_CKBUF_cg0 (EX_CLKBUF_X1) takes the gate's place\n"), std::string::npos)
      << g.Out;
  std::string tcl = ReadText(dir + "/eco.tcl");
  for (const std::string want :
       {"detachTerm cg0 GCK g0 -moduleBased top\naddInst -cell EX_CLKBUF_X1 -inst ECO_CKBUF_cg0 -moduleBased top\n"
        "attachTerm ECO_CKBUF_cg0 A clk -moduleBased top\nattachTerm ECO_CKBUF_cg0 Z g0 -moduleBased top\n"
        "deleteInst cg0 -moduleBased top\n",
        "-inst ECO_CKBUF_cg1 ", "-inst ECO_OR_cg1 ", "-inst ECO_DFF_r2 ",
        // cg2 keeps a leg through po: converted as without the option.
        "detachTerm r4 CK g2 -moduleBased top\nattachTerm r4 CK clk -moduleBased top\n"}) {
    EXPECT_NE(tcl.find(want), std::string::npos) << want << "\n" << tcl;
  }
  for (const std::string absent : {"detachTerm cb", "detachTerm r0 CK", "detachTerm r1 CK", "detachTerm r3 CK", "ant0",
                                   "dummy0", "deleteNet", "ECO_CKBUF_cg2"}) {
    EXPECT_EQ(tcl.find(absent), std::string::npos) << absent << "\n" << tcl;
  }
  expectTclReads("eco.tcl");

  nlohmann::json j = nlohmann::json::parse(ReadText(dir + "/plan.json"));
  EXPECT_EQ(j["options"]["keep_clock_tree"], true);
  EXPECT_EQ(j["clock_gates"][0]["mode"], "buffer");
  EXPECT_EQ(j["clock_gates"][0]["clock_buffer"], (nlohmann::json{{"name", "ECO_CKBUF_cg0"}, {"cell", "EX_CLKBUF_X1"}}));

  Outcome a = run("apply", {"-netlist", "tree.v", "-eco", "eco.tcl", "-out", "out.v"});
  ASSERT_EQ(a.Status, 0) << a.Err;
  EXPECT_EQ(a.Err.find("undriven"), std::string::npos) << a.Err;
  std::map<std::string, std::string> want = clocks("tree.v");
  want["r4"] = "clk";
  want["ECO_DFF_r2"] = "g1";
  want.erase("r2");
  EXPECT_EQ(clocks("out.v"), want);
  Outcome v = run("verify", {"-golden", "tree.v", "-revised", "out.v"});
  EXPECT_EQ(v.Status, 0) << v.Out << v.Err;
}

TEST_F(KeepTreeTest, BufferCellOption) {
  Outcome g = run("gen", {"-netlist", "tree.v", "-out", "eco.tcl", "-keep-clock-tree", "-buf-cell", "EX_BUF_X1"});
  ASSERT_EQ(g.Status, 0) << g.Err;
  EXPECT_NE(ReadText(dir + "/eco.tcl").find("addInst -cell EX_BUF_X1 -inst ECO_CKBUF_cg0 "), std::string::npos);
  Outcome bad = run("gen", {"-netlist", "tree.v", "-out", "bad.tcl", "-keep-clock-tree", "-buf-cell", "NOPE"});
  EXPECT_EQ(bad.Status, 1);
  EXPECT_EQ(bad.Err, "error: -buf-cell: buffer cell \"NOPE\" not found in the libraries\n");
  EXPECT_FALSE(fs::exists(dir + "/bad.tcl"));
}

// Without the option the buffers move with their registers (and the dummy
// inverter with them); those whose every load moves too are counted, and
// -verbose names them.
TEST_F(KeepTreeTest, DefaultConversionSaysWhatItLeavesBehind) {
  Outcome g = run("gen", {"-netlist", "tree.v", "-out", "eco.tcl", "-report", "-verbose"});
  ASSERT_EQ(g.Status, 0) << g.Err;
  EXPECT_TRUE(g.Err.starts_with("warning: 3 clock buffers are left driving nothing after the ECO (their loads move "
                                "to the root clock); -keep-clock-tree keeps the clock tree instead\n"))
      << g.Err;
  EXPECT_NE(g.Out.find("      left driving nothing: cb0 cb1 cb2\n"), std::string::npos) << g.Out;
  Outcome a = run("apply", {"-netlist", "tree.v", "-eco", "eco.tcl", "-out", "out.v"});
  ASSERT_EQ(a.Status, 0) << a.Err;
  Outcome v = run("verify", {"-golden", "tree.v", "-revised", "out.v"});
  EXPECT_EQ(v.Status, 0) << v.Out << v.Err;
}

// wide is a design whose selects need buffers: cg_t with a live test pin
// and 11 registers, cg_a and cg_b on one enable with 3 each, cg_w with 40.
std::string wide() {
  std::string s = "module top (clk, te, en0, en1, en2, d, q);\n  input clk, te, en0, en1, en2;\n  input [56:0] d;\n"
                  "  output [56:0] q;\n  wire gt, ga, gb, gw;\n"
                  "  EX_ICGT_X1 cg_t (.CK(clk), .E(en1), .SE(te), .GCK(gt));\n"
                  "  EX_ICG_X1 cg_a (.CK(clk), .E(en0), .GCK(ga));\n  EX_ICG_X1 cg_b (.CK(clk), .E(en0), .GCK(gb));\n"
                  "  EX_ICG_X1 cg_w (.CK(clk), .E(en2), .GCK(gw));\n";
  for (int r = 0; r < 57; ++r) {
    std::string g = r < 11 ? "gt" : r < 14 ? "ga" : r < 17 ? "gb" : "gw";
    std::string k = std::to_string(r);
    s += "  EX_DFF_X1 r" + k + " (.D(d[" + k + "]), .CK(" + g + "), .Q(q[" + k + "]));\n";
  }
  return s + "endmodule\n";
}

// Every net drives at most four mux selects after the ECO, with and
// without the clock tree kept, and the result proves equivalent.
TEST_F(KeepTreeTest, MaxSelectFanout) {
  WriteText(dir + "/wide.v", wide());
  Outcome plain = run("gen", {"-netlist", "wide.v", "-out", "plain.tcl"});
  ASSERT_EQ(plain.Status, 0) << plain.Err;
  EXPECT_TRUE(plain.Err.starts_with("warning: the select of top/cg_w drives 40 mux selects; -max-select-fanout N "
                                    "buffers every select that drives more than N\n"))
      << plain.Err;
  for (const std::vector<std::string>& more : {std::vector<std::string>{}, {"-keep-clock-tree"}}) {
    SCOPED_TRACE(more.empty() ? "default" : "keep clock tree");
    std::vector<std::string> args = {"-netlist", "wide.v", "-out", "eco.tcl", "-max-select-fanout", "4",
                                     "-report", "-verbose"};
    args.insert(args.end(), more.begin(), more.end());
    Outcome g = run("gen", args);
    ASSERT_EQ(g.Status, 0) << g.Err;
    EXPECT_EQ(g.Err.find("mux selects"), std::string::npos) << g.Err;
    EXPECT_NE(g.Out.find("      select fanout 4 through 13 buffers (EX_CLKBUF_X1)\n"), std::string::npos) << g.Out;
    expectTclReads("eco.tcl");
    Outcome a = run("apply", {"-netlist", "wide.v", "-eco", "eco.tcl", "-out", "out.v"});
    ASSERT_EQ(a.Status, 0) << a.Err;
    auto d = verilog::Parse(dir + "/out.v");
    ASSERT_TRUE(d.has_value()) << d.error().Msg;
    std::map<std::string, int> selects;
    for (const verilog::Inst* in : d->Module("top")->Insts) {
      if (in->Cell.view() == "EX_MUX2_X1") ++selects[std::string(in->Conn("S"))];
    }
    EXPECT_EQ(selects.size(), 15u);  // 3 leaves of cg_t, one of cg_a and of cg_b each, 10 of cg_w
    for (const auto& [net, n] : selects) EXPECT_LE(n, 4) << net;
    Outcome v = run("verify", {"-golden", "wide.v", "-revised", "out.v"});
    EXPECT_EQ(v.Status, 0) << v.Out << v.Err;
  }
  Outcome bad = run("gen", {"-netlist", "wide.v", "-out", "bad.tcl", "-max-select-fanout", "1"});
  EXPECT_EQ(bad.Status, 2);
  EXPECT_EQ(bad.Err, "error: -max-select-fanout takes a whole number of at least 2, not \"1\"\n");
}

}  // namespace
}  // namespace kelvane::testing
