#include "tarsil/text/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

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

}  // namespace
}  // namespace tarsil::text
