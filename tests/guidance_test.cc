// Whole-command tests of what a run says besides its reports: arguments it
// would not read, options the command ignores, the gates gen left alone,
// cells it could not place, the command that comes next, -revised and
// -version. Standard error is compared whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

// Four gates in the top: two with no enable, one whose test pin is tied
// high, and two that convert.
const char kMixed[] = R"(module top (clk, en, d, q);
  input clk, en;
  input [4:0] d;
  output [4:0] q;
  wire g0, g1, g2, g3, g4;
  EX_ICG_X1 u_cg0 (.CK(clk), .E(), .GCK(g0));
  EX_DFF_X1 r0 (.D(d[0]), .CK(g0), .Q(q[0]));
  EX_ICGT_X1 u_cg1 (.CK(clk), .E(en), .SE(1'b1), .GCK(g1));
  EX_DFF_X1 r1 (.D(d[1]), .CK(g1), .Q(q[1]));
  EX_ICG_X1 u_cg2 (.CK(clk), .E(en), .GCK(g2));
  EX_DFF_X1 r2 (.D(d[2]), .CK(g2), .Q(q[2]));
  EX_ICG_X1 u_cg3 (.CK(clk), .E(), .GCK(g3));
  EX_DFF_X1 r3 (.D(d[3]), .CK(g3), .Q(q[3]));
  EX_ICG_X1 u_cg4 (.CK(clk), .E(en), .GCK(g4));
  EX_DFF_X1 r4 (.D(d[4]), .CK(g4), .Q(q[4]));
endmodule
)";

// A netlist whose only instance is a buffer, so no clock gate is ever instantiated;
// NoClockGateAtAll reads it against two libraries to tell a netlist without gates from a library
// without gate cells.
const char kNoGate[] = R"(module top (a, z);
  input a;
  output z;
  EX_BUF_X1 u (.A(a), .Z(z));
endmodule
)";

// A library with one buffer cell and no clock-gate attributes, so the second NoClockGateAtAll run
// reaches the note that no library cell is an integrated clock gate.
const char kBufOnlyLib[] = R"(library (tiny) {
  cell (EX_BUF_X1) {
    pin (A) { direction : input; }
    pin (Z) { direction : output; function : "A"; }
  }
}
)";

// gen on the example: its one clock buffer moves with its registers.
const std::string kNextExample = std::string(kExampleDeadBuffer) +
    "next: kelvane apply -lib example.lib -netlist example.v -eco eco.tcl -out example.eco.v && "
    "kelvane verify -lib example.lib -golden example.v -revised example.eco.v\n";

// Each test works in a directory from TempDir holding copies of the example netlist and library
// plus mixed.v; every run uses that directory as its working directory, so relative paths in the
// arguments and in the expected messages resolve there.
class GuidanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.v", dir + "/example.v");
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
    // Written for every test, including those that never read it.
    WriteText(dir + "/mixed.v", kMixed);
  }
  // The arguments start with the subcommand; there is no program name in front.
  Outcome run(std::vector<std::string> args) { return RunKelvane(args, dir); }
  // Names are taken relative to the test directory, so "out/new.v" checks a file in a
  // subdirectory.
  bool exists(const std::string& name) const { return fs::exists(dir + "/" + name); }
  std::string dir;
};

