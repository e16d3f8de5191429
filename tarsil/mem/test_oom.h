// A stand-in for the program's new handler, for tests of running out of
// memory.
#ifndef TARSIL_MEM_TEST_OOM_H_
#define TARSIL_MEM_TEST_OOM_H_

#include <functional>
#include <new>

namespace tarsil::mem::testing {

// Sanitizers stop the process on an impossible size instead of failing
// the allocation.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizer = true;
#else
inline constexpr bool kSanitizer = false;
#endif

// HandlerCallsUntilBadAlloc runs f under a new handler that counts its calls
// and steps aside after the first, so that the next failure throws
// std::bad_alloc where the program's handler would end the run. It returns
// the count, or -1 when f did not throw.
inline int HandlerCallsUntilBadAlloc(const std::function<void()>& f) {
  static int calls;
  calls = 0;
  std::set_new_handler([] {
    ++calls;
    std::set_new_handler(nullptr);
  });
  int got = -1;
  try {
    f();
  } catch (const std::bad_alloc&) {
    got = calls;
  }
  std::set_new_handler(nullptr);
  return got;
}

}  // namespace tarsil::mem::testing

#endif  // TARSIL_MEM_TEST_OOM_H_
