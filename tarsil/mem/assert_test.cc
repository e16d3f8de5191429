#include "tarsil/mem/assert.h"

#include <gtest/gtest.h>

namespace {

#if !defined(NDEBUG) || defined(KELVANE_ASSERTS)
constexpr bool kChecking = true;
#else
constexpr bool kChecking = false;
#endif

// A checking build stops at a false condition and names it and its place;
// a Release build does not even evaluate the condition.
TEST(Assert, StopsWhereItChecksAndCostsNothingElsewhere) {
  int evaluated = 0;
  KELVANE_ASSERT(++evaluated == 1);
  EXPECT_EQ(evaluated, kChecking ? 1 : 0);
  if (!kChecking) return;
  EXPECT_DEATH(KELVANE_ASSERT(evaluated == 2), "assert_test.cc:[0-9]+: assertion failed: evaluated == 2");
}

}  // namespace
