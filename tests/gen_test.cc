// Whole-command tests of gen: where the report and the script go for each
// combination of -out and -report, the equivalence scripts, the failure path,
// every written ECO script read back by a real Tcl interpreter, and the runs
// on the real netlists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "internal/tcl/tcl.h"
#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

bool haveTclsh() {
  static const bool have = std::system("echo exit | tclsh >/dev/null 2>&1") == 0;
  return have;
}

// record is the form in which both readers below list a command's words:
// the word count, then each word as its length and its bytes.
void record(std::string& out, const std::vector<std::string>& words) {
  out += std::to_string(words.size()) + "\n";
  for (const std::string& w : words) out += std::to_string(w.size()) + ":" + w + "\n";
}

// splitWords lists the commands of a script as the ECO reader sees them; a
// guarded command's braced body is a script of its own.
void splitWords(std::string& out, const std::string& text) {
  auto cmds = tcl::Split(text);
  ASSERT_TRUE(cmds) << cmds.error().Msg;
  for (const tcl::Command& c : *cmds) {
    if (c.Words.size() == 2 && c.Words[0] == "catch") {
      splitWords(out, c.Words[1]);
    } else {
      record(out, c.Words);
    }
  }
}

const char kTclDriver[] = R"(set out [open [lindex $argv 1] w]
fconfigure $out -translation binary
proc rec {args} {
  global out
  puts -nonewline $out "[llength $args]\n"
  foreach w $args { puts -nonewline $out "[string length $w]:$w\n" }
}
foreach c {setEcoMode addNet addInst attachTerm detachTerm deleteInst deleteNet} {
  proc $c {args} "rec $c {*}\$args"
}
source -encoding iso8859-1 [lindex $argv 0]
close $out
)";

// expectTclReadsBack sources the script in tclsh with recording stubs for
// the ECO commands and checks that every command reaches Tcl with exactly
// the words that tcl::Split gives.
void expectTclReadsBack(const std::string& script) {
  if (!haveTclsh()) {
    GTEST_SKIP() << "tclsh not installed";
  }
  std::string dir = TempDir();
  WriteText(dir + "/driver.tcl", kTclDriver);
  std::string cmd = "tclsh " + dir + "/driver.tcl '" + script + "' " + dir + "/words.txt 2>" + dir + "/err.txt";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadText(dir + "/err.txt");
  std::string want;
  splitWords(want, ReadText(script));
  EXPECT_EQ(ReadText(dir + "/words.txt"), want);
  EXPECT_GT(want.size(), 0u);
}

class GenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.v", dir + "/example.v");
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
  }
  Outcome gen(std::vector<std::string> more) {
    std::vector<std::string> args = {"gen", "-lib", "example.lib", "-netlist", "example.v"};
    args.insert(args.end(), more.begin(), more.end());
    return RunKelvane(args, dir);
  }
  bool exists(const std::string& name) const { return fs::exists(dir + "/" + name); }
  std::string dir;
};

const char kWroteExample[] = "wrote ECO script: %s (3 groups, 6 registers)\n";

std::string wrote(const std::string& path) {
  std::string s = kWroteExample;
  return s.replace(s.find("%s"), 2, path);
}

TEST_F(GenTest, NoOutNoReport) {
  Outcome o = gen({});
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err,
            std::string(kExampleDeadBuffer) +
            "next: kelvane apply -lib example.lib -netlist example.v -eco kelvane_eco.tcl -out example.eco.v && "
            "kelvane verify -lib example.lib -golden example.v -revised example.eco.v\n");
  ASSERT_TRUE(o.Out.ends_with(wrote("kelvane_eco.tcl"))) << o.Out;
  ExpectGolden("gen/example_report.txt", o.Out.substr(0, o.Out.size() - wrote("kelvane_eco.tcl").size()));
  ExpectGolden("gen/example_eco.tcl", ReadText(dir + "/kelvane_eco.tcl"));
  expectTclReadsBack(dir + "/kelvane_eco.tcl");
}