// Arguments that option parsing leaves over are a usage error before any
// input is read, so nothing is written and the options after them are not
// silently dropped.
TEST_F(GuidanceTest, LeftoverArgumentsAreUsageErrors) {
  // The two libraries exist as real files, so the wildcard case looks like a shell expansion of
  // existing names; their empty content is never parsed because the usage error comes first.
  WriteText(dir + "/b.lib", "");
  WriteText(dir + "/c.lib", "");
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string err;
  };
  // Every case exits with status 2 and an exact message. When options follow the leftover word
  // they are quoted back as not read, e.g. "stray" then -icg x -out y.tcl gives four quoted words;
  // the apply and slice cases have nothing after it. In the slice case the error names "top", not
  // "--".
  const Case cases[] = {
      {"stray word before options",
       {"gen", "-lib", "example.lib", "-netlist", "example.v", "stray", "-icg", "x", "-out", "y.tcl"},
       "error: unexpected argument \"stray\": kelvane reads only options and stops at the first other argument, "
       "so these were not read either: \"-icg\" \"x\" \"-out\" \"y.tcl\"\n"},
      {"wildcard after -lib",
       {"gen", "-netlist", "example.v", "-lib", "example.lib", "b.lib", "c.lib", "-out", "y.tcl"},
       "error: -lib takes one file: repeat -lib for each of \"b.lib\" \"c.lib\" (a wildcard after -lib expands into "
       "several files); not read either: \"-out\" \"y.tcl\"\n"},
      {"libcheck wildcard",
       {"libcheck", "-lib", "example.lib", "b.lib"},
       "error: -lib takes one file: repeat -lib for each of \"b.lib\" (a wildcard after -lib expands into several "
       "files)\n"},
      {"apply trailing word",
       {"apply", "-lib", "example.lib", "-netlist", "example.v", "-eco", "e.tcl", "-out", "o.v", "now"},
       "error: unexpected argument \"now\": kelvane reads only options\n"},
      {"slice after --",
       {"slice", "-netlist", "example.v", "-out", "s.v", "--", "top"},
       "error: unexpected argument \"top\": kelvane reads only options\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = run(c.args);
    EXPECT_EQ(o.Status, 2);
    EXPECT_EQ(o.Out, "");
    EXPECT_EQ(o.Err, c.err);
  }
  // Checked once after all cases: neither any output a case names nor gen's default
  // kelvane_eco.tcl exists.
  for (const char* f : {"y.tcl", "kelvane_eco.tcl", "o.v", "s.v"}) EXPECT_FALSE(exists(f)) << f;
}

// The messages for missing options come first, as they always did.
TEST_F(GuidanceTest, MissingOptionsStillReportedFirst) {
  // Parsing stops at "stray", so -eco and -out after it are never seen and the missing-options
  // message wins over the leftover-argument one: apply has only -lib and -netlist.
  Outcome o = run({"apply", "-lib", "example.lib", "-netlist", "example.v", "stray", "-eco", "e.tcl", "-out", "o.v"});
  EXPECT_EQ(o.Status, 2);
  EXPECT_EQ(o.Err, "error: apply needs -eco and -out\n");
  // slice read -netlist before the stray word but not -out after it.
  o = run({"slice", "-netlist", "example.v", "stray", "-out", "s.v"});
  EXPECT_EQ(o.Status, 2);
  EXPECT_EQ(o.Err, "error: slice needs -out\n");
  // The stray word comes first, so libcheck sees no -lib at all.
  o = run({"libcheck", "stray", "-lib", "example.lib"});
  EXPECT_EQ(o.Status, 2);
  EXPECT_EQ(o.Err, "error: libcheck needs at least one -lib\n");
}

