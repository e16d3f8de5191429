// Whole-command tests of what verify must never call equivalent: clocks
// that pass through logic, clock gates read as data, black boxes of another
// cell, outputs left undriven, input pins left open; and the rewrites that
// must stay equivalent however they are written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/test_harness.h"
#include "tests/verify_util.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

// Each test works in a fresh directory holding copies of example.lib, sound.lib and sound.v, so
// verify is always given names relative to it.
class VerifySoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    for (const char* f : {"examples/example.lib", "tests/testdata/verify/sound.lib", "tests/testdata/verify/sound.v"}) {
      fs::copy_file(std::string(KELVANE_SOURCE_DIR) + "/" + f, dir + "/" + fs::path(f).filename().string());
    }
  }
  // Both libraries are always loaded; more adds options such as -report or -json after the
  // netlists.
  Outcome verify(const std::string& golden, const std::string& revised, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"verify", "-lib", "example.lib", "-lib", "sound.lib", "-golden", golden,
                                     "-revised", revised};
    args.insert(args.end(), more.begin(), more.end());
    return RunKelvane(args, dir);
  }
  std::string text(const std::string& name) const { return ReadText(dir + "/" + name); }
  void write(const std::string& name, const std::string& t) const { WriteText(dir + "/" + name, t); }

  // mutant is a netlist made from another by edits (each text replaced
  // once), and what verify must say of it, counterexample values dropped.
  struct mutant {
    const char* name;
    // Edits apply in order, each to the result of the ones before it.
    std::vector<std::pair<std::string, std::string>> edits;
    std::string want;
  };
  // selfEquivalent writes text as name and verifies it against itself:
  // equivalent, with want on standard output.
  Outcome selfEquivalent(const std::string& name, const std::string& text, const std::string& want) {
    write(name, text);
    // The same file serves as golden and revised; the Outcome goes back so the caller can also
    // check standard error.
    Outcome o = verify(name, name);
    EXPECT_EQ(o.Status, 0) << o.Out << o.Err;
    EXPECT_EQ(o.Out, want);
    return o;
  }
  // expectCaught verifies each mutant of base against the golden file.
  void expectCaught(const std::string& golden, const std::string& base, const std::vector<mutant>& cases) {
    for (const mutant& c : cases) {
      SCOPED_TRACE(c.name);
      std::string m = base;
      // Each mutant starts from an unedited copy of base, so the edits of one case never leak into
      // the next.
      for (const auto& [from, to] : c.edits) m = replaced(m, from, to);
      write("m.v", m);
      Outcome o = verify(golden, "m.v");
      // Status 3 is the not-equivalent exit, apart from 1 for a run refused before any comparison.
      EXPECT_EQ(o.Status, 3) << o.Err;
      EXPECT_EQ(withoutValues(o.Out), c.want);
    }
  }
  std::string dir;
};

// The verdict for sound.v against itself or against any rewrite that keeps its function.
constexpr const char* kEquivalent = "equivalent: 6 registers (0 data-gated now), 11 outputs\n";