TEST_F(GenTest, ReportWithoutOutWritesNothing) {
  Outcome o = gen({"-report", "-gof", "lec.pl", "-lec", "lec.do"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err, kExampleDeadBuffer);
  ExpectGolden("gen/example_report.txt", o.Out);
  EXPECT_FALSE(exists("kelvane_eco.tcl"));
  EXPECT_FALSE(exists("lec.pl"));
  EXPECT_FALSE(exists("lec.do"));
}

TEST_F(GenTest, OutWithVerboseReport) {
  Outcome o = gen({"-out", "eco.tcl", "-report", "-verbose"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  ASSERT_TRUE(o.Out.ends_with(wrote("eco.tcl"))) << o.Out;
  ExpectGolden("gen/example_report_verbose.txt", o.Out.substr(0, o.Out.size() - wrote("eco.tcl").size()));
  EXPECT_EQ(ReadText(dir + "/eco.tcl"), Golden("gen/example_eco.tcl"));
  EXPECT_FALSE(exists("kelvane_eco.tcl"));
}

TEST_F(GenTest, OutAloneIsQuiet) {
  Outcome o = gen({"-out", "eco.tcl", "-verbose"});
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out, wrote("eco.tcl"));
  EXPECT_EQ(ReadText(dir + "/eco.tcl"), Golden("gen/example_eco.tcl"));
}

TEST_F(GenTest, EquivalenceScripts) {
  fs::create_directory(dir + "/work");
  fs::rename(dir + "/example.v", dir + "/work/chip.sv");
  Outcome o = RunKelvane({"gen", "-lib", "example.lib", "-lib", dir + "/example.lib", "-netlist", "work/chip.sv",
                          "-out", "eco.tcl", "-gof", "lec.pl", "-lec", "lec.do"},
                         dir);
  EXPECT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out, wrote("eco.tcl") + "wrote GOF LEC script: lec.pl\nwrote Conformal LEC dofile: lec.do\n");
  std::string gof = ReadText(dir + "/lec.pl");
  EXPECT_NE(gof.find("read_library(\"example.lib\");\nread_library(\"" + dir + "/example.lib\");\n\n"
                     "read_design(\"-ref\", \"work/chip.sv\");\nread_design(\"-imp\", \"work/chip.eco.v\");\n"),
            std::string::npos)
      << gof;
  std::string lec = ReadText(dir + "/lec.do");
  EXPECT_NE(lec.find("read library -liberty example.lib -replace\nread library -liberty " + dir +
                     "/example.lib -append\n\n"
                     "read design -verilog2k work/chip.sv -golden -lastmod -replace\n"
                     "read design -verilog2k work/chip.eco.v -revised -lastmod -replace\n"),
            std::string::npos)
      << lec;
}

// A path with blanks, or one that carries an option and a second command,
// reaches the dofile as one quoted argument.
TEST_F(GenTest, DofileQuotesPaths) {
  fs::create_directory(dir + "/my dir");
  fs::rename(dir + "/example.v", dir + "/my dir/ex ample.v");
  const std::string revised = "out.v -replace; system touch pwned";
  Outcome o = RunKelvane({"gen", "-lib", "example.lib", "-netlist", "my dir/ex ample.v", "-out", "eco.tcl", "-lec",
                          "lec.do", "-revised", revised},
                         dir);
  ASSERT_EQ(o.Status, 0) << o.Err;
  std::string lec = ReadText(dir + "/lec.do");
  EXPECT_NE(lec.find("\nread design -verilog2k \"my dir/ex ample.v\" -golden -lastmod -replace\n"
                     "read design -verilog2k \"out.v -replace; system touch pwned\" -revised -lastmod -replace\n"),
            std::string::npos)
      << lec;
}

// The ECO script is written before the equivalence scripts, so it stays when
// one of them is refused.
TEST_F(GenTest, NetlistPathWithLineBreak) {
  fs::rename(dir + "/example.v", dir + "/ex\nample.v");
  Outcome o = RunKelvane(
      {"gen", "-lib", "example.lib", "-netlist", "ex\nample.v", "-out", "eco.tcl", "-lec", "lec.do"}, dir);
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Out, wrote("eco.tcl"));
  EXPECT_EQ(o.Err,
            std::string(kExampleDeadBuffer) +
            "error: lec.do: golden netlist path \"ex\\nample.v\" holds a line break and cannot be written into "
            "the script\n");
  EXPECT_TRUE(exists("eco.tcl"));
  EXPECT_FALSE(exists("lec.do"));
}

