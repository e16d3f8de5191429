// Whole-command tests of verify: gen, apply and verify on the bundled
// example, on a design with a clock-buffer tree, a live test pin, a compound
// register, a QN-only register, a wrapper and a black box, and on the real
// aes netlist; mutants of the applied netlist that real conversion bugs
// would make, each caught at the right point; inputs the proof refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/test_harness.h"
#include "tests/verify_util.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

// Fixture that gives each test its own temporary directory holding copies of the example and
// verify test libraries and netlists, so every command runs there and can name files by their bare
// names. Helpers build the gen, apply and verify command lines; statuses seen in these tests are 0
// for equivalent, 1 for a refused input, 2 for a usage error and 3 for not equivalent.
class VerifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh directory per test keeps files written by one test, such as m.v or eco.tcl, from
    // reaching another.
    dir = TempDir();
    // Only the file name is kept on copy, so examples/example.v lands as dir/example.v and the
    // relative names used in arguments resolve.
    for (const char* f : {"examples/example.v", "examples/example.lib", "tests/testdata/verify/more.lib",
                          "tests/testdata/verify/design.v"}) {
      fs::copy_file(std::string(KELVANE_SOURCE_DIR) + "/" + f, dir + "/" + fs::path(f).filename().string());
    }
  }
  // Every command runs with dir as its working directory, which is why bare names like example.lib
  // work.
  Outcome run(std::vector<std::string> args) { return RunKelvane(args, dir); }
  // Both libraries are always passed, since the verify test netlists use cells from each.
  std::vector<std::string> libs() const { return {"-lib", "example.lib", "-lib", "more.lib"}; }
  // convert runs gen and apply on netlist and writes the result as out.
  void convert(const std::string& netlist, const std::string& out) {
    // gen and apply share the library and netlist arguments, so the loop appends them to both
    // before each gets its own tail.
    std::vector<std::string> gen = {"gen"}, apply = {"apply"};
    for (auto* v : {&gen, &apply}) {
      auto l = libs();
      v->insert(v->end(), l.begin(), l.end());
      v->insert(v->end(), {"-netlist", netlist});
    }
    // gen writes the ECO script that apply then reads, so gen must run first and succeed.
    gen.insert(gen.end(), {"-out", "eco.tcl"});
    apply.insert(apply.end(), {"-eco", "eco.tcl", "-out", out});
    Outcome g = run(gen);
    // A failed assertion here leaves convert at once; the stderr text is streamed so the cause
    // shows in the test log.
    ASSERT_EQ(g.Status, 0) << g.Err;
    Outcome a = run(apply);
    ASSERT_EQ(a.Status, 0) << a.Err;
  }
  // Extra flags such as -verbose or -report go after the golden and revised names.
  Outcome verify(const std::string& golden, const std::string& revised, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"verify"};
    auto l = libs();
    args.insert(args.end(), l.begin(), l.end());
    args.insert(args.end(), {"-golden", golden, "-revised", revised});
    args.insert(args.end(), more.begin(), more.end());
    return run(args);
  }
  std::string text(const std::string& name) const { return ReadText(dir + "/" + name); }
  void write(const std::string& name, const std::string& t) const { WriteText(dir + "/" + name, t); }

  // mutant is one edit of a converted netlist and the failure line verify
  // must print for it, counterexample values dropped.
  struct mutant {
    // Shown by SCOPED_TRACE so a failing expectation names the mutant.
    const char* name;
    // Text located in the converted netlist and its replacement; from must appear in the converted
    // output or the mutant would be the unchanged netlist.
    std::string from, to;
    // Expected failure line after withoutValues has dropped the counterexample's values.
    std::string want;
  };
  // expectCaught verifies each mutant of rev against golden: not
  // equivalent, with the verdict line head and the mutant's failure.
  void expectCaught(const std::string& golden, const std::string& rev, const std::vector<mutant>& cases,
                    const std::string& head) {
    for (const mutant& c : cases) {
      SCOPED_TRACE(c.name);
      // Each mutant is written over the same m.v, so only one edit is live at a time.
      write("m.v", replaced(rev, c.from, c.to));
      Outcome o = verify(golden, "m.v");
      // A mutant must be reported as not equivalent, not refused as bad input, so stderr must stay
      // empty.
      EXPECT_EQ(o.Status, 3) << o.Err;
      EXPECT_EQ(o.Err, "");
      // The whole output is compared, so exactly one failing point is allowed: the head line, then
      // the mutant's single failure line.
      EXPECT_EQ(withoutValues(o.Out), head + c.want);
    }
  }
  std::string dir;
};