TEST_F(VerifySoundTest, MutantsFailAtTheirPoint) {
  // Most single edits break exactly one of the 21 points that sound.v compares.
  const std::string one = "not equivalent: 1 of 21 points fail\n";
  // Each report names the failing point and the inputs of its counterexample, and open pins take
  // part as inputs marked open. The tie cell made high breaks two points, r2's clock and output y,
  // since both change with lo; swapping the three-state cell makes u_tri a mismatched black box,
  // and the total counted drops to 20.
  expectCaught("sound.v", text("sound.v"), {
      {"clock mux inputs swapped", {{".A(clk), .B(clk2), .S(sel)", ".A(clk2), .B(clk), .S(sel)"}},
       one + "  register r0: clock differs: the function of mclk; counterexample: clk clk2 sel -> golden, revised\n"},
      {"enable of an AND on a clock changed", {{".A1(clk), .A2(en), .ZN(aclk)", ".A1(clk), .A2(a), .ZN(aclk)"}},
       one + "  register r1: clock differs: the function of aclk; counterexample: a clk en -> golden, revised\n"},
      {"AND on a clock made an OR", {{"EX_AND2_X1 u_cand", "EX_OR2_X1 u_cand"}},
       one + "  register r1: clock differs: the function of aclk; counterexample: clk en -> golden, revised\n"},
      {"tie cell on a clock made high", {{"EX_TIELO_X1 u_tlo (.ZN(lo));", "EX_TIEHI_X1 u_tlo (.Z(lo));"}},
       "not equivalent: 2 of 21 points fail\n"
       "  register r2: clock differs: the function of tclk; counterexample: clk -> golden, revised\n"
       "  output y: function differs; counterexample: b -> golden, revised\n"},
      {"enable of a gate read as data rewired", {{".CK(clk), .E(en), .GCK(g)", ".CK(clk), .E(a), .GCK(g)"}},
       one + "  black box input u_cg/E: function differs; counterexample: a en -> golden, revised\n"},
      {"three-state buffer made an inverter", {{"EX_EBUFN_X1 u_tri", "EX_EINVN_X1 u_tri"}},
       "not equivalent: 1 of 20 points fail\n"
       "  black box u_tri: cell EX_EBUFN_X1 in the golden netlist, EX_EINVN_X1 in the revised one\n"},
      {"enable of a three-state buffer left open", {{".TE_B(te)", ".TE_B()"}},
       one + "  black box input u_tri/TE_B: function differs; counterexample: te u_tri/TE_B (open) -> golden, revised\n"},
      {"output joined to an input left undriven", {{"  assign ya = a;\n", ""}},
       one + "  output ya: undriven in the revised netlist\n"},
      {"pin tied low left open", {{".A1(b), .A2(lo), .ZN(y)", ".A1(b), .A2(), .ZN(y)"}},
       one + "  output y: function differs; counterexample: b u_y/A2 (open) -> golden, revised\n"},
  });
}

TEST_F(VerifySoundTest, RewritesStayEquivalent) {
  const std::string golden = text("sound.v");
  struct rewrite {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
  };
  // Every rewrite changes structure or names but not function, and must give kEquivalent with
  // nothing on standard error.
  const rewrite cases[] = {
      {"the netlist itself", {}},
      {"instances reordered",
       {{"  EX_DFF_X1 r3 (.D(d[3]), .CK(clk), .Q(q[3]));\n", ""},
        {"endmodule", "  EX_DFF_X1 r3 (.D(d[3]), .CK(clk), .Q(q[3]));\nendmodule"}}},
      {"a buffer on a data path", {{".D(d[3]), .CK(clk)", ".D(nd3), .CK(clk)"}, {"endmodule", "  EX_BUF_X1 u_nb (.A(d[3]), .Z(nd3));\nendmodule"}}},
      {"a register renamed, its output net kept", {{"EX_DFF_X1 r3 (", "EX_DFF_X1 r3_new ("}}},
      {"a mux rebuilt as an inverting mux and an inverter",
       {{"EX_MUX2_X1 u_dm (.A(a), .B(b), .S(sel), .Z(dm));",
         "EX_MUX2I_X1 u_dm (.A(a), .B(b), .S(sel), .ZN(dmn));\n  EX_INV_X1 u_dmi (.A(dmn), .ZN(dm));"}}},
      {"a clock net renamed", {{".Z(mclk)", ".Z(mclk2)"}, {".CK(mclk)", ".CK(mclk2)"}}},
      {"nets and an input written as escaped names", {{".A1(a), .A2(bc)", ".A1(\\a ), .A2(\\bc )"}}},
      {"a clock mux rebuilt from NANDs",
       {{"EX_MUX2_X1 u_cmux (.A(clk), .B(clk2), .S(sel), .Z(mclk));",
         "EX_INV_X1 u_si (.A(sel), .ZN(seln));\n  EX_NAND2_X1 u_n0 (.A1(clk), .A2(seln), .ZN(n0));\n"
         "  EX_NAND2_X1 u_n1 (.A1(clk2), .A2(sel), .ZN(n1));\n  EX_NAND2_X1 u_n2 (.A1(n0), .A2(n1), .ZN(mclk));"}}},
  };
  for (const rewrite& c : cases) {
    SCOPED_TRACE(c.name);
    std::string rev = golden;
    // Pairs that replace endmodule append lines at the end of the module; with a deleting pair
    // before one, that moves an instance.
    for (const auto& [from, to] : c.edits) rev = replaced(rev, from, to);
    write("r.v", rev);
    Outcome o = verify("sound.v", "r.v");
    EXPECT_EQ(o.Status, 0) << o.Out << o.Err;
    EXPECT_EQ(o.Out, kEquivalent);
    // Empty standard error also means no note is printed, such as the one for open pins.
    EXPECT_EQ(o.Err, "");
  }
}

