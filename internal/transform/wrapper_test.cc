// Clock gates inside wrapper modules: removal of the wrapper instance,
// bypass inside the wrapper (with a buffer or through its clock cells), the
// test pin traced through the wrapper, and every refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"
#include "internal/transform/test_plan_fixture.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {
namespace {

using libanalysis::Config;
using libanalysis::DefaultConfig;
using tarsil::text::Format;
using tarsil::text::Join;
using testing::Outcome;
using testing::run;


// dump lists the fields a wrapper group sets, one item a line.
std::string dump(const Group& g) {
  // Header line: parent module and wrapper instance, wrapper cell, ICG cell, then the inner module
  // and gate instance; " bypass" is appended only when the gate is bypassed inside the wrapper
  // instead of the wrapper being removed.
  std::string s = Format("group %s/%s cell=%s icg=%s inner=%s/%s%s\n", g.Parent, g.Wrapper, g.WrapperCell, g.ICGCell,
                         g.InnerModule, g.IcgInst, g.BypassInside ? " bypass" : "");
  // In a bypass group Root is the gate's clock net inside the wrapper (for example ckb), not a
  // parent net; select stays the enable when the test net is a constant or empty.
  s += Format("  clock=%s enable=%s gated=%s test=%s select=%s\n", g.Root, g.Enable, g.Gated, g.TestNet, g.SelectNet);
  // The OR line appears only when a live test net has to be ORed into the select, as in the tp/tm
  // case below.
  if (!g.OrCell.empty()) s += Format("  or=%s inst=%s net=%s\n", g.OrCell, g.OrInst, g.OrNet);
  // Inner clock and gate output are filled only by bypass, so removal dumps never show this line.
  if (g.BypassInside) s += Format("  inner clock=%s out=%s\n", g.InnerClock, g.InnerOut);
  // A buffer is planned only when the gate's output is itself a wrapper port; the walked route
  // through clock cells leaves BufCell empty.
  if (!g.BufCell.empty()) {
    s += Format("  buffer %s (%s) %s->%s drives %s\n", g.BufInst, g.BufCell, g.BufIn, g.BufOut, g.BufferPort);
  }
  // Inner pins come from walkWrapper in breadth-first order from the gate output, so their order
  // in the dump follows the walk, not the order of the instances in the netlist.
  for (const Rewire& r : g.InnerPins) s += Format("  innerpin %s.%s from %s\n", r.Inst, r.Pin, r.OldNet);
  // Flops are listed before clock pins; removal dumps list flops and clock pins in instance-name
  // order (r0 before r1).
  for (const Flop& f : g.Flops()) s += Format("  flop %s d=%s q=%s new=%s/%s\n", f.Inst, f.DNet, f.QNet, f.NewNet, f.NewInst);
  // Bypass dumps show no clockpin lines, because the parent registers keep their clock net g.
  for (const Rewire& r : g.ClockPins()) s += Format("  clockpin %s.%s from %s\n", r.Inst, r.Pin, r.OldNet);
  // Paths are hierarchical instance paths, such as u_mid/u_w for the wrapper below u_mid.
  for (const std::string& p : g.Paths) s += Format("  path %s\n", p);
  return s;
}


// The parent: one wrapper instance u_w of cgw below u_mid, two registers on
// its gated clock. CONN is replaced by the wrapper's connections.
constexpr const char* kParent = R"(
module top (clk, en, tm, d, q);
  input clk, en, tm;
  input [1:0] d;
  output [1:0] q;
  mid u_mid (.clk(clk), .en(en), .tm(tm), .d(d), .q(q));
endmodule
module mid (clk, en, tm, d, q);
  input clk, en, tm;
  input [1:0] d;
  output [1:0] q;
  wire g;
  cgw u_w (CONN);
  DFF_X1 r1 (.D(d[1]), .CK(g), .Q(q[1]));
  DFF_X1 r0 (.D(d[0]), .CK(g), .Q(q[0]));
endmodule
)";

