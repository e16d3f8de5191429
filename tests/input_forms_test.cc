// Whole-command tests of netlist and library forms that kelvane does not
// model: each is refused, or reported with both of its places, by every
// command that reads it, and nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets its own directory holding copies of the example netlist and library plus an ECO
// script, so the out.* checks see only what that test's runs wrote.
class InputFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.v", dir + "/example.v");
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
    // apply needs an -eco file; this one holds only a comment, so an apply run has a script to
    // read whatever netlist is under test.
    WriteText(dir + "/eco.tcl", "# nothing to do\n");
  }

  // run runs one command on the netlist and library given, writing out.*
  // where the command writes.
  Outcome run(const std::string& cmd, const std::string& netlist, const std::vector<std::string>& libs) {
    std::vector<std::string> args = {cmd};
    // Each command is given only the options it reads.
    if (cmd != "slice") {
      for (const std::string& l : libs) {
        args.push_back("-lib");
        args.push_back(l);
      }
    }
    // libcheck reads libraries only, so it gets no -netlist.
    if (cmd != "libcheck") args.insert(args.end(), {"-netlist", netlist});
    if (cmd == "gen") args.insert(args.end(), {"-out", "out.tcl", "-report"});
    if (cmd == "apply") args.insert(args.end(), {"-eco", "eco.tcl", "-out", "out.v"});
    if (cmd == "slice") args.insert(args.end(), {"-out", "out.v"});
    // Runs in dir, so the relative names t.v, eco.tcl and out.* resolve there.
    return RunKelvane(args, dir);
  }

  // gen writes out.tcl while apply and slice write out.v, so both names are checked; a refused run
  // must leave neither.
  bool wroteNothing() const { return !fs::exists(dir + "/out.tcl") && !fs::exists(dir + "/out.v"); }

  std::string dir;
};

// libcheck is left out because it reads no netlist.
const std::vector<std::string> kNetlistCommands = {"gen", "apply", "slice"};

TEST_F(InputFormsTest, NetlistFormsAreRefusedWithTheirPlace) {
  struct tc {
    std::string name, netlist, err;
  };
  const std::string body =
      "  input clk, en;\n"
      "  wire gclk;\n"
      "  EX_ICG_X1 u_cg (.CK(clk), .E(en), .GCK(gclk));\n";
  std::vector<tc> cases = {
      {"conditional text", "module top (clk, en);\n" + body + "`ifdef GATED\n  EX_DFF_X1 r (.D(en), .CK(gclk));\n`else\n"
       "  EX_DFF_X1 r (.D(en), .CK(clk));\n`endif\nendmodule\n",
       "error: t.v:5: compiler directive `ifdef is not supported; preprocess the netlist first\n"},
      {"included file", "`include \"cells.v\"\nmodule top (clk, en);\n" + body + "endmodule\n",
       "error: t.v:1: compiler directive `include is not supported; preprocess the netlist first\n"},
      {"module defined twice", "module top (clk, en);\n" + body + "endmodule\nmodule top (clk, en);\n" + body +
       "  EX_DFF_X1 r (.D(en), .CK(gclk));\nendmodule\n",
       "error: t.v:6: module top is defined twice (first at line 1)\n"},
      {"pin connected twice", "module top (clk, en);\n" + body +
       "  EX_DFF_X1 r (.D(en), .CK(gclk),\n    .CK(clk));\nendmodule\n",
       "error: t.v:6: pin CK of instance r is connected twice (first at line 5)\n"},
  };
  for (const tc& c : cases) {
    WriteText(dir + "/t.v", c.netlist);
    for (const std::string& cmd : kNetlistCommands) {
      SCOPED_TRACE(c.name + ", " + cmd);
      Outcome o = run(cmd, "t.v", {"example.lib"});
      // Status 1 marks refused input, unlike the 2 that argument mistakes give in the help tests.
      EXPECT_EQ(o.Status, 1);
      EXPECT_EQ(o.Err, c.err);
      EXPECT_EQ(o.Out, "");
      EXPECT_TRUE(wroteNothing());
    }
  }
}

// Directives that change neither the text nor the connections are read past.
TEST_F(InputFormsTest, HarmlessDirectivesAreAccepted) {
  std::string v = ReadText(dir + "/example.v");
  WriteText(dir + "/t.v", "`timescale 1ns / 1ps\n`default_nettype wire\n`celldefine\n" + v + "`endcelldefine\n");
  Outcome want = run("gen", "example.v", {"example.lib"});
  ASSERT_EQ(want.Status, 0) << want.Err;
  std::string script = ReadText(dir + "/out.tcl");
  // Removed so the second run's script is its own and not the first run's leftover.
  fs::remove(dir + "/out.tcl");
  Outcome got = run("gen", "t.v", {"example.lib"});
  EXPECT_EQ(got.Status, 0) << got.Err;
  EXPECT_EQ(got.Err,
            std::string(kExampleDeadBuffer) +
            "next: kelvane apply -lib example.lib -netlist t.v -eco out.tcl -out t.eco.v && kelvane verify -lib "
            "example.lib -golden t.v -revised t.eco.v\n");
  // Only the file name in the script's header differs.
  std::string s = ReadText(dir + "/out.tcl");
  size_t at = s.find("Source netlist : t.v");
  ASSERT_NE(at, std::string::npos) << s;
  // "Source netlist : t.v" is exactly 20 characters, so the replace swaps just that text for the
  // baseline header.
  s.replace(at, 20, "Source netlist : example.v");
  EXPECT_EQ(s, script);
}

