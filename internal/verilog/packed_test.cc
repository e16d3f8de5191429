#include "internal/verilog/packed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "internal/verilog/design.h"
#include "internal/verilog/str.h"
#include "tarsil/mem/test_oom.h"

namespace verilog {
namespace {

using tarsil::mem::testing::HandlerCallsUntilBadAlloc;

// The model's own blocks, which come from malloc, run out as operator new
// does: through the program's handler.
TEST(Packed, RunningOutReachesTheNewHandler) {
  if (tarsil::mem::testing::kSanitizer) GTEST_SKIP() << "sanitizers stop the process on an impossible size";
  // A length no machine can hold; the bytes are never read.
  static const char byte = 0;
  const std::string_view huge(&byte, size_t{1} << 50);
  struct Case {
    const char* Name;
    std::function<void()> Run;
  };
  const Case cases[] = {
      {"Str copy", [&] { Str s(huge); }},
      {"PtrList room",
       [] {
         PtrList<int> l;
         l.reserve(size_t{1} << 50);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(HandlerCallsUntilBadAlloc(c.Run), 1);
  }
}

// Offsets past 4 GiB keep every bit; what does not fit is told apart
// before packing.
TEST(Packed, SpanOffsets) {
  constexpr uint64_t g4 = uint64_t{1} << 32;
  constexpr uint64_t maxStart = PackedSpan::kMaxStart, maxLen = PackedSpan::kMaxLen;
  struct Case {
    const char* Name;
    Span S;
    bool Fits;
  };
  const Case cases[] = {
      {"none", {0, 0}, true},
      {"small", {5, 9}, true},
      {"across 4 GiB", {g4 - 3, g4 + 7}, true},
      {"past 4 GiB", {3 * g4 + 11, 3 * g4 + 12}, true},
      {"longest", {g4, g4 + maxLen}, true},
      {"last start", {maxStart, maxStart + 1}, true},
      {"too long", {g4, g4 + maxLen + 1}, false},
      {"start too far", {maxStart + 1, maxStart + 2}, false},
      {"reversed", {9, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(PackedSpan::Fits(c.S), c.Fits);
    if (!c.Fits) continue;
    PackedSpan p = c.S;
    EXPECT_EQ(p.Start(), c.S.Start);
    EXPECT_EQ(p.End(), c.S.End);
    EXPECT_EQ(Span(p), c.S);
    EXPECT_EQ(p.IsZero(), c.S.IsZero());
  }
}

}  // namespace
}  // namespace verilog
