// cmake --install into a fresh prefix: the program, its manual page and a
// bash completion that offers every option each command's help lists.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCommands[] = {"gen", "apply", "verify", "slice", "libcheck"};

// helpOptions lists the options that "kelvane help <cmd>" describes.
std::set<std::string> helpOptions(const std::string& cmd) {
  Outcome o = RunKelvane({"help", cmd});
  EXPECT_EQ(o.Status, 0) << o.Err;
  std::set<std::string> out;
  std::istringstream in(o.Out.substr(o.Out.find("\noptions:\n")));
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("  -")) out.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  return out;
}

// completionOptions lists the options the completion offers after cmd: the
// words of its "cmd) opts=..." line.
std::set<std::string> completionOptions(const std::string& script, const std::string& cmd) {
  std::set<std::string> out;
  const std::string key = cmd + ") opts=\"";
  size_t at = script.find(key);
  if (at == std::string::npos) return out;
  at += key.size();
  std::istringstream words(script.substr(at, script.find('"', at) - at));
  for (std::string w; words >> w;) out.insert(w);
  return out;
}

class InstallTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = TempDir() + "/prefix";
    std::string cmd = std::string("'") + KELVANE_CMAKE + "' --install '" + KELVANE_BINARY_DIR + "' --prefix '" +
                      prefix_ + "' >'" + prefix_ + ".log' 2>&1";
    status_ = std::system(cmd.c_str());
  }
  static std::string prefix_;
  static int status_;
};
std::string InstallTest::prefix_;
int InstallTest::status_ = -1;

TEST_F(InstallTest, FilesInPlace) {
  ASSERT_EQ(status_, 0) << ReadText(prefix_ + ".log");
  for (const char* f : {"bin/kelvane", "share/man/man1/kelvane.1", "share/bash-completion/completions/kelvane"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix_ + "/" + f)) << f;
  }
  const std::string cmd = "'" + prefix_ + "/bin/kelvane' -version >/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
}

// groff checks the page's requests and macros; without groff there is
// nothing to render it with.
TEST_F(InstallTest, ManualPageRendersWithoutWarnings) {
  ASSERT_EQ(status_, 0) << ReadText(prefix_ + ".log");
  if (std::system("command -v groff >/dev/null 2>&1") != 0) GTEST_SKIP() << "groff not installed";
  const std::string log = prefix_ + "/groff.log";
  const std::string cmd = "groff -man -Tutf8 -ww -z '" + prefix_ + "/share/man/man1/kelvane.1' 2>'" + log + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(ReadText(log), "");
}

// Every command and option appears in the manual page, as groff escapes it.
TEST_F(InstallTest, ManualPageNamesEveryCommandAndOption) {
  ASSERT_EQ(status_, 0) << ReadText(prefix_ + ".log");
  std::string page = ReadText(prefix_ + "/share/man/man1/kelvane.1");
  for (const char* section : {".SH EXIT STATUS", ".SH EXAMPLES", ".SH OPTIONS", ".SH COMMANDS"}) {
    EXPECT_NE(page.find(section), std::string::npos) << section;
  }
  for (const char* cmd : kCommands) {
    EXPECT_NE(page.find(std::string(".B ") + cmd + "\n"), std::string::npos) << cmd;
    for (const std::string& opt : helpOptions(cmd)) {
      std::string escaped;
      for (char c : opt) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
      const bool named = page.find(escaped + " ") != std::string::npos || page.find(escaped + "\n") != std::string::npos;
      EXPECT_TRUE(named) << cmd << " " << opt;
    }
  }
}

TEST_F(InstallTest, CompletionOffersEveryOptionOfTheHelp) {
  ASSERT_EQ(status_, 0) << ReadText(prefix_ + ".log");
  std::string script = ReadText(prefix_ + "/share/bash-completion/completions/kelvane");
  for (const char* cmd : kCommands) {
    SCOPED_TRACE(cmd);
    std::set<std::string> want = helpOptions(cmd);
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(completionOptions(script, cmd), want);
  }
  if (std::system("command -v bash >/dev/null 2>&1") != 0) return;
  // The script loads, and completes an option of a command in a real bash.
  const std::string out = prefix_ + "/complete.txt";
  const std::string cmd = "bash -c 'source \"" + prefix_ +
                          "/share/bash-completion/completions/kelvane\"; COMP_WORDS=(kelvane gen -keep-c); "
                          "COMP_CWORD=2; _kelvane; echo \"${COMPREPLY[@]}\"' >'" + out + "' 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(ReadText(out), "-keep-clock-tree\n");
}

}  // namespace
}  // namespace kelvane::testing