// The AND of an OR against the OR of two ANDs is the same function in
// another structure: only the solver can tell.
TEST_F(VerifySoundTest, DistributedLogicNeedsTheSolver) {
  // a AND (b OR c) becomes (a AND b) OR (a AND c), the same function with no inner net in common.
  std::string rev = replaced(text("sound.v"), "EX_OR2_X1 u_bc (.A1(b), .A2(c), .ZN(bc));\n  EX_AND2_X1 u_w (.A1(a), .A2(bc), .ZN(w));",
                             "EX_AND2_X1 u_ab (.A1(a), .A2(b), .ZN(ab));\n  EX_AND2_X1 u_ac (.A1(a), .A2(c), .ZN(ac));\n"
                             "  EX_OR2_X1 u_w (.A1(ab), .A2(ac), .ZN(w));");
  write("r.v", rev);
  Outcome o = verify("sound.v", "r.v", {"-report"});
  EXPECT_EQ(o.Status, 0) << o.Out << o.Err;
  // With -report, the first line shows 20 points matching by structure and the rewritten w needing
  // the solver.
  EXPECT_TRUE(o.Out.starts_with("points      : 21 proven (20 by structure, 1 by the solver), 0 failed\n")) << o.Out;
  EXPECT_TRUE(o.Out.ends_with(kEquivalent)) << o.Out;
  // The same rewrite with one AND on the wrong input is caught by it.
  write("m.v", replaced(rev, ".A1(a), .A2(c), .ZN(ac)", ".A1(b), .A2(c), .ZN(ac)"));
  // The mutant computes (a AND b) OR (b AND c): at a=0, b=1, c=1 golden gives 0 and revised 1, so
  // a difference exists for the solver to find.
  o = verify("sound.v", "m.v");
  EXPECT_EQ(o.Status, 3) << o.Err;
  EXPECT_EQ(withoutValues(o.Out), "not equivalent: 1 of 21 points fail\n  output w: function differs; counterexample: a b c -> golden, revised\n");
}

// The AND of many inputs taken in one order against the other order: the
// two chains meet only at the inputs, so the proof must take in the whole
// cone. Short chains fit a window small enough to be evaluated under every
// assignment of its inputs (more than 64 of them take several words each);
// long ones go to the solver. A chain that skips an input, deep down or
// near the output, still fails.
TEST_F(VerifySoundTest, EqualityDeepBelowThePointNeedsTheWholeCone) {
  // chain ANDs its inputs one gate at a time: forward from a0 upward, reversed from the last input
  // downward. skipped names an input whose gate reads the next one instead; with 4 inputs,
  // reversed and skipped 1, the gates read a3, a2, a2, a0, so y lacks a1. -1 skips none.
  auto chain = [&](int inputs, bool reversed, int skipped) {
    std::string v = "module top (y";
    for (int i = 0; i < inputs; ++i) v += ", a" + std::to_string(i);
    v += ");\n  output y;\n";
    for (int i = 0; i < inputs; ++i) v += "  input a" + std::to_string(i) + ";\n";
    std::string prev = reversed ? "a" + std::to_string(inputs - 1) : "a0";
    for (int k = 1; k < inputs; ++k) {
      int i = reversed ? inputs - 1 - k : k;
      std::string in = "a" + std::to_string(i == skipped ? i + 1 : i);
      // The last gate drives y; the others drive t1 upward, each feeding the next gate.
      std::string out = k == inputs - 1 ? "y" : "t" + std::to_string(k);
      v += "  EX_AND2_X1 u" + std::to_string(k) + " (.A1(" + prev + "), .A2(" + in + "), .ZN(" + out + "));\n";
      prev = out;
    }
    return v + "endmodule\n";
  };
  struct size {
    int inputs;
    std::vector<int> skipped;
  };
  // Sizes run from 4 to 150 inputs, with skips placed both near the output of the reversed chain
  // and near its bottom.
  for (const size& c : std::vector<size>{{4, {1, 2}}, {7, {1, 5}}, {9, {1, 4, 7}}, {12, {2, 10}}, {150, {70}}}) {
    SCOPED_TRACE(c.inputs);
    write("g.v", chain(c.inputs, false, -1));
    write("r.v", chain(c.inputs, true, -1));
    Outcome o = verify("g.v", "r.v", {"-report"});
    EXPECT_EQ(o.Status, 0) << o.Out << o.Err;
    // The report counts the single point under the solver for every size.
    EXPECT_TRUE(o.Out.starts_with("points      : 1 proven (0 by structure, 1 by the solver), 0 failed\n")) << o.Out;
    for (int skipped : c.skipped) {
      SCOPED_TRACE(skipped);
      write("m.v", chain(c.inputs, true, skipped));
      o = verify("g.v", "m.v");
      EXPECT_EQ(o.Status, 3) << o.Err;
      EXPECT_TRUE(o.Out.starts_with("not equivalent: 1 of 1 points fail\n  output y: function differs; counterexample: "))
          << o.Out;
      // golden 0 with revised 1 is the only difference possible: revised is 1 only when every
      // input but the skipped one is 1, and golden is then 0 only if the skipped input is 0.
      EXPECT_TRUE(o.Out.ends_with(" -> golden=0, revised=1\n")) << o.Out;
    }
  }
}

