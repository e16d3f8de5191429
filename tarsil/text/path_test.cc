// The path helpers on a table of forms, and the one place where the lexical
// Clean and the file system part ways: ".." after a symbolic link.
#include "tarsil/text/path.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tarsil::text {
namespace {

TEST(PathTest, Forms) {
  struct Case {
    std::string in, clean, dir, base;
  };
  const Case cases[] = {
      {"", ".", ".", "."},
      {".", ".", ".", "."},
      {"/", "/", "/", "/"},
      {"//", "/", "/", "/"},
      {"x.v", "x.v", ".", "x.v"},
      {"./x.v", "x.v", ".", "x.v"},
      {"/x.v", "/x.v", "/", "x.v"},
      {"a/b/c.v", "a/b/c.v", "a/b", "c.v"},
      {"a//b/./c/../d.v", "a/b/d.v", "a//b/./c/..", "d.v"},
      {"a/b/", "a/b", "a/b", "b"},
      {"a/..", ".", "a", ".."},
      {"../up/n.v", "../up/n.v", "../up", "n.v"},
      {"../../n.v", "../../n.v", "../..", "n.v"},
      {"a/../../n.v", "../n.v", "a/../..", "n.v"},
      {"/../n.v", "/n.v", "/..", "n.v"},
      {"/abs/dir/n.v", "/abs/dir/n.v", "/abs/dir", "n.v"},
      {"my dir/my design.v", "my dir/my design.v", "my dir", "my design.v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Clean(c.in), c.clean);
    EXPECT_EQ(Dir(c.in), c.dir);
    EXPECT_EQ(Base(c.in), c.base);
  }
}

// Through a symbolic link, ".." is the parent of the link's target for the
// file system: Dir keeps it so and reaches that directory, while Clean
// takes back the link itself and names the directory the link sits in.
TEST(PathTest, DotDotThroughSymbolicLink) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tarsil_path_XXXXXX").string();
  std::string root = mkdtemp(tmpl.data());
  std::filesystem::create_directories(root + "/real/sub");
  std::filesystem::create_directories(root + "/top");
  std::filesystem::create_directory_symlink(root + "/real/sub", root + "/top/link");
  const std::string p = root + "/top/link/../n.v";

  char real[PATH_MAX];
  ASSERT_NE(::realpath(Dir(p).c_str(), real), nullptr);
  char want[PATH_MAX];
  ASSERT_NE(::realpath((root + "/real").c_str(), want), nullptr);
  EXPECT_EQ(std::string(real), std::string(want));
  EXPECT_EQ(Base(p), "n.v");
  EXPECT_EQ(Clean(p), Clean(root + "/top/n.v"));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace tarsil::text
