// Whole-command tests of apply: gen then apply on the bundled example (the
// report, the patched netlist and what it connects), the whole-file
// rewrite, pruning, script errors that write nothing, writing over the
// input netlist, and gen then apply on the real netlists, read back by Yosys
// and OpenSTA when they are installed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "internal/verilog/design.h"
#include "internal/verilog/parse.h"
#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

bool have(const char* tool) {
  std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

class ApplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.v", dir + "/example.v");
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
  }
  Outcome run(std::vector<std::string> args) { return RunKelvane(args, dir); }
  // genScript writes the example's ECO script as eco.tcl.
  void genScript() {
    Outcome o = run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl"});
    ASSERT_EQ(o.Status, 0) << o.Err;
  }
  Outcome apply(const std::string& netlist, const std::string& eco, const std::string& out,
                std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"apply", "-lib", "example.lib", "-netlist", netlist, "-eco", eco, "-out", out};
    args.insert(args.end(), more.begin(), more.end());
    return run(args);
  }
  bool exists(const std::string& name) const { return fs::exists(dir + "/" + name); }
  std::string text(const std::string& name) const { return ReadText(dir + "/" + name); }
  std::string dir;
};

verilog::Design parseFile(const std::string& path) {
  auto d = verilog::Parse(path);
  EXPECT_TRUE(d.has_value()) << d.error().Msg;
  return d ? std::move(*d) : verilog::Design{};
}

const char kExampleReport[] =
    "pruned      : 0 module(s) no longer instantiated\n"
    "rewrite     : minimal, 17 region(s), +17/-3 line(s)\n"
    "wrote netlist: out.v\n"
    "eco ops     : addInst=8 addNet=8 attachTerm=42 detachTerm=13 deleteInst=3 deleteNet=3\n";