TEST_F(VerifySoundTest, OpenInputPinsAreCountedAndMatchOnlyOpenPins) {
  // Both sides leave u_y's A2 open; each open pin is an input of its own and the two match, so
  // verify says equivalent but notes one per side.
  std::string open = replaced(text("sound.v"), ".A1(b), .A2(lo), .ZN(y)", ".A1(b), .A2(), .ZN(y)");
  write("o.v", open);
  Outcome o = verify("o.v", "o.v");
  EXPECT_EQ(o.Status, 0) << o.Out << o.Err;
  EXPECT_EQ(o.Out, kEquivalent);
  EXPECT_EQ(o.Err,
            "note: open input pins, each compared as an input of its own: 1 in the golden netlist, 1 in the revised "
            "one\n");
}

}  // namespace
}  // namespace kelvane::testing

namespace kelvane::testing {
namespace {

// Clocks that the proof cannot model prove equal when both sides have them
// the same way, and are "not provable", apart from what differs, when not.
TEST_F(VerifySoundTest, UnusualClocksThatAreTheSameProveEqual) {
  // u_r0, u_r1 and u_r2 form a loop through a NAND enabled by en that clocks rq; u_i0 to u_i2 form
  // a loop of three inverters with no input that clocks rp; nothing drives ru's clock net
  // floating.
  const std::string ring = R"(module top (en, d, q, p);
  input en, d;
  output q, p;
  wire r0, r1, r2, i0, i1, i2;
  EX_NAND2_X1 u_r0 (.A1(en), .A2(r2), .ZN(r0));
  EX_INV_X1 u_r1 (.A(r0), .ZN(r1));
  EX_INV_X1 u_r2 (.A(r1), .ZN(r2));
  EX_DFF_X1 rq (.D(d), .CK(r2), .Q(q));
  EX_INV_X1 u_i0 (.A(i2), .ZN(i0));
  EX_INV_X1 u_i1 (.A(i0), .ZN(i1));
  EX_INV_X1 u_i2 (.A(i1), .ZN(i2));
  EX_DFF_X1 rp (.D(d), .CK(i0), .Q(p));
  EX_DFF_X1 ru (.D(d), .CK(floating), .Q());
endmodule
)";
  // All three odd clocks match themselves, so both outputs and all three registers prove equal.
  selfEquivalent("ring.v", ring, "equivalent: 3 registers (0 data-gated now), 2 outputs\n");
  // An enable swapped for the undriven enb leaves the loop not provable rather than failed;
  // driving ru's clock only in the revised netlist fails ru, reported from the golden side where
  // nothing clocks it.
  expectCaught("ring.v", ring, {
      {"a ring's enable inverted", {{".A1(en), .A2(r2)", ".A1(enb), .A2(r2)"}},
       "not provable: 1 of 7 points\n"
       "  loop r0: not provable: the loop through it differs; counterexample: en enb (undriven) r0 (loop) -> golden, revised\n"},
      {"an undriven clock driven on one side", {{"EX_DFF_X1 ru (.D(d), .CK(floating)", "EX_DFF_X1 ru (.D(d), .CK(en)"}},
       "not equivalent: 1 of 7 points fail\n"
       "  register ru: golden: its clock net floating has no driver, so nothing clocks it\n"},
  });
}

TEST_F(VerifySoundTest, CellsInNoLibraryAreBlackBoxesAtTheirPath) {
  // rom_a and rom_b are in neither loaded library, so each instance is compared as a black box
  // named by its path.
  const std::string macros = R"(module top (clk, a, q, z);
  input clk;
  input [1:0] a;
  output q, z;
  wire m, n;
  rom_a u_rom0 (.addr(a), .dout(m), .clk(clk));
  rom_b u_rom1 (.addr(a), .dout(n), .clk(clk));
  EX_DFF_X1 r (.D(m), .CK(clk), .Q(q));
  EX_AND2_X1 u_z (.A1(m), .A2(n), .ZN(z));
endmodule
)";
  Outcome o = selfEquivalent("mac.v", macros, "equivalent: 1 registers (0 data-gated now), 2 outputs\n");
  // The note is printed once for each side, with the same text.
  const std::string note =
      " 2 instances of cells in no library (rom_a, rom_b) compared as black boxes, a pin that drives a net nothing "
      "else drives read as an output\n";
  EXPECT_EQ(o.Err, "note: golden:" + note + "note: revised:" + note);
  // Swapping the two cells fails both instances; reversing the address bits of u_rom1 fails each
  // bit; a pin present on one side only fails that black box.
  expectCaught("mac.v", macros, {
      {"two macros swapped",
       {{"rom_a u_rom0", "rom_b u_rom0"}, {"rom_b u_rom1", "rom_a u_rom1"}},
       "not equivalent: 2 of 5 points fail\n"
       "  black box u_rom0: cell rom_a in the golden netlist, rom_b in the revised one\n"
       "  black box u_rom1: cell rom_b in the golden netlist, rom_a in the revised one\n"},
      {"an address bit moved",
       {{".addr(a), .dout(n)", ".addr({a[0], a[1]}), .dout(n)"}},
       "not equivalent: 2 of 9 points fail\n"
       "  black box input u_rom1/addr[1]: function differs; counterexample: a[0] a[1] -> golden, revised\n"
       "  black box input u_rom1/addr[0]: function differs; counterexample: a[0] a[1] -> golden, revised\n"},
      {"a pin only on one side",
       {{".dout(n), .clk(clk)", ".dout(n), .clk(clk), .test(a[0])"}},
       "not equivalent: 1 of 7 points fail\n"
       "  black box u_rom1: pin test only in the revised netlist\n"},
  });
}

