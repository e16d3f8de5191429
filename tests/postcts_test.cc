// Netlists as clock-tree synthesis and routing leave them: gated clocks
// through clock buffers of a real library, dummy loads on clock nets,
// antenna diodes, and supply pins on every instance. gen with and without
// the cell options, the hint that proposes them, and apply's supply
// connections, read back by Yosys and OpenSTA.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/verilog/parse.h"
#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

bool have(const char* tool) {
  std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

std::string sky130Lib() {
  std::string shared = SharedDir();
  if (shared.empty()) return "";
  std::string lib = shared + "/data/libs/sky130hd/sky130hd_tt.lib";
  return fs::exists(lib) ? lib : "";
}

const std::string kPre = "sky130_fd_sc_hd__";

// fixture is a small post-CTS design. cg0's clock goes through two levels
// of clock buffers to three registers (one of them drives only a bit of an
// output port), with a dummy inverter on a leaf and a diode on the gated
// clock. cg1's clock reaches a register through a buffer and another
// through a clock inverter, and a dummy inverter hangs on the gated clock.
std::string fixture(bool powered) {
  std::string pwr = powered ? ", .VGND(VGND), .VNB(VGND), .VPB(VPWR), .VPWR(VPWR)" : "";
  auto inst = [&](const std::string& cell, const std::string& name, const std::string& pins) {
    return "  " + kPre + cell + " " + name + " (" + pins + pwr + ");\n";
  };
  std::string s = "module top (clk, en, d, q, uio_oe" + std::string(powered ? ", VPWR, VGND" : "") + ");\n";
  s += "  input clk;\n  input [1:0] en;\n  input [4:0] d;\n  output [4:0] q;\n  output [1:0] uio_oe;\n";
  if (powered) s += "  inout VPWR;\n  inout VGND;\n";
  s += "  wire g0, g1, b0, b1, b2, b3, bn;\n";
  s += inst("dlclkp_1", "cg0", ".CLK(clk), .GATE(en[0]), .GCLK(g0)");
  s += inst("diode_2", "ANTENNA_1", ".DIODE(g0)");
  s += inst("clkbuf_16", "cb0", ".A(g0), .X(b0)");
  s += inst("clkbuf_4", "cb1", ".A(b0), .X(b1)");
  s += inst("clkbuf_4", "cb2", ".A(b0), .X(b2)");
  s += inst("dfxtp_1", "r0", ".CLK(b1), .D(d[0]), .Q(q[0])");
  s += inst("dfxtp_1", "r1", ".CLK(b2), .D(d[1]), .Q(q[1])");
  s += inst("dfxtp_1", "r2", ".CLK(b1), .D(d[2]), .Q(uio_oe[1])");
  s += inst("inv_2", "clkload0", ".A(b2)");
  s += inst("dlclkp_1", "cg1", ".CLK(clk), .GATE(en[1]), .GCLK(g1)");
  s += inst("clkbuf_1", "cb3", ".A(g1), .X(b3)");
  s += inst("dfxtp_1", "r3", ".CLK(b3), .D(d[3]), .Q(q[3])");
  s += inst("clkinv_1", "ci0", ".A(g1), .Y(bn)");
  s += inst("dfxtp_1", "r4", ".CLK(bn), .D(d[4]), .Q(q[4])");
  s += inst("inv_2", "clkload1", ".A(g1)");
  s += "  assign uio_oe[0] = 1'b0;\n  assign q[2] = 1'b0;\n";
  return s + "endmodule\n";
}

// generated is a powered design of gates gates with regs registers each,
// every gated clock through a clock buffer per half of its registers, and a
// dummy inverter on every gated clock.
std::string generated(int gates, int regs) {
  std::string pwr = ", .VGND(VGND), .VNB(VGND), .VPB(VPWR), .VPWR(VPWR)";
  int n = gates * regs;
  auto k_ = [](int v) { return std::to_string(v); };
  std::string s = "module top (clk, en, d, q, VPWR, VGND);\n  input clk;\n  inout VPWR;\n  inout VGND;\n";
  s += "  input [" + k_(gates - 1) + ":0] en;\n  input [" + k_(n - 1) + ":0] d;\n  output [" + k_(n - 1) + ":0] q;\n";
  s += "  wire [" + k_(gates - 1) + ":0] g;\n  wire [" + k_(2 * gates - 1) + ":0] b;\n";
  for (int k = 0; k < gates; ++k) {
    std::string gk = "g[" + k_(k) + "]";
    s += "  " + kPre + "dlclkp_1 cg_" + k_(k) + " (.CLK(clk), .GATE(en[" + k_(k) + "]), .GCLK(" + gk + ")" + pwr + ");\n";
    s += "  " + kPre + "inv_2 clkload_" + k_(k) + " (.A(" + gk + ")" + pwr + ");\n";
    for (int h = 0; h < 2; ++h) {
      s += "  " + kPre + "clkbuf_8 cb_" + k_(k) + "_" + k_(h) + " (.A(" + gk + "), .X(b[" + k_(2 * k + h) + "])" + pwr +
           ");\n";
    }
    for (int j = 0; j < regs; ++j) {
      int r = k * regs + j;
      s += "  " + kPre + "dfxtp_1 r_" + k_(r) + " (.CLK(b[" + k_(2 * k + (j % 2)) + "]), .D(d[" + k_(r) + "]), .Q(q[" +
           k_(r) + "])" + pwr + ");\n";
    }
  }
  return s + "endmodule\n";
}

// stubs writes a black box for every cell of lib with its logic pins and
// its supply pins, which Yosys does not read from Liberty.
std::string stubs(const std::string& lib) {
  liberty::DB db = liberty::NewDB();
  auto st = db.Load(lib);
  if (!st) {
    ADD_FAILURE() << st.error().Msg;
    return "";
  }
  std::string s;
  for (const std::string& name : db.Order) {
    const liberty::Cell* c = db.Cell(name);
    std::vector<std::string> ports, decls;
    for (const liberty::Pin& p : c->Pins) {
      if (p.Direction != "input" && p.Direction != "output" && p.Direction != "inout") continue;
      ports.push_back(p.Name);
      decls.push_back("  " + p.Direction + " " + p.Name + ";\n");
    }
    for (const liberty::PGPin& p : c->PGPins) {
      ports.push_back(p.Name);
      decls.push_back("  inout " + p.Name + ";\n");
    }
    s += "(* blackbox *)\nmodule " + name + " (";
    for (size_t i = 0; i < ports.size(); ++i) s += (i ? ", " : "") + ports[i];
    s += ");\n";
    for (const std::string& d : decls) s += d;
    s += "endmodule\n";
  }
  return s;
}

class PostCtsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib = sky130Lib();
    if (lib.empty()) GTEST_SKIP() << "shared sky130 library absent";
    dir = TempDir();
  }
  Outcome gen(const std::string& netlist, const std::vector<std::string>& extra, const std::string& out = "eco.tcl") {
    std::vector<std::string> args{"gen", "-lib", lib, "-netlist", netlist, "-out", out};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunKelvane(args, dir);
  }
  Outcome apply(const std::string& netlist, const std::string& eco, const std::string& out) {
    return RunKelvane({"apply", "-lib", lib, "-netlist", netlist, "-eco", eco, "-out", out, "-report"}, dir);
  }
  // supplied checks that every instance the ECO added connects the four
  // supply pins as the design's other instances do, or none when unpowered.
  void expectSupplies(const std::string& path, const std::string& top, bool powered) {
    auto d = verilog::Parse(path);
    ASSERT_TRUE(d.has_value()) << d.error().Msg;
    const verilog::Module* m = d->Module(top);
    ASSERT_NE(m, nullptr);
    int added = 0;
    for (const verilog::Inst* in : m->Insts) {
      if (!in->Name.view().starts_with("ECO_")) continue;
      ++added;
      SCOPED_TRACE(std::string(in->Name.view()));
      EXPECT_EQ(in->Conn("VPWR"), powered ? "VPWR" : "");
      EXPECT_EQ(in->Conn("VPB"), powered ? "VPWR" : "");
      EXPECT_EQ(in->Conn("VGND"), powered ? "VGND" : "");
      EXPECT_EQ(in->Conn("VNB"), powered ? "VGND" : "");
    }
    EXPECT_GT(added, 0);
  }
  void link(const std::string& netlist, const std::string& top, bool yosys = true) {
    if (yosys && have("yosys")) {
      WriteText(dir + "/stubs.v", stubs(lib));
      std::string cmd = "cd '" + dir + "' && yosys -q -p 'read_verilog -lib stubs.v; read_verilog " + netlist +
                        "; hierarchy -check -top " + top + "' >yosys.log 2>&1";
      EXPECT_EQ(std::system(cmd.c_str()), 0) << ReadText(dir + "/yosys.log");
    }
    if (have("sta")) {
      WriteText(dir + "/link.tcl", "read_liberty " + lib + "\nread_verilog " + netlist + "\nlink_design " + top +
                                       "\nputs \"linked [llength [get_cells *]]\"\nexit\n");
      std::string cmd = "cd '" + dir + "' && sta -no_init -no_splash -exit link.tcl >sta.log 2>&1";
      EXPECT_EQ(std::system(cmd.c_str()), 0);
      std::string log = ReadText(dir + "/sta.log");
      EXPECT_NE(log.find("linked "), std::string::npos) << log;
      EXPECT_EQ(log.find("Error"), std::string::npos) << log;
    }
  }
  std::string lib, dir;
};

