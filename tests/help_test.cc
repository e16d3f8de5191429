// Whole-command tests of the help: asked for, it is the run's output on
// standard output with status 0; per command it lists every option the
// command reads.
#include <gtest/gtest.h>

#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

TEST(HelpTest, WholeUsageOnStandardOutput) {
  for (const char* h : {"-h", "-help", "--help", "--h", "help"}) {
    SCOPED_TRACE(h);
    Outcome o = RunKelvane({h});
    EXPECT_EQ(o.Status, 0);
    EXPECT_EQ(o.Err, "");
    EXPECT_EQ(o.Out, Golden("usage.txt"));
  }
}

// "help CMD" and "CMD -h" print the same text, with the command's synopsis
// and each option it reads, and nothing of the other commands.
TEST(HelpTest, PerCommand) {
  for (const char* cmd : {"gen", "apply", "slice", "libcheck", "verify"}) {
    SCOPED_TRACE(cmd);
    Outcome o = RunKelvane({"help", cmd});
    EXPECT_EQ(o.Status, 0);
    EXPECT_EQ(o.Err, "");
    ExpectGolden(std::string("help/") + cmd + ".txt", o.Out);
    for (std::vector<std::string> args : {std::vector<std::string>{cmd, "-h"},
                                          {cmd, "--help"},
                                          {cmd, "-lib", "a.lib", "-help", "-netlist"}}) {
      Outcome h = RunKelvane(args);
      EXPECT_EQ(h.Status, 0);
      EXPECT_EQ(h.Err, "");
      EXPECT_EQ(h.Out, o.Out);
    }
  }
}

TEST(HelpTest, Mistakes) {
  struct Case {
    std::vector<std::string> args;
    std::string want;
  };
  const Case cases[] = {
      {{"help", "gne"},
       "error: unknown command \"gne\": the first argument is one of gen, apply, slice, libcheck, verify\n" +
           Golden("usage.txt")},
      {{"help", "gen", "apply"}, "error: unexpected argument \"apply\": help takes one command word\n"},
      // An option error before the help request is still an error.
      {{"gen", "-bogus", "-h"}, "flag provided but not defined: -bogus\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    Outcome o = RunKelvane(c.args);
    EXPECT_EQ(o.Status, 2);
    EXPECT_EQ(o.Out, "");
    EXPECT_EQ(o.Err, c.want);
  }
}

}  // namespace
}  // namespace kelvane::testing