TEST_F(GuidanceTest, OptionsTheCommandDoesNotRead) {
  // Makes eco.tcl for the apply case; asserted so a failure here does not surface as a puzzling
  // apply error.
  ASSERT_EQ(run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl"}).Status, 0);
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string err;
  };
  // Each case still exits 0; an ignored option only adds a warning, before gen's usual
  // next-command lines. Two -icg options to apply give one warning; two different ignored options
  // to slice give two, in the order given.
  const Case cases[] = {
      {"apply -icg",
       {"apply", "-lib", "example.lib", "-netlist", "example.v", "-eco", "eco.tcl", "-out", "o.v", "-icg", "u_cg0",
        "-icg", "u_cg1"},
       "warning: apply does not read -icg; it is read by gen\n"},
      {"gen -eco",
       {"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl", "-eco", "eco.tcl"},
       "warning: gen does not read -eco; it is read by apply\n" + std::string(kNextExample)},
      {"gen -verbose without -report",
       {"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl", "-verbose"},
       "warning: gen does not read -verbose without -report; it is read by gen -report, libcheck, verify\n" +
           std::string(kNextExample)},
      {"libcheck -netlist",
       {"libcheck", "-lib", "example.lib", "-netlist", "example.v"},
       "warning: libcheck does not read -netlist; it is read by gen, apply, slice\n"},
      {"slice -report -keep-unused",
       {"slice", "-netlist", "example.v", "-out", "s.v", "-top", "cmp", "-report", "-keep-unused"},
       "warning: slice does not read -report; it is read by gen, apply, verify\n"
       "warning: slice does not read -keep-unused; it is read by apply\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = run(c.args);
    EXPECT_EQ(o.Status, 0) << o.Err;
    EXPECT_EQ(o.Err, c.err);
  }
}

// mixed.v has five gates: u_cg0 and u_cg3 without an enable, u_cg1 with its test pin tied high,
// and u_cg2 and u_cg4 that convert, so 3 of 5 are left unchanged. With -icg u_cg2 the count
// becomes 4: the three defective gates keep their own reasons and only u_cg4 counts as not
// selected.
TEST_F(GuidanceTest, SummaryOfGatesLeftUnchanged) {
  struct Case {
    std::string name;
    std::vector<std::string> more;
    std::string err;
  };
  // The next command derives mixed.eco.v from the input name mixed.v.
  const std::string next =
      "next: kelvane apply -lib example.lib -netlist mixed.v -eco eco.tcl -out mixed.eco.v && "
      "kelvane verify -lib example.lib -golden mixed.v -revised mixed.eco.v\n";
  // Only the verbose-report case drops the "-report -verbose lists them" hint.
  const Case cases[] = {
      {"skipped",
       {},
       "3 of 5 clock gates left unchanged: 2 enable or output pin unconnected, 1 test pin tied high; -report "
       "-verbose lists them\n" +
           next},
      {"skipped and deselected",
       {"-icg", "u_cg2"},
       "4 of 5 clock gates left unchanged: 2 enable or output pin unconnected, 1 test pin tied high, 1 not "
       "selected; -report -verbose lists them\n" +
           next},
      {"short report", {"-report"},
       "3 of 5 clock gates left unchanged: 2 enable or output pin unconnected, 1 test pin tied high; -report "
       "-verbose lists them\n" +
           next},
      // The verbose report has listed them already.
      {"verbose report",
       {"-report", "-verbose"},
       "3 of 5 clock gates left unchanged: 2 enable or output pin unconnected, 1 test pin tied high\n" + next},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"gen", "-lib", "example.lib", "-netlist", "mixed.v", "-out", "eco.tcl"};
    args.insert(args.end(), c.more.begin(), c.more.end());
    Outcome o = run(args);
    EXPECT_EQ(o.Status, 0) << o.Err;
    EXPECT_EQ(o.Err, c.err);
  }
  // With -report and no -out nothing is written, so nothing comes next.
  Outcome o = run({"gen", "-lib", "example.lib", "-netlist", "mixed.v", "-report", "-verbose"});
  // Without -out the summary still appears, but no next-command line follows it.
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err, "3 of 5 clock gates left unchanged: 2 enable or output pin unconnected, 1 test pin tied high\n");
}

