// What option parsing leaves over, and the options a command does not read.
#include "cmd/kelvane/checks.h"

#include <gtest/gtest.h>

#include "cmd/kelvane/options.h"

namespace kelvane {
namespace {

// Parses args and records a failure unless parseOptions reports kOK, but returns the Options
// anyway, so the calling test still checks whatever the parse filled in.
Options parsed(const std::vector<std::string>& args) {
  Options o;
  EXPECT_EQ(parseOptions(args, o), ParseOutcome::kOK);
  return o;
}

// Given names each option once, in first-given order: -lib appears twice and --out=x counts as
// "out". Rest starts at "stray" and keeps the later "-top t" unread, so LastOption is "lib" and
// Has("top") is false.
TEST(ParseOptions, RestGivenAndLastOption) {
  Options o = parsed({"-lib", "a.lib", "--out=x", "-lib", "b.lib", "stray", "-top", "t"});
  EXPECT_EQ(o.Given, (std::vector<std::string>{"lib", "out"}));
  EXPECT_EQ(o.LastOption, "lib");
  EXPECT_EQ(o.Rest, (std::vector<std::string>{"stray", "-top", "t"}));
  EXPECT_TRUE(o.Has("out"));
  EXPECT_FALSE(o.Has("top"));

  // "--" ends the options and is not itself kept, so "-top t" after it lands in Rest.
  o = parsed({"-report", "--", "-top", "t"});
  EXPECT_EQ(o.Rest, (std::vector<std::string>{"-top", "t"}));
  // A lone "-" is a word rather than an option, so it stays in Rest.
  o = parsed({"-report", "-"});
  EXPECT_EQ(o.Rest, (std::vector<std::string>{"-"}));
  o = parsed({"-report"});
  EXPECT_TRUE(o.Rest.empty());
}

// leftoverError returns an empty string when Rest is empty; otherwise it quotes the first leftover
// word and any words after it that were not read.
TEST(LeftoverError, Messages) {
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string want;
  };
  // The "many" case has ten words after "1": eight are quoted and the remaining two are counted as
  // "and 2 more". After -lib, file-like words get the repeat-lib hint, while "typo" gets the plain
  // message.
  const Case cases[] = {
      {"none", {"-lib", "a.lib"}, ""},
      {"one", {"-lib", "a.lib", "stray"}, "unexpected argument \"stray\": kelvane reads only options"},
      {"options after it",
       {"-netlist", "n.v", "stray", "-icg", "x", "-out", "y.tcl"},
       "unexpected argument \"stray\": kelvane reads only options and stops at the first other argument, so these "
       "were not read either: \"-icg\" \"x\" \"-out\" \"y.tcl\""},
      {"after --", {"-report", "--", "x y"}, "unexpected argument \"x y\": kelvane reads only options"},
      {"wildcard after -lib",
       {"-netlist", "n.v", "-lib", "l/a.lib", "l/b.lib", "l/c.lib"},
       "-lib takes one file: repeat -lib for each of \"l/b.lib\" \"l/c.lib\" (a wildcard after -lib expands into "
       "several files)"},
      {"wildcard then options",
       {"-lib=l/a.lib", "l/b.lib", "-out", "x"},
       "-lib takes one file: repeat -lib for each of \"l/b.lib\" (a wildcard after -lib expands into several files); "
       "not read either: \"-out\" \"x\""},
      // A word that names no file is no library, even after -lib.
      {"not a file after -lib", {"-lib", "a.lib", "typo"}, "unexpected argument \"typo\": kelvane reads only options"},
      {"many",
       {"-report", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
       "unexpected argument \"1\": kelvane reads only options and stops at the first other argument, so these were "
       "not read either: \"2\" \"3\" \"4\" \"5\" \"6\" \"7\" \"8\" \"9\" and 2 more"},
  };
  // SCOPED_TRACE tags each failure with its case name, since EXPECT_EQ lets the loop run on
  // through the later cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(leftoverError(parsed(c.args)), c.want);
  }
}

// A file option whose value begins with "-" has most likely swallowed the
// next option. The first such value (in the order the options were given)
// that names no file is the error; "-" alone is left to the output checks.
TEST(DashedFileError, Values) {
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string want;
  };
  // In "first given first", -revised is checked before -out, though both swallow -golden. In "each
  // file option", "--" is taken as the value of -icg-file rather than as the end of the options.
  const Case cases[] = {
      {"plain files", {"-lib", "a.lib", "-netlist", "n.v", "-out", "o.tcl", "-gof", "g.pl"}, ""},
      {"a dash alone", {"-out", "-", "-lec", "-"}, ""},
      {"not a file option", {"-top", "-report", "-icg", "-x", "-format", "-y", "-ignore-cell", "-z"}, ""},
      {"-out swallows -report", {"-netlist", "n.v", "-out", "-report"},
       "-out -report: -out needs a file name, and this looks like an option (write ./-report for a file of that "
       "name)"},
      {"the equals form", {"-json=-x.json"},
       "-json -x.json: -json needs a file name, and this looks like an option (write ./-x.json for a file of that "
       "name)"},
      {"a later -lib", {"-lib", "a.lib", "-lib", "-netlist", "n.v"},
       "-lib -netlist: -lib needs a file name, and this looks like an option (write ./-netlist for a file of that "
       "name)"},
      {"first given first", {"-revised", "-golden", "-eco", "-out", "-golden", "-lib"},
       "-revised -golden: -revised needs a file name, and this looks like an option (write ./-golden for a file of "
       "that name)"},
      {"each file option", {"-icg-file", "--", "-lec", "x"},
       "-icg-file --: -icg-file needs a file name, and this looks like an option (write ./-- for a file of that "
       "name)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // warnings is an out-parameter filled by dashedFileError; none of these cases should add to
    // it.
    std::vector<std::string> warnings;
    EXPECT_EQ(dashedFileError(parsed(c.args), warnings), c.want);
    EXPECT_TRUE(warnings.empty());
  }
}

// unreadWarnings gives one line per given option that cmd ignores, in the order given, naming the
// commands that do read it. For gen, -verbose counts as read only with -report or without -out,
// and "-report=false" counts as no -report.
TEST(UnreadWarnings, EachCommand) {
  struct Case {
    std::string cmd;
    std::vector<std::string> args;
    std::vector<std::string> want;
  };
  // In the apply case, -icg is given twice yet warns once, because Given lists each option name a
  // single time.
  const Case cases[] = {
      {"gen", {"-lib", "a", "-netlist", "n", "-out", "o", "-icg", "x", "-report", "-verbose", "-json", "j"}, {}},
      {"gen", {"-verbose"}, {}},  // no -out: the report is printed, verbose
      {"gen",
       {"-out", "o", "-verbose", "-eco", "e.tcl", "-keep-unused"},
       {"gen does not read -verbose without -report; it is read by gen -report, libcheck, verify",
        "gen does not read -eco; it is read by apply", "gen does not read -keep-unused; it is read by apply"}},
      {"gen", {"-out", "o", "-verbose", "-report=false"},
       {"gen does not read -verbose without -report; it is read by gen -report, libcheck, verify"}},
      {"apply",
       {"-icg", "a", "-icg", "b", "-rewrite", "full", "-gof", "g", "-revised", "r"},
       {"apply does not read -icg; it is read by gen", "apply does not read -gof; it is read by gen",
        "apply does not read -revised; it is read by gen, verify"}},
      {"apply", {"-verbose"}, {"apply does not read -verbose; it is read by gen, libcheck, verify"}},
      {"libcheck",
       {"-lib", "a", "-netlist", "n", "-verbose", "-out", "o"},
       {"libcheck does not read -netlist; it is read by gen, apply, slice",
        "libcheck does not read -out; it is read by gen, apply, slice"}},
      {"slice",
       {"-lib", "a", "-report", "-live-test-pin", "skip"},
       {"slice does not read -report; it is read by gen, apply, verify",
        "slice does not read -live-test-pin; it is read by gen"}},
  };
  for (const Case& c : cases) {
    // The trace label adds the printed argument list, since several cases share the same command
    // name.
    SCOPED_TRACE(c.cmd + " " + ::testing::PrintToString(c.args));
    EXPECT_EQ(unreadWarnings(c.cmd, parsed(c.args)), c.want);
  }
}

}  // namespace
}  // namespace kelvane
