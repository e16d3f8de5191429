#ifndef INTERNAL_TRANSFORM_TEST_PLANS_H_
#define INTERNAL_TRANSFORM_TEST_PLANS_H_

// Hand-made plans for the tests of the script and report writers, one per
// kind of group, so the writers are checked without running the planner.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "internal/transform/plan.h"

namespace transform::testplans {

// Keep copies s into g's text, where the names of g's records live.
inline std::string_view Keep(Group& g, std::string_view s) {
  if (!g.Text) g.Text = std::make_shared<PlanText>();
  return g.Text->Keep(s);
}

// Register returns a plain register of g on D and Q with the usual new
// names.
inline Flop Register(Group& g, const std::string& inst, const std::string& d, const std::string& q,
                     const std::string& cell = "DFF_X1") {
  Flop f;
  f.Inst = Keep(g, inst);
  f.Cell = Keep(g, cell);
  f.DPin = "D";
  f.QPin = "Q";
  f.ClockPin = "CK";
  f.DNet = Keep(g, d);
  f.QNet = Keep(g, q);
  f.NewNet = Keep(g, "ECO_D_" + inst);
  f.NewInst = Keep(g, "ECO_MUX_" + inst);
  return f;
}

// QnRegister returns a register of g that only has QN: an inverter
// restores Q.
inline Flop QnRegister(Group& g, const std::string& inst, const std::string& d, const std::string& qn) {
  Flop f = Register(g, inst, d, "", "DFFQN_X1");
  f.QPin = "QN";
  f.QInvert = true;
  f.QSrc = Keep(g, qn);
  f.QInvNet = Keep(g, "ECO_Q_" + inst);
  f.InvInst = Keep(g, "ECO_INV_" + inst);
  return f;
}

// Direct returns a direct group of the gate inst in module parent.
inline Group Direct(const std::string& parent, const std::string& inst, const std::string& root,
                    const std::string& enable, const std::string& gated) {
  Group g;
  g.Parent = parent;
  g.Wrapper = inst;
  g.Top = parent;
  g.WrapperCell = "CLKGATETST_X1";
  g.ICGCell = "CLKGATETST_X1";
  g.Root = root;
  g.Enable = enable;
  g.Gated = gated;
  g.SelectNet = enable;
  g.MuxCell = "MUX2_X1";
  g.MuxA0 = "A";
  g.MuxA1 = "B";
  g.MuxS = "S";
  g.MuxX = "Z";
  g.IcgInst = inst;
  g.InnerModule = parent;
  return g;
}

// OneRegister is the plainest plan: one direct group, one register whose D
// and Q are bus bits, one antenna diode.
inline Plan OneRegister() {
  Plan p;
  p.Source = "work/top.v";
  p.Libs = {"libs/a.lib", "libs/b.lib"};
  Group g = Direct("top", "u_cg0", "clk", "en0", "gclk0");
  g.AddFlop(Register(g, "r0_reg", "d[3]", "q[3]"));
  g.AddClockPin({"r0_reg", "CK", "gclk0"});
  g.Diodes.push_back("ant0");
  p.AddGroup(std::move(g));
  return p;
}

// Mixed holds a selection and, in order: a live test pin with an OR select,
// a clock buffer and a QN-only register; a partial group; a compound split;
// escaped names that need each quoting form (the gated net holds an
// unbalanced brace); a gate driving only a diode.
inline Plan Mixed() {
  Plan p;
  p.Source = "chip.v";
  p.Libs = {"cells.lib"};
  p.Selection = {"u_cg*", "top/u_cg9"};

  Group a = Direct("top", "u_cg1", "clk", "en1", "gclk1");
  a.TestNet = "scan_en";
  a.OrCell = "OR2_X1";
  a.OrInst = "ECO_OR_u_cg1";
  a.OrNet = "ECO_SEL_u_cg1";
  a.OrPins = {"A1", "A2", "ZN"};
  a.SelectNet = a.OrNet;
  a.InvCell = "INV_X1";
  a.InvIn = "A";
  a.InvOut = "ZN";
  a.AddFlop(Register(a, "r2_reg", "din[2]", "dout[2]"));
  a.AddFlop(QnRegister(a, "r3_reg", "din[3]", "r3_qn"));
  for (Rewire r : {Rewire{"r2_reg", "CK", "gclk1_b"}, Rewire{"r3_reg", "CK", "gclk1_b"}, Rewire{"u_ckbuf", "A", "gclk1"}}) {
    a.AddClockPin(r);
  }
  p.AddGroup(std::move(a));

  Group b = Direct("top", "u_cg2", "clk", "en2", "gclk2");
  b.KeepGate = true;
  b.Escapes = {"output port gclk2 on gclk2", "u_sub.clk (sub) on gclk2"};
  b.AddFlop(Register(b, "r4_reg", "din[4]", "dout[4]"));
  b.AddClockPin({"r4_reg", "CK", "gclk2"});
  b.Diodes.push_back("ant2");
  p.AddGroup(std::move(b));

  Group c = Direct("top", "u_cg3", "clk", "en3", "gclk3");
  Flop s = Register(c, "r6_reg", "ECO_A_r6_reg", "q6", "SDFFR_X1");
  auto d = std::make_shared<DecPlan>();
  d->OldInst = "r6_reg";
  d->DffCell = "DFFR_X1";
  d->DffInst = "ECO_DFF_r6_reg";
  d->DPin = "D";
  d->ClockPin = "CK";
  d->ClockNet = "gclk3";
  d->QPin = "Q";
  d->QNet = "q6";
  d->KeepPin = {"RN", "QN"};
  d->KeepNet = {"rst_n", "q6_n"};
  d->GateCell = "AND2_X1";
  d->GateInst = "ECO_AND2_r6_reg";
  d->GateInPin = {"A1", "A2"};
  d->GateInNet = {"a6", "b6"};
  d->GateOutPin = "ZN";
  d->GateOutNet = "ECO_A_r6_reg";
  s.Dec = d;
  c.AddFlop(s);
  c.AddFlop(Register(c, "r7_reg", "d7", "q7"));
  c.AddClockPin({"ECO_DFF_r6_reg", "CK", "gclk3"});
  c.AddClockPin({"r7_reg", "CK", "gclk3"});
  p.AddGroup(std::move(c));

  Group e = Direct("top", "\\cg$4[0]", "clk", "\\en$4", "\\gclk{4");
  e.AddFlop(Register(e, "\\r[0]$_DFF_P_", "\\d\\[0]", "\\q\"x\"[0]"));
  e.Flops().back().NewNet = "\\ECO_D_r[0]$_DFF_P_";
  e.Flops().back().NewInst = "\\ECO_MUX_r[0]$_DFF_P_";
  e.AddClockPin({"\\r[0]$_DFF_P_", "CK", "\\gclk{4"});
  p.AddGroup(std::move(e));

  Group f = Direct("top", "u_cg5", "clk", "en5", "gclk5");
  f.Diodes = {"ant5a", "ant5b"};
  p.AddGroup(std::move(f));
  return p;
}

// Wrappers holds the three wrapper forms: the wrapper instance removed like
// a gate, a bypass with a buffer, and a bypass that rewires the clock pins
// inside the wrapper. It names no library and no selection.
inline Plan Wrappers() {
  Plan p;
  p.Source = "soc.v";

  Group w = Direct("core", "u_cgw", "clk", "en_w", "gclk_w");
  w.WrapperCell = "cg_wrap";
  w.ICGCell = "CLKGATE_X1";
  w.IcgInst = "icg";
  w.InnerModule = "cg_wrap";
  w.Top = "soc";
  w.Paths = {"u_core/u_cgw"};
  w.AddFlop(Register(w, "rw_reg", "dw", "qw"));
  w.AddClockPin({"rw_reg", "CK", "gclk_w"});
  p.AddGroup(std::move(w));

  Group b = Direct("core", "u_cgb", "clk", "en_b", "gclk_b");
  b.WrapperCell = "cg_buf";
  b.ICGCell = "CLKGATE_X1";
  b.Top = "soc";
  b.Paths = {"u_core0/u_cgb", "u_core1/u_cgb", "u_core2/u_cgb"};
  b.BypassInside = true;
  b.IcgInst = "icg";
  b.InnerModule = "cg_buf";
  b.Root = "ck";
  b.InnerClock = "ck";
  b.InnerOut = "gck";
  b.BufCell = "CLKBUF_X1";
  b.BufIn = "A";
  b.BufOut = "Z";
  b.BufInst = "ECO_BYPASS_icg";
  b.BufferPort = "gck";
  b.AddFlop(Register(b, "rb_reg", "db", "qb"));
  p.AddGroup(std::move(b));

  Group n = Direct("core", "u_cgn", "clk", "en_n", "gclk_n");
  n.WrapperCell = "cg_nobuf";
  n.ICGCell = "CLKGATE_X1";
  n.Top = "soc";
  n.BypassInside = true;
  n.IcgInst = "icg";
  n.InnerModule = "cg_nobuf";
  n.Root = "ck";
  n.InnerClock = "ck";
  n.InnerOut = "gck_i";
  n.InnerPins = {{"ff_a", "CK", "gck_i"}, {"ff_b", "CK", "gck_i"}};
  n.AddFlop(Register(n, "rn_reg", "dn", "qn"));
  p.AddGroup(std::move(n));
  return p;
}

// ExpectGolden compares got with internal/transform/testdata/NAME; with
// KELVANE_UPDATE_GOLDEN=1 in the environment it rewrites the file instead.
inline void ExpectGolden(const std::string& name, const std::string& got) {
  const std::string path = KELVANE_SOURCE_DIR "/internal/transform/testdata/" + name;
  const char* update = std::getenv("KELVANE_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << got;
    return;
  }
  std::ifstream f(path, std::ios::binary);
  ASSERT_TRUE(f) << "missing golden file " << path << " (KELVANE_UPDATE_GOLDEN=1 writes it)";
  std::stringstream ss;
  ss << f.rdbuf();
  EXPECT_EQ(got, ss.str()) << "golden file " << path << " differs (KELVANE_UPDATE_GOLDEN=1 rewrites it)";
}

}  // namespace transform::testplans

#endif  // INTERNAL_TRANSFORM_TEST_PLANS_H_