TEST_F(GuidanceTest, CellsNeitherInLibrariesNorModules) {
  // Fill and tap cells connect supplies or nothing; the others a signal.
  std::string text = ReadText(dir + "/example.v");
  // Inserted before the last endmodule, i.e. into the final module of the example. FILL_X1 and
  // TAP_X1 connect only the supply net, a constant or nothing. SPARE_X1 has one instance on VDD
  // and one on clk, and the expected note lists it with ODD_X1: one signal connection is enough to
  // put a type among those without a model.
  text.insert(text.rfind("endmodule"),
              "  supply1 VDD;\n  TAP_X1 t0 ();\n  FILL_X1 f0 (.VDD(VDD), .VSS(1'b0));\n  FILL_X1 f1 ();\n"
              "  SPARE_X1 s0 (.A(VDD));\n  SPARE_X1 s1 (.A(clk));\n  ODD_X1 o0 (.A(clk));\n");
  WriteText(dir + "/example.v", text);
  Outcome o = run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  // Without -verbose only the first note appears; the supply-only types pass without a word. Type
  // names are listed in alphabetical order.
  EXPECT_EQ(o.Err,
            "note: 2 cell types in the netlist are neither library cells nor modules (is a -lib missing?): ODD_X1, "
            "SPARE_X1\n" +
                std::string(kNextExample));
  // -verbose counts the cells that need no model, with the report.
  o = run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-report", "-verbose"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  // Only the start of standard error is checked; other lines may follow the two notes.
  EXPECT_TRUE(o.Err.starts_with(
      "note: 2 cell types in the netlist are neither library cells nor modules (is a -lib missing?): ODD_X1, "
      "SPARE_X1\nnote: 2 cell types without a library model connect only supply nets (fill, tap, decap) and are "
      "left alone: FILL_X1, TAP_X1\n"))
      << o.Err;
  // apply names only the cells that lack a model.
  ASSERT_EQ(run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl"}).Status, 0);
  // apply lists the same two types on standard output, separated by blanks rather than commas, and
  // leaves out FILL_X1 and TAP_X1.
  o = run({"apply", "-lib", "example.lib", "-netlist", "example.v", "-eco", "eco.tcl", "-out", "out.v"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_NE(o.Out.find("warning: cells without a library model: ODD_X1 SPARE_X1\n"), std::string::npos) << o.Out;
}

// splitProgress takes the "progress: <seconds> s <phase>" lines out of a
// standard error and returns their phases, in order.
std::vector<std::string> splitProgress(std::string& err) {
  // Lines are cut at each newline; a last line without one still ends at the string's end. The
  // phase is what follows " s " minus the final newline: "progress: 0.01 s done\n" has 22
  // characters and " s " at 14, so substr(17, 22 - 14 - 4) gives "done".
  std::vector<std::string> phases;
  std::string rest;
  size_t at = 0;
  while (at < err.size()) {
    size_t end = err.find('\n', at);
    end = end == std::string::npos ? err.size() : end + 1;
    std::string line = err.substr(at, end - at);
    at = end;
    if (!line.starts_with("progress: ")) {
      rest += line;
      continue;
    }
    size_t s = line.find(" s ");
    // A progress line without " s " fails the test.
    EXPECT_NE(s, std::string::npos) << line;
    phases.push_back(line.substr(s + 3, line.size() - s - 4));
  }
  // The caller's string keeps only the other lines, in their order, so it can be compared with a
  // run without -progress.
  err = rest;
  return phases;
}

// -progress adds phase lines to standard error and changes nothing else;
// without it, and standard error not a terminal, there are none.
TEST_F(GuidanceTest, ProgressLines) {
  // Gives the apply case an eco.tcl to read. The cases run in order, and verify reads out.v, which
  // the apply case writes.
  ASSERT_EQ(run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl"}).Status, 0);
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::vector<std::string> phases;
  };
  const std::vector<Case> cases = {
      {"gen",
       {"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "p.tcl"},
       {"reading libraries", "reading netlist example.v", "planning", "writing p.tcl", "done"}},
      {"apply",
       {"apply", "-lib", "example.lib", "-netlist", "example.v", "-eco", "eco.tcl", "-out", "out.v"},
       {"reading libraries", "reading netlist example.v", "applying eco.tcl", "writing out.v", "done"}},
      {"slice",
       {"slice", "-netlist", "example.v", "-top", "top", "-out", "s.v"},
       {"reading netlist example.v", "writing s.v", "done"}},
      {"verify",
       {"verify", "-lib", "example.lib", "-golden", "example.v", "-revised", "out.v"},
       // The larger netlist is read first.
       {"reading libraries", "reading revised out.v", "reading golden example.v", "proving", "done"}},
  };
  // Each command runs twice: first as given, where no progress line may appear, then with
  // -progress appended after all other options.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome plain = run(c.args);
    ASSERT_EQ(plain.Status, 0) << plain.Err;
    std::string err = plain.Err;
    EXPECT_TRUE(splitProgress(err).empty()) << plain.Err;
    std::vector<std::string> args = c.args;
    args.push_back("-progress");
    Outcome o = run(args);
    ASSERT_EQ(o.Status, 0) << o.Err;
    // Standard output must match the plain run exactly, and standard error must match it once the
    // progress lines are removed.
    EXPECT_EQ(o.Out, plain.Out);
    EXPECT_EQ(splitProgress(o.Err), c.phases);
    EXPECT_EQ(o.Err, plain.Err);
  }
}

// A netlist of another library: most of its cell types are in none.
TEST_F(GuidanceTest, MostCellsInNoLibrary) {
  std::string text = ReadText(dir + "/example.v");
  std::string cells;
  // Adds twelve types, A_X1 through L_X1, one instance each. Unlike the two types in
  // CellsNeitherInLibrariesNorModules, the note now suggests a wrong library and names only the
  // first five, then "(+7 more)" for the other 12 - 5.
  for (char c = 'A'; c <= 'L'; ++c) cells += std::string("  ") + c + "_X1 u" + c + " (.A(clk));\n";
  text.insert(text.rfind("endmodule"), cells);
  WriteText(dir + "/example.v", text);
  Outcome o = run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl"});
  EXPECT_TRUE(o.Err.starts_with("note: 12 cell types in the netlist are neither library cells nor modules (wrong "
                                "library?): A_X1, B_X1, C_X1, D_X1, E_X1 (+7 more)\n"))
      << o.Err;
}

// Without any clock gate to plan, a note says which input lacks them
// before the planner's error.
TEST_F(GuidanceTest, NoClockGateAtAll) {
  WriteText(dir + "/nogate.v", kNoGate);
  WriteText(dir + "/buf.lib", kBufOnlyLib);
  // On failure the short report goes to standard error, followed by the note and then the
  // planner's error; both runs expect the same report and error, differing only in the note.
  const std::string report = "source        : nogate.v\nicg modified  : 0\ndff modified  : 0\n\n";
  const std::string err = "error: no integrated clock gate could be transformed\n";
  Outcome o = run({"gen", "-lib", "example.lib", "-netlist", "nogate.v", "-out", "eco.tcl"});
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, report +
                       "note: the netlist instantiates none of the 2 integrated clock-gate cells of the libraries: "
                       "EX_ICG_X1, EX_ICGT_X1\n" +
                       err);
  // buf.lib has no gate cell, so the note blames the libraries instead of the netlist.
  o = run({"gen", "-lib", "buf.lib", "-netlist", "nogate.v", "-out", "eco.tcl"});
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, report +
                       "note: no cell of the libraries is an integrated clock gate (none has "
                       "clock_gating_integrated_cell or a clock_gate_out_pin)\n" +
                       err);
  // Neither failed run leaves a script behind.
  EXPECT_FALSE(exists("eco.tcl"));
}

// A selection that names gates which exist but cannot be converted says
// why for each, with the hint that would free them, and never that the
// gates do not exist.
TEST_F(GuidanceTest, SelectionOfGatesHeldBack) {
  // EX_DIODE_X1 has one input and no output. u_d2 loads g2, so u_cg2 cannot be converted; u_cg0
  // lacks an enable; only u_cg1 converts.
  WriteText(dir + "/diode.lib",
            "library (extra) {\n  cell (EX_DIODE_X1) {\n    pin (A) { direction : input; }\n  }\n}\n");
  WriteText(dir + "/held.v", R"(module top (clk, en, d, q);
  input clk, en;
  input [2:0] d;
  output [2:0] q;
  wire g0, g1, g2;
  EX_ICG_X1 u_cg0 (.CK(clk), .E(), .GCK(g0));
  EX_DFF_X1 r0 (.D(d[0]), .CK(g0), .Q(q[0]));
  EX_ICG_X1 u_cg1 (.CK(clk), .E(en), .GCK(g1));
  EX_DFF_X1 r1 (.D(d[1]), .CK(g1), .Q(q[1]));
  EX_ICG_X1 u_cg2 (.CK(clk), .E(en), .GCK(g2));
  EX_DIODE_X1 u_d2 (.A(g2));
  EX_DFF_X1 r2 (.D(d[2]), .CK(g2), .Q(q[2]));
endmodule
)");
  const std::string cg0 =
      "matched top/u_cg0, which cannot be converted: ICG u_cg0 has an unconnected enable/output pin\n";
  const std::string one = "error: the selection matched 1 clock gate in held.v, and it cannot be converted\n";
  // The reason names the loading instance, its cell and the gated-clock net.
  const std::string cg2 = "matched top/u_cg2, which cannot be converted: u_d2 (EX_DIODE_X1).A loads the gated clock g2 "
                          "but is not a register or clock buffer\n";
  // The hint names the cell type, what it lacks and the gate count, and gives an -ignore-cell
  // pattern that would let it pass.
  const std::string hint = "hint: 1 clock gate is kept because its clock tree reaches cells that are neither clock "
                           "cells nor ignored loads: EX_DIODE_X1 (no output, 1 gate); -ignore-cell 'EX_DIODE_X*' lets "
                           "them pass\n";
  struct Case {
    std::vector<std::string> icg;
    int status;
    std::string tail;  // after "warnings:" in standard error, or on success in the report
  };
  // A gate can be selected by its name or by the net it drives: "u_cg2" and "g2" give the same
  // message. In the third case u_cg0 is matched by two patterns and listed twice, yet the error
  // counts 2 gates, u_cg0 and u_cg2. A pattern matching nothing is only a warning line.
  const Case cases[] = {
      {{"u_cg2"}, 1, "  selection \"u_cg2\" " + cg2 + hint + one},
      {{"g2"}, 1, "  selection \"g2\" " + cg2 + hint + one},
      {{"u_cg[02]", "top/u_cg0", "nosuch"}, 1,
       "  selection \"u_cg[02]\" " + cg0 + "  selection \"u_cg[02]\" " + cg2 + "  selection \"top/u_cg0\" " + cg0 +
           "  selection \"nosuch\" matched no clock gate\n" + hint +
           "error: the selection matched 2 clock gates in held.v, and none of them can be converted\n"},
      // With a gate that converts, the run goes on and the report says it.
      {{"u_cg1", "u_cg0"}, 0, "  selection \"u_cg0\" " + cg0 + "wrote ECO script: eco.tcl (1 groups, 1 registers)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icg.front());
    std::vector<std::string> args = {"gen", "-lib", "example.lib", "-lib", "diode.lib", "-netlist", "held.v", "-out",
                                     "eco.tcl", "-report"};
    for (const std::string& p : c.icg) args.insert(args.end(), {"-icg", p});
    Outcome o = run(args);
    EXPECT_EQ(o.Status, c.status);
    const std::string& text = c.status == 0 ? o.Out : o.Err;
    size_t at = text.find("warnings:\n");
    ASSERT_NE(at, std::string::npos) << text;
    // The tail starts just past "warnings:\n", 10 characters.
    EXPECT_EQ(text.substr(at + 10), c.tail);
    // No message may say that a selected gate is missing.
    EXPECT_EQ(text.find("exists"), std::string::npos) << text;
    if (c.status != 0) continue;
    // On success the partial script must apply and verify as equivalent, with diode.lib still
    // among the libraries.
    o = run({"apply", "-lib", "example.lib", "-lib", "diode.lib", "-netlist", "held.v", "-eco", "eco.tcl", "-out",
             "held.eco.v"});
    ASSERT_EQ(o.Status, 0) << o.Err;
    o = run({"verify", "-lib", "example.lib", "-lib", "diode.lib", "-golden", "held.v", "-revised", "held.eco.v"});
    EXPECT_EQ(o.Status, 0) << o.Out << o.Err;
  }
}

// The usual slips with the files of a conversion each get a message that
// names the slip: an OpenSTA script given to apply, a script applied a
// second time, and verify with -golden and -revised swapped.
TEST_F(GuidanceTest, SlipsWithTheFilesOfAConversion) {
  const std::vector<std::string> lib = {"-lib", "example.lib"};
  // Inserts -lib example.lib right after the subcommand word.
  auto with = [&lib](std::vector<std::string> args) {
    args.insert(args.begin() + 1, lib.begin(), lib.end());
    return args;
  };
  Outcome o = run(with({"gen", "-netlist", "example.v", "-format", "opensta", "-out", "sta.tcl"}));
  ASSERT_EQ(o.Status, 0) << o.Err;
  o = run(with({"apply", "-netlist", "example.v", "-eco", "sta.tcl", "-out", "x.v"}));
  EXPECT_EQ(o.Status, 1);
  // The message starts with the script's name; only its start and end are checked. The OpenSTA
  // script fails at disconnect_pin, and no netlist is written.
  EXPECT_EQ(o.Err.substr(0, 14), "error: sta.tcl");
  EXPECT_TRUE(o.Err.ends_with(": unsupported ECO command \"disconnect_pin\": this is an OpenSTA script; source it "
                              "in OpenSTA (sta) instead\n"))
      << o.Err;
  EXPECT_FALSE(exists("x.v"));

  o = run(with({"gen", "-netlist", "example.v", "-out", "eco.tcl"}));
  ASSERT_EQ(o.Status, 0) << o.Err;
  o = run(with({"apply", "-netlist", "example.v", "-eco", "eco.tcl", "-out", "once.v"}));
  ASSERT_EQ(o.Status, 0) << o.Err;
  // The second run finds the instance top/ECO_MUX_r0_reg that the first already added, exits 1 and
  // writes no twice.v.
  o = run(with({"apply", "-netlist", "once.v", "-eco", "eco.tcl", "-out", "twice.v"}));
  EXPECT_EQ(o.Status, 1);
  EXPECT_TRUE(o.Err.ends_with(" (the netlist already holds top/ECO_MUX_r0_reg: the script seems already applied)\n"))
      << o.Err;
  EXPECT_FALSE(exists("twice.v"));

  o = run(with({"verify", "-golden", "example.v", "-revised", "once.v"}));
  // In the right order verify says nothing on standard error.
  EXPECT_EQ(o.Status, 0);
  EXPECT_EQ(o.Err, "");
  // Swapped, the netlists are still equivalent and the run exits 0; only the note points at the
  // swap, counting the same 6 registers the example converts.
  o = run(with({"verify", "-golden", "once.v", "-revised", "example.v"}));
  EXPECT_EQ(o.Status, 0);
  EXPECT_EQ(o.Out, "equivalent: 6 registers (0 data-gated now), 7 outputs\n");
  EXPECT_EQ(o.Err, "note: 6 registers take their enables as data in the golden netlist and through clock gates in the "
                   "revised one: the golden holds the muxes and the revised the gates, so -golden and -revised may be "
                   "swapped\n");
}

TEST_F(GuidanceTest, MuxCellCheckedOnceBeforePlanning) {
  struct Case {
    std::string cell, err;
  };
  // An unknown cell and a cell that is not a 2:1 mux each stop the run with a single error line
  // and no report or dead-buffer note, so the check comes before any planning.
  const Case cases[] = {
      {"NOPE", "error: -mux-cell: mux cell \"NOPE\" not found in the libraries\n"},
      {"EX_AND2_X1",
       "error: -mux-cell: cell EX_AND2_X1 is not a non-inverting 2:1 mux (function \"(A1 & A2)\")\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    Outcome o = run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl", "-mux-cell", c.cell});
    EXPECT_EQ(o.Status, 1);
    EXPECT_EQ(o.Out, "");
    EXPECT_EQ(o.Err, c.err);
  }
  EXPECT_FALSE(exists("eco.tcl"));
  Outcome o = run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl", "-mux-cell",
                   "EX_MUX2_X1"});
  // With a real mux cell standard error is exactly that of a run without -mux-cell.
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err, kNextExample);
}