// Each case is refused before any comparison: status 1, nothing on standard output and only the
// error on standard error. The bus [2147483647:0] is 2147483648 bits wide, far over the
// 1048576-bit limit, so the golden side is rejected.
TEST_F(VerifySoundTest, RefusedAtOnce) {
  struct tc {
    const char* name;
    std::string golden, revised, err;
  } cases[] = {
      {"different top modules", "module top (a, y);\n  input a;\n  output y;\n  assign y = a;\nendmodule\n",
       "module other (a, y);\n  input a;\n  output y;\n  assign y = a;\nendmodule\n",
       "error: the two netlists have different top modules, top in g.v and other in r.v; pass -top to compare one "
       "module\n"},
      {"a bus too wide to model", "module w (d);\n  input [2147483647:0] d;\nendmodule\n",
       "module w (d);\n  input d;\nendmodule\n",
       "error: golden: d is 2147483648 bits wide, more than the 1048576 bits of a bus that verify models\n"},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    write("g.v", c.golden);
    write("r.v", c.revised);
    Outcome o = verify("g.v", "r.v");
    EXPECT_EQ(o.Status, 1);
    EXPECT_EQ(o.Out, "");
    EXPECT_EQ(o.Err, c.err);
  }
}

}  // namespace
}  // namespace kelvane::testing

