// Whole-command tests of the command line: option errors, required options,
// the order of checks, and the top-module choice.
#include <gtest/gtest.h>

#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

// A library of one cell, BUF, whose output Z follows input A; it gives the tests a library that
// loads without error.
const char kLib[] = R"(library (tiny) {
  cell (BUF) {
    pin (A) { direction : input; }
    pin (Z) { direction : output; function : "A"; }
  }
}
)";

// A netlist whose single module top holds one BUF, so top is its only uninstantiated module.
const char kNetlist[] = R"(module top (a, z);
  input a;
  output z;
  BUF u1 (.A(a), .Z(z));
endmodule
)";

// Before each test, the fixture writes tiny.lib and top.v into a fresh TempDir; lib and netlist
// hold those paths for the cases to pass.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    lib = dir + "/tiny.lib";
    netlist = dir + "/top.v";
    WriteText(lib, kLib);
    WriteText(netlist, kNetlist);
  }
  std::string dir, lib, netlist;
};

// With no arguments at all, the run is a usage error: status 2, empty standard output, and
// standard error holding only the usage text.
TEST_F(CliTest, NoArgumentsPrintsUsage) {
  Outcome o = RunKelvane({});
  EXPECT_EQ(o.Status, 2);
  EXPECT_EQ(o.Out, "");
  EXPECT_EQ(o.Err, Golden("usage.txt"));
}

TEST_F(CliTest, OptionErrorsPrintMessageThenUsage) {
  struct Case {
    std::vector<std::string> args;
    std::string msg;
  };
  // Each case fails while flags are parsed: a flag at the end with no value, three dashes, an
  // empty name before "=", and a non-boolean value for a boolean flag. Each one prints its line
  // and then the usage text.
  const Case cases[] = {
      {{"gen", "-lib", "x", "-out"}, "flag needs an argument: -out"},
      {{"gen", "---x"}, "bad flag syntax: ---x"},
      {{"gen", "-=x"}, "bad flag syntax: -=x"},
      {{"gen", "-report=maybe"}, "invalid boolean value \"maybe\" for -report: parse error"},
      {{"libcheck", "-verbose=yes"}, "invalid boolean value \"yes\" for -verbose: parse error"},
  };
  for (const Case& c : cases) {
    // Tags any failure with the case's message, so the failing iteration of the loop can be told
    // apart.
    SCOPED_TRACE(c.msg);
    Outcome o = RunKelvane(c.args);
    EXPECT_EQ(o.Status, 2);
    EXPECT_EQ(o.Out, "");
    EXPECT_EQ(o.Err, c.msg + "\n" + Golden("usage.txt"));
  }
}