// withoutNext drops the line that shows the next command, whose paths
// depend on where the test runs; its own tests check it.
std::string withoutNext(const std::string& err) {
  std::string out;
  size_t at = 0;
  while (at < err.size()) {
    size_t end = err.find('\n', at);
    end = end == std::string::npos ? err.size() : end + 1;
    if (err.compare(at, 6, "next: ") != 0) out.append(err, at, end - at);
    at = end;
  }
  return out;
}

// dead is gen's warning about n clock buffers that the default conversion
// leaves driving nothing.
std::string dead(int n) {
  return "warning: " + std::to_string(n) +
         " clock buffers are left driving nothing after the ECO (their loads move to the root clock); "
         "-keep-clock-tree keeps the clock tree instead\n";
}

TEST_F(PostCtsTest, ConversionWithAndWithoutCellOptions) {
  const std::string clkbuf = "-clock-cell=" + kPre + "clkbuf_*", diode = "-ignore-cell=" + kPre + "diode_*";
  const std::string clkinv = "-clock-cell=" + kPre + "clkinv_*";
  struct Case {
    std::string name;
    std::vector<std::string> opts;
    std::string wrote, hint;  // hint: the whole standard error
  };
  const Case cases[] = {
      {"no options", {}, "",
       "hint: 1 clock gate is kept because its clock tree reaches cells that are neither clock cells nor ignored "
       "loads: " + kPre + "diode_2 (no output, 1 gate), " + kPre + "clkbuf_16 (a buffer, 1 gate), " + kPre +
           "clkbuf_4 (a buffer, 1 gate); -clock-cell '" + kPre + "clkbuf_*' -ignore-cell '" + kPre +
           "diode_*' lets them pass; -keep-clock-tree then keeps their clock trees\n"},
      {"clock buffers only", {clkbuf}, "",
       "hint: 1 clock gate is kept because its clock tree reaches cells that are neither clock cells nor ignored "
       "loads: " + kPre + "diode_2 (no output, 1 gate); -ignore-cell '" + kPre + "diode_*' lets them pass\n"},
      {"buffers and diodes", {clkbuf, diode}, "wrote ECO script: eco.tcl (1 groups, 3 registers)\n",
       dead(2) + "1 of 2 clock gates left unchanged: 1 gated clock loads other logic; -report -verbose lists them\n"},
      {"clock inverters too", {clkbuf, diode, clkinv}, "wrote ECO script: eco.tcl (2 groups, 4 registers)\n",
       dead(3)},
  };
  for (bool powered : {true, false}) {
    WriteText(dir + "/post.v", fixture(powered));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + (powered ? ", powered" : ", unpowered"));
      Outcome o = gen("post.v", c.opts);
      if (c.wrote.empty()) {
        EXPECT_EQ(o.Status, 1);
        EXPECT_NE(o.Err.find(c.hint + "error: no integrated clock gate could be transformed\n"), std::string::npos)
            << o.Err;
        continue;
      }
      ASSERT_EQ(o.Status, 0) << o.Err;
      EXPECT_EQ(withoutNext(o.Err), c.hint);
      EXPECT_NE(o.Out.find(c.wrote), std::string::npos) << o.Out;
    }
  }
}

