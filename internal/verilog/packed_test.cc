#include "internal/verilog/packed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>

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

}  // namespace
}  // namespace verilog