// An option that is not defined gets its one line, and a guess when one
// option is a typo or two away; the usage block would bury both.
TEST_F(CliTest, UndefinedOptionSuggestsTheNearOne) {
  struct Case {
    std::vector<std::string> args;
    std::string want;
  };
  // "--bogus=1" is reported as -bogus, without the second dash or the value. "-Lib" and
  // "-mux_cell" still get a guess, so a letter-case or dash-versus-underscore slip counts as near.
  const Case cases[] = {
      {{"gen", "-bogus"}, "flag provided but not defined: -bogus\n"},
      {{"gen", "--bogus=1"}, "flag provided but not defined: -bogus\n"},
      {{"gen", "-netlst", "x.v"}, "flag provided but not defined: -netlst\ndid you mean -netlist?\n"},
      {{"gen", "--netlsit=x.v"}, "flag provided but not defined: -netlsit\ndid you mean -netlist?\n"},
      {{"gen", "-mux_cell", "M"}, "flag provided but not defined: -mux_cell\ndid you mean -mux-cell?\n"},
      {{"verify", "-revsied", "r.v"}, "flag provided but not defined: -revsied\ndid you mean -revised?\n"},
      {{"apply", "-ou", "o.v"}, "flag provided but not defined: -ou\ndid you mean -out?\n"},
      // -lib and -lec are each one letter away: no guess.
      {{"gen", "-lic", "x"}, "flag provided but not defined: -lic\n"},
      {{"gen", "-Lib", "x"}, "flag provided but not defined: -Lib\ndid you mean -lib?\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    Outcome o = RunKelvane(c.args);
    EXPECT_EQ(o.Status, 2);
    EXPECT_EQ(o.Out, "");
    // Err must equal the wanted text exactly, which proves no usage block follows here, unlike the
    // parse errors above.
    EXPECT_EQ(o.Err, c.want);
  }
}

TEST_F(CliTest, RequiredOptions) {
  // Every case expects this same text: the combined message for -lib and -netlist, then usage.
  const std::string want = "error: -lib and -netlist are required\n" + Golden("usage.txt");
  struct Case {
    std::string name;
    std::vector<std::string> args;
  };
  // "--" ends option parsing, so -lib and -netlist after it are never seen. slice gets the general
  // message when -netlist is missing, even though the next test runs slice without -lib.
  const Case cases[] = {
      {"no lib", {"gen", "-netlist", netlist}},
      {"no netlist", {"apply", "-lib", lib}},
      // Option parsing stops at the first positional argument, so nothing after it is seen.
      {"positional first", {"gen", netlist, "-lib", lib, "-netlist", netlist}},
      {"after --", {"gen", "--", "-lib", lib, "-netlist", netlist}},
      {"slice without netlist", {"slice", "-out", dir + "/x.v"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = RunKelvane(c.args);
    EXPECT_EQ(o.Status, 2);
    EXPECT_EQ(o.Err, want);
  }
}

// These runs pass the general check, so each command's own requirement is named, with no usage
// text after it.
TEST_F(CliTest, CommandSpecificRequirements) {
  Outcome o = RunKelvane({"apply", "-lib", lib, "-netlist", netlist, "-eco", "x.tcl"});
  EXPECT_EQ(o.Status, 2);
  EXPECT_EQ(o.Err, "error: apply needs -eco and -out\n");
  o = RunKelvane({"slice", "-netlist", netlist});
  EXPECT_EQ(o.Status, 2);
  EXPECT_EQ(o.Err, "error: slice needs -out\n");
  // libcheck is given -netlist but no -lib and gets its own message, not the general one, so the
  // general check does not cover libcheck.
  o = RunKelvane({"libcheck", "-netlist", netlist});
  EXPECT_EQ(o.Status, 2);
  EXPECT_EQ(o.Err, "error: libcheck needs at least one -lib\n");
}

// The command word is checked first: a wrong one is named as such, before
// any option is looked at or any input loaded.
TEST_F(CliTest, UnknownCommandIsReportedFirst) {
  // This library stops partway through a cell, so loading it would fail; the case that passes it
  // shows the file is never read.
  WriteText(dir + "/broken.lib", "library (x) {\n  cell (A) {\n");
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string word;
  };
  // A leading option is taken as the command word, and matching is case-sensitive, so "Gen" is
  // unknown.
  const Case cases[] = {
      {"bare word", {"frobnicate"}, "frobnicate"},
      {"word with valid inputs", {"frob", "-lib", lib, "-netlist", netlist}, "frob"},
      {"word with a broken library", {"frob", "-lib", dir + "/broken.lib", "-netlist", netlist}, "frob"},
      {"word with a bad option", {"frob", "-bogus"}, "frob"},
      {"an option where the word belongs", {"-lib", lib, "gen"}, "-lib"},
      {"letter case matters", {"Gen", "-lib", lib, "-netlist", netlist}, "Gen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = RunKelvane(c.args);
    EXPECT_EQ(o.Status, 2);
    EXPECT_EQ(o.Out, "");
    EXPECT_EQ(o.Err, "error: unknown command \"" + c.word +
                         "\": the first argument is one of gen, apply, slice, libcheck, verify\n" + Golden("usage.txt"));
  }
}

// -top must name a module of the netlist; for apply, one that no other
// module instantiates. slice keeps its own message.
TEST_F(CliTest, TopMustNameATopModule) {
  const std::string two = dir + "/two.v", eco = dir + "/eco.tcl", out = dir + "/o.v";
  WriteText(two, "module leaf (a);\n  input a;\nendmodule\nmodule top (a);\n  input a;\n  leaf u (.a(a));\nendmodule\n");
  WriteText(eco, "");
  const std::string many = dir + "/many.v";
  std::string text;
  // Builds twelve empty modules, m0 to m11. The error lists the first ten names and then "(+2
  // more)", since 12 − 10 = 2.
  for (int i = 0; i < 12; ++i) text += "module m" + std::to_string(i) + " ();\nendmodule\n";
  WriteText(many, text);
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string wantErr;
  };
  // apply also rejects a module that another module instantiates, because its output would keep
  // only that subtree; slice reports a shorter message of its own.
  const Case cases[] = {
      {"gen, no such module", {"gen", "-lib", lib, "-netlist", two, "-top", "nosuch", "-out", out},
       "error: -top: module \"nosuch\" not found; the netlist has 2 modules: leaf, top\n"},
      {"apply, no such module", {"apply", "-lib", lib, "-netlist", two, "-eco", eco, "-out", out, "-top", "nosuch"},
       "error: -top: module \"nosuch\" not found; the netlist has 2 modules: leaf, top\n"},
      {"gen, one of many modules", {"gen", "-lib", lib, "-netlist", many, "-top", "m", "-out", out},
       "error: -top: module \"m\" not found; the netlist has 12 modules: m0, m1, m2, m3, m4, m5, m6, m7, m8, m9 "
       "(+2 more)\n"},
      {"apply below the top", {"apply", "-lib", lib, "-netlist", two, "-eco", eco, "-out", out, "-top", "leaf"},
       "error: -top leaf is not the top of the design: module top instantiates it, and the output would hold only "
       "leaf and what it instantiates\n"},
      {"slice, no such module", {"slice", "-netlist", two, "-out", out, "-top", "nosuch"},
       "error: module \"nosuch\" not found\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = RunKelvane(c.args);
    // Status 1, not 2: these are errors found after the netlist is read, and no usage text follows
    // them.
    EXPECT_EQ(o.Status, 1);
    EXPECT_EQ(o.Out, "");
    EXPECT_EQ(o.Err, c.wantErr);
    // No output file may be left behind when -top is rejected.
    EXPECT_EQ(ReadText(out), "<missing>");
  }
}

TEST_F(CliTest, InputErrors) {
  // "-report=false" is a valid boolean form, so the run gets past parsing and fails on opening the
  // missing library.
  Outcome o = RunKelvane({"gen", "-lib", dir + "/missing.lib", "-netlist", netlist, "-report=false"});
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, "error: open " + dir + "/missing.lib: No such file or directory\n");
  // slice runs without -lib, so only the missing netlist is reported.
  o = RunKelvane({"slice", "-netlist", dir + "/missing.v", "-out", dir + "/o.v"});
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, "error: open " + dir + "/missing.v: No such file or directory\n");
  // slice loads a library when one is given, and fails on a broken one.
  WriteText(dir + "/bad.lib", "library (x) {\n  cell (A) pin\n}\n");
  o = RunKelvane({"slice", "-lib", dir + "/bad.lib", "-netlist", netlist, "-out", dir + "/o.v"});
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, "error: " + dir + "/bad.lib:2: unexpected \"pin\" after cell\n");
  EXPECT_EQ(ReadText(dir + "/o.v"), "<missing>");
}

