#include "tarsil/mem/oom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "tarsil/mem/arena.h"
#include "tarsil/mem/test_oom.h"

namespace {

using tarsil::mem::testing::HandlerCallsUntilBadAlloc;

// Every way of running out of memory reaches the program's one handler,
// once, before it gives up.
TEST(OutOfMemory, EveryPathRunsTheNewHandler) {
  tarsil::mem::Arena arena;
  struct Case {
    const char* Name;
    bool ImpossibleSize;  // a sanitizer stops the process instead
    std::function<void()> Run;
  };
  const Case cases[] = {
      {"called directly", false,
       [] {
         tarsil::mem::OutOfMemory();
         tarsil::mem::OutOfMemory();
       }},
      {"operator new", true,
       [] {
         void* volatile p = ::operator new(SIZE_MAX / 2);
         ::operator delete(p);
       }},
      {"arena mapping", true, [&] { arena.Deallocate(arena.Allocate(SIZE_MAX / 4, 8)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.ImpossibleSize && tarsil::mem::testing::kSanitizer) continue;
    EXPECT_EQ(HandlerCallsUntilBadAlloc(c.Run), 1);
  }
}

}  // namespace