TEST_F(PostCtsTest, PlanOfTheFixture) {
  WriteText(dir + "/post.v", fixture(true));
  Outcome o = gen("post.v", {"-clock-cell", kPre + "clkbuf_*", "-clock-cell", kPre + "clkinv_*", "-ignore-cell",
                             kPre + "diode_*", "-report", "-verbose"});
  ASSERT_EQ(o.Status, 0) << o.Err;
  std::string tcl = ReadText(dir + "/eco.tcl");
  // The dummy on cg1's gated clock moves to the clock; the one behind a
  // buffer stays; the diode goes with cg0; r2, which drives only a port
  // bit, is converted like the others; r4 behind the inverter keeps cg1.
  for (const std::string& want : std::vector<std::string>{"attachTerm clkload1 A clk", "deleteInst ANTENNA_1",
                                                          "-inst ECO_MUX_r2 ",
                                                          "deleteInst cg0"}) {
    EXPECT_NE(tcl.find(want), std::string::npos) << want << "\n" << tcl;
  }
  for (std::string_view absent : {"clkload0", "ECO_MUX_r4", "deleteInst cg1"}) {
    EXPECT_EQ(tcl.find(absent), std::string::npos) << absent << "\n" << tcl;
  }
}

TEST_F(PostCtsTest, PatternWarnings) {
  WriteText(dir + "/post.v", fixture(true));
  Outcome o = gen("post.v", {"-clock-cell", kPre + "clkbuf_*", "-clock-cell", "sky130_typo_*", "-clock-cell",
                             kPre + "mux2_1", "-ignore-cell", kPre + "diode_*", "-ignore-cell", "nothing"});
  ASSERT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(withoutNext(o.Err), "warning: " + kPre +
                       "mux2_1 matches -clock-cell but has 3 inputs and 1 outputs; not used as a clock cell\n"
                       "warning: -clock-cell \"sky130_typo_*\" matches no cell of the loaded libraries\n"
                       "warning: -ignore-cell \"nothing\" matches no cell of the loaded libraries\n" +
                       dead(2) +
                       "1 of 2 clock gates left unchanged: 1 gated clock loads other logic; -report -verbose lists "
                       "them\n");
}

