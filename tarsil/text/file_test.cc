#include "tarsil/text/file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace tarsil::text {
namespace {

std::string tempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tarsil_text_XXXXXX").string();
  return mkdtemp(tmpl.data());
}

TEST(FileTest, ReadMissingAndDirectory) {
  std::string dir = tempDir();
  auto r = ReadFile(dir + "/x.lib");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Msg, "open " + dir + "/x.lib: No such file or directory");
  r = ReadFile(dir);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Msg, "read " + dir + ": Is a directory");
  std::filesystem::remove_all(dir);
}

TEST(FileTest, WriteThenReadLargeWithMode) {
  std::string dir = tempDir();
  std::string path = dir + "/out.v";
  std::string big(3 << 20, 'x');
  big[12345] = '\n';
  auto w = Writer::Create(path, 0600);
  ASSERT_TRUE(w);
  w->Write("head\n");
  w->Write(big);
  w->Write("tail\n");
  ASSERT_TRUE(w->Close());
  auto r = ReadFile(path);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, "head\n" + big + "tail\n");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  auto bad = WriteFile(dir + "/no/such/dir/f", "x", 0644);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().Msg, "open " + dir + "/no/such/dir/f: No such file or directory");
  std::filesystem::remove_all(dir);
}

// Megabytes of small pieces and large ones in between come out whole and
// in order, and a failed write is reported by Close however far behind it
// happened.
TEST(FileTest, WriterKeepsOrderAndErrors) {
  std::string dir = tempDir();
  std::string path = dir + "/out.v";
  std::string want;
  auto w = Writer::Create(path, 0644);
  ASSERT_TRUE(w);
  for (int i = 0; i < 200000; ++i) {
    std::string piece = "line " + std::to_string(i) + "\n";
    if (i % 50000 == 7) piece.assign(size_t{3} << 20, static_cast<char>('a' + i % 26));
    w->Write(piece);
    want += piece;
  }
  ASSERT_TRUE(w->Close());
  auto r = ReadFile(path);
  ASSERT_TRUE(r);
  EXPECT_TRUE(*r == want) << r->size() << " bytes, want " << want.size();

  if (::access("/dev/full", W_OK) == 0) {
    for (size_t n : {size_t{10}, size_t{5} << 20}) {
      auto full = Writer::Create("/dev/full", 0644);
      ASSERT_TRUE(full);
      for (size_t k = 0; k < n; k += 1000) full->Write(std::string(1000, 'z'));
      auto st = full->Close();
      ASSERT_FALSE(st);
      EXPECT_EQ(st.error().Msg, "write /dev/full: No space left on device");
    }
  }
  std::filesystem::remove_all(dir);
}

// A mapped file gives the same bytes and errors as reading it, whatever
// kind of file it is, and stays valid when moved.
TEST(FileTest, MappedFileMatchesReadFile) {
  std::string dir = tempDir();
  std::string big(3 << 20, 'y');
  big.back() = '\n';
  ASSERT_TRUE(WriteFile(dir + "/big", big, 0644));
  ASSERT_TRUE(WriteFile(dir + "/empty", "", 0644));
  for (std::string path : {dir + "/big", dir + "/empty", std::string("/dev/null"), dir, dir + "/missing"}) {
    SCOPED_TRACE(path);
    auto want = ReadFile(path);
    auto got = MappedFile::Open(path);
    ASSERT_EQ(bool(got), bool(want));
    if (!want) {
      EXPECT_EQ(got.error().Msg, want.error().Msg);
      continue;
    }
    MappedFile moved = std::move(*got);
    EXPECT_EQ(moved.view(), *want);
    EXPECT_TRUE(got->view().empty());
  }
  std::filesystem::remove_all(dir);
}

// A file held mapped and then written (an output given the input's path,
// written in place) keeps its old bytes for the reader, whatever path the
// write goes through, and the shared text made from it with them.
TEST(FileTest, MappedFileKeepsItsBytesWhenItsFileIsWritten) {
  std::string dir = tempDir();
  std::string old(3 << 20, 'x');
  old.back() = '\n';
  for (std::string via : {std::string("/in.v"), std::string("/link.v")}) {
    SCOPED_TRACE(via);
    ASSERT_TRUE(WriteFile(dir + "/in.v", old, 0644));
    std::filesystem::remove(dir + "/link.v");
    std::filesystem::create_symlink(dir + "/in.v", dir + "/link.v");
    auto f = MappedFile::Open(dir + "/in.v");
    ASSERT_TRUE(f);
    SharedText text = Share(std::move(*f));
    ASSERT_TRUE(WriteFile(dir + via, "short\n", 0644));
    EXPECT_EQ(ReadFile(dir + "/in.v").value_or(""), "short\n");
    EXPECT_EQ(text->size(), old.size());
    EXPECT_TRUE(*text == old);
  }
  std::filesystem::remove_all(dir);
}