namespace kelvane::testing {
namespace {

// A net driven by several three-state outputs holds what its drivers give:
// each driver's data and enable are compared, and the set of drivers.
TEST_F(VerifySoundTest, ThreeStateBuses) {
  // Two three-state buffers, u_t0 and u_t1, drive n, and a plain buffer carries n to z.
  const std::string bus = R"(module top (a, b, c, ea, eb, z);
  input a, b, c, ea, eb;
  output z;
  wire n;
  EX_EBUFN_X1 u_t0 (.A(a), .TE_B(ea), .Z(n));
  EX_EBUFN_X1 u_t1 (.A(b), .TE_B(eb), .Z(n));
  EX_BUF_X1 u_z (.A(n), .Z(z));
endmodule
)";
  selfEquivalent("bus.v", bus, "equivalent: 0 registers (0 data-gated now), 1 outputs\n");
  // A changed data or enable pin fails as that black-box input; moving u_t1's output to m leaves n
  // with u_t0 alone, and output z fails with n shown as three-state.
  expectCaught("bus.v", bus, {
      {"a driver's data changed", {{".A(b), .TE_B(eb)", ".A(c), .TE_B(eb)"}},
       "not equivalent: 1 of 5 points fail\n  black box input u_t1/A: function differs; counterexample: b c -> golden, revised\n"},
      {"a driver's enable changed", {{".A(b), .TE_B(eb)", ".A(b), .TE_B(ea)"}},
       "not equivalent: 1 of 5 points fail\n  black box input u_t1/TE_B: function differs; counterexample: ea eb -> golden, revised\n"},
      {"a driver taken off the bus", {{".TE_B(eb), .Z(n)", ".TE_B(eb), .Z(m)"}},
       "not equivalent: 1 of 5 points fail\n  output z: function differs; counterexample: n (three-state) u_t0/Z -> golden, revised\n"},
  });
  // The edit makes u_z drive n from a, so n has an ordinary driver beside the two three-state
  // ones; verify refuses this with status 1 instead of comparing.
  write("two.v", replaced(bus, "EX_BUF_X1 u_z (.A(n), .Z(z));", "EX_BUF_X1 u_z (.A(a), .Z(n));"));
  Outcome o = verify("bus.v", "two.v");
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, "error: revised: net n has three-state drivers and also u_z.Z\n");
}

// Real libraries: sky130's three-state cells and inverting mux, gf180's
// latch whose state variables are not IQ and IQN.
TEST_F(VerifySoundTest, RealLibraries) {
  std::string shared = SharedDir();
  if (shared.empty()) GTEST_SKIP() << "no shared data";
  std::string sky = shared + "/data/libs/sky130hd/sky130hd_tt.lib";
  std::string gf = shared + "/data/libs/gf180mcu/gf180mcu_fd_sc_mcu7t5v0__tt_025C_5v00.lib";
  // The test skips unless both real libraries are present in the shared data.
  if (!fs::exists(sky) || !fs::exists(gf)) GTEST_SKIP() << "sky130 or gf180 absent";
  // A mux into a register and a three-state buffer, all sky130 cells.
  const std::string skyNet = R"(module top (clk, a, b, s, te, q, z);
  input clk, a, b, s, te;
  output q, z;
  wire m;
  sky130_fd_sc_hd__mux2_1 u_m (.A0(a), .A1(b), .S(s), .X(m));
  sky130_fd_sc_hd__dfxtp_1 r (.CLK(clk), .D(m), .Q(q));
  sky130_fd_sc_hd__ebufn_1 u_t (.A(a), .TE_B(te), .Z(z));
endmodule
)";
  write("sky.v", skyNet);
  struct tc {
    const char* name;
    std::string from, to;
    int status;
    std::string want;
  } cases[] = {
      {"the netlist itself", "", "", 0, "equivalent: 1 registers (0 data-gated now), 2 outputs\n"},
      {"a mux rebuilt as an inverting mux and an inverter", "sky130_fd_sc_hd__mux2_1 u_m (.A0(a), .A1(b), .S(s), .X(m));",
       "sky130_fd_sc_hd__mux2i_1 u_m (.A0(a), .A1(b), .S(s), .Y(mn));\n  sky130_fd_sc_hd__inv_1 u_i (.A(mn), .Y(m));", 0,
       "equivalent: 1 registers (0 data-gated now), 2 outputs\n"},
      {"a three-state buffer made an inverter", "sky130_fd_sc_hd__ebufn_1 u_t", "sky130_fd_sc_hd__einvn_1 u_t", 3,
       "not equivalent: 1 of 4 points fail\n"
       "  black box u_t: cell sky130_fd_sc_hd__ebufn_1 in the golden netlist, sky130_fd_sc_hd__einvn_1 in the "
       "revised one\n"},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty from keeps the netlist unchanged.
    write("m.v", c.from.empty() ? skyNet : replaced(skyNet, c.from, c.to));
    // Only the sky130 library is given, so the run calls RunKelvane directly rather than the
    // fixture's verify, which loads the example libraries.
    Outcome o = RunKelvane({"verify", "-lib", sky, "-golden", "sky.v", "-revised", "m.v"}, dir);
    EXPECT_EQ(o.Status, c.status) << o.Err;
    EXPECT_EQ(withoutValues(o.Out), c.want);
  }
  // A lone latch counts as the one register when compared with itself.
  const std::string gfNet = R"(module top (e, d, q);
  input e, d;
  output q;
  gf180mcu_fd_sc_mcu7t5v0__latq_1 l0 (.D(d), .E(e), .Q(q));
