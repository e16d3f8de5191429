#include "tarsil/text/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace
}  // namespace tarsil::text