// The next command, run by a real shell as printed, applies the script to
// the netlist that -revised names, which the equivalence scripts then read,
// and proves it equivalent.
TEST_F(GuidanceTest, NextCommandRunsAsPrinted) {
  fs::create_directory(dir + "/my dir");
  fs::rename(dir + "/example.v", dir + "/my dir/it's.v");
  // The netlist path holds a blank and an apostrophe. The printed command wraps it in single
  // quotes and writes the apostrophe as '\'' so a shell rebuilds it, and it repeats -top after the
  // other options of each command.
  Outcome o = run({"gen", "-lib", "example.lib", "-netlist", "my dir/it's.v", "-top", "top", "-out", "eco.tcl",
                   "-revised", "out/new.v", "-gof", "lec.pl", "-lec", "lec.do"});
  ASSERT_EQ(o.Status, 0) << o.Err;
  const std::string cmd =
      "kelvane apply -lib example.lib -netlist 'my dir/it'\\''s.v' -eco eco.tcl -out out/new.v -top top && "
      "kelvane verify -lib example.lib -golden 'my dir/it'\\''s.v' -revised out/new.v -top top";
  EXPECT_EQ(o.Err, kExampleDeadBuffer + ("next: " + cmd + "\n"));
  // Both equivalence scripts read the netlist that -revised names.
  EXPECT_NE(ReadText(dir + "/lec.pl").find("read_design(\"-imp\", \"out/new.v\");\n"), std::string::npos);
  EXPECT_NE(ReadText(dir + "/lec.do").find("read design -verilog2k out/new.v -revised -lastmod -replace\n"),
            std::string::npos);

  // Created only now: gen does not need the directory, but apply writes into it.
  fs::create_directory(dir + "/out");
  // Runs in the test directory with the built kelvane first on PATH; the braces send the output of
  // both commands to the two files, and system returns 0 only if apply and then verify both
  // succeed.
  std::string sh = "cd '" + dir + "' && export PATH='" KELVANE_BINARY_DIR "/cmd/kelvane':\"$PATH\" && { " + cmd +
                   "; } >apply.out 2>apply.err";
  ASSERT_EQ(std::system(sh.c_str()), 0) << ReadText(dir + "/apply.err");
  EXPECT_NE(ReadText(dir + "/apply.out").find("wrote netlist: out/new.v\n"), std::string::npos);
  EXPECT_TRUE(exists("out/new.v"));
}