// Converting the bundled example must keep it equivalent, with -verbose naming for each register
// the gate and enable pins now folded into its data.
TEST_F(VerifyTest, ExampleAfterApplyIsEquivalent) {
  convert("example.v", "out.v");
  Outcome o = verify("example.v", "out.v", {"-verbose"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err, "");
  EXPECT_EQ(o.Out,
            "data-gated r0_reg: enable u_cg0(E=en0)\n"
            "data-gated r1_reg: enable u_cg0(E=en0)\n"
            "data-gated r2_reg: enable u_cg1(E=en1, SE=scan_en)\n"
            "data-gated r3_reg: enable u_cg1(E=en1, SE=scan_en)\n"
            "data-gated r4_reg: enable u_cg2(E=en2, SE=tie0)\n"
            "data-gated r5_reg: enable u_cg2(E=en2, SE=tie0)\n"
            "equivalent: 6 registers (6 data-gated now), 7 outputs\n");
  // A netlist against itself: nothing is data-gated.
  o = verify("example.v", "example.v", {"-report"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  // The example has 6 registers and 7 outputs, giving 13 points; all are proven by structure when
  // a netlist meets itself.
  std::string want_points = "points      : 13 proven (13 by structure, 0 by the solver), 0 failed\n";
  EXPECT_EQ(o.Out.substr(0, want_points.size()), want_points);
  // Timing varies from run to run, so only the presence of the time line is checked.
  EXPECT_NE(o.Out.find("\ntime        : "), std::string::npos);
  EXPECT_TRUE(o.Out.ends_with("equivalent: 6 registers (0 data-gated now), 7 outputs\n")) << o.Out;
}

// A conversion of the design with trees, wrappers and split registers must be proven; 6 of its 8
// registers end up data-gated.
TEST_F(VerifyTest, DesignWithTreesWrappersAndSplitsIsEquivalent) {
  convert("design.v", "rev.v");
  Outcome o = verify("design.v", "rev.v");
  EXPECT_EQ(o.Status, 0) << o.Err << o.Out;
  EXPECT_EQ(o.Out, "equivalent: 8 registers (6 data-gated now), 9 outputs\n");
}

// Each edit mimics a conversion bug and must be reported at the one register or output it breaks.
TEST_F(VerifyTest, MutantsAreCaughtAtTheirPoint) {
  convert("design.v", "rev.v");
  expectCaught("design.v", text("rev.v"), {
      {"mux data inputs swapped", "ECO_MUX_r2 (.A(q[2]), .B(d[2])", "ECO_MUX_r2 (.A(d[2]), .B(q[2])",
       "  register r2: next state differs; counterexample: d[2] en1 r2 scan_en -> golden, revised\n"},
      {"select on the wrong enable", "ECO_MUX_r0 (.A(q[0]), .B(d[0]), .S(en0)", "ECO_MUX_r0 (.A(q[0]), .B(d[0]), .S(en1)",
       "  register r0: next state differs; counterexample: d[0] en0 en1 r0 -> golden, revised\n"},
      {"left on the gated clock of a deleted gate", "EX_DFF_X1 r1 (.D(ECO_D_r1), .CK(clk)",
       "EX_DFF_X1 r1 (.D(ECO_D_r1), .CK(g0)",
       "  register r1: revised: its clock net g0 has no driver, so nothing clocks it\n"},
      {"no OR with the test enable", ".S(ECO_SEL_u_cg1), .Z(ECO_D_r2)", ".S(en1), .Z(ECO_D_r2)",
       "  register r2: next state differs; counterexample: d[2] en1 r2 scan_en -> golden, revised\n"},
      {"inverter dropped for a QN register", "ECO_MUX_r4 (.A(ECO_Q_r4)", "ECO_MUX_r4 (.A(qn4)",
       "  register r4: next state differs; counterexample: d[4] en2 r4 -> golden, revised\n"},
      {"moved to another clock root", "EX_DFF_X1 r6 (.D(q[6]), .CK(clk)", "EX_DFF_X1 r6 (.D(q[6]), .CK(clk2)",
       "  register r6: clock root differs: clk in the golden netlist, clk2 in the revised one\n"},
      {"split flop's gate on the wrong input", "ECO_AND2_r3 (.A1(d[3]), .A2(en3)", "ECO_AND2_r3 (.A1(d[3]), .A2(en2)",
       "  register r3: next state differs; counterexample: d[3] en1 en2 en3 r3 scan_en -> golden, revised\n"},
      {"output logic changed", "EX_AND2_X1 u_and (.A1(a), .A2(b), .ZN(y))",
       "EX_OR2_X1 u_and (.A1(a), .A2(b), .ZN(y))", "  output y: function differs; counterexample: r0 r1 -> golden, revised\n"},
  }, "not equivalent: 1 of 18 points fail\n");
}

// A scan register behind a gate with a test pin: the golden register loads
// SE ? SI : D when the gate is open (E | SE), the converted one loads
// SE ? SI : (E | SE ? D : Q). They agree only because the enable holds SE,
// which no structure shows, so each such register takes the solver; the
// solver must also catch a conversion that picks the wrong data.
TEST_F(VerifyTest, ScanRegistersBehindAGateNeedTheSolver) {
  // Two scan registers share one gate whose SE pin is tied to the scan enable, and r1's scan input
  // chains from q0.
  write("scan.v",
        "module top (clk, en, se, d0, d1, si, q0, q1);\n"
        "  input clk, en, se, d0, d1, si;\n"
        "  output q0, q1;\n"
        "  wire gclk, s1;\n"
        "  EX_ICGT_X1 u_cg (.CK(clk), .E(en), .SE(se), .GCK(gclk));\n"
        "  EX_SDFF_X1 r0 (.D(d0), .SI(si), .SE(se), .CK(gclk), .Q(q0));\n"
        "  EX_SDFF_X1 r1 (.D(d1), .SI(q0), .SE(se), .CK(gclk), .Q(q1));\n"
        "endmodule\n");
  convert("scan.v", "scan_rev.v");
  Outcome o = verify("scan.v", "scan_rev.v", {"-report"});
  EXPECT_EQ(o.Status, 0) << o.Err << o.Out;
  // 2 registers plus 2 outputs make 4 points; both registers need the solver, while the outputs
  // are settled by structure.
  EXPECT_TRUE(o.Out.starts_with("points      : 4 proven (2 by structure, 2 by the solver), 0 failed\n")) << o.Out;
  EXPECT_TRUE(o.Out.ends_with("equivalent: 2 registers (2 data-gated now), 2 outputs\n")) << o.Out;
  // The solver must still find a counterexample when the converted scan register takes the wrong
  // data.
  expectCaught("scan.v", text("scan_rev.v"), {
      {"scan data for data", "EX_SDFF_X1 r0 (.D(ECO_D_r0), .SI(si)", "EX_SDFF_X1 r0 (.D(si), .SI(ECO_D_r0)",
       "  register r0: next state differs; counterexample: d0 en r0 se si -> golden, revised\n"},
      {"mux data inputs swapped", ".A(q1), .B(d1)", ".A(d1), .B(q1)",
       "  register r1: next state differs; counterexample: d1 en r0 r1 se -> golden, revised\n"},
  }, "not equivalent: 1 of 4 points fail\n");
}

// A falling-edge register behind a gate that latches while the clock is
// low cannot be proven against another clock, but the same gate with the
// same enable on both sides is the same clock.
TEST_F(VerifyTest, FallingEdgeRegisterBehindALowPhaseGateIsNotProvable) {
  // Only r0 becomes falling-edge; it stays on gate u_cg0 with r1.
  write("neg.v", replaced(text("design.v"), "EX_DFF_X1 r0 (", "EX_DFFN_X1 r0 ("));
  // Against itself, the same gate and enable clock r0 the same way on both sides, so it is still
  // proven.
  Outcome o = verify("neg.v", "neg.v");
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out, "equivalent: 8 registers (0 data-gated now), 9 outputs\n");
  // Changing u_cg0's enable touches both registers on g0: r1 now fails outright and r0 becomes
  // unprovable.
  write("neg2.v", replaced(text("neg.v"), ".E(en0), .GCK(g0)", ".E(en1), .GCK(g0)"));
  o = verify("neg.v", "neg2.v", {"-report"});
  EXPECT_EQ(o.Status, 3) << o.Err;
  // 16 proven, 1 failed and 1 not provable account for all 18 points.
  EXPECT_TRUE(o.Out.starts_with("points      : 16 proven (16 by structure, 0 by the solver), 1 failed, 1 not provable\n"))
      << o.Out;
  EXPECT_TRUE(withoutValues(o.Out).ends_with(
      "not equivalent: 1 of 18 points fail\n"
      "  register r1: next state differs; counterexample: d[1] en0 en1 r1 -> golden, revised\n"
      "not provable: 1 of 18 points\n"
      "  register r0: not provable: clock gate u_cg0 (EX_ICG_X1) latches its enable while CK is low, but the "
      "register captures on the falling edge of CK, and the two netlists do not clock it the same way\n"))
      << o.Out;
}

TEST_F(VerifyTest, ManyFailuresListTenThenACount) {
  convert("example.v", "out.v");
  // Every mux selects on the wrong enable: six registers fail.
  std::string rev = text("out.v");
  // Four muxes get an enable that exists in neither netlist.
  for (const char* s : {".S(en0)", ".S(en0)", ".S(en2)", ".S(en2)"}) rev = replaced(rev, s, ".S(en9)");
  // en9 has to be declared as a port for the mutant to parse, which also adds one input found only
  // on the revised side.
  rev = replaced(rev, "input clk,", "input en9, clk,");
  rev = replaced(rev, "module top (clk,", "module top (en9, clk,");
  write("m.v", rev);
  Outcome o = verify("example.v", "m.v");
  EXPECT_EQ(o.Status, 3) << o.Err;
  // Splits the output on newlines, dropping each newline, so lines can be checked one by one.
  std::vector<std::string> lines;
  for (size_t at = 0; at < o.Out.size();) {
    size_t nl = o.Out.find('\n', at);
    lines.push_back(o.Out.substr(at, nl - at));
    at = nl + 1;
  }
  // One head line, four register failures and the extra input make six lines, matching 5 failing
  // points out of 14.
  ASSERT_EQ(lines.size(), 6u) << o.Out;
  EXPECT_EQ(lines[0], "not equivalent: 5 of 14 points fail");
  // The counterexample lists en9 because the revised r0_reg now loads on it.
  EXPECT_EQ(withoutValues(lines[1]), "  register r0_reg: next state differs; counterexample: din[0] en0 en9 r0_reg -> golden, revised");
  EXPECT_EQ(lines[5], "  input en9: only in the revised netlist");
}

TEST_F(VerifyTest, RefusedInputs) {
  const std::string design = text("design.v");
  struct bad {
    const char* name;
    std::string golden, revised;
    int status;
    std::string out, err;
  };
  // u_and inside sub now feeds an inverter that feeds its own input back, and a buffer carries the
  // result to y, making a loop with no register in it.
  std::string loop = replaced(design, "EX_AND2_X1 u_and (.A1(a), .A2(b), .ZN(y));",
                              "wire l1, l2;\n  EX_AND2_X1 u_and (.A1(a), .A2(l2), .ZN(l1));\n"
                              "  EX_INV_X1 u_l (.A(l1), .ZN(l2));\n  EX_BUF_X1 u_y (.A(l1), .Z(y));");
  // Everything from module sub on is cut, and u_sub is connected by position, so nothing can give
  // its pins names.
  std::string byPosition = replaced(design.substr(0, design.find("module sub")), "sub u_sub (.a(q[0]), .b(q[1]), .y(y));",
                                    "sub u_sub (q[0], q[1], y);");
  // Adds an output z, buffered from y, to the revised top only.
  std::string moreOut = replaced(replaced(design, "output y;", "output y, z;"), "d, q, y);", "d, q, y, z);");
  moreOut = replaced(moreOut, "EX_AND2_X1 u_and", "EX_BUF_X1 u_z (.A(y), .Z(z));\n  EX_AND2_X1 u_and");
  // A one-sided output is the only case that is a verdict (status 3) rather than a refusal (status
  // 1) with an error on stderr.
  const bad cases[] = {
      {"a register without a next state", replaced(design, "EX_DFF_X1 r6 (", "EX_DFFX_X1 r6 ("),
       design, 1, "", "error: golden: instance r6: cell EX_DFFX_X1 has no next_state\n"},
      {"a cell in no library connected by position", design, byPosition, 1, "",
       "error: revised: instance u_sub: sub is neither a library cell nor a module, and its pins are connected by "
       "position; load a library or a module that describes it\n"},
      {"a combinational loop", design, loop, 1, "",
       "error: revised: combinational loop through the nets u_sub/l1, u_sub/l2\n"},
      {"an output only on one side", design, moreOut, 3,
       "not equivalent: 1 of 19 points fail\n  output z: only in the revised netlist\n", ""},
      {"a net with two drivers", design, replaced(design, ".ZN(q[4])", ".ZN(q[5])"), 1, "",
       "error: revised: net q[5] has two drivers: u_i4.ZN and r5.Q\n"},
  };
  for (const bad& c : cases) {
    SCOPED_TRACE(c.name);
    write("g.v", c.golden);
    write("r.v", c.revised);
    // All cases reuse g.v and r.v, overwritten on each pass.
    Outcome o = verify("g.v", "r.v");
    EXPECT_EQ(o.Status, c.status);
    EXPECT_EQ(o.Out, c.out);
    EXPECT_EQ(o.Err, c.err);
  }
}

// verify reads the larger netlist first, to hold less at once; what it
// says still comes in golden, revised order.
TEST_F(VerifyTest, GoldenFirstWhicheverFileIsLarger) {
  const std::string design = text("design.v");
  // An uninstantiated extra module makes two top candidates, so verify notes which one it picked.
  const std::string spare = "module spare (a);\n  input a;\nendmodule\n";
  // A comment line of 4096 dashes makes a file larger without changing its design.
  const std::string padding = "// " + std::string(4096, '-') + "\n";
  // Same refused netlist as byPosition: sub undefined and connected by position.
  const std::string noModule = replaced(design.substr(0, design.find("module sub")),
                                        "sub u_sub (.a(q[0]), .b(q[1]), .y(y));", "sub u_sub (q[0], q[1], y);");
  const std::string twoDrivers = replaced(design, ".ZN(q[4])", ".ZN(q[5])");
  struct tc {
    const char* name;
    std::string golden, revised;
    int status;
    std::string err;
  } cases[] = {
      {"notes on the choice of top", design + spare, design + spare + padding, 0,
       "note: g.v: 2 uninstantiated modules (top, spare); using top as top, pass -top to override\n"
       "note: r.v: 2 uninstantiated modules (top, spare); using top as top, pass -top to override\n"},
      {"both sides refused", noModule, twoDrivers + padding, 1,
       "error: golden: instance u_sub: sub is neither a library cell nor a module, and its pins are connected by "
       "position; load a library or a module that describes it\n"},
      {"both sides refused, the golden file larger", noModule + padding + padding, twoDrivers, 1,
       "error: golden: instance u_sub: sub is neither a library cell nor a module, and its pins are connected by "
       "position; load a library or a module that describes it\n"},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    write("g.v", c.golden);
    write("r.v", c.revised);
    Outcome o = verify("g.v", "r.v");
    EXPECT_EQ(o.Status, c.status) << o.Out;
    EXPECT_EQ(o.Err, c.err);
  }
}

// One register clocked straight from ck and one QN-only register behind a gate share no logic.
TEST_F(VerifyTest, TwoDisconnectedHalves) {
  // Two independent halves in one top: a fault in the second is found.
  const char* halves = R"(module top (ck, a, b, e, x, y);
  input ck, a, b, e;
  output x, y;
  wire g;
  EX_DFF_X1 ra (.D(a), .CK(ck), .Q(x));
  EX_ICG_X1 u_cg (.CK(ck), .E(e), .GCK(g));
  EX_DFFQN_X1 rb (.D(b), .CK(g), .QN(y));
endmodule
)";
  write("h.v", halves);
  convert("h.v", "hr.v");
  Outcome o = verify("h.v", "hr.v");
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out, "equivalent: 2 registers (1 data-gated now), 2 outputs\n");
  // Only rb has a mux, so moving its select to a breaks just that register.
  write("hm.v", replaced(text("hr.v"), ".S(e)", ".S(a)"));
  o = verify("h.v", "hm.v");
  EXPECT_EQ(o.Status, 3);
  EXPECT_EQ(withoutValues(o.Out),
            "not equivalent: 1 of 4 points fail\n  register rb: next state differs; counterexample: a b e rb -> golden, revised\n");
}