TEST_F(PostCtsTest, ApplyConnectsSupplies) {
  for (bool powered : {true, false}) {
    SCOPED_TRACE(powered ? "powered" : "unpowered");
    WriteText(dir + "/post.v", fixture(powered));
    Outcome g = gen("post.v", {"-clock-cell", kPre + "clkbuf_*", "-clock-cell", kPre + "clkinv_*", "-ignore-cell",
                               kPre + "diode_*"});
    ASSERT_EQ(g.Status, 0) << g.Err;
    Outcome a = apply("post.v", "eco.tcl", "out.v");
    ASSERT_EQ(a.Status, 0) << a.Err;
    EXPECT_EQ(a.Out.find("warning"), std::string::npos) << a.Out;
    EXPECT_EQ(a.Out.find("supplies    : 4 of 4 added instance(s) connected to their supply nets\n") !=
                  std::string::npos,
              powered)
        << a.Out;
    expectSupplies(dir + "/out.v", "top", powered);
    link("out.v", "top");
  }
}

TEST_F(PostCtsTest, GeneratedPoweredDesign) {
  const int gates = 60, regs = 50;
  WriteText(dir + "/big.v", generated(gates, regs));
  Outcome plain = gen("big.v", {});
  EXPECT_EQ(plain.Status, 1);
  EXPECT_NE(plain.Err.find("hint: 60 clock gates are kept because their clock trees reach cells that are neither "
                           "clock cells nor ignored loads: " + kPre + "clkbuf_8 (a buffer, 60 gates); -clock-cell '" +
                           kPre + "clkbuf_*' lets them pass; -keep-clock-tree then keeps their clock trees\n"),
            std::string::npos)
      << plain.Err;
  Outcome g = gen("big.v", {"-clock-cell", kPre + "clkbuf_*"});
  ASSERT_EQ(g.Status, 0) << g.Err;
  EXPECT_NE(g.Out.find("wrote ECO script: eco.tcl (60 groups, 3000 registers)\n"), std::string::npos) << g.Out;
  Outcome a = apply("big.v", "eco.tcl", "out.v");
  ASSERT_EQ(a.Status, 0) << a.Err;
  EXPECT_EQ(a.Out.find("warning"), std::string::npos) << a.Out;
  EXPECT_NE(a.Out.find("supplies    : 3000 of 3000 added instance(s) connected to their supply nets\n"),
            std::string::npos)
      << a.Out;
  expectSupplies(dir + "/out.v", "top", true);
  link("out.v", "top");
}