// The default connection ties the wrapper's clock, enable and gated-clock ports to clk, en and g
// in mid; cases that need other ports pass their own list.
std::string netlist(const std::string& wrapper, const std::string& conn = ".ck(clk), .e(en), .gck(g)") {
  std::string s = kParent;
  // Replaces the single CONN placeholder, four characters long, in the copy of kParent; the
  // wrapper module text is appended after the parent modules.
  s.replace(s.find("CONN"), 4, conn);
  return s + wrapper;
}

// The tie cell passes the content check as a constant source, so the wrapper is removed, and
// innerTest turns the tied-low SE into the constant 1'b0.
TEST(Wrapper, RemovalWithTieCellOnTheTestPin) {
  Outcome o = run(netlist(R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire lo;
  TIELO_X1 u_tie (.ZN(lo));
  ICGT_X1 u_cg (.CK(ck), .E(e), .SE(lo), .GCK(gck));
endmodule
)"));
  // An empty err means at least one gate was planned.
  ASSERT_EQ(o.err, "");
  ASSERT_EQ(o.plan.Groups().size(), 1u);
  // No clock cells and a gate output that is a port take the removal path: the root is the
  // parent's clk, and both registers are moved off g.
  EXPECT_EQ(dump(o.plan.Groups()[0]), R"(group mid/u_w cell=cgw icg=ICGT_X1 inner=cgw/u_cg
  clock=clk enable=en gated=g test=1'b0 select=en
  flop r0 d=d[0] q=q[0] new=ECO_D_r0/ECO_MUX_r0
  flop r1 d=d[1] q=q[1] new=ECO_D_r1/ECO_MUX_r1
  clockpin r0.CK from g
  clockpin r1.CK from g
  path u_mid/u_w
)");
}

TEST(Wrapper, BypassWithABuffer) {
  // The clock buffer in front of the gate keeps the wrapper; the gate's
  // output is the port, so a buffer takes the gate's place. The name is
  // taken inside the wrapper already.
  Outcome o = run(netlist(R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire ckb, ECO_BYPASS_u_cg;
  CLKBUF_X1 u_b (.A(ck), .Z(ckb));
  ICGT_X1 u_cg (.CK(ckb), .E(e), .SE(1'b0), .GCK(gck));
endmodule
)"));
  // The buffer in the wrapper counts as a clock cell, so this goes to bypass even though the gate
  // output gck is a port.
  ASSERT_EQ(o.err, "");
  ASSERT_EQ(o.plan.Groups().size(), 1u);
  // The buffer name ends in _1 because the wire ECO_BYPASS_u_cg already takes the plain name
  // inside cgw.
  EXPECT_EQ(dump(o.plan.Groups()[0]), R"(group mid/u_w cell=cgw icg=ICGT_X1 inner=cgw/u_cg bypass
  clock=ckb enable=en gated=g test=1'b0 select=en
  inner clock=ckb out=gck
  buffer ECO_BYPASS_u_cg_1 (CLKBUF_X1) A->Z drives gck
  flop r0 d=d[0] q=q[0] new=ECO_D_r0/ECO_MUX_r0
  flop r1 d=d[1] q=q[1] new=ECO_D_r1/ECO_MUX_r1
  path u_mid/u_w
)");
}

// The instances are declared out of order and the antenna sits on the ungated clock ck, so only
// the walk from the gate output decides what is rewired.
TEST(Wrapper, BypassThroughTwoClockBuffers) {
  // The gate drives n1, not a port, so bypass walks u_b1 then u_b2 until it reaches gck.
  Outcome o = run(netlist(R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire n1, n2;
  CLKBUF_X1 u_b2 (.A(n2), .Z(gck));
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(n1));
  CLKBUF_X1 u_b1 (.A(n1), .Z(n2));
  ANTENNA_X1 u_ant (.A(ck));
endmodule
)"));
  // SE is left unconnected here, so innerTest returns an empty test net and the dump shows
  // "test=".
  ASSERT_EQ(o.err, "");
  ASSERT_EQ(o.plan.Groups().size(), 1u);
  // u_b1 is found on n1 first, and u_b2 only after n2 is queued, so this breadth-first order is
  // fixed whatever the declaration order.
  EXPECT_EQ(dump(o.plan.Groups()[0]), R"(group mid/u_w cell=cgw icg=ICGT_X1 inner=cgw/u_cg bypass
  clock=ck enable=en gated=g test= select=en
  inner clock=ck out=n1
  innerpin u_b1.A from n1
  innerpin u_b2.A from n2
  flop r0 d=d[0] q=q[0] new=ECO_D_r0/ECO_MUX_r0
  flop r1 d=d[1] q=q[1] new=ECO_D_r1/ECO_MUX_r1
  path u_mid/u_w
)");
}

// resolveEnable steps back through the one clock buffer driving E to the port e, which the parent
// connects to en.
TEST(Wrapper, EnableThroughAClockBuffer) {
  // The enable buffer is a clock cell, so this also takes the bypass path with a buffer on the
  // port gck.
  Outcome o = run(netlist(R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire eb;
  CLKBUF_X1 u_eb (.A(e), .Z(eb));
  ICGT_X1 u_cg (.CK(ck), .E(eb), .GCK(gck));
endmodule
)"));
  ASSERT_EQ(o.err, "");
  ASSERT_EQ(o.plan.Groups().size(), 1u);
  const Group& g = o.plan.Groups()[0];
  // The enable is the parent's net behind the wrapper port, not the inner net eb.
  EXPECT_EQ(g.Enable, "en");
  EXPECT_EQ(g.SelectNet, "en");
  EXPECT_TRUE(g.BypassInside);
  // The gate output gck is a port, so a buffer drives it in place of the gate.
  EXPECT_EQ(g.BufferPort, "gck");
}

TEST(Wrapper, TestPinThroughAPortOfAnotherName) {
  // The wrapper's test port is called tp, not SE: the parent's tm is live
  // and must reach the select through an OR.
  Outcome o = run(netlist(R"(
module cgw (ck, e, tp, gck);
  input ck, e, tp;
  output gck;
  ICGT_X1 u_cg (.CK(ck), .E(e), .SE(tp), .GCK(gck));
endmodule
)",
                          ".ck(clk), .e(en), .tp(tm), .gck(g)"));
  // tp is a port, so innerTest returns the parent's net on it, tm, which is not constant.
  ASSERT_EQ(o.err, "");
  ASSERT_EQ(o.plan.Groups().size(), 1u);
  // The OR instance and select net are named after the wrapper instance u_w; removal still rewires
  // the registers' clock pins.
  EXPECT_EQ(dump(o.plan.Groups()[0]), R"(group mid/u_w cell=cgw icg=ICGT_X1 inner=cgw/u_cg
  clock=clk enable=en gated=g test=tm select=ECO_SEL_u_w
  or=OR2_X1 inst=ECO_OR_u_w net=ECO_SEL_u_w
  flop r0 d=d[0] q=q[0] new=ECO_D_r0/ECO_MUX_r0
  flop r1 d=d[1] q=q[1] new=ECO_D_r1/ECO_MUX_r1
  clockpin r0.CK from g
  clockpin r1.CK from g
  path u_mid/u_w
)");
}

// Each case is the only gate in the design, so every refusal leaves no group, and Skipped holds
// one line prefixed with the wrapper path.
TEST(Wrapper, Refusals) {
  // Both gated ports are tied to the same parent net g, so the refusal comes from the walk inside
  // the wrapper and not from a missing connection.
  const std::string twoPorts = ".ck(clk), .e(en), .gck(g), .gck2(g)";
  struct tc {
    const char* name;
    std::string wrapper;
    std::string conn;
    std::string want;  // the Skipped line
  };
  // The leaf submodule is not a library cell, so p.cell finds nothing; an enable with no driver
  // falls out of resolveEnable's loop into its final error; an open gate clock is reported only in
  // bypass, because the buffer forces that path.
  const tc cases[] = {
      {"two gates", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire g2;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(gck));
  ICGT_X1 u_cg2 (.CK(ck), .E(e), .GCK(g2));
endmodule
)",
       "", "u_mid/u_w: 2 integrated clock gates in one wrapper; only one is supported"},
      {"logic inside", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire e2;
  AND2_X1 u_and (.A1(e), .A2(ck), .ZN(e2));
  ICGT_X1 u_cg (.CK(ck), .E(e2), .GCK(gck));
endmodule
)",
       "", "u_mid/u_w: wrapper also instantiates u_and (AND2_X1); removing it would drop logic"},
      {"sub-module inside", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(gck));
  leaf u_leaf (.a(ck));
endmodule
module leaf (a);
  input a;
endmodule
)",
       "", "u_mid/u_w: wrapper instantiates u_leaf (leaf) which is not in the loaded libraries"},
      {"enable inverted", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire en_n;
  CLKINV_X1 u_inv (.A(e), .ZN(en_n));
  ICGT_X1 u_cg (.CK(ck), .E(en_n), .GCK(gck));
endmodule
)",
       "", "u_mid/u_w: ICG enable \"en_n\" is inverted inside the wrapper (u_inv); the parent side needs an inverted select"},
      {"enable from a non-port net", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire x, eb;
  CLKBUF_X1 u_eb (.A(x), .Z(eb));
  ICGT_X1 u_cg (.CK(ck), .E(eb), .GCK(gck));
endmodule
)",
       "", "u_mid/u_w: ICG enable \"eb\" is driven by u_eb from a non-port net; cannot reach the enable from the parent"},
      {"enable driven by nothing", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire x;
  ICGT_X1 u_cg (.CK(ck), .E(x), .GCK(gck));
endmodule
)",
       "", "u_mid/u_w: ICG enable \"x\" is driven by logic inside the wrapper; cannot reach the enable from the parent"},
      {"enable pin open", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  ICGT_X1 u_cg (.CK(ck), .E(), .GCK(gck));
endmodule
)",
       "", "u_mid/u_w: ICG enable pin E is unconnected"},
      {"enable port open on the instance", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(gck));