// Paths and patterns from the command line reach the script's comment
// lines; a line break in one must not end its comment, or the rest of it
// would run as a command when the script is sourced.
TEST_F(GenTest, TextFromOutsideStaysInComments) {
  const std::string netlist = "ex\nset injected netlist\n.v", lib = "ex\nset injected library\n.lib";
  fs::rename(dir + "/example.v", dir + "/" + netlist);
  fs::rename(dir + "/example.lib", dir + "/" + lib);
  for (const char* format : {"innovus", "opensta"}) {
    SCOPED_TRACE(format);
    Outcome o = RunKelvane({"gen", "-lib", lib, "-netlist", netlist, "-out", "eco.tcl", "-icg", "u_cg*", "-icg",
                            "none\nset injected pattern\n\\", "-format", format},
                           dir);
    ASSERT_EQ(o.Status, 0) << o.Err;
    const std::string script = ReadText(dir + "/eco.tcl");
    for (const char* line : {"# Source netlist : \"ex\\nset injected netlist\\n.v\"\n",
                             "# Libraries      : \"ex\\nset injected library\\n.lib\"\n",
                             "# Selection      : u_cg* \"none\\nset injected pattern\\n\\\\\"\n"}) {
      EXPECT_NE(script.find(line), std::string::npos) << line << script.substr(0, 1500);
    }
    if (!haveTclsh()) GTEST_SKIP() << "tclsh not installed";
    WriteText(dir + "/driver.tcl", R"(foreach c {setEcoMode addNet addInst attachTerm detachTerm deleteInst deleteNet
             make_net make_instance connect_pin disconnect_pin delete_instance delete_net} {
  proc $c {args} {}
}
namespace eval sta {
  foreach c {find_pin find_net find_liberty_cell} { proc $c {args} {} }
}
source -encoding iso8859-1 [lindex $argv 0]
puts [info exists injected]
)");
    std::string cmd = "tclsh " + dir + "/driver.tcl " + dir + "/eco.tcl >" + dir + "/ran.txt 2>" + dir + "/err.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadText(dir + "/err.txt");
    EXPECT_EQ(ReadText(dir + "/ran.txt"), "0\n");
    // The OpenSTA script passes some objects as [sta::find_* ...], which a
    // plain word split does not follow.
    if (std::string_view(format) == "innovus") expectTclReadsBack(dir + "/eco.tcl");
  }
}

TEST_F(GenTest, OutputCannotBeCreated) {
  Outcome o = gen({"-out", "missing/eco.tcl"});
  EXPECT_EQ(o.Status, 1);
  // Found before the work, not once the script is to be written.
  EXPECT_EQ(o.Err, "error: -out missing/eco.tcl: directory missing does not exist\n");
}

const char kNoGateConverts[] = R"(module top (clk, en, d, q);
  input clk, en;
  input [1:0] d;
  output [1:0] q;
  wire g0, g1;
  EX_ICG_X1 u_cg0 (.CK(clk), .E(), .GCK(g0));
  EX_DFF_X1 r0 (.D(d[0]), .CK(g0), .Q(q[0]));
  EX_ICGT_X1 u_cg1 (.CK(clk), .E(en), .SE(1'b1), .GCK(g1));
  EX_DFF_X1 r1 (.D(d[1]), .CK(g1), .Q(q[1]));
endmodule
)";

TEST_F(GenTest, NoGateConvertible) {
  WriteText(dir + "/bad.v", kNoGateConverts);
  Outcome o = RunKelvane({"gen", "-lib", "example.lib", "-netlist", "bad.v", "-out", "eco.tcl", "-report", "-gof",
                          "lec.pl", "-lec", "lec.do"},
                         dir);
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Out, "");
  EXPECT_EQ(o.Err,
            "source        : bad.v\n"
            "icg modified  : 0\n"
            "dff modified  : 0\n"
            "icg unchanged : 2\n"
            "\n"
            "\n"
            "unchanged (not converted):\n"
            "  top/u_cg0: ICG u_cg0 has an unconnected enable/output pin\n"
            "  top/u_cg1: test pin of u_cg1 is tied high: the clock is never gated, data gating would stop the "
            "registers\n"
            "error: no integrated clock gate could be transformed\n");
  for (const char* f : {"eco.tcl", "lec.pl", "lec.do", "kelvane_eco.tcl"}) EXPECT_FALSE(exists(f)) << f;
}