TEST_F(InputFormsTest, LibraryCellDefinedTwiceInOneFileIsRefused) {
  std::string lib = ReadText(dir + "/example.lib");
  // Inserting before the last '}' puts the duplicate cell inside the library group, after the
  // original.
  size_t close = lib.rfind('}');
  lib.insert(close, "  cell (EX_INV_X1) {\n    pin (A) { direction : input; }\n  }\n");
  WriteText(dir + "/twice.lib", lib);
  size_t line = 1;
  for (size_t i = 0; i < close; ++i) line += lib[i] == '\n';
  size_t first = 1;
  // find returns the first EX_INV_X1, the original, which the message names as the first place.
  for (size_t i = 0; i < lib.find("cell (EX_INV_X1)"); ++i) first += lib[i] == '\n';
  std::string want = "error: twice.lib:" + std::to_string(line) + ": cell EX_INV_X1 is defined twice (first at line " +
                     std::to_string(first) + ")\n";
  // slice is left out because it reads no library.
  for (const std::string cmd : {"gen", "apply", "libcheck"}) {
    SCOPED_TRACE(cmd);
    Outcome o = run(cmd, "example.v", {"twice.lib"});
    EXPECT_EQ(o.Status, 1);
    EXPECT_EQ(o.Err, want);
    EXPECT_TRUE(wroteNothing());
  }
}

// A later -lib file that defines cells again wins, with one warning that
// names the first such cell's two places and counts the rest.
TEST_F(InputFormsTest, LibraryCellsDefinedAgainByALaterFileAreNamed) {
  WriteText(dir + "/more.lib",
            "library (more) {\n  cell (EX_NEW_X1) { }\n  cell (EX_BUF_X1) {\n"
            "    pin (A) { direction : input; }\n    pin (Z) { direction : output; function : \"A\"; }\n  }\n"
            "  cell (EX_INV_X1) {\n    pin (A) { direction : input; }\n"
            "    pin (ZN) { direction : output; function : \"!A\"; }\n  }\n}\n");
  std::string lib = ReadText(dir + "/example.lib");
  // Counts lines in example.lib, where the first EX_BUF_X1 definition sits.
  auto lineOf = [&](const std::string& what) {
    size_t n = 1;
    for (size_t i = 0; i < lib.find(what); ++i) n += lib[i] == '\n';
    return std::to_string(n);
  };
  Outcome o = run("gen", "example.v", {"example.lib", "more.lib"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err, "warning: more.lib:3: cell EX_BUF_X1 is defined again (first at example.lib:" +
                       lineOf("cell (EX_BUF_X1)") + "); the later definition is used (and 1 more cells defined again)\n" +
                       kExampleDeadBuffer +
                       "next: kelvane apply -lib example.lib -lib more.lib -netlist example.v -eco out.tcl -out "
                       "example.eco.v && kelvane verify -lib example.lib -lib more.lib -golden example.v -revised "
                       "example.eco.v\n");
  // A redefinition is a warning, so gen still writes its script.
  EXPECT_TRUE(fs::exists(dir + "/out.tcl"));
}

// A clock-gate function nested 100,000 levels deep is named by its size and
// the depth limit, not quoted in full for every gate of that cell.
TEST_F(InputFormsTest, DeeplyNestedGateFunctionIsReportedBriefly) {
  std::string lib = ReadText(dir + "/example.lib");
  // 100000 + 7 + 100000 bytes makes the 200007 the message reports.
  std::string fn = std::string(100000, '(') + "IQ & CK" + std::string(100000, ')');
  size_t at = lib.find("state_function : \"(IQ & CK)\"");
  ASSERT_NE(at, std::string::npos);
  // 28 is the length of the matched text: state_function, space, colon, space, and the quoted "(IQ
  // & CK)".
  lib.replace(at, 28, "state_function : \"" + fn + "\"");
  WriteText(dir + "/deep.lib", lib);
  // RunKelvane is called directly because this run needs -verbose and no -out.
  Outcome o = RunKelvane({"gen", "-lib", "deep.lib", "-netlist", "example.v", "-report", "-verbose"}, dir);
  EXPECT_EQ(o.Status, 0) << o.Err;
  const std::string reason =
      "cell EX_ICG_X1: cannot parse the gated clock function of 200007 bytes: expression nested too deeply (the limit "
      "is 256 levels)";
  EXPECT_NE(o.Out.find("u_cg0: " + reason), std::string::npos) << o.Out.substr(0, 4000);
  // Far below the 200007-byte function, so the function cannot have been quoted even once.
  EXPECT_LT(o.Out.size(), 10000u);
}

}  // namespace
}  // namespace kelvane::testing
