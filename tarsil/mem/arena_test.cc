#include "tarsil/mem/arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Small and large allocations keep their bytes and their alignment while
// others come and go, also past the end of a block and after a block has
// emptied and been reused.
TEST(Arena, AllocationsKeepBytesAcrossBlocks) {
  tarsil::mem::Arena a;
  struct held {
    unsigned char* P;
    size_t N;
    unsigned char Tag;
  };
  unsigned char next = 0;
  std::vector<held> live;
  const size_t sizes[] = {1, 24, 4096, 100000, size_t{3} << 20, 8};
  for (int round = 0; round < 40; ++round) {
    for (size_t n : sizes) {
      auto* p = static_cast<unsigned char*>(a.Allocate(n, 8));
      ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
      ++next;
      std::memset(p, next, n);
      live.push_back(held{p, n, next});
    }
    // Give back every other allocation, as lists that grow give back
    // their old storage.
    for (size_t i = live.size(); i-- > 0;) {
      if (i % 2 == 1) {
        a.Deallocate(live[i].P);
        live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  for (size_t i = 0; i < live.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(live[i].P[0], live[i].Tag);
    EXPECT_EQ(live[i].P[live[i].N - 1], live[i].Tag);
  }
  for (const held& h : live) a.Deallocate(h.P);
}

}  // namespace
