/*
 * Tests that writeReplacing leaves the target untouched until the writer has finished on a path of
 * its own, keeps the target's mode bits, follows a symbolic link to its file, leaves no extra
 * files behind and names the target in its errors. Further tests check that pruneUnused keeps, in
 * file order, only the modules reached from the top, and that lookups afterwards find none of the
 * dropped ones.
 */
#include "cmd/kelvane/apply.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "internal/verilog/parse.h"
#include "tarsil/text/file.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using tarsil::text::Status;

// The process id and a counter that grows with each call give every call its own directory, so
// tests never see one another's files, even across processes that run at once.
std::string freshDir() {
  static int n = 0;
  std::string d = testing::TempDir() + "kelvane_apply_" + std::to_string(getpid()) + "_" + std::to_string(n++);
  fs::create_directories(d);
  return d;
}

// An unreadable file reads as "<missing>", so a failed comparison shows that word rather than an
// empty text.
std::string read(const std::string& path) { return tarsil::text::ReadFile(path).value_or("<missing>"); }

// Names are sorted so that comparisons do not depend on directory order; the tests use this to
// prove no temporary file was left.
std::vector<std::string> listing(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

Status writeText(const std::string& path, const std::string& text) { return tarsil::text::WriteFile(path, text, 0666); }

TEST(WriteReplacing, ReplacesKeepingPermissions) {
  std::string dir = freshDir(), path = dir + "/out.v";
  ASSERT_TRUE(writeText(path, "old"));
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::string usedPath;
  ASSERT_TRUE(writeReplacing(path, [&](const std::string& p) {
    usedPath = p;
    // Checked from inside the writer: at this point the target must still hold its old text.
    EXPECT_EQ(read(path), "old") << "the target changed before the new text was complete";
    return writeText(p, "new");
  }));
  EXPECT_NE(usedPath, path);
  EXPECT_EQ(read(path), "new");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // Masking with 07777 compares only the permission and special bits, not the file type.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(listing(dir), std::vector<std::string>{"out.v"});
}

TEST(WriteReplacing, FailureLeavesTheOldFile) {
  std::string dir = freshDir(), path = dir + "/out.v";
  ASSERT_TRUE(writeText(path, "old"));
  auto st = writeReplacing(path, [&](const std::string& p) -> Status {
    EXPECT_TRUE(writeText(p, "partial"));
    return tarsil::text::Fail("write " + p + ": No space left on device");
  });
  ASSERT_FALSE(st.has_value());
  EXPECT_EQ(st.error().Msg, "write " + path + ": No space left on device");
  EXPECT_EQ(read(path), "old");
  EXPECT_EQ(listing(dir), std::vector<std::string>{"out.v"});
}

TEST(WriteReplacing, AbsentTargetAndSymbolicLink) {
  std::string dir = freshDir();
  ASSERT_TRUE(writeReplacing(dir + "/new.v", [](const std::string& p) { return writeText(p, "x"); }));
  EXPECT_EQ(read(dir + "/new.v"), "x");

  ASSERT_TRUE(writeText(dir + "/real.v", "old"));
  // The link's target is relative, so it resolves inside dir.
  fs::create_symlink("real.v", dir + "/link.v");
  ASSERT_TRUE(writeReplacing(dir + "/link.v", [](const std::string& p) { return writeText(p, "via link"); }));
  EXPECT_TRUE(fs::is_symlink(dir + "/link.v"));
  EXPECT_EQ(read(dir + "/real.v"), "via link");
  EXPECT_EQ(listing(dir), (std::vector<std::string>{"link.v", "new.v", "real.v"}));
}

TEST(WriteReplacing, ErrorsNameTheTarget) {
  std::string dir = freshDir();
  auto st = writeReplacing(dir + "/missing/out.v", [](const std::string& p) { return writeText(p, "x"); });
  ASSERT_FALSE(st.has_value());
  // The message names the target the caller asked for, not the temporary path written to.
  EXPECT_EQ(st.error().Msg, "open " + dir + "/missing/out.v: No such file or directory");
}

TEST(PruneUnused, KeepsWhatTheTopReaches) {
  const std::string src = R"(module leaf (a);
  input a;
endmodule
module mid (a);
  input a;
  leaf l (.a(a));
  CELL c (.A(a));
endmodule
module orphan (a);
  input a;
  leaf l (.a(a));
endmodule
module top (a);
  input a;
  mid m (.a(a));
  UNKNOWN u (.a(a));
endmodule
)";
  struct Case {
    std::string top;
    int dropped;
    std::vector<std::string> kept;
  };
  // With "top", only orphan goes, since leaf is reached through mid; with "mid", orphan and top
  // go; a missing top drops nothing. CELL and UNKNOWN name no module in the source and are
  // skipped.
  const Case cases[] = {
      {"top", 1, {"leaf", "mid", "top"}},
      {"mid", 2, {"leaf", "mid"}},
      {"nosuch", 0, {"leaf", "mid", "orphan", "top"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    // Parsed again for each case, because pruneUnused edits the design in place.
    auto d = verilog::ParseSource("t.v", src);
    ASSERT_TRUE(d.has_value()) << d.error().Msg;
    EXPECT_EQ(pruneUnused(*d, c.top), c.dropped);
    std::vector<std::string> kept;
    for (const auto& m : d->Modules) kept.push_back(m->Name.str());
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(d->Path, "t.v");
    // The path and the source text must carry over to the pruned design.
    EXPECT_FALSE(d->Text().empty());
    // Lookups answer from the pruned list only.
    if (c.dropped > 0) {
      EXPECT_EQ(d->Module("orphan"), nullptr);
    }
  }
}

}  // namespace
}  // namespace kelvane