endmodule
)",
       ".ck(clk), .e(), .gck(g)", "u_mid/u_w: instance u_w of cgw does not connect enable port e"},
      {"clock port open on the instance", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(gck));
endmodule
)",
       ".e(en), .gck(g)", "u_mid/u_w: instance u_w of cgw does not connect clock port ck"},
      {"gated port open on the instance", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(gck));
endmodule
)",
       ".ck(clk), .e(en)", "u_mid/u_w: instance u_w of cgw does not connect gck"},
      {"bypass with the gate clock open", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire n1;
  ICGT_X1 u_cg (.CK(), .E(e), .GCK(n1));
  CLKBUF_X1 u_b (.A(n1), .Z(gck));
endmodule
)",
       "", "u_mid/u_w: ICG u_cg has an unconnected clock pin"},
      {"clock not a port", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire x;
  ICGT_X1 u_cg (.CK(x), .E(e), .GCK(gck));
endmodule
)",
       "", "u_mid/u_w: ICG clock pin CK is not a module port and the wrapper holds no clock cell to bypass it"},
      {"two ports reached", R"(
module cgw (ck, e, gck, gck2);
  input ck, e;
  output gck, gck2;
  wire n1;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(n1));
  CLKBUF_X1 u_b1 (.A(n1), .Z(gck));
  CLKBUF_X1 u_b2 (.A(n1), .Z(gck2));