endmodule
)";
  write("gf.v", gfNet);
  Outcome o = RunKelvane({"verify", "-lib", gf, "-golden", "gf.v", "-revised", "gf.v"}, dir);
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out, "equivalent: 1 registers (0 data-gated now), 1 outputs\n");
  // Swapping D and E fails l0 on its enable.
  write("m.v", replaced(gfNet, ".D(d), .E(e)", ".D(e), .E(d)"));
  o = RunKelvane({"verify", "-lib", gf, "-golden", "gf.v", "-revised", "m.v"}, dir);
  EXPECT_EQ(o.Status, 3) << o.Err;
  EXPECT_EQ(withoutValues(o.Out), "not equivalent: 1 of 2 points fail\n  register l0: latch enable differs; counterexample: d e -> golden, revised\n");
}

}  // namespace
}  // namespace kelvane::testing

namespace kelvane::testing {
namespace {

// verify -json: the verdict, the counts and each failing point with its
// kind, message and counterexample; the text output says where it went.
TEST_F(VerifySoundTest, JsonReport) {
  using nlohmann::json;
  // The NAND and inverter loop, enabled by en, clocks rq; w is an AND of en and d.
  std::string ring = R"(module top (en, d, q, w);
  input en, d;
  output q, w;
  wire r0, r1;
  EX_NAND2_X1 u_r0 (.A1(en), .A2(r1), .ZN(r0));
  EX_INV_X1 u_r1 (.A(r0), .ZN(r1));
  EX_DFF_X1 rq (.D(d), .CK(r1), .Q(q));
  EX_AND2_X1 u_w (.A1(en), .A2(d), .ZN(w));
endmodule
)";
  write("g.v", ring);
  Outcome o = verify("g.v", "g.v", {"-json", "v.json"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out, "equivalent: 1 registers (0 data-gated now), 2 outputs\nwrote JSON report: v.json\n");
  // Parsing with exceptions off gives a discarded value on bad JSON, which the next assertion
  // catches.
  json j = json::parse(text("v.json"), nullptr, false);
  ASSERT_FALSE(j.is_discarded());
  EXPECT_EQ(j["command"], "verify");
  EXPECT_EQ(j["verdict"], "equivalent");
  EXPECT_EQ(j["inputs"]["top"], "top");
  // Against itself, all 4 points match by structure and failures is an empty array.
  EXPECT_EQ(j["points"], json::parse(R"({"total":4,"by_structure":4,"by_solver":0,"failed":0,"not_provable":0})"));
  EXPECT_EQ(j["failures"], json::array());

  // The mutant makes w an OR and feeds the loop's NAND from d instead of en: w fails, the loop is
  // not provable, and the other two points still match by structure.
  std::string m = replaced(replaced(ring, "EX_AND2_X1 u_w", "EX_OR2_X1 u_w"), ".A1(en), .A2(r1)", ".A1(d), .A2(r1)");
  write("m.v", m);
  o = verify("g.v", "m.v", {"-json", "v.json"});
  EXPECT_EQ(o.Status, 3) << o.Err;
  EXPECT_TRUE(o.Out.ends_with("wrote JSON report: v.json\n")) << o.Out;
  j = json::parse(text("v.json"), nullptr, false);
  ASSERT_FALSE(j.is_discarded());
  EXPECT_EQ(j["verdict"], "not equivalent");
  EXPECT_EQ(j["points"], json::parse(R"({"total":4,"by_structure":2,"by_solver":0,"failed":1,"not_provable":1})"));
  // Failures come in report order, the output w first and then the loop r0.
  ASSERT_EQ(j["failures"].size(), 2u) << j.dump(2);
  const json& w = j["failures"][0];
  EXPECT_EQ(w["point"], "w");
  EXPECT_EQ(w["kind"], "output");
  EXPECT_EQ(w["status"], "failed");
  EXPECT_EQ(w["message"], "function differs");
  const json& cex = w["counterexample"];
  ASSERT_TRUE(cex.is_object()) << w.dump();
  // Only the inputs of the point's cone, and under them the two sides differ.
  std::vector<std::string> names;
  // nlohmann::json keeps object keys sorted, so d comes before en whatever order verify writes
  // them in.
  for (const auto& [name, v] : cex["values"].items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"d", "en"}));
  int en = cex["values"]["en"], d = cex["values"]["d"];
  // golden and revised are w's value on each side under the counterexample, so en AND d and en OR
  // d; these differ only when exactly one of the two is 1.
  EXPECT_EQ(cex["golden"], en & d);
  EXPECT_EQ(cex["revised"], en | d);
  const json& loop = j["failures"][1];
  EXPECT_EQ(loop["kind"], "loop");
  EXPECT_EQ(loop["point"], "r0");
  EXPECT_EQ(loop["status"], "not provable");
  EXPECT_EQ(loop["message"], "not provable: the loop through it differs");