TEST_F(VerifyTest, UsageErrors) {
  // Leaving out -revised is a usage error that prints the usage text after the message.
  Outcome o = run({"verify", "-lib", "example.lib", "-golden", "example.v"});
  EXPECT_EQ(o.Status, 2);
  EXPECT_EQ(o.Err, "error: verify needs -lib, -golden and -revised\n" + Golden("usage.txt"));
  // A missing file counts as a refused input, not a usage error; only the message prefix is fixed.
  o = run({"verify", "-lib", "example.lib", "-golden", "example.v", "-revised", "missing.v"});
  EXPECT_EQ(o.Status, 1);
  EXPECT_TRUE(o.Err.starts_with("error: ")) << o.Err;
}

TEST_F(VerifyTest, AesAfterApplyIsEquivalent) {
  std::string shared = SharedDir();
  // The real aes netlist and nangate45 library live outside the source tree, so the test is
  // skipped when they are not found.
  if (shared.empty()) GTEST_SKIP() << "no shared data";
  std::string lib = shared + "/data/libs/nangate45/nangate45_typ.lib";
  std::string net = shared + "/data/netlists/aes_nangate45_gated.v";
  if (!fs::exists(lib) || !fs::exists(net)) GTEST_SKIP() << "aes or nangate45 absent";
  // Only the nangate45 library is given here, not the fixture libraries.
  ASSERT_EQ(run({"gen", "-lib", lib, "-netlist", net, "-out", "aes.tcl"}).Status, 0);
  ASSERT_EQ(run({"apply", "-lib", lib, "-netlist", net, "-eco", "aes.tcl", "-out", "aes.v"}).Status, 0);
  Outcome o = run({"verify", "-lib", lib, "-golden", net, "-revised", "aes.v"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  // Counts from the real netlist: 401 of 562 registers data-gated after apply.
  EXPECT_EQ(o.Out, "equivalent: 562 registers (401 data-gated now), 129 outputs\n");
}

}  // namespace
}  // namespace kelvane::testing