endmodule
)",
       twoPorts, "u_mid/u_w: wrapper drives more than one port through the gate (gck, gck2); ambiguous"},
      {"gated clock also loads logic", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire n1;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(n1));
  CLKBUF_X1 u_b1 (.A(n1), .Z(gck));
  ANTENNA_X1 u_ant (.A(n1));
endmodule
)",
       "", "u_mid/u_w: net \"n1\" inside the wrapper is also loaded by u_ant (ANTENNA_X1).A"},
      {"no port after the clock cells", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire n1, n2;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(n1));
  CLKBUF_X1 u_b1 (.A(n1), .Z(n2));
endmodule
)",
       "", "u_mid/u_w: no wrapper port is driven through the clock cells after the ICG"},
      {"clock cell without output", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire n1;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(n1));
  CLKBUF_X1 u_b1 (.A(n1), .Z());
endmodule
)",
       "", "u_mid/u_w: clock cell u_b1 inside the wrapper has no output"},
      {"inverter between gate and port", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire n1;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(n1));
  CLKINV_X1 u_i (.A(n1), .ZN(gck));
endmodule
)",
       "", "u_mid/u_w: clock cell u_i (CLKINV_X1) inside the wrapper inverts the gated clock; bypassing the gate would "
           "change the edge its registers capture on"},
      {"test pin driven inside", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire t;
  CLKBUF_X1 u_tb (.A(e), .Z(t));
  ICGT_X1 u_cg (.CK(ck), .E(e), .SE(t), .GCK(gck));
endmodule
)",
       "", "u_mid/u_w: ICG test pin SE is driven by \"t\" inside the wrapper; cannot reach the test pin from the parent"},
      {"test pin tied high inside", R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire hi;
  TIEHI_X1 u_tie (.Z(hi));
  ICGT_X1 u_cg (.CK(ck), .E(e), .SE(hi), .GCK(gck));
endmodule
)",
       "", "u_mid/u_w: test pin of u_w is tied high: the clock is never gated, data gating would stop the registers"},
  };
  // SCOPED_TRACE tags every failing expectation with the case name.
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty conn stands for the default connection list of netlist.
    Outcome o = c.conn.empty() ? run(netlist(c.wrapper)) : run(netlist(c.wrapper, c.conn));
    // Every case ends with the same overall error, since no gate remains to transform.
    EXPECT_EQ(o.err, "no integrated clock gate could be transformed");
    // Skipped is joined with newlines, so a second refusal line would fail the comparison.
    EXPECT_EQ(Join(o.plan.Skipped, "\n"), c.want);
  }
}