  // Naming an input netlist as the -json file is refused with status 1.
  o = verify("g.v", "m.v", {"-json", "g.v"});
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, "error: -json g.v would replace an input of the run\n");
}

}  // namespace
}  // namespace kelvane::testing

namespace kelvane::testing {
namespace {

// A macro's Liberty file describes its ports as buses and bundles without
// functions: its pins are their bits and members, and it is a black box.
TEST_F(VerifySoundTest, LibertyBusesAndBundles) {
  // ROM2 has a 2-bit bus addr numbered 1 down to 0, a bundle ctl of cs and oe, and an output dout,
  // none with a function.
  write("rom.lib", R"(library (rom) {
  type (bus2) { base_type : array; data_type : bit; bit_width : 2; bit_from : 1; bit_to : 0; downto : true; }
  cell (ROM2) {
    bus (addr) { bus_type : bus2; direction : input; }
    bundle (ctl) { members (cs, oe); direction : input; }
    pin (dout) { direction : output; }
  }
}
)");
  // The instance connects addr as a whole bus and the bundle through its member pins cs and oe.
  const std::string rom = R"(module top (a, c, z);
  input [1:0] a;
  input c;
  output z;
  ROM2 u_rom (.addr(a), .cs(c), .oe(a[0]), .dout(z));
endmodule
)";
  write("rom.v", rom);
  auto run = [&](const std::string& revised) {
    return RunKelvane({"verify", "-lib", "rom.lib", "-golden", "rom.v", "-revised", revised}, dir);
  };
  Outcome o = run("rom.v");
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out, "equivalent: 0 registers (0 data-gated now), 1 outputs\n");
  // Reversing the address bits fails each bit of addr as a black-box input.
  write("m.v", replaced(rom, ".addr(a)", ".addr({a[0], a[1]})"));
  o = run("m.v");
  EXPECT_EQ(o.Status, 3) << o.Err;
  EXPECT_EQ(withoutValues(o.Out),
            "not equivalent: 2 of 5 points fail\n"
            "  black box input u_rom/addr[1]: function differs; counterexample: a[0] a[1] -> golden, revised\n"
            "  black box input u_rom/addr[0]: function differs; counterexample: a[0] a[1] -> golden, revised\n");
  // A 1-bit net on the 2-bit bus is refused with status 1 rather than compared.
  write("m.v", replaced(rom, ".addr(a)", ".addr(c)"));
  o = run("m.v");
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, "error: revised: instance u_rom pin addr: \"c\" is 1 bits wide, the bus 2\n");
}

}  // namespace
}  // namespace kelvane::testing