// Escaped identifiers may hold every character that Tcl treats specially;
// the script must reach Tcl with the names intact.
const char kEscapedNames[] = R"(module top (clk, \en$[0] , \se}x , d, q, \gck\ );
  input clk, \en$[0] , \se}x ;
  input [1:0] d;
  output [1:0] q;
  output \gck\ ;
  wire \q{0 , \qn"1 , \d\[0] ;
  EX_ICGT_X1 \u_cg{0}$x  (.CK(clk), .E(\en$[0] ), .SE(\se}x ), .GCK(\gck\ ));
  EX_DFF_X1 \r[0]$_DFF_P_  (.D(\d\[0] ), .CK(\gck\ ), .Q(\q{0 ));
  EX_DFFQN_X1 \r}1  (.D(d[1]), .CK(\gck\ ), .QN(\qn"1 ));
  EX_BUF_X1 b0 (.A(d[0]), .Z(\d\[0] ));
  EX_BUF_X1 b1 (.A(\q{0 ), .Z(q[0]));
  EX_INV_X1 b2 (.A(\qn"1 ), .ZN(q[1]));
endmodule
)";

TEST_F(GenTest, EscapedNamesReachTclIntact) {
  WriteText(dir + "/esc.v", kEscapedNames);
  Outcome o = RunKelvane({"gen", "-lib", "example.lib", "-netlist", "esc.v", "-out", "eco.tcl", "-report", "-verbose"},
                         dir);
  ASSERT_EQ(o.Status, 0) << o.Err;
  ExpectGolden("gen/escaped_report.txt", o.Out);
  ExpectGolden("gen/escaped_eco.tcl", ReadText(dir + "/eco.tcl"));
  expectTclReadsBack(dir + "/eco.tcl");
}

// The real netlists, from the shared data directory.
class GenRealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = SharedDir();
    if (data.empty()) GTEST_SKIP() << "shared data absent";
    data += "/data";
    out = TempDir();
  }
  std::string data, out;
};

// aes: 9 CLKGATETST_X1 in the top module, test pins unconnected, each
// driving only DFF_X1 clock pins directly (401 registers, escaped names).
TEST_F(GenRealTest, AesConvertsEveryGate) {
  std::string eco = out + "/aes_eco.tcl";
  Outcome o = RunKelvane({"gen", "-lib", "libs/nangate45/nangate45_typ.lib", "-netlist",
                          "netlists/aes_nangate45_gated.v", "-out", eco, "-report", "-verbose"},
                         data);
  ASSERT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err, "warning: the select of aes_cipher_top/clk_gate_1 drives 147 mux selects; -max-select-fanout N "
                   "buffers every select that drives more than N\n"
                   "next: kelvane apply -lib libs/nangate45/nangate45_typ.lib -netlist netlists/aes_nangate45_gated.v "
                   "-eco " + eco + " -out netlists/aes_nangate45_gated.eco.v && kelvane verify -lib "
                   "libs/nangate45/nangate45_typ.lib -golden netlists/aes_nangate45_gated.v -revised "
                   "netlists/aes_nangate45_gated.eco.v\n");
  const std::string last = "wrote ECO script: " + eco + " (9 groups, 401 registers)\n";
  ASSERT_TRUE(o.Out.ends_with(last)) << o.Out;
  ExpectGolden("gen/aes_report.txt", o.Out.substr(0, o.Out.size() - last.size()));
  ExpectGolden("gen/aes_eco.tcl", ReadText(eco));
  expectTclReadsBack(eco);
}

// gated_clock4: three gates in the top with no enable connected, and a
// sub-module instantiated once holding two more.
TEST_F(GenRealTest, GatedClock4ConvertsNothing) {
  std::string eco = out + "/gc4.tcl";
  Outcome o = RunKelvane({"gen", "-lib", "libs/nangate45/nangate45_typ.lib", "-netlist", "netlists/gated_clock4.v",
                          "-out", eco},
                         data);
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Out, "");
  ExpectGolden("gen/gated_clock4.err", o.Err);
  EXPECT_FALSE(fs::exists(eco));
}

}  // namespace
}  // namespace kelvane::testing
