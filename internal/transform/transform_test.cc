/*
 * Tests the planner that turns each integrated clock gate of a netlist into a group: the registers
 * it clocks get a new D net and a mux instance, their clock pins move back to the ungated clock,
 * and the gate is deleted or kept. Most tests feed a Verilog snippet to run, with the default
 * config or an altered one, and compare the resulting Plan: its groups, its skipped gates with
 * reasons, and its held cells. dump and dumpAll flatten a plan into text so that whole records
 * compare as one string and a mismatch shows the differing line. The later tests call the helpers
 * directly: LoadTable, the NameSet uniquing with mark, rollback and commit, prefixed names,
 * scanSelectSafe, and the instance-path tables for wrapper modules.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"
#include "internal/transform/test_plan_fixture.h"
#include "internal/transform/planner.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {
namespace {

using libanalysis::checkGate;
using libanalysis::DefaultConfig;
using tarsil::text::Format;
using tarsil::text::Join;
using testing::Outcome;
using testing::run;
using testing::testDB;


// dump writes every field of a group that planning fills, one item a line,
// so a whole record is compared at once and a difference reads plainly.
std::string dump(const Group& g) {
  // The first line carries identity: the parent module and wrapper path, the wrapper cell, the
  // gate cell, the wrapper again and the inner module/instance pair. Wrapper is printed twice, so
  // a group converted in place shows the gate instance in both slots.
  std::string s = Format("group %s/%s cell=%s icg=%s wrapper=%s inner=%s/%s\n", g.Parent, g.Wrapper, g.WrapperCell,
                         g.ICGCell, g.Wrapper, g.InnerModule, g.IcgInst);
  s += Format("  clock=%s enable=%s gated=%s test=%s select=%s top=%s\n", g.Root, g.Enable, g.Gated, g.TestNet,
              g.SelectNet, g.Top);
  s += Format("  mux=%s %s/%s/%s/%s\n", g.MuxCell, g.MuxA0, g.MuxA1, g.MuxS, g.MuxX);
  // The OR line appears only when an OR cell or instance was planned. In the expected text this
  // happens only for a live test pin, where the select net becomes an ECO_SEL_ net instead of the
  // enable.
  if (!g.OrCell.empty() || !g.OrInst.empty()) {
    s += Format("  or=%s %s/%s/%s inst=%s net=%s\n", g.OrCell, g.OrPins[0], g.OrPins[1], g.OrPins[2], g.OrInst,
                g.OrNet);
  }
  // The inverter line appears only when some register drives only QN and its true output must be
  // rebuilt through an inverter.
  if (!g.InvCell.empty()) s += Format("  inv=%s %s->%s\n", g.InvCell, g.InvIn, g.InvOut);
  for (const Flop& f : g.Flops()) {
    s += Format("  flop %s (%s) D=%s Q=%s CK=%s d=%s q=%s new=%s/%s", f.Inst, f.Cell, f.DPin, f.QPin, f.ClockPin,
                f.DNet, f.QNet, f.NewNet, f.NewInst);
    if (f.QInvert) s += Format(" qinv src=%s net=%s inst=%s", f.QSrc, f.QInvNet, f.InvInst);
    s += "\n";
    // Dec is set only for compound registers that are split into a plain register plus a logic
    // gate. The nested lines give the split-off register, the gate that computes its D, and the
    // extra pins carried over.
    if (f.Dec) {
      const DecPlan& d = *f.Dec;
      s += Format("    split %s -> %s (%s) D=%s CK=%s/%s Q=%s/%s\n", d.OldInst, d.DffInst, d.DffCell, d.DPin,
                  d.ClockPin, d.ClockNet, d.QPin, d.QNet);
      s += Format("    gate %s (%s) %s=%s %s=%s %s=%s\n", d.GateInst, d.GateCell, d.GateInPin[0], d.GateInNet[0],
                  d.GateInPin[1], d.GateInNet[1], d.GateOutPin, d.GateOutNet);
      // KeepPin and KeepNet are parallel lists; the loop is bounded by KeepPin, so KeepNet must be
      // at least as long.
      for (size_t k = 0; k < d.KeepPin.size(); ++k) s += Format("    keep %s=%s\n", d.KeepPin[k], d.KeepNet[k]);
    }
  }
  for (const Rewire& r : g.ClockPins()) s += Format("  clockpin %s.%s from %s\n", r.Inst, r.Pin, r.OldNet);
  for (const std::string& d : g.Diodes) s += Format("  diode %s\n", d);
  if (g.KeepGate) s += "  keep gate\n";
  for (const std::string& e : g.Escapes) s += Format("  escape %s\n", e);
  for (const std::string& p : g.Paths) s += Format("  path %s\n", p);
  return s;
}

// Groups come first, in plan order, then one "skipped " line per refused gate. A plan with neither
// gives an empty string.
std::string dumpAll(const Plan& p) {
  std::string s;
  for (const Group& g : p.Groups()) s += dump(g);
  for (const std::string& l : p.Skipped) s += "skipped " + l + "\n";
  return s;
}


// ---- Direct conversion

TEST(Build, DirectGroupHoldsEveryChange) {
  // r_b is written before r_a, yet the dump lists r_a first: registers are ordered by name, not by
  // source position. r_a's open QN() connection does not stop it from converting.
  Outcome o = run(R"(
module top (clk, en, d0, d1, q0, q1);
  input clk, en, d0, d1;
  output q0, q1;
  wire gclk;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(gclk));
  DFF_X1 r_b (.D(d1), .CK(gclk), .Q(q1));
  DFF_X1 r_a (.D(d0), .CK(gclk), .Q(q0), .QN());
endmodule
)");
  ASSERT_EQ(o.err, "");
  // run parses its text under the name t.v, and the plan keeps that name as its source.
  EXPECT_EQ(o.plan.Source, "t.v");
  EXPECT_EQ(dumpAll(o.plan), R"(group top/u_cg cell=ICG_X1 icg=ICG_X1 wrapper=u_cg inner=top/u_cg
  clock=clk enable=en gated=gclk test= select=en top=top
  mux=MUX2_X1 A/B/S/Z
  flop r_a (DFF_X1) D=D Q=Q CK=CK d=d0 q=q0 new=ECO_D_r_a/ECO_MUX_r_a
  flop r_b (DFF_X1) D=D Q=Q CK=CK d=d1 q=q1 new=ECO_D_r_b/ECO_MUX_r_b
  clockpin r_a.CK from gclk
  clockpin r_b.CK from gclk
)");
  // A group of the top module with a single instance path reports parent/gate as its pin path.
  ASSERT_EQ(o.plan.Groups().size(), 1u);
  EXPECT_EQ(o.plan.Groups()[0].pinPath(), "top/u_cg");
}

TEST(Build, NoGateIsAnError) {
  Outcome o = run(R"(
module top (clk, d, q);
  input clk, d;
  output q;
  DFF_X1 r (.D(d), .CK(clk), .Q(q));
endmodule
)");
  // With no gate in the text there is nothing to skip either, so the error comes with an empty
  // Skipped list.
  EXPECT_EQ(o.err, "no integrated clock gate could be transformed");
  EXPECT_TRUE(o.plan.Groups().empty());
  EXPECT_TRUE(o.plan.Skipped.empty());
}

TEST(Build, GatesInInstanceOrderAndModulesInFileOrder) {
  // blk is instantiated nowhere, so it is converted in place too.
  Outcome o = run(R"(
module top (clk, e1, e2, d1, d2, q1, q2);
  input clk, e1, e2, d1, d2;
  output q1, q2;
  wire g1, g2;
  ICG_X1 u_z (.CK(clk), .E(e1), .GCK(g1));
  ICG_X1 u_a (.CK(clk), .E(e2), .GCK(g2));
  DFF_X1 r1 (.D(d1), .CK(g1), .Q(q1));
  DFF_X1 r2 (.D(d2), .CK(g2), .Q(q2));
endmodule
module blk (clk, e, d, q);
  input clk, e, d;
  output q;
  wire g;
  ICG_X1 u_cg (.CK(clk), .E(e), .GCK(g));
  DFF_X1 r (.D(d), .CK(g), .Q(q));
endmodule
)");
  ASSERT_EQ(o.err, "");
  std::vector<std::string> names;
  for (const Group& g : o.plan.Groups()) names.push_back(g.pinPath() + " top=" + g.Top);
  // u_z comes before u_a, so groups are not sorted by name: they follow instance order within a
  // module and module order within the file. Every group reports top as its Top.
  EXPECT_EQ(Join(names, ", "), "top/u_z top=top, top/u_a top=top, blk/u_cg top=top");
}

TEST(Build, RegistersSortedByteWise) {
  Outcome o = run(R"(
module top (clk, en, d, q1, q2, q3);
  input clk, en, d;
  output q1, q2, q3;
  wire g;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  DFF_X1 r_b (.D(d), .CK(g), .Q(q1));
  DFF_X1 R_c (.D(d), .CK(g), .Q(q2));
  DFF_X1 r_a (.D(d), .CK(g), .Q(q3));
endmodule
)");
  ASSERT_EQ(o.err, "");
  std::vector<std::string_view> flops, pins;
  for (const Flop& f : o.plan.Groups()[0].Flops()) flops.push_back(f.Inst);
  for (const Rewire& r : o.plan.Groups()[0].ClockPins()) pins.push_back(r.Inst);
  // The ordering is byte-wise: 'R' is 0x52 and 'r' is 0x72, so R_c sorts before r_a and r_b. The
  // clock pins follow the same order.
  EXPECT_EQ(Join(flops, " "), "R_c r_a r_b");
  EXPECT_EQ(Join(pins, " "), "R_c r_a r_b");
}

// ---- Clock tree

TEST(Build, ClockBuffersPortsSubModulesAndDiodes) {
  // u_b1 reaches only registers and moves with them; u_b2 reaches a
  // sub-module and stays, with the register behind it; the gated net is
  // also an output port. The diode on the gated net goes with the gate,
  // the one behind a buffer stays where it is.
  Outcome o = run(R"(
module top (clk, en, d, q1, q2, q3, gclk);
  input clk, en, d;
  output q1, q2, q3, gclk;
  wire b1, b2;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(gclk));
  ANTENNA_X1 u_ant (.A(gclk));
  CLKBUF_X1 u_b1 (.A(gclk), .Z(b1));
  CLKBUF_X1 u_b2 (.A(gclk), .Z(b2));
  DFF_X1 r1 (.D(d), .CK(b1), .Q(q1));
  ANTENNA_X1 u_ant2 (.A(b1));
  DFF_X1 r2 (.D(d), .CK(b2), .Q(q2));
  sub u_sub (.ck(b2));
  DFF_X1 r3 (.D(d), .CK(gclk), .Q(q3));
endmodule
module sub (ck);
  input ck;
endmodule
)");
  ASSERT_EQ(o.err, "");
  // r2 is not listed because u_b2 must stay, and u_b2 is also why the gate is kept. Only u_b1's
  // input moves to the root. u_ant on gclk is recorded as a diode, while u_ant2 behind u_b1 is not
  // listed at all. Both escapes explain the keep gate line.
  EXPECT_EQ(dump(o.plan.Groups()[0]), R"(group top/u_cg cell=ICG_X1 icg=ICG_X1 wrapper=u_cg inner=top/u_cg
  clock=clk enable=en gated=gclk test= select=en top=top
  mux=MUX2_X1 A/B/S/Z
  flop r1 (DFF_X1) D=D Q=Q CK=CK d=d q=q1 new=ECO_D_r1/ECO_MUX_r1
  flop r3 (DFF_X1) D=D Q=Q CK=CK d=d q=q3 new=ECO_D_r3/ECO_MUX_r3
  clockpin r1.CK from b1
  clockpin r3.CK from gclk
  clockpin u_b1.A from gclk
  diode u_ant
  keep gate
  escape output port gclk on gclk
  escape u_sub.ck (sub) on b2
)");
}

TEST(Build, GatedClockOnlyToKeptLegsIsSkipped) {
  Outcome o = run(R"(
module sub (ck);
  input ck;
endmodule
module top (clk, en, gclk);
  input clk, en;
  output gclk;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(gclk));
  sub u_s1 (.ck(gclk));
endmodule
)");
  // The gate has no register to move, so no group is made. The escape that keeps the gate becomes
  // the skip reason, and with no other gate the run fails.
  EXPECT_EQ(o.err, "no integrated clock gate could be transformed");
  EXPECT_EQ(dumpAll(o.plan),
            "skipped top/u_cg: the gated clock only drives output port gclk on gclk; gate left untouched\n");
}

TEST(Build, GateDrivingOnlyDiodesIsRemoved) {
  Outcome o = run(R"(
module top (clk, en);
  input clk, en;
  wire g;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  ANTENNA_X1 u_d2 (.A(g));
  ANTENNA_X1 u_d1 (.A(g));
endmodule
)");
  ASSERT_EQ(o.err, "");
  // A gate that drives only diodes is still converted: the group has no registers, no keep gate
  // line, and lists both diodes. u_d1 comes before u_d2 although it is written after it.
  EXPECT_EQ(dump(o.plan.Groups()[0]), R"(group top/u_cg cell=ICG_X1 icg=ICG_X1 wrapper=u_cg inner=top/u_cg
  clock=clk enable=en gated=g test= select=en top=top
  mux=MUX2_X1 A/B/S/Z
  diode u_d1
  diode u_d2
)");
}

TEST(Build, InvertingClockCellKeepsItsLeg) {
  // Moving the inverter's input to the root would flip the edge on which
  // r2 captures, so it stays on the gate.
  Outcome o = run(R"(
module top (clk, en, d, q1, q2);
  input clk, en, d;
  output q1, q2;
  wire g, gn;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  CLKINV_X1 u_inv (.A(g), .ZN(gn));
  DFF_X1 r1 (.D(d), .CK(g), .Q(q1));
  DFF_X1 r2 (.D(d), .CK(gn), .Q(q2));
endmodule
)");
  ASSERT_EQ(o.err, "");
  const Group& g = o.plan.Groups()[0];
  // Only r1 moves. r2 stays behind the inverter, which is reported as an escape and keeps the
  // gate.
  EXPECT_EQ(dump(g), R"(group top/u_cg cell=ICG_X1 icg=ICG_X1 wrapper=u_cg inner=top/u_cg
  clock=clk enable=en gated=g test= select=en top=top
  mux=MUX2_X1 A/B/S/Z
  flop r1 (DFF_X1) D=D Q=Q CK=CK d=d q=q1 new=ECO_D_r1/ECO_MUX_r1
  clockpin r1.CK from g
  keep gate
  escape u_inv (CLKINV_X1) inverts the gated clock
)");
}

TEST(Build, BufferInFrontOfAnInverterStays) {
  Outcome o = run(R"(
module top (clk, en, d, q1, q2);
  input clk, en, d;
  output q1, q2;
  wire g, b, bn;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  CLKBUF_X1 u_buf (.A(g), .Z(b));
  CLKINV_X1 u_inv (.A(b), .ZN(bn));
  DFF_X1 r1 (.D(d), .CK(b), .Q(q1));
  DFF_X1 r2 (.D(d), .CK(bn), .Q(q2));
endmodule
)");
  // The buffer feeds r1 and the inverter alike, so it cannot move. r1 stays behind it, which
  // leaves no register to convert, and the inverter escape is reported as the skip reason.
  EXPECT_EQ(o.err, "no integrated clock gate could be transformed");
  EXPECT_EQ(dumpAll(o.plan),
            "skipped top/u_cg: the gated clock only drives u_inv (CLKINV_X1) inverts the gated clock; gate left "
            "untouched\n");
}

TEST(Build, AssignedGatedClockKeepsTheGate) {
  // An assignment carries the gated clock to a net the loads cannot see;
  // deleting the gate would leave that net undriven.
  Outcome o = run(R"(
module top (clk, en, d, q1, q2);
  input clk, en, d;
  output q1, q2;
  wire g, g2;
  assign g2 = g;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  DFF_X1 r1 (.D(d), .CK(g), .Q(q1));
  DFF_X1 r2 (.D(d), .CK(g2), .Q(q2));
endmodule
)");
  ASSERT_EQ(o.err, "");
  const Group& g = o.plan.Groups()[0];
  // The assignment's target net g2 is named in the escape as an assignment on g. Only r1 joins the
  // group, because r2 reaches g only through the assignment.
  EXPECT_TRUE(g.KeepGate);
  EXPECT_EQ(Join(g.Escapes, "|"), "assign statement on g");
  ASSERT_EQ(g.Flops().size(), 1u);
  EXPECT_EQ(g.Flops()[0].Inst, "r1");
}

TEST(Build, LoadProblemsFailTheGate) {
  Outcome o = run(R"(
module top (clk, en, d, q1, q2);
  input clk, en, d;
  output q1, q2;
  wire g, x;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  DFF_X1 r1 (.D(g), .CK(clk), .Q(q1));
  AND2_X1 u_and (.A1(g), .A2(d), .ZN(q2));
  UNKNOWN_CELL u_unk (.A(g));
endmodule
)");
  EXPECT_EQ(o.err, "no integrated clock gate could be transformed");
  // All three faults are collected into one reason joined by "; ": a cell the library does not
  // know, a register using g as data, and a logic cell loading the clock. Any one of them is
  // enough to skip the gate.
  EXPECT_EQ(dumpAll(o.plan),
            "skipped top/u_cg: u_unk (UNKNOWN_CELL).A is on the gated clock g but UNKNOWN_CELL is neither a library "
            "cell nor a module; r1.D is not the clock pin of DFF_X1; u_and (AND2_X1).A1 loads the gated clock g but "
            "is not a register or clock buffer\n");
}

TEST(Build, EveryConnectionToTheGatedClockIsAccountedFor) {
  // Each case hangs one more connection on the gated clock (or writes the
  // gate's own pins) in a form that the load table does not list as a load
  // of g; deleting the gate would leave it undriven, so the gate stays.
  struct Case {
    // ck defaults to the plain spelling g. Cases that declare g as a bus override it, so r1 uses
    // the same bit the gate drives and the extra connection is the only mismatch.
    std::string name, decl, gate, extra, want, ck = "g";  // ck: r1's clock
  };
  const std::string gate = "ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));";
  const Case cases[] = {
      {"unknown cell", "", gate, "UNKNOWN_CELL u_x (.A(g));",
       "u_x (UNKNOWN_CELL).A is on the gated clock g but UNKNOWN_CELL is neither a library cell nor a module"},
      {"primitive", "", gate, "buf u_x (d2, g);", "u_x (buf) connects the gated clock g by position (connection 2)"},
      {"register by position", "", gate, "DFF_X1 u_x (d, g, d2);",
       "u_x (DFF_X1) connects the gated clock g by position (connection 2)"},
      {"sub-module by position", "", gate, "sub u_x (g);",
       "u_x (sub) connects the gated clock g by position (connection 1)"},
      {"pin the cell lacks", "", gate, "DFF_X1 u_x (.D(d), .CKX(g), .Q(d2));",
       "u_x (DFF_X1).CKX is on the gated clock g but DFF_X1 has no pin CKX"},
      {"port the module lacks", "", gate, "sub u_x (.nope(g));",
       "u_x (sub).nope is on the gated clock g but sub has no pin nope"},
      {"escaped spelling", "", gate, "DFF_X1 u_x (.D(d), .CK(\\g ), .Q(d2));",
       R"(u_x (DFF_X1).CK is on the gated clock g written as "\\g")"},
      {"concatenation", "", gate, "DFF_X1 u_x (.D(d), .CK({g}), .Q(d2));",
       R"(u_x (DFF_X1).CK is on the gated clock g written as "{g}")"},
      {"whole net of a bit", "wire [0:0] g;", "ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g[0]));",
       "DFF_X1 u_x (.D(d), .CK(g), .Q(d2));", R"(u_x (DFF_X1).CK is on the gated clock g[0] written as "g")",
       "g[0]"},
      {"bit of a whole net", "wire [0:0] g;", gate, "DFF_X1 u_x (.D(d), .CK(g[0]), .Q(d2));",
       R"(u_x (DFF_X1).CK is on the gated clock g written as "g[0]")"},
      {"range holding the bit", "wire [1:0] g;", "ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g[1]));",
       "sub u_y (.ck(g[1:0]));",
       R"(u_y (sub).ck is on the gated clock g[1] written as "g[1:0]")", "g[1]"},
      {"behind a clock buffer", "wire b;", gate, "CLKBUF_X1 u_b (.A(g), .Z(b)); UNKNOWN_CELL u_x (.A(b));",
       "u_x (UNKNOWN_CELL).A is on the gated clock b but UNKNOWN_CELL is neither a library cell nor a module"},
      {"own output on the enable", "", "ICG_X1 u_cg (.CK(clk), .E(g), .GCK(g));", "",
       "ICG u_cg has its own gated clock g on its enable pin"},
      {"own output on the clock", "", "ICG_X1 u_cg (.CK(\\g ), .E(en), .GCK(g));", "",
       "ICG u_cg has its own gated clock g on its clock pin"},
      {"concatenated clock", "", "ICG_X1 u_cg (.CK({clk}), .E(en), .GCK(g));", "",
       R"(ICG u_cg has "{clk}" on its clock pin CK, not a net)"},
      {"constant clock", "", "ICG_X1 u_cg (.CK(1'b0), .E(en), .GCK(g));", "",
       R"(ICG u_cg has "1'b0" on its clock pin CK, not a net)"},
      {"constant enable", "", "ICG_X1 u_cg (.CK(clk), .E(1'b1), .GCK(g));", "",
       R"(ICG u_cg has "1'b1" on its enable pin E, not a net)"},
      {"concatenated output", "", "ICG_X1 u_cg (.CK(clk), .E(en), .GCK({g}));", "",
       R"(ICG u_cg has "{g}" on its output pin GCK, not a net)"},
      {"concatenated live test pin", "", "ICGT_X1 u_cg (.CK(clk), .E(en), .SE({d}), .GCK(g));", "",
       R"(ICG u_cg has "{d}" on its test pin SE, not a net)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty decl gives a scalar wire g. Every case shares sub, the ports, d2 and the register
    // r1, and differs only in the gate line and one extra statement.
    Outcome o = run("module sub (ck);\n input ck;\nendmodule\nmodule top (clk, en, d, q1);\n input clk, en, d;\n output q1;\n" +
                    (c.decl.empty() ? std::string(" wire g;") : " " + c.decl) + "\n wire d2;\n " + c.gate +
                    "\n DFF_X1 r1 (.D(d), .CK(" + c.ck + "), .Q(q1));\n " + c.extra + "\nendmodule\n");
    // Each case must produce exactly one skipped gate, whose reason is the case's text behind the
    // "top/u_cg: " prefix.
    EXPECT_EQ(o.err, "no integrated clock gate could be transformed");
    EXPECT_EQ(Join(o.plan.Skipped, "\n"), "top/u_cg: " + c.want);
  }
}

TEST(Build, OtherSpellingsOfTheGatedClockThatConvert) {
  // The same net named alike everywhere, a bit of a bus among other gated
  // bits, and a gated bit of an output port, which keeps its gate.
  struct Case {
    std::string name, body, flops;
    bool keep;
  };
  // In "bits of one bus" two gates drive g[0] and g[1]; the first group holds only r1. In the
  // output-port case, po[0] being a port bit keeps the gate while r1 still moves.
  const Case cases[] = {
      {"escaped everywhere", "wire g; ICG_X1 u_cg (.CK(clk), .E(en), .GCK(\\g )); DFF_X1 r1 (.D(d), .CK(\\g ), .Q(q1));",
       "r1", false},
      {"bits of one bus", "wire [1:0] g; ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g[0])); "
       "ICG_X1 u_cg2 (.CK(clk), .E(en), .GCK(g[1])); DFF_X1 r1 (.D(d), .CK(g[0]), .Q(q1)); "
       "DFF_X1 r2 (.D(d), .CK(g[1]), .Q(q2));", "r1", false},
      {"bit of an output port", "ICG_X1 u_cg (.CK(clk), .E(en), .GCK(po[0])); DFF_X1 r1 (.D(d), .CK(po[0]), .Q(q1));",
       "r1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = run("module top (clk, en, d, q1, q2, po);\n input clk, en, d;\n output q1, q2;\n output [1:0] po;\n " +
                    c.body + "\nendmodule\n");
    ASSERT_EQ(o.err, "");
    ASSERT_FALSE(o.plan.Groups().empty());
    const Group& g = o.plan.Groups()[0];
    std::vector<std::string> flops;
    for (const Flop& f : g.Flops()) flops.push_back(std::string(f.Inst));
    EXPECT_EQ(Join(flops, " "), c.flops);
    EXPECT_EQ(g.KeepGate, c.keep);
    // Every spelling in these cases must convert with nothing skipped.
    EXPECT_EQ(Join(o.plan.Skipped, "\n"), "");
  }
}

TEST(Build, BehindAHeldBufferAfterADummy) {
  // Without clock cells the buffer is held: the walk goes on behind it and
  // indexes every net of the module, after the inverter on g was asked
  // whether it is a dummy. What lies behind the buffer is judged all the
  // same: another spelling of b2, or a cell on b2 whose output is used.
  struct Case {
    std::string name, behind, want;
  };
  const Case cases[] = {
      {"other spelling", "DFF_X1 u_y (.D(d), .CK(\\b2 ), .Q(d2));",
       R"(u_y (DFF_X1).CK is on the gated clock b2 written as "\\b2")"},
      {"cell whose output is used", "AND2_X1 u_x (.A1(b2), .A2(d), .ZN(x)); AND2_X1 u_z (.A1(x), .A2(d), .ZN(d2));",
       "u_x (AND2_X1).A1 loads the gated clock b2 but is not a register or clock buffer"},
  };
  // Clearing ClockCells means BUF_X1 is not a clock buffer, so u_b becomes a held load while the
  // walk still looks behind it.
  Config cfg = DefaultConfig();
  cfg.ClockCells.clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = run("module top (clk, en, d, q1);\n input clk, en, d;\n output q1;\n wire g, b2, d2, x;\n"
                    " ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));\n DFF_X1 r1 (.D(d), .CK(g), .Q(q1));\n"
                    " INV_X1 u_i (.A(g));\n BUF_X1 u_b (.A(g), .Z(b2));\n " + c.behind + "\nendmodule\n",
                    cfg);
    // The reason names the held buffer first and then what lies behind it on b2, joined by "; ".
    EXPECT_EQ(Join(o.plan.Skipped, "\n"),
              "top/u_cg: u_b (BUF_X1).A loads the gated clock g but is not a register or clock buffer; " + c.want);
  }
}

TEST(Build, DummyLoadsOnTheClockTree) {
  // Clock-tree synthesis hangs cells whose outputs reach nothing on clock
  // nets. Such a cell computes nothing: it never keeps the gate, and on the
  // gated clock it moves to the clock with the registers. A cell whose
  // output reaches anything at all, a port bit or an assignment included,
  // is no dummy.
  struct Case {
    std::string name, extra, moves, escape, skipped;
  };
  const Case cases[] = {
      {"inverter, output open", "INV_X1 u_x (.A(g));", "r1.CK u_x.A", "", ""},
      {"inverter, output on a net of its own", "INV_X1 u_x (.A(g), .ZN(x));", "r1.CK u_x.A", "", ""},
      {"logic cell, output on a net of its own", "AND2_X1 u_x (.A1(g), .A2(d), .ZN(x));", "r1.CK u_x.A1", "", ""},
      {"behind a buffer", "CLKBUF_X1 u_b (.A(g), .Z(b)); INV_X1 u_x (.A(b), .ZN(x));", "r1.CK u_b.A", "", ""},
      {"inverter driving a port bit", "INV_X1 u_x (.A(g), .ZN(po[1]));", "r1.CK",
       "u_x (INV_X1) inverts the gated clock", ""},
      {"inverter driving logic", "INV_X1 u_x (.A(g), .ZN(x)); AND2_X1 u_a (.A1(x), .A2(d), .ZN(q2));", "r1.CK",
       "u_x (INV_X1) inverts the gated clock", ""},
      {"inverter read by an assignment", "INV_X1 u_x (.A(g), .ZN(x)); assign q2 = x;", "r1.CK",
       "u_x (INV_X1) inverts the gated clock", ""},
      {"logic cell driving a port", "AND2_X1 u_x (.A1(g), .A2(d), .ZN(q2));", "", "",
       "top/u_cg: u_x (AND2_X1).A1 loads the gated clock g but is not a register or clock buffer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = run("module top (clk, en, d, q1, q2, po);\n input clk, en, d;\n output q1, q2;\n output [1:0] po;\n"
                    " wire g, b, x;\n ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));\n"
                    " DFF_X1 r1 (.D(d), .CK(g), .Q(q1));\n " + c.extra + "\nendmodule\n");
    // When a skip is expected the group checks are left out. Otherwise exactly one group must
    // exist.
    EXPECT_EQ(Join(o.plan.Skipped, "\n"), c.skipped);
    if (!c.skipped.empty()) continue;
    ASSERT_EQ(o.plan.Groups().size(), 1u);
    const Group& g = o.plan.Groups()[0];
    std::vector<std::string> moves;
    for (const Rewire& r : g.ClockPins()) moves.push_back(Format("%s.%s", r.Inst, r.Pin));
    EXPECT_EQ(Join(moves, " "), c.moves);
    EXPECT_EQ(Join(g.Escapes, "|"), c.escape);
    // The gate is expected to stay exactly when some escape was recorded, which the non-dummy
    // inverter cases produce.
    EXPECT_EQ(g.KeepGate, !c.escape.empty());
  }
}

TEST(Build, CellPatternsMakeClockCellsAndIgnoredLoads) {
  // A library whose cells have no footprint the default lists know: only
  // patterns, on names or footprints, make its buffers clock cells and its
  // diode an ignored load. Without them the gate is held back, and the plan
  // names every cell that held it, also those behind a held buffer.
  const std::string body = "CLKBUF_X1 u_c (.A(g), .Z(b)); BUF_X1 u_b (.A(b), .Z(b2)); ANTENNA_X1 u_d (.A(g)); "
                           "DFF_X1 r2 (.D(d), .CK(b2), .Q(q2));";
  struct Case {
    std::string name;
    std::vector<std::string> clock, ignore;
    int flops;
    std::string held;
  };
  // Each held entry reads cell:buffer-flag:gate-count. With no patterns all three cells hold the
  // gate. "*BUF_X1" clears both buffers but not the diode. The next case clears only CLKBUF_X1 and
  // the diode. Only the last case, which clears all three, lets both registers move.
  const Case cases[] = {
      {"no patterns", {}, {}, 0, "CLKBUF_X1:1:1 ANTENNA_X1:0:1 BUF_X1:1:1"},
      {"buffers by name", {"*BUF_X1"}, {}, 0, "ANTENNA_X1:0:1"},
      {"one buffer by footprint", {"CLKBUF"}, {"ANTENNA_X1"}, 0, "BUF_X1:1:1"},
      {"buffers and diode", {"*BUF_X1"}, {"ANTENNA"}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config cfg = DefaultConfig();
    cfg.ClockCells.clear();
    cfg.IgnoreLoad.clear();
    cfg.ClockCellPatterns = c.clock;
    cfg.IgnoreCellPatterns = c.ignore;
    Outcome o = run("module top (clk, en, d, q1, q2);\n input clk, en, d;\n output q1, q2;\n wire g, b, b2;\n"
                    " ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));\n DFF_X1 r1 (.D(d), .CK(g), .Q(q1));\n " + body +
                        "\nendmodule\n",
                    cfg);
    // A run that made no group counts as zero registers, so the refused cases still compare
    // cleanly.
    size_t flops = o.plan.Groups().empty() ? 0 : o.plan.Groups()[0].Flops().size();
    EXPECT_EQ(flops, static_cast<size_t>(c.flops));
    std::vector<std::string> held;
    for (const HeldCell& h : o.plan.Held) held.push_back(Format("%s:%d:%d", h.Cell, h.Buffer ? 1 : 0, h.Gates));
    EXPECT_EQ(Join(held, " "), c.held);
    // There is only one gate, so HeldGates is 1 whenever any cell was held and 0 otherwise.
    EXPECT_EQ(o.plan.HeldGates, c.held.empty() ? 0 : 1);
  }
}

TEST(Build, ClockBufferChainsInAnyOrder) {
  // Ten buffers in a row, written last to first: the register at the end
  // of the chain is reached all the same, and every buffer moves.
  std::string text = "module top (clk, en, d, q);\n input clk, en, d;\n output q;\n wire g;\n";
  for (int i = 1; i <= 10; ++i) text += Format(" wire b%d;\n", i);
  text += " ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));\n";
  // The buffers are written from u_b10 down to u_b1, so each one appears before the buffer that
  // drives it and no single forward pass sees the chain in order.
  for (int i = 10; i >= 1; --i) {
    text += Format(" CLKBUF_X1 u_b%d (.A(%s), .Z(b%d));\n", i, i == 1 ? std::string("g") : Format("b%d", i - 1), i);
  }
  text += " DFF_X1 r (.D(d), .CK(b10), .Q(q));\nendmodule\n";
  Outcome o = run(text);
  ASSERT_EQ(o.err, "");
  const Group& g = o.plan.Groups()[0];
  ASSERT_EQ(g.Flops().size(), 1u);
  EXPECT_FALSE(g.KeepGate);
  std::vector<std::string> pins;
  for (const Rewire& r : g.ClockPins()) pins.push_back(Format("%s.%s<%s", r.Inst, r.Pin, r.OldNet));
  // The order is byte-wise on instance name: r sorts before u, and u_b10 falls between u_b1 and
  // u_b2. Each buffer's input moves from the net that fed it.
  EXPECT_EQ(Join(pins, " "),
            "r.CK<b10 u_b1.A<g u_b10.A<b9 u_b2.A<b1 u_b3.A<b2 u_b4.A<b3 u_b5.A<b4 u_b6.A<b5 u_b7.A<b6 u_b8.A<b7 "
            "u_b9.A<b8");
}

TEST(LoadTable, AnswersForEveryNet) {
  // The table first covers the clock nets only; asking about a data net
  // indexes the whole module.
  auto d = verilog::ParseSource("t.v", R"(
module top (clk, en, d, q1, q2);
  input clk, en, d;
  output q1, q2;
  wire g, x;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  DFF_X1 r1 (.D(d), .CK(g), .Q(q1));
  AND2_X1 u_and (.A1(d), .A2(q1), .ZN(x));
  DFF_X1 r2 (.D(x), .CK(g), .Q(q2));
endmodule
)");
  ASSERT_TRUE(d) << d.error().Msg;
  Config cfg = DefaultConfig();
  // The planner is built directly, without run, so that its load table can be queried before any
  // planning.
  Planner p(*d, testDB(), cfg);
  const verilog::Module& m = *d->Modules[0];
  // inputLoads returns a reference that later queries keep filling, so t stays valid while the
  // table grows.
  const LoadTable& t = p.inputLoads(m);
  auto names = [&](std::string_view net) {
    std::vector<std::string> out;
    for (const Load& l : t.Of(net)) out.push_back(l.Inst->Name.str() + "." + std::string(l.pin()));
    return Join(out, " ");
  };
  // At first only the clock nets are indexed. The query for d then indexes the whole module, so
  // the data nets q1 and q2 are answered from it.
  EXPECT_EQ(names("g"), "r1.CK r2.CK");
  EXPECT_EQ(names("d"), "r1.D u_and.A1");
  EXPECT_EQ(names("q1"), "u_and.A2");
  // q2 is read by nothing inside the module, so its load list is empty.
  EXPECT_EQ(names("q2"), "");
  // Asking about g again after the whole module was indexed must give the same two loads, with no
  // duplicates added by the second pass.
  EXPECT_EQ(names("g"), "r1.CK r2.CK");
}

// ---- Registers kept on the gate

TEST(Build, FallingEdgeRegisterBehindLatchPosedgeGate) {
  // rn sits behind a buffer together with r2: the buffer keeps the gated
  // clock so that rn is not moved without its mux, and r2 stays with it.
  Outcome o = run(R"(
module top (clk, en, d, q1, q2, q3);
  input clk, en, d;
  output q1, q2, q3;
  wire g, b;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  DFF_X1 r1 (.D(d), .CK(g), .Q(q1));
  CLKBUF_X1 u_buf (.A(g), .Z(b));
  DFFN_X1 rn (.D(d), .CKN(b), .Q(q2));
  DFF_X1 r2 (.D(d), .CK(b), .Q(q3));
endmodule
)");
  ASSERT_EQ(o.err, "");
  // rn escapes because it captures on the falling edge while the gate latches during CK=L. r2
  // shares u_buf with rn and stays too; only r1 moves, and the gate is kept.
  EXPECT_EQ(dump(o.plan.Groups()[0]), R"(group top/u_cg cell=ICG_X1 icg=ICG_X1 wrapper=u_cg inner=top/u_cg
  clock=clk enable=en gated=g test= select=en top=top
  mux=MUX2_X1 A/B/S/Z
  flop r1 (DFF_X1) D=D Q=Q CK=CK d=d q=q1 new=ECO_D_r1/ECO_MUX_r1
  clockpin r1.CK from g
  keep gate
  escape register rn, which captures on the falling edge while the gate latches the enable during CK=L
)");
}

TEST(Build, FallingEdgeRegisterBehindGateKnownOnlyByItsFlavour) {
  // A gate without function or state table still latches its enable before
  // the rising edge when its flavour says latch_posedge.
  Outcome o = run(R"(
module top (clk, en, d, q1, q2);
  input clk, en, d;
  output q1, q2;
  wire g;
  NFICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  DFF_X1 r1 (.D(d), .CK(g), .Q(q1));
  DFFN_X1 rn (.D(d), .CKN(g), .Q(q2));
endmodule
)");
  ASSERT_EQ(o.err, "");
  // The expected group matches the one for ICG_X1 except for the cell name.
  EXPECT_EQ(dump(o.plan.Groups()[0]), R"(group top/u_cg cell=NFICG_X1 icg=NFICG_X1 wrapper=u_cg inner=top/u_cg
  clock=clk enable=en gated=g test= select=en top=top
  mux=MUX2_X1 A/B/S/Z
  flop r1 (DFF_X1) D=D Q=Q CK=CK d=d q=q1 new=ECO_D_r1/ECO_MUX_r1
  clockpin r1.CK from g
  keep gate
  escape register rn, which captures on the falling edge while the gate latches the enable during CK=L
)");
}

TEST(Build, ScanRegisters) {
  // r_ok takes scan data only while the gate's own test pin forces it open;
  // r_hi always takes scan data.
  Outcome o = run(R"(
module top (clk, en, te, d, si, q1, q2);
  input clk, en, te, d, si;
  output q1, q2;
  wire g;
  ICGT_X1 u_cg (.CK(clk), .E(en), .SE(te), .GCK(g));
  SDFF_X1 r_ok (.D(d), .SI(si), .SE(te), .CK(g), .Q(q1));
  SDFF_X1 r_hi (.D(d), .SI(si), .SE(1'b1), .CK(g), .Q(q2));
endmodule
)");
  ASSERT_EQ(o.err, "");
  // te is a live test pin, so the select becomes ECO_SEL_u_cg, driven by a planned OR gate. r_ok's
  // SE matches te and it converts, while r_hi's SE tied to 1'b1 is an escape that keeps the gate.
  EXPECT_EQ(dump(o.plan.Groups()[0]), R"(group top/u_cg cell=ICGT_X1 icg=ICGT_X1 wrapper=u_cg inner=top/u_cg
  clock=clk enable=en gated=g test=te select=ECO_SEL_u_cg top=top
  mux=MUX2_X1 A/B/S/Z
  or=OR2_X1 A1/A2/ZN inst=ECO_OR_u_cg net=ECO_SEL_u_cg
  flop r_ok (SDFF_X1) D=D Q=Q CK=CK d=d q=q1 new=ECO_D_r_ok/ECO_MUX_r_ok
  clockpin r_ok.CK from g
  keep gate
  escape register r_hi, which takes SE when SE is high while the gate test pin is te
)");
}

// ---- Test pin

TEST(Build, TestPin) {
  // TEST is replaced per case, and an empty replacement leaves .SE() unconnected. TEST appears
  // nowhere else in the text, so find hits the test pin.
  const std::string net = R"(
module top (clk, en, te, d, q);
  input clk, en, te, d;
  output q;
  wire g, t0, t1;
  TIELO_X1 u_lo (.ZN(t0));
  TIEHI_X1 u_hi (.Z(t1));
  ICGT_X1 u_cg (.CK(clk), .E(en), .SE(TEST), .GCK(g));
  DFF_X1 r (.D(d), .CK(g), .Q(q));
endmodule
)";
  struct Case {
    std::string name, test, policy, want;
  };
  // Low or open test pins keep the enable as the select. A live net needs the OR unless the policy
  // is SKIP; "no" behaves like the empty default. A high pin, literal or from a tie-high cell,
  // skips the gate.
  const Case cases[] = {
      {"literal low", "1'b0", "", "select=en test=1'b0"},
      {"tie-low cell", "t0", "", "select=en test=t0"},
      {"unconnected", "", "", "select=en test="},
      {"live", "te", "", "select=ECO_SEL_u_cg test=te or=OR2_X1 ECO_OR_u_cg"},
      {"live, any other policy", "te", "no", "select=ECO_SEL_u_cg test=te or=OR2_X1 ECO_OR_u_cg"},
      {"live, skip", "te", "SKIP",
       "skipped top/u_cg: test pin of u_cg is driven by the live net te: the gate gates on (enable|test) so the mux "
       "select needs an OR gate; -live-test-pin skip asked to leave such gates alone"},
      {"literal high", "1'b1", "",
       "skipped top/u_cg: test pin of u_cg is tied high: the clock is never gated, data gating would stop the "
       "registers"},
      {"tie-high cell", "t1", "",
       "skipped top/u_cg: test pin of u_cg is tied high: the clock is never gated, data gating would stop the "
       "registers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = net;
    text.replace(text.find("TEST"), 4, c.test);
    Config cfg = DefaultConfig();
    cfg.LiveTestPin = c.policy;
    Outcome o = run(text, cfg);
    std::string got;
    // got stays empty when the run yields neither exactly one group nor exactly one skip, so such
    // a run fails the comparison.
    if (o.plan.Groups().size() == 1) {
      const Group& g = o.plan.Groups()[0];
      got = Format("select=%s test=%s", g.SelectNet, g.TestNet);
      if (!g.OrCell.empty()) got += Format(" or=%s %s", g.OrCell, g.OrInst);
    } else if (o.plan.Skipped.size() == 1) {
      got = "skipped " + o.plan.Skipped[0];
    }
    EXPECT_EQ(got, c.want);
  }
}

TEST(Build, TestPinOnAPortTracedToEveryInstantiation) {
  // With blk as the top, its test pin is a port: its value comes from the
  // instances of blk, which must all agree.
  const std::string net = R"(
module chip (clk, en, te);
  input clk, en, te;
  wire lo;
  TIELO_X1 u_lo (.ZN(lo));
  blk u_1 (.clk(clk), .en(en), .te(1'b0));
  blk u_2 (.clk(clk), .en(en), .te(SECOND));
endmodule
module blk (clk, en, te);
  input clk, en, te;
  wire g, q;
  ICGT_X1 u_cg (.CK(clk), .E(en), .SE(te), .GCK(g));
  DFF_X1 r (.D(q), .CK(g), .Q(q));
endmodule
)";
  struct Case {
    std::string name, second, want;
  };
  // Only when both instances hold the pin low does the enable stay the select. A live net or a
  // high constant on the second instance makes the OR select; the high case converts here, while a
  // pin tied high inside the module skips.
  const Case cases[] = {
      {"both low", "lo", "en"},
      {"one live", "te", "ECO_SEL_u_cg"},
      {"one high", "1'b1", "ECO_SEL_u_cg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = net;
    // SECOND occurs once, as the second instance's te connection.
    text.replace(text.find("SECOND"), 6, c.second);
    Config cfg = DefaultConfig();
    cfg.Top = "blk";
    Outcome o = run(text, cfg);
    ASSERT_EQ(o.err, "");
    ASSERT_EQ(o.plan.Groups().size(), 1u);
    // Setting Top to blk makes te a port of the top, so its value is traced through u_1 and u_2 in
    // chip.
    EXPECT_EQ(o.plan.Groups()[0].SelectNet, c.want);
  }
}

// ---- Registers with only QN, compound registers

TEST(Build, QnOnlyRegistersShareTheGroupInverter) {
  Outcome o = run(R"(
module top (clk, en, d, qn1, qn2);
  input clk, en, d;
  output qn1, qn2;
  wire g;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  DFFQN_X1 r2 (.D(d), .CK(g), .QN(qn2));
  DFFQN_X1 r1 (.D(d), .CK(g), .QN(qn1));
endmodule
)");
  ASSERT_EQ(o.err, "");
  // Neither register has a Q net, so each gets an ECO_Q_ net driven by its own ECO_INV_ instance
  // from its QN net. The single inv line shows the cell the group uses for all of them.
  EXPECT_EQ(dump(o.plan.Groups()[0]), R"(group top/u_cg cell=ICG_X1 icg=ICG_X1 wrapper=u_cg inner=top/u_cg
  clock=clk enable=en gated=g test= select=en top=top
  mux=MUX2_X1 A/B/S/Z
  inv=INV_X1 A->ZN
  flop r1 (DFFQN_X1) D=D Q=QN CK=CK d=d q= new=ECO_D_r1/ECO_MUX_r1 qinv src=qn1 net=ECO_Q_r1 inst=ECO_INV_r1
  flop r2 (DFFQN_X1) D=D Q=QN CK=CK d=d q= new=ECO_D_r2/ECO_MUX_r2 qinv src=qn2 net=ECO_Q_r2 inst=ECO_INV_r2
  clockpin r1.CK from g
  clockpin r2.CK from g
)");
}

TEST(Build, CompoundRegistersSplit) {
  Outcome o = run(R"(
module top (clk, en, a, b, rn, q1, q2);
  input clk, en, a, b, rn;
  output q1, q2;
  wire g;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  ADFF_X1 ra (.A(a), .B(b), .CK(g), .Q(q1));
  ODFFR_X1 ro (.A(b), .B(a), .RN(rn), .CK(g), .Q(q2));
endmodule
)");
  ASSERT_EQ(o.err, "");
  // Each compound register is replaced by a plain register fed through a new gate: AND2 for ra,
  // OR2 for ro, whose plain counterpart DFFR_X1 keeps RN. The mux takes the gate's ECO_A_ net as
  // D, and the clock pins rewired are those of the new ECO_DFF_ instances.
  EXPECT_EQ(dump(o.plan.Groups()[0]), R"(group top/u_cg cell=ICG_X1 icg=ICG_X1 wrapper=u_cg inner=top/u_cg
  clock=clk enable=en gated=g test= select=en top=top
  mux=MUX2_X1 A/B/S/Z
  flop ra (ADFF_X1) D=D Q=Q CK=CK d=ECO_A_ra q=q1 new=ECO_D_ra/ECO_MUX_ra
    split ra -> ECO_DFF_ra (DFF_X1) D=D CK=CK/g Q=Q/q1
    gate ECO_AND2_ra (AND2_X1) A1=a A2=b ZN=ECO_A_ra
  flop ro (ODFFR_X1) D=D Q=Q CK=CK d=ECO_A_ro q=q2 new=ECO_D_ro/ECO_MUX_ro
    split ro -> ECO_DFF_ro (DFFR_X1) D=D CK=CK/g Q=Q/q2
    gate ECO_OR2_ro (OR2_X1) A1=b A2=a ZN=ECO_A_ro
    keep RN=rn
  clockpin ECO_DFF_ra.CK from g
  clockpin ECO_DFF_ro.CK from g
)");
}

TEST(Build, CompoundRegisterRefusals) {
  const std::string net = R"(
module top (clk, en, a, b, q, qn);
  input clk, en, a, b;
  output q, qn;
  wire g;
  ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  ADFF_X1 ra (PINS);
endmodule
)";
  struct Case {
    std::string name, pins;
    bool decompose;
    std::string want;
  };
  // With splitting on, each reason carries the register name twice. With splitting off, the cell
  // is refused for lacking a single D pin, and its next_state text is quoted.
  const Case cases[] = {
      {"operand tied", ".A(a), .B(1'b1), .CK(g), .Q(q)", true,
       "ra: ra: gate input B is \"1'b1\", not a plain net"},
      {"operand open", ".A(a), .B(), .CK(g), .Q(q)", true, "ra: ra: gate input B is unconnected"},
      {"second output used", ".A(a), .B(b), .CK(g), .Q(q), .QN(qn)", true, "ra: ra: pin QN has no counterpart on DFF_X1"},
      {"splitting off", ".A(a), .B(b), .CK(g), .Q(q)", false,
       "ra: cell ADFF_X1 has no single D pin (next_state is \"(A&B)\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = net;
    text.replace(text.find("PINS"), 4, c.pins);
    Config cfg = DefaultConfig();
    cfg.DecomposeFlops = c.decompose;
    Outcome o = run(text, cfg);
    // Each case leaves exactly one skipped gate.
    ASSERT_EQ(o.plan.Skipped.size(), 1u);
    EXPECT_EQ(o.plan.Skipped[0], "top/u_cg: " + c.want);
  }
}

// ---- Gates left alone

TEST(Build, SkippedReasons) {
  struct Case {
    std::string name, body, want;
  };
  // An unconnected enable and an unconnected output give the same message. A constant D or a
  // concatenated Q cannot feed a mux, and the expected text shows how these are quoted, with the
  // space after the comma gone.
  const Case cases[] = {
      {"unconnected enable", "ICG_X1 u_cg (.CK(clk), .GCK(g)); DFF_X1 r (.D(d), .CK(g), .Q(q));",
       "top/u_cg: ICG u_cg has an unconnected enable/output pin"},
      {"unconnected output", "ICG_X1 u_cg (.CK(clk), .E(en), .GCK()); DFF_X1 r (.D(d), .CK(g), .Q(q));",
       "top/u_cg: ICG u_cg has an unconnected enable/output pin"},
      {"unconnected clock", "ICG_X1 u_cg (.E(en), .GCK(g)); DFF_X1 r (.D(d), .CK(g), .Q(q));",
       "top/u_cg: ICG u_cg has an unconnected clock pin"},
      {"open D", "ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g)); DFF_X1 r (.CK(g), .Q(q));",
       "top/u_cg: r: D or Q is unconnected"},
      {"constant D", "ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g)); DFF_X1 r (.D(1'b0), .CK(g), .Q(q));",
       "top/u_cg: r: cannot build a feedback mux (D=\"1'b0\" Q=\"q\")"},
      {"concatenated Q", "ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g)); DFF_X1 r (.D(d), .CK(g), .Q({q, d}));",
       "top/u_cg: r: cannot build a feedback mux (D=\"d\" Q=\"{q,d}\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = run("module top (clk, en, d, q);\n input clk, en, d;\n output q;\n wire g;\n " + c.body +
                    "\nendmodule\n");
    EXPECT_EQ(o.err, "no integrated clock gate could be transformed");
    EXPECT_EQ(Join(o.plan.Skipped, "\n"), c.want);
  }
}

TEST(Build, GateCellThatDoesNotGateIsSkipped) {
  Outcome o = run(R"(
module top (clk, en, d, q);
  input clk, en, d;
  output q;
  wire g;
  BADICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  DFF_X1 r (.D(d), .CK(g), .Q(q));
endmodule
)");
  // BADICG_X1 is looked up in the same test database that run uses.
  ASSERT_EQ(o.plan.Skipped.size(), 1u);
  liberty::Cell const* bad = testDB().Cell("BADICG_X1");
  ASSERT_NE(bad, nullptr);
  auto why = checkGate(*bad);
  ASSERT_FALSE(why.has_value());
  // The skip reason must be exactly checkGate's message for that cell, so the two stay in step.
  EXPECT_EQ(o.plan.Skipped[0], "top/u_cg: " + why.error().Msg);
}

TEST(Build, WrapperModules) {
  const std::string net = R"(
module top (clk, en, d, q);
  input clk, en, d;
  output q;
  wire g;
  mid u_mid (.clk(clk), .en(en), .d(d), .q(q));
endmodule
module mid (clk, en, d, q);
  input clk, en, d;
  output q;
  wire g;
  cgw u_w (.ck(clk), .e(en), .gck(g));
  DFF_X1 r (.D(d), .CK(g), .Q(q));
endmodule
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  ICG_X1 u_cg (.CK(ck), .E(e), .GCK(gck));
endmodule
)";
  // Instantiated once below the top, cgw goes as a whole (its cases are in
  // wrapper_test.cc).
  Outcome o = run(net);
  ASSERT_EQ(o.err, "");
  ASSERT_EQ(o.plan.Groups().size(), 1u);
  // The path runs through instances, u_mid then u_w, rather than naming the parent module.
  EXPECT_EQ(o.plan.Groups()[0].pinPath(), "u_mid/u_w");

  // Named as the top, the wrapper is converted in place.
  Config cfg = DefaultConfig();
  cfg.Top = "cgw";
  o = run(net, cfg);
  EXPECT_EQ(o.err, "no integrated clock gate could be transformed");
  // Converted in place, the wrapper's gate only drives the port gck, so it is skipped for the same
  // reason as any gate feeding only a port.
  EXPECT_EQ(Join(o.plan.Skipped, "\n"), "cgw/u_cg: the gated clock only drives output port gck on gck; gate left untouched");
}

// ---- Names

TEST(Build, NamesUniqueAcrossGroupsOfAModule) {
  // ECO_D_a is taken by a wire, so r a gets ECO_D_a_1, which the register
  // a_1 of the second gate would have made too.
  Outcome o = run(R"(
module top (clk, e1, e2, d, q1, q2);
  input clk, e1, e2, d;
  output q1, q2;
  wire g1, g2, ECO_D_a, ECO_MUX_a;
  ICG_X1 u_1 (.CK(clk), .E(e1), .GCK(g1));
  ICG_X1 u_2 (.CK(clk), .E(e2), .GCK(g2));
  DFF_X1 a (.D(d), .CK(g1), .Q(q1));
  DFF_X1 a_1 (.D(d), .CK(g2), .Q(q2));
endmodule
)");
  ASSERT_EQ(o.err, "");
  ASSERT_EQ(o.plan.Groups().size(), 2u);
  const Flop& a = o.plan.Groups()[0].Flops()[0];
  const Flop& a1 = o.plan.Groups()[1].Flops()[0];
  // The name ECO_D_a is taken by a wire, so a gets ECO_D_a_1. ECO_MUX_a is also taken, so the mux
  // becomes ECO_MUX_a_1.
  EXPECT_EQ(Format("%s %s", a.NewNet, a.NewInst), "ECO_D_a_1 ECO_MUX_a_1");
  // a_1 would have produced ECO_D_a_1, but the first group already holds it, so it gets
  // ECO_D_a_1_1. The names of all groups in a module share one set.
  EXPECT_EQ(Format("%s %s", a1.NewNet, a1.NewInst), "ECO_D_a_1_1 ECO_MUX_a_1_1");
}

TEST(Build, NamesOfAGateLeftAloneAreFreed) {
  // u_1 fails on its second register after naming the first; its names
  // must not push the names of u_2 aside.
  Outcome o = run(R"(
module top (clk, e1, e2, d, q1, q2, q3);
  input clk, e1, e2, d;
  output q1, q2, q3;
  wire g1, g2, ECO_D_a;
  ICG_X1 u_1 (.CK(clk), .E(e1), .GCK(g1));
  ICG_X1 u_2 (.CK(clk), .E(e2), .GCK(g2));
  DFF_X1 a (.D(d), .CK(g1), .Q(q1));
  DFF_X1 b (.CK(g1), .Q(q2));
  DFF_X1 a_1 (.D(d), .CK(g2), .Q(q3));
endmodule
)");
  ASSERT_EQ(o.err, "");
  // b has no D, so u_1 is skipped after a was already named.
  EXPECT_EQ(Join(o.plan.Skipped, "\n"), "top/u_1: b: D or Q is unconnected");
  ASSERT_EQ(o.plan.Groups().size(), 1u);
  // a_1 receives ECO_D_a_1 only because u_1's names were rolled back when it was skipped.
  EXPECT_EQ(o.plan.Groups()[0].Flops()[0].NewNet, "ECO_D_a_1");
}

TEST(Build, EscapedNames) {
  // Names as Yosys writes them: the new names stay escaped, with the prefix
  // inside the escape, and escaped D and Q nets take a mux like any net.
  Outcome o = run(R"(
module top (clk, en, d, q);
  input clk, en, d;
  output q;
  wire \g$1 , \d[0] , \q[0] , \ECO_D_r[0]$_DFF_P_ , ECO_MUX_x;
  wire qn;
  ICGT_X1 \u_cg$0 (.CK(clk), .E(en), .SE(\te ), .GCK(\g$1 ));
  DFF_X1 \r[0]$_DFF_P_ (.D(\d[0] ), .CK(\g$1 ), .Q(\q[0] ));
  DFFQN_X1 \x (.D(d), .CK(\g$1 ), .QN(qn));
endmodule
)");
  ASSERT_EQ(o.err, "");
  // The new names keep the backslash in front, with the prefix inside the escape. An existing wire
  // already holds the D name of the register, so _1 is appended inside the escape. The plain wire
  // ECO_MUX_x counts against \ECO_MUX_x, giving \ECO_MUX_x_1. A live escaped test net also brings
  // an escaped OR select.
  EXPECT_EQ(dump(o.plan.Groups()[0]),
            R"(group top/\u_cg$0 cell=ICGT_X1 icg=ICGT_X1 wrapper=\u_cg$0 inner=top/\u_cg$0
  clock=clk enable=en gated=\g$1 test=\te select=\ECO_SEL_u_cg$0 top=top
  mux=MUX2_X1 A/B/S/Z
  or=OR2_X1 A1/A2/ZN inst=\ECO_OR_u_cg$0 net=\ECO_SEL_u_cg$0
  inv=INV_X1 A->ZN
  flop \r[0]$_DFF_P_ (DFF_X1) D=D Q=Q CK=CK d=\d[0] q=\q[0] new=\ECO_D_r[0]$_DFF_P__1/\ECO_MUX_r[0]$_DFF_P_
  flop \x (DFFQN_X1) D=D Q=QN CK=CK d=d q= new=\ECO_D_x/\ECO_MUX_x_1 qinv src=qn net=\ECO_Q_x inst=\ECO_INV_x
  clockpin \r[0]$_DFF_P_.CK from \g$1
  clockpin \x.CK from \g$1
)");
}

// ---- Helpers

TEST(Unique, AppendsTheFirstFreeNumber) {
  NameSet used;
  used.Add("B");
  used.Add("B_1");
  // B and B_1 are taken, so the first free number is 2. Each result is added to the set, so the
  // next call gives B_3.
  EXPECT_EQ(unique(used, "B"), "B_2");
  EXPECT_EQ(unique(used, "B"), "B_3");
  EXPECT_EQ(unique(used, "C"), "C");
  EXPECT_EQ(unique(used, "C"), "C_1");
  size_t mark = used.Mark();
  EXPECT_EQ(unique(used, "D"), "D");
  used.Rollback(mark);
  // Rolling back to the mark removes D, so the same name is handed out again.
  EXPECT_EQ(unique(used, "D"), "D");
  // An escaped name and the plain spelling of its body are one identifier.
  used.Add("E");
  EXPECT_EQ(unique(used, "\\E"), "\\E_1");
  used.Add("\\F");
  EXPECT_EQ(unique(used, "F"), "F_1");
  // The same for the names the plan makes, which are kept by their prefix.
  EXPECT_EQ(unique(used, "ECO_D_a"), "ECO_D_a");
  EXPECT_EQ(unique(used, "ECO_D_a"), "ECO_D_a_1");
  // The number is appended to the whole name, so ECO_D_a_1 becomes ECO_D_a_1_1 rather than
  // ECO_D_a_2.
  EXPECT_EQ(unique(used, "ECO_D_a_1"), "ECO_D_a_1_1");
  // ECO_D_a and ECO_D_a_1 are both taken by now, so the escaped spelling moves on to _2.
  EXPECT_EQ(unique(used, "\\ECO_D_a"), "\\ECO_D_a_2");
  EXPECT_EQ(unique(used, "ECO_MUX_a"), "ECO_MUX_a");
  EXPECT_EQ(unique(used, "\\ECO_D_b[0]"), "\\ECO_D_b[0]");
  // The escaped and plain spellings of a name with brackets do not collide: both come back
  // unchanged.
  EXPECT_EQ(unique(used, "ECO_D_b[0]"), "ECO_D_b[0]");
  mark = used.Mark();
  EXPECT_EQ(unique(used, "ECO_Q_a"), "ECO_Q_a");
  EXPECT_EQ(unique(used, "ECO_FOO"), "ECO_FOO");
  used.Rollback(mark);
  EXPECT_FALSE(used.Has("ECO_Q_a"));
  EXPECT_FALSE(used.Has("\\ECO_Q_a"));
  EXPECT_FALSE(used.Has("ECO_FOO"));
  // ECO_MUX_a was added before the mark, so the rollback keeps it, under either spelling.
  EXPECT_TRUE(used.Has("ECO_MUX_a"));
  EXPECT_TRUE(used.Has("\\ECO_MUX_a"));
  // Committed names survive a later rollback to an older mark.
  size_t before = used.Mark();
  EXPECT_EQ(unique(used, "ECO_INV_a"), "ECO_INV_a");
  EXPECT_EQ(unique(used, "G"), "G");
  used.Commit(before);
  EXPECT_EQ(unique(used, "H"), "H");
  used.Rollback(before);
  EXPECT_TRUE(used.Has("ECO_INV_a"));
  EXPECT_TRUE(used.Has("G"));
  // The commit keeps ECO_INV_a and G, added after before. H was added after the commit and is
  // still dropped by the rollback.
  EXPECT_FALSE(used.Has("H"));
}

TEST(UniqueName, FormsUniqueOfPrefixedInTheText) {
  NameSet used;
  used.Add("ECO_D_x_1");
  used.Add("\\ECO_MUX_y");
  used.Add("ECO_Q_z");
  PlanText text;
  struct Case {
    std::string prefix, name, want;
  };
  // ECO_D_x_1 is taken in advance, so the second x skips to _2. x_1 yields ECO_D_x_1_1, and the
  // escaped \ECO_MUX_y in the set pushes y to _1. The last case checks that a 300000-character
  // name comes back whole.
  const std::vector<Case> cases = {
      {"ECO_D_", "x", "ECO_D_x"},
      {"ECO_D_", "x", "ECO_D_x_2"},
      {"ECO_D_", "x_1", "ECO_D_x_1_1"},
      {"ECO_MUX_", "y", "ECO_MUX_y_1"},
      {"ECO_Q_", "\\z", "\\ECO_Q_z_1"},
      {"ECO_INV_", "\\r[0]$_DFF_P_", "\\ECO_INV_r[0]$_DFF_P_"},
      {"ECO_INV_", "r[0]$_DFF_P_", "ECO_INV_r[0]$_DFF_P_"},
      {"ECO_FOO_", "v", "ECO_FOO_v"},
      {"ECO_FOO_", "v", "ECO_FOO_v_1"},
      {"ECO_D_", std::string(300000, 'L'), "ECO_D_" + std::string(300000, 'L')},
  };
  // got keeps string_views into text. They are compared only after 100000 more names were made, so
  // text must never move a name it has handed out.
  std::vector<std::string_view> got;
  for (const Case& c : cases) got.push_back(uniqueName(used, text, c.prefix, c.name));
  // Enough further names to fill several blocks of the text: the names
  // handed out before stay where they are.
  for (int i = 0; i < 100000; ++i) {
    std::string_view n = uniqueName(used, text, "ECO_MUX_", "r" + std::to_string(i));
    // Every 9999th name is checked. Names r0 to r99999 were never used before, so each comes back
    // without a suffix.
    if (i % 9999 == 0) {
      EXPECT_EQ(n, "ECO_MUX_r" + std::to_string(i));
    }
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].want.substr(0, 40));
    EXPECT_EQ(got[i], cases[i].want);
    EXPECT_TRUE(used.Has(cases[i].want));
  }
}

TEST(Prefixed, KeepsTheEscapeInFront) {
  EXPECT_EQ(prefixed("ECO_MUX_", "r1"), "ECO_MUX_r1");
  // The prefix goes after the backslash, so the result remains a single escaped identifier.
  EXPECT_EQ(prefixed("ECO_MUX_", "\\sa02_sr[0]$_DFF_P_"), "\\ECO_MUX_sa02_sr[0]$_DFF_P_");
}

TEST(ScanSelect, SafeWhenTiedLowOrTheTestNet) {
  // The first argument is the register's scan-enable connection and the second the gate's test
  // net. A literal low is safe with no test net, and an empty first argument is accepted too.
  EXPECT_TRUE(scanSelectSafe("1'b0", ""));
  EXPECT_TRUE(scanSelectSafe("", "te"));
  // A high scan enable is refused even when the test net is the same constant.
  EXPECT_FALSE(scanSelectSafe("1'b1", "1'b1"));
  EXPECT_FALSE(scanSelectSafe("se", ""));
  // The comparison is case-sensitive: SCAN_EN and scan_en differ.
  EXPECT_FALSE(scanSelectSafe("SCAN_EN", "scan_en"));
  EXPECT_TRUE(scanSelectSafe("scan_en", "scan_en"));
  // An escaped name with its trailing space matches its plain spelling, but an escaped name with
  // brackets does not match the same text as a bit-select.
  EXPECT_TRUE(scanSelectSafe("\\scan_en ", "scan_en"));
  EXPECT_FALSE(scanSelectSafe("te[1]", "te[0]"));
  EXPECT_FALSE(scanSelectSafe("\\te[1] ", "te[1]"));
  EXPECT_FALSE(scanSelectSafe("se", "te"));
}

TEST(Hierarchy, PathsOfWrapperInstances) {
  // mid is instantiated nine times below the top: its groups keep the first
  // eight paths.
  std::string text = "module top (clk);\n input clk;\n";
  for (int i = 0; i < 9; ++i) text += Format(" mid u_m%d (.clk(clk));\n", i);
  text += "endmodule\nmodule mid (clk);\n input clk;\n leaf u_l (.clk(clk));\nendmodule\n";
  text += "module leaf (clk);\n input clk;\nendmodule\nmodule lost (clk);\n input clk;\n leaf u_x (.clk(clk));\nendmodule\n";
  auto d = verilog::ParseSource("h.v", text);
  ASSERT_TRUE(d) << d.error().Msg;
  Instantiations inst = instantiations(*d);
  // Instances are counted per module name: leaf is used once in mid and once in lost, and top is
  // instantiated nowhere.
  EXPECT_EQ(inst.Of("mid").size(), 9u);
  EXPECT_EQ(inst.Of("leaf").size(), 2u);
  EXPECT_TRUE(inst.Of("top").empty());
  // Paths start below top, so top has no entry. mid keeps 8 of its 9 paths, and leaf keeps 8
  // because it is reached only through mid; lost is not below top.
  PathTable paths = instancePaths(*d, "top", inst);
  EXPECT_EQ(paths.count("top"), 0u);
  EXPECT_EQ(paths["mid"].size(), 8u);
  EXPECT_EQ(paths["leaf"].size(), 8u);
  // The eighth path kept is the one through u_m7, so the paths follow the order in which top's
  // instances are written.
  EXPECT_EQ(Join(paths["leaf"][7], "/"), "u_m7/u_l");
  // An unknown top name gives an empty table.
  EXPECT_TRUE(instancePaths(*d, "nosuch", inst).empty());

  Group g;
  g.Parent = "mid";
  g.Wrapper = "cgw";
  // groupPaths appends the wrapper name to each path of the group's parent module.
  g.Paths = groupPaths(paths, g);
  ASSERT_EQ(g.Paths.size(), 8u);
  EXPECT_EQ(g.Paths[0], "u_m0/cgw");
  // pinPath shows the first path and counts the others: 8 paths show as the first plus "+7 more".
  EXPECT_EQ(g.pinPath(), "u_m0/cgw (+7 more)");
  g.Paths.resize(1);
  EXPECT_EQ(g.pinPath(), "u_m0/cgw");
  g.Parent = "lost";
  // lost lies outside top's tree, so a group in it gets no paths.
  EXPECT_TRUE(groupPaths(paths, g).empty());
}

}  // namespace
}  // namespace transform