// These refusals depend on how the parent uses the wrapper, so the wrapper text is fixed and the
// parent varies.
TEST(Wrapper, RefusalsThatDependOnTheParent) {
  // The buffer after the gate sends every case through bypass and walkWrapper.
  const std::string cgw = R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  wire n1;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(n1));
  CLKBUF_X1 u_b1 (.A(n1), .Z(gck));
endmodule
)";
  struct tc {
    const char* name;
    std::string parent;
    std::string want;
  };
  // Two instances are refused by planWrapper's instance count before any bypass; the escape
  // through the output port g and the missing register are refused after fillGroup, where the name
  // marks are rolled back.
  const tc cases[] = {
      {"instantiated twice", R"(
module top (clk, en, d, q);
  input clk, en, d;
  output q;
  wire g1, g2;
  cgw u_a (.ck(clk), .e(en), .gck(g1));
  cgw u_b (.ck(clk), .e(en), .gck(g2));
  DFF_X1 r (.D(d), .CK(g1), .Q(q));
endmodule
)",
       "u_a: wrapper is instantiated 2 times; a module based ECO cannot split it"},
      {"gated clock also leaves the parent", R"(
module top (clk, en, d, q, g);
  input clk, en, d;
  output q, g;
  cgw u_w (.ck(clk), .e(en), .gck(g));
  DFF_X1 r (.D(d), .CK(g), .Q(q));
endmodule
)",
       "u_w: the gated clock also drives output port g on g; bypassing the gate would un-gate that leg"},
      {"no register", R"(
module top (clk, en, d, q);
  input clk, en, d;
  output q;
  wire g;
  cgw u_w (.ck(clk), .e(en), .gck(g));
  ANTENNA_X1 u_ant (.A(g));
endmodule
)",
       "u_w: no register is clocked through the gate; gate left untouched"},
  };
  // The parent text comes first and the shared cgw module is appended after it.
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = run(c.parent + cgw);
    EXPECT_EQ(o.err, "no integrated clock gate could be transformed");
    EXPECT_EQ(Join(o.plan.Skipped, "\n"), c.want);
  }
}