// A real design after routing, with 90 gates behind clock-tree buffers.
TEST_F(PostCtsTest, TinyTapeout6502) {
  std::string netlist = SharedDir() + "/data/netlists/tt_um_anders_tt_6502.v";
  if (!fs::exists(netlist)) GTEST_SKIP() << "shared netlist absent";
  Outcome plain = gen(netlist, {}, "plain.tcl");
  ASSERT_EQ(plain.Status, 0) << plain.Err;
  EXPECT_NE(plain.Out.find("wrote ECO script: plain.tcl (46 groups, "), std::string::npos) << plain.Out;
  EXPECT_NE(plain.Err.find("hint: 44 clock gates are kept"), std::string::npos) << plain.Err;
  EXPECT_NE(plain.Err.find(kPre + "clkbuf_16 (a buffer, 44 gates); -clock-cell '" + kPre + "clkbuf_*' lets them pass"),
            std::string::npos)
      << plain.Err;

  Outcome g = gen(netlist, {"-clock-cell", kPre + "clkbuf_*", "-ignore-cell", kPre + "diode_*"});
  ASSERT_EQ(g.Status, 0) << g.Err;
  // The fill, tap and decap cells have no Liberty model here, and need
  // none: they connect only VPWR and VGND.
  EXPECT_EQ(withoutNext(g.Err),
            "warning: the select of tt_um_anders_tt_6502/_3055_ drives 40 mux selects; -max-select-fanout N buffers "
            "every select that drives more than N\n" +
                dead(132));
  EXPECT_NE(g.Out.find("wrote ECO script: eco.tcl (90 groups, 397 registers)\n"), std::string::npos) << g.Out;
  Outcome a = apply(netlist, "eco.tcl", "out.v");
  ASSERT_EQ(a.Status, 0) << a.Err;
  EXPECT_EQ(a.Out.find("leaves net"), std::string::npos) << a.Out;
  EXPECT_EQ(a.Out.find("without a library model"), std::string::npos) << a.Out;
  EXPECT_NE(a.Out.find("supplies    : 397 of 397 added instance(s) connected to their supply nets\n"),
            std::string::npos)
      << a.Out;
  expectSupplies(dir + "/out.v", "tt_um_anders_tt_6502", true);
  // Fill, tap and decap cells have no Liberty model, so Yosys cannot check
  // the hierarchy; OpenSTA links around them.
  link("out.v", "tt_um_anders_tt_6502", false);
}

}  // namespace
}  // namespace kelvane::testing
