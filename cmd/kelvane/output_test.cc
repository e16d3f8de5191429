#include "cmd/kelvane/output.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tarsil/text/file.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using tarsil::text::Status;

std::string freshDir() {
  static int n = 0;
  std::string d = testing::TempDir() + "kelvane_output_" + std::to_string(getpid()) + "_" + std::to_string(n++);
  fs::create_directories(d);
  return d;
}

std::vector<std::string> listing(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// A run ended by a signal while it writes an output leaves the old file as
// it was and no file of its own beside it, and still ends by that signal.
TEST(WriteReplacing, SignalRemovesTheFileBeingWritten) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    std::string dir = freshDir(), path = dir + "/out.v";
    ASSERT_TRUE(tarsil::text::WriteFile(path, "old", 0666));
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child must not return into the test runner, whatever happens.
      // A runner started with the signal ignored (nohup) passes that on;
      // the tool leaves an ignored signal alone, so undo it here.
      struct sigaction cur {};
      ::sigaction(sig, nullptr, &cur);
      if (cur.sa_handler == SIG_IGN) ::signal(sig, SIG_DFL);
      (void)writeReplacing(path, 0666, [&](const std::string& p) -> Status {
        if (!tarsil::text::WriteFile(p, std::string(1 << 20, 'x'), 0666)) _exit(3);
        ::raise(sig);
        _exit(4);
      });
      _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(tarsil::text::ReadFile(path).value_or("<missing>"), "old");
    EXPECT_EQ(listing(dir), std::vector<std::string>{"out.v"});
  }
}

// A new output gets the permission bits asked for, before the mask.
TEST(WriteReplacing, NewFileGetsThePermissionAskedFor) {
  std::string dir = freshDir();
  mode_t old = ::umask(022);
  ASSERT_TRUE(writeReplacing(dir + "/a.do", 0644, [](const std::string& p) {
    return tarsil::text::WriteFile(p, "x", 0644);
  }));
  ASSERT_TRUE(writeReplacing(dir + "/b.tcl", 0666, [](const std::string& p) {
    return tarsil::text::WriteFile(p, "x", 0666);
  }));
  ::umask(old);
  EXPECT_EQ(fs::status(dir + "/a.do").permissions(), static_cast<fs::perms>(0644));
  EXPECT_EQ(fs::status(dir + "/b.tcl").permissions(), static_cast<fs::perms>(0644));
}

TEST(SameFile, PathsToOneFile) {
  std::string dir = freshDir();
  ASSERT_TRUE(tarsil::text::WriteFile(dir + "/a", "a", 0666));
  ASSERT_TRUE(tarsil::text::WriteFile(dir + "/b", "a", 0666));
  fs::create_hard_link(dir + "/a", dir + "/hard");
  fs::create_symlink("a", dir + "/soft");
  fs::create_directory(dir + "/d");
  struct Case {
    std::string a, b;
    bool want;
  };
  const Case cases[] = {
      {"a", "a", true},
      {"a", "hard", true},
      {"soft", "a", true},
      {"d/../a", "a", true},
      {"a", "b", false},  // same bytes, another file
      {"new", "./new", true},
      {"new", "d/../new", true},
      {"new", "d/new", false},
      {"new", "a", false},
      {"a", "new", false},
      {"missing/x", "missing/x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " vs " + c.b);
    EXPECT_EQ(sameFile(dir + "/" + c.a, dir + "/" + c.b), c.want);
  }
}

}  // namespace
}  // namespace kelvane
