#include "tarsil/mem/huge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// Blocks of each alignment start on their boundary, come zeroed and keep
// their bytes to the last one; a size the address space cannot hold is
// refused, not wrapped around.
TEST(MapHuge, AlignedZeroedAndRefusedWhenTooLarge) {
  using tarsil::mem::kHugePage;
  struct {
    size_t Bytes, Align;
  } cases[] = {{kHugePage, kHugePage}, {3 * kHugePage, kHugePage}, {size_t{4} << 20, size_t{4} << 20},
               {size_t{8} << 20, size_t{4} << 20}};
  for (auto c : cases) {
    SCOPED_TRACE(c.Bytes);
    auto* p = static_cast<unsigned char*>(tarsil::mem::MapHuge(c.Bytes, c.Align));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % c.Align, 0u);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[c.Bytes - 1], 0);
    std::memset(p, 0x5a, c.Bytes);
    EXPECT_EQ(p[c.Bytes - 1], 0x5a);
    tarsil::mem::UnmapHuge(p, c.Bytes);
  }
  EXPECT_EQ(tarsil::mem::MapHuge(SIZE_MAX - kHugePage + 1, kHugePage), nullptr);
  tarsil::mem::UnmapHuge(nullptr, kHugePage);
}

}  // namespace
