#include "internal/verilog/packed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <string_view>

#include "internal/verilog/str.h"

namespace verilog {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizer = true;
#else
constexpr bool kSanitizer = false;
#endif

int handled = 0;

// handleOnce stands for the program's handler, which ends the run: it
// counts the call and steps aside, so that the next failure throws.
void handleOnce() {
  ++handled;
  std::set_new_handler(nullptr);
}

// The model's own blocks, which come from malloc, run out as operator new
// does: through the program's handler.
TEST(Packed, RunningOutReachesTheNewHandler) {
  if (kSanitizer) GTEST_SKIP() << "sanitizers stop the process on an impossible size";
  // Lengths no machine can hold; the bytes are never read.
  const std::string_view huge(reinterpret_cast<const char*>(&handled), size_t{1} << 50);
  struct Case {
    const char* Name;
    std::function<void()> Run;
  };
  const Case cases[] = {
      {"Str copy", [&] { Str s(huge); }},
      {"PtrList room", [] {
         PtrList<int> l;
         l.reserve(size_t{1} << 50);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    handled = 0;
    std::set_new_handler(handleOnce);
    EXPECT_THROW(c.Run(), std::bad_alloc);
    EXPECT_EQ(handled, 1);
  }
  std::set_new_handler(nullptr);
}

}  // namespace
}  // namespace verilog