namespace fs = std::filesystem;

// freshDir is an empty directory of its own: each test runs in a process of
// its own, and a process id comes back, so a name made from it could hold
// an earlier test's files.
std::string freshDir() { return tempDir(); }

std::string read(const std::string& path) { return ReadFile(path).value_or("<missing>"); }

std::vector<std::string> listing(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

Status writeText(const std::string& path, const std::string& text) { return WriteFile(path, text, 0666); }

TEST(WriteReplacing, ReplacesKeepingPermissions) {
  std::string dir = freshDir(), path = dir + "/out.v";
  ASSERT_TRUE(writeText(path, "old"));
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::string usedPath;
  ASSERT_TRUE(WriteReplacing(path, [&](const std::string& p) {
    usedPath = p;
    EXPECT_EQ(read(path), "old") << "the target changed before the new text was complete";
    return writeText(p, "new");
  }));
  EXPECT_NE(usedPath, path);
  EXPECT_EQ(read(path), "new");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(listing(dir), std::vector<std::string>{"out.v"});
}

TEST(WriteReplacing, FailureLeavesTheOldFile) {
  std::string dir = freshDir(), path = dir + "/out.v";
  ASSERT_TRUE(writeText(path, "old"));
  auto st = WriteReplacing(path, [&](const std::string& p) -> Status {
    EXPECT_TRUE(writeText(p, "partial"));
    return Fail("write " + p + ": No space left on device");
  });
  ASSERT_FALSE(st.has_value());
  EXPECT_EQ(st.error().Msg, "write " + path + ": No space left on device");
  EXPECT_EQ(read(path), "old");
  EXPECT_EQ(listing(dir), std::vector<std::string>{"out.v"});
}

TEST(WriteReplacing, AbsentTargetAndSymbolicLink) {
  std::string dir = freshDir();
  ASSERT_TRUE(WriteReplacing(dir + "/new.v", [](const std::string& p) { return writeText(p, "x"); }));
  EXPECT_EQ(read(dir + "/new.v"), "x");

  ASSERT_TRUE(writeText(dir + "/real.v", "old"));
  fs::create_symlink("real.v", dir + "/link.v");
  ASSERT_TRUE(WriteReplacing(dir + "/link.v", [](const std::string& p) { return writeText(p, "via link"); }));
  EXPECT_TRUE(fs::is_symlink(dir + "/link.v"));
  EXPECT_EQ(read(dir + "/real.v"), "via link");
  EXPECT_EQ(listing(dir), (std::vector<std::string>{"link.v", "new.v", "real.v"}));
}

TEST(WriteReplacing, ErrorsNameTheTarget) {
  std::string dir = freshDir();
  auto st = WriteReplacing(dir + "/missing/out.v", [](const std::string& p) { return writeText(p, "x"); });
  ASSERT_FALSE(st.has_value());
  EXPECT_EQ(st.error().Msg, "open " + dir + "/missing/out.v: No such file or directory");
}

// foreignHandler reports whether sig has a handler other than the tool's
// (a sanitizer's, on the fault signals), which the tool leaves alone. The
// tool sets one function for every signal, SIGUSR1 among them.
bool foreignHandler(int sig) {
  struct sigaction cur {}, usr1 {};
  ::sigaction(sig, nullptr, &cur);
  ::sigaction(SIGUSR1, nullptr, &usr1);
  if ((cur.sa_flags & SA_SIGINFO) == 0 && (cur.sa_handler == SIG_DFL || cur.sa_handler == SIG_IGN)) return false;
  return (cur.sa_flags & SA_SIGINFO) != 0 || cur.sa_handler != usr1.sa_handler;
}

// A run ended by a signal while it writes an output leaves the old file as
// it was and no file of its own beside it, and still ends by that signal:
// every signal whose default ends the process and that a handler can catch.
TEST(WriteReplacing, SignalRemovesTheFileBeingWritten) {
  constexpr int kForeign = 6;
  std::vector<int> sigs = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGALRM,   SIGUSR1, SIGUSR2, SIGPIPE,
                           SIGXCPU, SIGPROF, SIGVTALRM, SIGIO, SIGPWR,   SIGSYS,  SIGTRAP, SIGABRT,
                           SIGILL,  SIGBUS,  SIGFPE,  SIGSEGV, SIGSTKFLT, SIGRTMIN, SIGRTMIN + 1, SIGRTMAX};
  const std::vector<int> faults = {SIGTRAP, SIGABRT, SIGILL, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};
  for (int sig : sigs) {
    SCOPED_TRACE(strsignal(sig));
    std::string dir = freshDir(), path = dir + "/out.v";
    ASSERT_TRUE(WriteFile(path, "old", 0666));
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child must not return into the test runner, whatever happens.
      // A runner started with the signal ignored (nohup) passes that on;
      // the tool leaves an ignored signal alone, so undo it here.
      struct rlimit noCore {};
      ::setrlimit(RLIMIT_CORE, &noCore);
      if (foreignHandler(sig)) _exit(kForeign);
      struct sigaction cur {};
      ::sigaction(sig, nullptr, &cur);
      if (cur.sa_handler == SIG_IGN) ::signal(sig, SIG_DFL);
      (void)WriteReplacing(path, 0666, [&](const std::string& p) -> Status {
        if (!WriteFile(p, std::string(1 << 20, 'x'), 0666)) _exit(3);
        ::raise(sig);
        _exit(4);
      });
      _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kForeign) {
      // Only a fault signal may belong to a sanitizer.
      EXPECT_NE(std::find(faults.begin(), faults.end(), sig), faults.end()) << "a handler not the tool's";
      continue;
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(ReadFile(path).value_or("<missing>"), "old");
    EXPECT_EQ(listing(dir), std::vector<std::string>{"out.v"});
  }
}