// Without -revised the equivalence scripts keep reading the input's name
// with ".eco.v", and so does the next command.
TEST_F(GuidanceTest, RevisedDefault) {
  // Without -revised the LEC dofile and the next command both read example.eco.v.
  Outcome o = run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl", "-lec", "lec.do"});
  ASSERT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err, kNextExample);
  EXPECT_NE(ReadText(dir + "/lec.do").find("read design -verilog2k example.eco.v -revised -lastmod -replace\n"),
            std::string::npos);
}

TEST_F(GuidanceTest, Version) {
  // Both spellings print "kelvane" and the version, optionally followed by "+" and one word
  // without blanks or tabs, ending in a single newline, with nothing on standard error.
  for (const char* flag : {"-version", "--version"}) {
    SCOPED_TRACE(flag);
    Outcome o = run({flag});
    EXPECT_EQ(o.Status, 0);
    EXPECT_EQ(o.Err, "");
    const std::string head = "kelvane " KELVANE_VERSION;
    ASSERT_TRUE(o.Out.starts_with(head)) << o.Out;
    std::string rest = o.Out.substr(head.size());
    // The git description, when the build found one, follows a "+".
    if (rest != "\n") {
      EXPECT_TRUE(rest.starts_with("+")) << o.Out;
      EXPECT_TRUE(rest.ends_with("\n")) << o.Out;
      EXPECT_EQ(rest.find_first_of(" \t"), std::string::npos) << o.Out;
      EXPECT_EQ(rest.find('\n'), rest.size() - 1) << o.Out;
    }
  }
}

}  // namespace
}  // namespace kelvane::testing