TEST_F(ApplyTest, GenThenApplyOnTheExample) {
  genScript();
  Outcome o = apply("example.v", "eco.tcl", "out.v", {"-report"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err, "");
  EXPECT_EQ(o.Out, std::string(kExampleReport) + "module top: 18 instances, 14 nets\n");
  ExpectGolden("apply/example_patched.v", text("out.v"));

  // What the netlist now computes: every register on the root clock, its D
  // fed by its mux, the mux selecting the old D (B) while the enable (or the
  // OR of enable and scan enable) is high and the register's output (A)
  // otherwise; the gates are gone.
  verilog::Design d = parseFile(dir + "/out.v");
  const verilog::Module* top = d.Module("top");
  ASSERT_NE(top, nullptr);
  struct reg {
    std::string name, oldD, hold, select;
  };
  const reg regs[] = {
      {"r0_reg", "din[0]", "dout[0]", "en0"},        {"r1_reg", "din[1]", "dout[1]", "en0"},
      {"r2_reg", "din[2]", "dout[2]", "ECO_SEL_u_cg1"}, {"r3_reg", "din[3]", "ECO_Q_r3_reg", "ECO_SEL_u_cg1"},
      {"r4_reg", "din[4]", "dout[4]", "en2"},        {"r5_reg", "din[5]", "dout[5]", "en2"},
  };
  for (const reg& r : regs) {
    SCOPED_TRACE(r.name);
    const verilog::Inst* ff = top->Inst(r.name);
    const verilog::Inst* mux = top->Inst("ECO_MUX_" + r.name);
    ASSERT_NE(ff, nullptr);
    ASSERT_NE(mux, nullptr);
    EXPECT_EQ(mux->Cell, "EX_MUX2_X1");
    EXPECT_EQ(ff->Conn("CK"), "clk");
    EXPECT_EQ(ff->Conn("D"), "ECO_D_" + r.name);
    EXPECT_EQ(mux->Conn("Z"), "ECO_D_" + r.name);
    EXPECT_EQ(mux->Conn("S"), r.select);
    EXPECT_EQ(mux->Conn("B"), r.oldD);
    EXPECT_EQ(mux->Conn("A"), r.hold);
  }
  const verilog::Inst* inv = top->Inst("ECO_INV_r3_reg");
  ASSERT_NE(inv, nullptr);
  EXPECT_EQ(inv->Conn("A"), "r3_qn");
  EXPECT_EQ(inv->Conn("ZN"), "ECO_Q_r3_reg");
  const verilog::Inst* orGate = top->Inst("ECO_OR_u_cg1");
  ASSERT_NE(orGate, nullptr);
  EXPECT_EQ(orGate->Conn("A1"), "en1");
  EXPECT_EQ(orGate->Conn("A2"), "scan_en");
  EXPECT_EQ(orGate->Conn("ZN"), "ECO_SEL_u_cg1");
  for (const char* gate : {"u_cg0", "u_cg1", "u_cg2"}) EXPECT_EQ(top->Inst(gate), nullptr) << gate;
}

TEST_F(ApplyTest, WholeFileRewrite) {
  genScript();
  Outcome o = apply("example.v", "eco.tcl", "full.v", {"-rewrite", "FULL"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out,
            "pruned      : 0 module(s) no longer instantiated\n"
            "wrote netlist: full.v\n"
            "eco ops     : addInst=8 addNet=8 attachTerm=42 detachTerm=13 deleteInst=3 deleteNet=3\n");
  ExpectGolden("apply/example_full.v", text("full.v"));
  EXPECT_TRUE(text("full.v").starts_with(
      "// Generated by kelvane: integrated clock gates replaced by data-gating MUX2\n"
      "// source   : example.v\n"
      "// eco      : eco.tcl\n"
      "// DO NOT EDIT - regenerate with kelvane\n"
      "module cmp (\n\ta,\n\tb,\n\ty);\n   input a, b;\n"));

  // A value that is not full asks for the patch.
  Outcome patched = apply("example.v", "eco.tcl", "out.v", {"-rewrite", "fulll"});
  EXPECT_EQ(patched.Status, 0) << patched.Err;
  EXPECT_EQ(patched.Out, kExampleReport);
  EXPECT_EQ(text("out.v"), Golden("apply/example_patched.v"));
}

TEST_F(ApplyTest, OnlyIgnoredCommands) {
  WriteText(dir + "/eco.tcl", "setEcoMode -refinePlace false\n# nothing\nrefinePlace -eco true ; ecoRoute\n");
  Outcome o = apply("example.v", "eco.tcl", "out.v", {"-report"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out,
            "pruned      : 0 module(s) no longer instantiated\n"
            "rewrite     : minimal, 0 region(s), +0/-0 line(s)\n"
            "wrote netlist: out.v\n"
            "eco ops     : \n"
            "module top: 13 instances, 6 nets\n");
  EXPECT_EQ(text("out.v"), text("example.v"));
}

// The ECO deletes the only instance of cmp, and the netlist has a second
// root: both go unless -keep-unused is given.
TEST_F(ApplyTest, Pruning) {
  WriteText(dir + "/two.v", text("example.v") + "\nmodule spare (a);\n  input a;\nendmodule\n");
  WriteText(dir + "/eco.tcl", "deleteInst u_cmp\n");
  Outcome o = apply("two.v", "eco.tcl", "out.v", {"-top", "top"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out,
            "pruned      : 2 module(s) no longer instantiated\n"
            "rewrite     : minimal, 3 region(s), +0/-10 line(s)\n"
            "wrote netlist: out.v\n"
            "eco ops     : deleteInst=1\n"
            "warning: module top: output port \"hit\" lost its driver in the ECO\n");
  std::string out = text("out.v");
  EXPECT_EQ(out.find("module cmp"), std::string::npos);
  EXPECT_EQ(out.find("module spare"), std::string::npos);
  EXPECT_EQ(out.find("u_cmp"), std::string::npos);
  EXPECT_TRUE(out.starts_with("// kelvane example: three clock gates in the top module.\n")) << out;

  Outcome kept = apply("two.v", "eco.tcl", "kept.v", {"-top", "top", "-keep-unused"});
  EXPECT_EQ(kept.Status, 0) << kept.Err;
  EXPECT_EQ(kept.Out,
            "rewrite     : minimal, 1 region(s), +0/-1 line(s)\n"
            "wrote netlist: kept.v\n"
            "eco ops     : deleteInst=1\n"
            "warning: module top: output port \"hit\" lost its driver in the ECO\n");
  EXPECT_NE(text("kept.v").find("module cmp"), std::string::npos);
  EXPECT_NE(text("kept.v").find("module spare"), std::string::npos);

  // A top that is not in the netlist is refused before the script runs,
  // and so is one that another module instantiates: pruning from it would
  // drop the module the script edits.
  WriteText(dir + "/eco2.tcl", "deleteInst u_cmp -moduleBased top\n");
  Outcome wrongTop = apply("two.v", "eco2.tcl", "wrong.v", {"-top", "nosuch"});
  EXPECT_EQ(wrongTop.Status, 1);
  EXPECT_EQ(wrongTop.Out, "");
  EXPECT_EQ(wrongTop.Err, "error: -top: module \"nosuch\" not found; the netlist has 3 modules: cmp, top, spare\n");
  Outcome lowTop = apply("two.v", "eco2.tcl", "wrong.v", {"-top", "cmp"});
  EXPECT_EQ(lowTop.Status, 1);
  EXPECT_EQ(lowTop.Out, "");
  EXPECT_EQ(lowTop.Err,
            "error: -top cmp is not the top of the design: module top instantiates it, and the output would hold "
            "only cmp and what it instantiates\n");
  EXPECT_EQ(text("wrong.v"), "<missing>");
  // The second root is a top of its own.
  Outcome spare = apply("two.v", "eco2.tcl", "spare.v", {"-top", "spare"});
  EXPECT_EQ(spare.Status, 0) << spare.Err;
}

// A script cut short applies without error, but the pins it left open are
// reported: the registers' clock pins detached from the gated clock, the
// new muxes without all their inputs.
TEST_F(ApplyTest, TruncatedScriptIsReported) {
  genScript();
  const std::string script = text("eco.tcl");
  struct Case {
    std::string name, cutAfter, want;
  };
  const Case cases[] = {
      {"after a clock pin leaves the gated clock", "detachTerm r0_reg CK gclk0 -moduleBased top\n",
       "warning: 1 pin(s) left unconnected by the ECO: top/r0_reg.CK\n"},
      {"inside a mux's connections", "attachTerm ECO_MUX_r0_reg A {dout[0]} -moduleBased top\n",
       "warning: 2 pin(s) left unconnected by the ECO: top/ECO_MUX_r0_reg.B, top/ECO_MUX_r0_reg.S\n"},
      {"after a D pin is detached", "detachTerm r0_reg D {din[0]} -moduleBased top\n",
       "warning: 1 pin(s) left unconnected by the ECO: top/r0_reg.D\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t at = script.find(c.cutAfter);
    ASSERT_NE(at, std::string::npos) << script;
    WriteText(dir + "/cut.tcl", script.substr(0, at + c.cutAfter.size()));
    Outcome o = apply("example.v", "cut.tcl", "cut.v");
    EXPECT_EQ(o.Status, 0) << o.Err;
    EXPECT_TRUE(o.Out.ends_with(c.want)) << o.Out;
  }
  // The whole script leaves nothing open.
  Outcome whole = apply("example.v", "eco.tcl", "out.v");
  EXPECT_EQ(whole.Status, 0) << whole.Err;
  EXPECT_EQ(whole.Out.find("left unconnected"), std::string::npos) << whole.Out;
}

TEST_F(ApplyTest, WarningsAreReported) {
  WriteText(dir + "/eco.tcl",
            "catch { addInst -cell NOPE -inst x }\n"
            "deleteInst u_tie\n"
            "addInst -cell EX_BUF_X1 -inst b1\n"
            "catch { attachTerm b1 A ghost }\n");
  Outcome o = apply("example.v", "eco.tcl", "out.v");
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out,
            "pruned      : 0 module(s) no longer instantiated\n"
            "rewrite     : minimal, 2 region(s), +2/-1 line(s)\n"
            "wrote netlist: out.v\n"
            "eco ops     : addInst=1 deleteInst=1\n"
            "warning: line 1: optional addInst skipped: cell \"NOPE\" is not in the loaded libraries\n"
            "warning: deleteInst top/u_tie leaves net \"tie0\" undriven (1 remaining load(s))\n"
            "warning: line 4: optional attachTerm skipped: net \"ghost\" is not declared in module top (add it with "
            "addNet first)\n"
            "warning: 1 pin(s) left unconnected by the ECO: top/b1.A\n");
}

TEST_F(ApplyTest, ScriptErrorsWriteNothing) {
  struct Case {
    std::string name, script, wantErr;
  };
  // Enough commands that reading runs far ahead of applying, or far behind.
  std::string filler;
  for (int i = 0; i < 50000; ++i) filler += "puts x\n";
  const Case cases[] = {
      {"parsing far after a failing operation", "deleteInst nope\n" + filler + "addNet\n",
       "error: eco.tcl: line 50002: addNet needs exactly one net name\n"},
      {"splitting far after a parsing error", "addNet\n" + filler + "puts {x\n",
       "error: eco.tcl: line 50002: unbalanced '{'\n"},
      {"an operation, with many commands after it", "deleteInst nope\n" + filler,
       "error: eco.tcl: line 1: deleteInst: instance \"nope\" not found in module top\n"},
      {"an operation after many commands", filler + "deleteInst nope\n" + filler,
       "error: eco.tcl: line 50001: deleteInst: instance \"nope\" not found in module top\n"},
      {"splitting", "addNet a\n\nputs {x\naddNet b\n", "error: eco.tcl: line 3: unbalanced '{'\n"},
      {"splitting wins over an earlier parsing error", "addNet\nputs \"x\n",
       "error: eco.tcl: line 2: unterminated quoted word\n"},
      {"parsing", "addNet a\nfrobnicate\n", "error: eco.tcl: line 2: unsupported ECO command \"frobnicate\"\n"},
      {"parsing wins over an earlier failing operation", "deleteInst nope\naddNet\n",
       "error: eco.tcl: line 2: addNet needs exactly one net name\n"},
      {"an operation", "addNet a\ndeleteInst nope\n",
       "error: eco.tcl: line 2: deleteInst: instance \"nope\" not found in module top\n"},
      {"a module that is not there", "catch {addNet a -moduleBased nope}\n",
       "error: eco.tcl: line 1: module \"nope\" not found in example.v\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(dir + "/eco.tcl", c.script);
    Outcome o = apply("example.v", "eco.tcl", "out.v");
    EXPECT_EQ(o.Status, 1);
    EXPECT_EQ(o.Out, "");
    EXPECT_EQ(o.Err, c.wantErr);
    EXPECT_FALSE(exists("out.v"));
  }
  Outcome missing = apply("example.v", "nope.tcl", "out.v");
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Err, "error: open nope.tcl: No such file or directory\n");
  EXPECT_FALSE(exists("out.v"));
}

TEST_F(ApplyTest, OutputOverTheInput) {
  genScript();
  std::string before = text("example.v");
  ASSERT_EQ(::chmod((dir + "/example.v").c_str(), 0640), 0);
  WriteText(dir + "/bad.tcl", "addNet a\ndeleteInst nope\n");
  Outcome bad = apply("example.v", "bad.tcl", "example.v");
  EXPECT_EQ(bad.Status, 1);
  EXPECT_EQ(text("example.v"), before);

  Outcome o = apply("example.v", "eco.tcl", "example.v");
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(text("example.v"), Golden("apply/example_patched.v"));
  struct stat st {};
  ASSERT_EQ(::stat((dir + "/example.v").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bad.tcl", "eco.tcl", "example.lib", "example.v"}));
}

// Two modules of one name are refused with both places before any change:
// which of the two the user meant is unknown.
TEST_F(ApplyTest, ModulesSharingAName) {
  WriteText(dir + "/dup.v", "module cmp (x);\n  input x;\nendmodule\n\n" + text("example.v"));
  WriteText(dir + "/eco.tcl", "addNet extra\n");
  Outcome o = apply("dup.v", "eco.tcl", "out.v", {"-top", "top", "-keep-unused"});
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, "error: dup.v:9: module cmp is defined twice (first at line 1)\n");
  EXPECT_FALSE(fs::exists(dir + "/out.v"));
}

// linkWithTools reads a netlist with Yosys and OpenSTA, as the next step
// of a flow would; each tool is skipped when it is not installed.
void linkWithTools(const std::string& dir, const std::vector<std::string>& libs, const std::string& netlist,
                   const std::string& top) {
  if (have("yosys")) {
    std::string script;
    for (const std::string& lib : libs) script += "read_liberty -lib " + lib + "; ";
    script += "read_verilog " + netlist + "; hierarchy -check -top " + top;
    std::string cmd = "cd '" + dir + "' && yosys -q -p '" + script + "' >yosys.log 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << ReadText(dir + "/yosys.log");
  }
  if (have("sta")) {
    std::string script;
    for (const std::string& lib : libs) script += "read_liberty " + lib + "\n";
    script += "read_verilog " + netlist + "\nlink_design " + top + "\nputs \"linked [llength [get_cells *]]\"\nexit\n";
    WriteText(dir + "/link.tcl", script);
    std::string cmd = "cd '" + dir + "' && sta -no_init -no_splash -exit link.tcl >sta.log 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::string log = ReadText(dir + "/sta.log");
    EXPECT_NE(log.find("linked "), std::string::npos) << log;
  }
}

TEST_F(ApplyTest, RealToolsReadTheExample) {
  if (!have("yosys") && !have("sta")) GTEST_SKIP() << "neither yosys nor sta installed";
  genScript();
  ASSERT_EQ(apply("example.v", "eco.tcl", "out.v").Status, 0);
  ASSERT_EQ(apply("example.v", "eco.tcl", "full.v", {"-rewrite", "full"}).Status, 0);
  linkWithTools(dir, {"example.lib"}, "out.v", "top");
  linkWithTools(dir, {"example.lib"}, "full.v", "top");
}

// generated writes a flat design of gates clock gates with regs registers
// each: every third gate behind two clock buffers, a quarter with a live
// test pin (an OR select), a quarter with the test pin tied low, every fifth
// register with only QN.
std::string generated(int gates, int regs) {
  int n = gates * regs;
  std::string s = "module top (clk, scan_en, en, q);\n  input clk, scan_en;\n";
  s += "  input [" + std::to_string(gates - 1) + ":0] en;\n  output [" + std::to_string(n - 1) + ":0] q;\n";
  s += "  wire [" + std::to_string(n - 1) + ":0] d;\n  wire [" + std::to_string(gates - 1) + ":0] gck;\n";
  s += "  wire [" + std::to_string(2 * gates - 1) + ":0] gb;\n  wire tie0;\n  EX_TIELO_X1 u_tie (.ZN(tie0));\n";
  auto k_ = [](int v) { return std::to_string(v); };
  for (int k = 0; k < gates; ++k) {
    std::string e = "en[" + k_(k) + "]", g = "gck[" + k_(k) + "]";
    if (k % 4 == 0) {
      s += "  EX_ICGT_X1 cg_" + k_(k) + " (.CK(clk), .E(" + e + "), .SE(scan_en), .GCK(" + g + "));\n";
    } else if (k % 4 == 1) {
      s += "  EX_ICGT_X1 cg_" + k_(k) + " (.CK(clk), .E(" + e + "), .SE(tie0), .GCK(" + g + "));\n";
    } else {
      s += "  EX_ICG_X1 cg_" + k_(k) + " (.CK(clk), .E(" + e + "), .GCK(" + g + "));\n";
    }
    bool buffered = k % 3 == 0;
    if (buffered) {
      for (int b = 0; b < 2; ++b) {
        s += "  EX_CLKBUF_X1 cb_" + k_(k) + "_" + k_(b) + " (.A(" + g + "), .Z(gb[" + k_(2 * k + b) + "]));\n";
      }
    }
    for (int j = 0; j < regs; ++j) {
      int r = k * regs + j;
      std::string ck = buffered ? "gb[" + k_(2 * k + (j < regs / 2 ? 0 : 1)) + "]" : g;
      if (r % 5 == 0) {
        s += "  EX_DFFQN_X1 r_" + k_(r) + " (.D(d[" + k_(r) + "]), .CK(" + ck + "), .QN(q[" + k_(r) + "]));\n";
      } else {
        s += "  EX_DFF_X1 r_" + k_(r) + " (.D(d[" + k_(r) + "]), .CK(" + ck + "), .Q(q[" + k_(r) + "]), .QN());\n";
      }
      s += "  EX_AND2_X1 a_" + k_(r) + " (.A1(q[" + k_((r + 1) % n) + "]), .A2(" + e + "), .ZN(d[" + k_(r) + "]));\n";
    }
  }
  return s + "endmodule\n";
}

// On a generated design, every register of every converted gate ends up as
// the data-gating form requires, and the tools link the result.
TEST_F(ApplyTest, GeneratedDesign) {
  const int gates = 12, regs = 6;
  WriteText(dir + "/gen.v", generated(gates, regs));
  Outcome g = run({"gen", "-lib", "example.lib", "-netlist", "gen.v", "-out", "eco.tcl"});
  ASSERT_EQ(g.Status, 0) << g.Err;
  Outcome a = apply("gen.v", "eco.tcl", "out.v");
  ASSERT_EQ(a.Status, 0) << a.Err;
  EXPECT_NE(a.Out.find("rewrite     : minimal, "), std::string::npos) << a.Out;
  verilog::Design d = parseFile(dir + "/out.v");
  const verilog::Module* top = d.Module("top");
  ASSERT_NE(top, nullptr);
  for (int k = 0; k < gates; ++k) {
    EXPECT_EQ(top->Inst("cg_" + std::to_string(k)), nullptr) << k;
    std::string select = "en[" + std::to_string(k) + "]";
    if (k % 4 == 0) {
      const verilog::Inst* orGate = top->Inst("ECO_OR_cg_" + std::to_string(k));
      ASSERT_NE(orGate, nullptr) << k;
      EXPECT_EQ(orGate->Conn("A1"), select);
      EXPECT_EQ(orGate->Conn("A2"), "scan_en");
      select = std::string(orGate->Conn("ZN"));
    }
    for (int j = 0; j < regs; ++j) {
      std::string r = "r_" + std::to_string(k * regs + j), idx = std::to_string(k * regs + j);
      SCOPED_TRACE(r);
      const verilog::Inst* ff = top->Inst(r);
      const verilog::Inst* mux = top->Inst("ECO_MUX_" + r);
      ASSERT_NE(ff, nullptr);
      ASSERT_NE(mux, nullptr);
      EXPECT_EQ(ff->Conn("CK"), "clk");
      EXPECT_EQ(ff->Conn("D"), mux->Conn("Z"));
      EXPECT_FALSE(mux->Conn("Z").empty());
      EXPECT_EQ(mux->Conn("S"), select);
      EXPECT_EQ(mux->Conn("B"), "d[" + idx + "]");
      if ((k * regs + j) % 5 == 0) {
        const verilog::Inst* inv = top->Inst("ECO_INV_" + r);
        ASSERT_NE(inv, nullptr);
        EXPECT_EQ(inv->Conn("A"), "q[" + idx + "]");
        EXPECT_EQ(mux->Conn("A"), inv->Conn("ZN"));
      } else {
        EXPECT_EQ(mux->Conn("A"), "q[" + idx + "]");
      }
    }
  }
  linkWithTools(dir, {"example.lib"}, "out.v", "top");
}

// Bits of escaped buses (\soc.ck [0]) on the clock, the enable, the test
// pin and the register pins: gen converts both gates, the script names each
// such net with the blank before its select, and both ways of writing the
// netlist prove equivalent and link in the tools.
TEST_F(ApplyTest, BitsOfEscapedBuses) {
  fs::copy_file(KELVANE_SOURCE_DIR "/tests/testdata/gen/escaped_bits.v", dir + "/bits.v");
  for (const std::vector<std::string>& opts : {std::vector<std::string>{}, {"-keep-clock-tree"}}) {
    SCOPED_TRACE(opts.empty() ? "gates removed" : "clock tree kept");
    std::vector<std::string> args = {"gen", "-lib", "example.lib", "-netlist", "bits.v", "-out", "eco.tcl"};
    args.insert(args.end(), opts.begin(), opts.end());
    Outcome g = run(args);
    ASSERT_EQ(g.Status, 0) << g.Err;
    EXPECT_EQ(g.Out, "wrote ECO script: eco.tcl (2 groups, 3 registers)\n");
    std::string script = text("eco.tcl");
    EXPECT_NE(script.find(opts.empty() ? "attachTerm {\\soc.r0_reg} CK {\\soc.ck [0]} -moduleBased top\n"
                                       : "attachTerm {\\ECO_CKBUF_soc.cg} Z {\\soc.gck [0]} -moduleBased top\n"),
              std::string::npos);
    for (const char* want : {"attachTerm {\\ECO_OR_soc.cg} A2 {\\soc.se [0]} -moduleBased top\n",
                             "attachTerm ECO_MUX_r2_reg S {\\soc.pwm.en [0]} -moduleBased top\n"}) {
      EXPECT_NE(script.find(want), std::string::npos) << want;
    }
    for (const char* rewrite : {"minimal", "full"}) {
      SCOPED_TRACE(rewrite);
      Outcome a = apply("bits.v", "eco.tcl", "out.v", {"-rewrite", rewrite});
      ASSERT_EQ(a.Status, 0) << a.Err;
      EXPECT_EQ(a.Err, "");
      Outcome v = run({"verify", "-lib", "example.lib", "-golden", "bits.v", "-revised", "out.v"});
      EXPECT_EQ(v.Status, 0) << v.Err;
      EXPECT_EQ(v.Out, "equivalent: 3 registers (3 data-gated now), 3 outputs\n");
      linkWithTools(dir, {"example.lib"}, "out.v", "top");
    }
  }
}

struct realCase {
  std::string name, netlist;
  std::vector<std::string> libs;
};

const realCase kReal[] = {
    {"aes", "netlists/aes_nangate45_gated.v", {"libs/nangate45/nangate45_typ.lib"}},
};

// Every script gen writes for a real netlist is accepted by apply, and the
// result is a netlist that the tools link. (gen converts no gate of
// gated_clock4.v, whose enables are unconnected, nor of the ASAP7 design,
// whose libraries have no MUX2, so neither gets a script.)
// An output bus whose every bit a register drives, at sizes on both sides of
// where the module's net index first grows while it is indexed, with and
// without a wire declaration of the bus: every command reads it, and apply
// runs both an empty script and the one gen writes.
TEST_F(ApplyTest, OutputBusDrivenByRegisters) {
  for (int bits : {24, 25, 26, 100, 3000}) {
    for (bool wire : {false, true}) {
      SCOPED_TRACE(std::to_string(bits) + (wire ? " bits, wire" : " bits"));
      std::string v = "module top (clk, en, d, q);\n  input clk, en;\n  input [" + std::to_string(bits - 1) +
                      ":0] d;\n  output [" + std::to_string(bits - 1) + ":0] q;\n";
      if (wire) v += "  wire [" + std::to_string(bits - 1) + ":0] q;\n";
      v += "  wire gclk;\n  EX_ICG_X1 u_cg (.CK(clk), .E(en), .GCK(gclk));\n";
      for (int i = 0; i < bits; ++i) {
        std::string b = std::to_string(i);
        v += "  EX_DFF_X1 r" + b + " (.D(d[" + b + "]), .CK(gclk), .Q(q[" + b + "]));\n";
      }
      v += "endmodule\n";
      WriteText(dir + "/bus.v", v);
      WriteText(dir + "/empty.tcl", "");

      Outcome o = apply("bus.v", "empty.tcl", "same.v");
      ASSERT_EQ(o.Status, 0) << o.Err;
      EXPECT_EQ(text("same.v"), v);
      o = run({"slice", "-netlist", "bus.v", "-out", "slice.v"});
      ASSERT_EQ(o.Status, 0) << o.Err;
      o = run({"gen", "-lib", "example.lib", "-netlist", "bus.v", "-out", "eco.tcl"});
      ASSERT_EQ(o.Status, 0) << o.Err;
      o = apply("bus.v", "eco.tcl", "out.v");
      ASSERT_EQ(o.Status, 0) << o.Err;
      verilog::Design d = parseFile(dir + "/out.v");
      const verilog::Module* top = d.Module("top");
      ASSERT_NE(top, nullptr);
      // The gate goes; each register gains its mux.
      EXPECT_EQ(top->Insts.size(), static_cast<size_t>(2 * bits));
    }
  }
}

TEST(ApplyRealData, GenThenApply) {
  std::string shared = SharedDir();
  if (shared.empty()) GTEST_SKIP() << "shared test data absent";
  for (const realCase& c : kReal) {
    SCOPED_TRACE(c.name);
    std::string dir = TempDir();
    std::vector<std::string> libArgs, libs;
    bool present = fs::exists(shared + "/data/" + c.netlist);
    for (const std::string& l : c.libs) {
      libs.push_back(shared + "/data/" + l);
      present = present && fs::exists(libs.back());
      libArgs.push_back("-lib");
      libArgs.push_back(libs.back());
    }
    if (!present) {
      std::cout << "skipping " << c.name << ": files absent\n";
      continue;
    }
    std::string netlist = shared + "/data/" + c.netlist;
    std::vector<std::string> gen = {"gen"};
    gen.insert(gen.end(), libArgs.begin(), libArgs.end());
    gen.insert(gen.end(), {"-netlist", netlist, "-out", "eco.tcl"});
    Outcome g = RunKelvane(gen, dir);
    ASSERT_EQ(g.Status, 0) << g.Err;
    std::vector<std::string> apply = {"apply"};
    apply.insert(apply.end(), libArgs.begin(), libArgs.end());
    apply.insert(apply.end(), {"-netlist", netlist, "-eco", "eco.tcl", "-out", "out.v"});
    Outcome a = RunKelvane(apply, dir);
    ASSERT_EQ(a.Status, 0) << a.Err;
    std::string report = a.Out;
    for (size_t at = report.find(netlist); at != std::string::npos; at = report.find(netlist)) {
      report.replace(at, netlist.size(), c.netlist);
    }
    ExpectGolden("apply/" + c.name + "_report.txt", report);
    EXPECT_TRUE(report.find("rewrite     : minimal,") != std::string::npos) << report;
    verilog::Design d = parseFile(dir + "/out.v");
    EXPECT_FALSE(d.Modules.empty());
    linkWithTools(dir, libs, "out.v", d.Modules.front()->Name.str());
  }
}

}  // namespace
}  // namespace kelvane::testing