// Past the file-size limit (ulimit -f) the write fails with its error, and
// the ordinary error path removes the file, where the signal that the
// kernel sends would have ended the run with the file left behind.
TEST(WriteReplacing, FileSizeLimitIsAnError) {
  std::string dir = freshDir(), path = dir + "/out.v";
  ASSERT_TRUE(WriteFile(path, "old", 0666));
  std::string errPath = freshDir() + "/err.txt";
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    struct rlimit limit {};
    limit.rlim_cur = limit.rlim_max = 1 << 16;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    auto st = WriteReplacing(path, 0666, [](const std::string& p) {
      return WriteFile(p, std::string(1 << 20, 'x'), 0666);
    });
    if (st) _exit(4);
    (void)WriteFile(errPath, st.error().Msg, 0666);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFile(errPath).value_or("<missing>"), "write " + path + ": File too large");
  EXPECT_EQ(ReadFile(path).value_or("<missing>"), "old");
  EXPECT_EQ(listing(dir), std::vector<std::string>{"out.v"});
}

// A new output gets the permission bits asked for, before the mask.
TEST(WriteReplacing, NewFileGetsThePermissionAskedFor) {
  std::string dir = freshDir();
  mode_t old = ::umask(022);
  ASSERT_TRUE(WriteReplacing(dir + "/a.do", 0644, [](const std::string& p) {
    return WriteFile(p, "x", 0644);
  }));
  ASSERT_TRUE(WriteReplacing(dir + "/b.tcl", 0666, [](const std::string& p) {
    return WriteFile(p, "x", 0666);
  }));
  ::umask(old);
  EXPECT_EQ(fs::status(dir + "/a.do").permissions(), static_cast<fs::perms>(0644));
  EXPECT_EQ(fs::status(dir + "/b.tcl").permissions(), static_cast<fs::perms>(0644));
}

TEST(SameFile, PathsToOneFile) {
  std::string dir = freshDir();
  ASSERT_TRUE(WriteFile(dir + "/a", "a", 0666));
  ASSERT_TRUE(WriteFile(dir + "/b", "a", 0666));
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
    EXPECT_EQ(SameFile(dir + "/" + c.a, dir + "/" + c.b), c.want);
  }
}

}  // namespace
}  // namespace tarsil::text
