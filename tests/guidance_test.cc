// Whole-command tests of what a run says besides its reports: arguments it
// would not read, options the command ignores, and -version. Standard error
// is compared whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

class GuidanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.v", dir + "/example.v");
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
  }
  Outcome run(std::vector<std::string> args) { return RunKelvane(args, dir); }
  bool exists(const std::string& name) const { return fs::exists(dir + "/" + name); }
  std::string dir;
};

// Arguments that option parsing leaves over are a usage error before any
// input is read, so nothing is written and the options after them are not
// silently dropped.
TEST_F(GuidanceTest, LeftoverArgumentsAreUsageErrors) {
  WriteText(dir + "/b.lib", "");
  WriteText(dir + "/c.lib", "");
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string err;
  };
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
  for (const char* f : {"y.tcl", "kelvane_eco.tcl", "o.v", "s.v"}) EXPECT_FALSE(exists(f)) << f;
}

// The messages for missing options come first, as they always did.
TEST_F(GuidanceTest, MissingOptionsStillReportedFirst) {
  Outcome o = run({"apply", "-lib", "example.lib", "-netlist", "example.v", "stray", "-eco", "e.tcl", "-out", "o.v"});
  EXPECT_EQ(o.Status, 2);
  EXPECT_EQ(o.Err, "error: apply needs -eco and -out\n");
  o = run({"slice", "-netlist", "example.v", "stray", "-out", "s.v"});
  EXPECT_EQ(o.Status, 2);
  EXPECT_EQ(o.Err, "error: slice needs -out\n");
  o = run({"libcheck", "stray", "-lib", "example.lib"});
  EXPECT_EQ(o.Status, 2);
  EXPECT_EQ(o.Err, "error: libcheck needs at least one -lib\n");
}

TEST_F(GuidanceTest, OptionsTheCommandDoesNotRead) {
  ASSERT_EQ(run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl"}).Status, 0);
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {"apply -icg",
       {"apply", "-lib", "example.lib", "-netlist", "example.v", "-eco", "eco.tcl", "-out", "o.v", "-icg", "u_cg0",
        "-icg", "u_cg1"},
       "warning: apply does not read -icg; it is read by gen\n"},
      {"gen -eco",
       {"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl", "-eco", "eco.tcl"},
       "warning: gen does not read -eco; it is read by apply\n"},
      {"gen -verbose without -report",
       {"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl", "-verbose"},
       "warning: gen does not read -verbose without -report; it is read by gen -report, libcheck\n"},
      {"libcheck -netlist",
       {"libcheck", "-lib", "example.lib", "-netlist", "example.v"},
       "warning: libcheck does not read -netlist; it is read by gen, apply, slice\n"},
      {"slice -report -keep-unused",
       {"slice", "-netlist", "example.v", "-out", "s.v", "-top", "cmp", "-report", "-keep-unused"},
       "warning: slice does not read -report; it is read by gen, apply\n"
       "warning: slice does not read -keep-unused; it is read by apply\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = run(c.args);
    EXPECT_EQ(o.Status, 0) << o.Err;
    EXPECT_EQ(o.Err, c.err);
  }
}

TEST_F(GuidanceTest, Version) {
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