TEST_F(CliTest, PatternFileWithoutPatterns) {
  std::string pats = dir + "/pats.txt";
  // The file holds only blank lines, whitespace and "#" comments, one of them after a tab, so gen
  // finds no pattern and fails with status 1.
  WriteText(pats, "\n# only a comment\n   \n\t# another\n");
  Outcome o = RunKelvane({"gen", "-lib", lib, "-netlist", netlist, "-icg-file", pats});
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, "error: " + pats + " contains no pattern\n");
}

TEST_F(CliTest, TopModuleNotes) {
  struct Case {
    std::string name, netlist, note;
  };
  std::string nine;
  // Nine empty modules a to i, none of them instantiated.
  for (char c = 'a'; c <= 'i'; c++) nine += std::string("module ") + c + " ();\nendmodule\n";
  // With two roots the note names them, with nine it gives only the count, and either way the
  // first uninstantiated module is used. p and q instantiate each other, so no module is a root
  // and the first module is taken.
  const Case cases[] = {
      {"one root", "module leaf ();\nendmodule\nmodule top ();\n  leaf u ();\nendmodule\n", ""},
      {"two roots", "module x ();\nendmodule\nmodule y ();\nendmodule\n",
       "note: 2 uninstantiated modules (x, y); using x as top, pass -top to override\n"},
      {"nine roots", nine, "note: 9 uninstantiated modules; using a as top, pass -top to override\n"},
      {"cycle", "module p ();\n  q u ();\nendmodule\nmodule q ();\n  p u ();\nendmodule\n",
       "note: no uninstantiated module found; using the first module as top, pass -top to override\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(dir + "/n.v", c.netlist);
    Outcome o = RunKelvane({"slice", "-netlist", dir + "/n.v", "-out", dir + "/s.v"});
    // Notes do not fail the run; the stream is appended so a failure shows what was printed.
    EXPECT_EQ(o.Status, 0) << o.Err;
    // With a single root no note is printed, so standard error is empty.
    EXPECT_EQ(o.Err, c.note);
  }
}

}  // namespace
}  // namespace kelvane::testing
