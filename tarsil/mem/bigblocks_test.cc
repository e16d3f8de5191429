#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Big and small blocks, freed in any order by sized and unsized deletes,
// keep their bytes; big ones sit on huge-page boundaries (outside sanitizer
// builds, which keep their own allocator).
TEST(BigBlocks, KeepBytesAndFreeInAnyOrder) {
  std::vector<std::unique_ptr<char[]>> held;
  for (size_t n : {size_t{1}, size_t{100}, size_t{4} << 20, (size_t{4} << 20) + 1, size_t{9} << 20, size_t{3} << 20}) {
    held.emplace_back(new char[n]);
    std::memset(held.back().get(), static_cast<int>(n & 0xff), n);
    held.back()[n - 1] = 'z';
#if !defined(__SANITIZE_ADDRESS__)
    if (n >= (size_t{4} << 20)) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(held.back().get()) % (size_t{2} << 20), 0u) << n;
    }
#endif
  }
  EXPECT_EQ(held[3][(size_t{4} << 20)], 'z');
  held.erase(held.begin() + 2);
  held.erase(held.begin());

  // Growth through the threshold, as a large table grows.
  std::vector<uint64_t> grow;
  for (uint64_t i = 0; i < (uint64_t{3} << 20); ++i) grow.push_back(i * 7);
  for (uint64_t i = 0; i < grow.size(); i += 4099) ASSERT_EQ(grow[i], i * 7);
  grow.clear();
  grow.shrink_to_fit();

  std::string s(size_t{5} << 20, 'x');
  std::string t = s;
  s.clear();
  s.shrink_to_fit();
  EXPECT_EQ(t.size(), size_t{5} << 20);
  EXPECT_EQ(t.back(), 'x');

  auto* one = new uint64_t[(size_t{1} << 20)];
  one[(size_t{1} << 20) - 1] = 42;
  EXPECT_EQ(one[(size_t{1} << 20) - 1], 42u);
  delete[] one;
}

}  // namespace
