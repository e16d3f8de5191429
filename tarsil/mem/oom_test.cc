#include "tarsil/mem/oom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>

#include "tarsil/mem/arena.h"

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

// Every way of running out of memory reaches the program's one handler,
// once, before it gives up.
TEST(OutOfMemory, EveryPathRunsTheNewHandler) {
  tarsil::mem::Arena arena;
  struct Case {
    const char* Name;
    bool NeedsOwnAllocator;  // sanitizers stop the process on an impossible size
    std::function<void()> Run;
  };
  const Case cases[] = {
      {"called directly", false, [] { tarsil::mem::OutOfMemory(); tarsil::mem::OutOfMemory(); }},
      {"operator new", true, [] {
         void* volatile p = ::operator new(SIZE_MAX / 2);
         ::operator delete(p);
       }},
      {"arena mapping", true, [&] { arena.Deallocate(arena.Allocate(SIZE_MAX / 4, 8)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.NeedsOwnAllocator && kSanitizer) continue;
    handled = 0;
    std::set_new_handler(handleOnce);
    EXPECT_THROW(c.Run(), std::bad_alloc);
    EXPECT_EQ(handled, 1);
  }
  std::set_new_handler(nullptr);
}

}  // namespace