// bypass rolls back the parent and wrapper name sets through marks when a group is refused, so
// names taken by u_a do not push suffixes onto u_b's names.
TEST(Wrapper, NamesOfARefusedWrapperAreFreed) {
  // The first wrapper gets as far as its OR and muxes before its register
  // is refused; the second, in the same parent, gets the first names.
  Outcome o = run(R"(
module top (clk, e1, e2, tm, d, q1, q2, g1);
  input clk, e1, e2, tm, d;
  output q1, q2, g1;
  wire g2;
  cga u_a (.ck(clk), .e(e1), .tp(tm), .gck(g1));
  cgb u_b (.ck(clk), .e(e2), .tp(tm), .gck(g2));
  DFF_X1 r (.D(d), .CK(g1), .Q(q1));
  DFF_X1 s (.D(d), .CK(g2), .Q(q2));
endmodule
module cga (ck, e, tp, gck);
  input ck, e, tp;
  output gck;
  wire n;
  ICGT_X1 u_cg (.CK(ck), .E(e), .SE(tp), .GCK(n));
  CLKBUF_X1 u_b (.A(n), .Z(gck));
endmodule
module cgb (ck, e, tp, gck);
  input ck, e, tp;
  output gck;
  wire n;
  ICGT_X1 u_cg (.CK(ck), .E(e), .SE(tp), .GCK(n));
  CLKBUF_X1 u_b (.A(n), .Z(gck));
endmodule
)");
  // u_b is still planned, so the overall error stays empty despite u_a's refusal.
  ASSERT_EQ(o.err, "");
  ASSERT_EQ(o.plan.Groups().size(), 1u);
  // g1 is an output of top and is also u_a's gated clock, so bypassing u_a's gate would un-gate
  // that output.
  EXPECT_EQ(Join(o.plan.Skipped, "\n"),
            "u_a: the gated clock also drives output port g1 on g1; bypassing the gate would un-gate that leg");
  const Group& g = o.plan.Groups()[0];
  EXPECT_EQ(g.Wrapper, "u_b");
  // The OR name has no numeric suffix, which holds only if the refused group's names were
  // released.
  EXPECT_EQ(g.OrInst, "ECO_OR_u_b");
  ASSERT_EQ(g.Flops().size(), 1u);
  // The mux for register s keeps its plain name as well.
  EXPECT_EQ(g.Flops()[0].NewInst, "ECO_MUX_s");
}

// Selection of a wrapper group by its hierarchical path u_mid/u_w, with and
// without the top in front, and by a path tail.
TEST(Wrapper, SelectedByPath) {
  // The plain wrapper takes the removal path, so whether a group exists here depends only on
  // selection.
  const std::string net = netlist(R"(
module cgw (ck, e, gck);
  input ck, e;
  output gck;
  ICGT_X1 u_cg (.CK(ck), .E(e), .GCK(gck));
endmodule
)");
  struct tc {
    std::vector<std::string> patterns;
    std::string err, warnings;
  };
  // Each case lists patterns, the expected overall error and the expected warnings; the gate's own
  // name u_cg and cgw/u_cg never match, because selection goes by the wrapper path u_mid/u_w.
  const tc cases[] = {
      {{"u_mid/u_w"}, "", ""},
      {{"top/u_mid/u_w"}, "", ""},
      {{"*/u_w"}, "", ""},
      {{"mid/u_?"}, "", ""},
      {{"top/*/u_w", "u_cg"}, "", "selection \"u_cg\" matched no clock gate"},
      {{"top/u_w", "u_mid/u_w[", "cgw/u_cg"}, "none of the 3 selected clock gate(s) exists in t.v",
       "selection \"top/u_w\" matched no clock gate\nselection \"u_mid/u_w[\" matched no clock gate\n"
       "selection \"cgw/u_cg\" matched no clock gate"},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(Join(c.patterns, " "));
    // Each case starts from the default config and changes only the selection.
    Config cfg = DefaultConfig();
    cfg.Select = c.patterns;
    Outcome o = run(net, cfg);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(Join(o.plan.Warnings, "\n"), c.warnings);
    // The plan echoes the selection patterns unchanged, including ones that matched nothing.
    EXPECT_EQ(Join(o.plan.Selection, " "), Join(c.patterns, " "));
    // A case with an error plans no group at all.
    EXPECT_EQ(o.plan.Groups().size(), c.err.empty() ? 1u : 0u);
    // When nothing is selected, the wrapper is noted together with its gated clock net g.
    EXPECT_EQ(Join(o.plan.Notes, "\n"), c.err.empty() ? "" : "not selected: u_mid/u_w (gated clock g)");
  }
}

}  // namespace
}  // namespace transform
