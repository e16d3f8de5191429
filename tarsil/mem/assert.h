// Invariants checked where the code relies on them.
#ifndef TARSIL_MEM_ASSERT_H_
#define TARSIL_MEM_ASSERT_H_

#include <cstdio>
#include <cstdlib>

// KELVANE_ASSERT(cond) stops the process with the condition and its place
// when cond is false. It checks in Debug builds and in sanitizer builds
// (which define KELVANE_ASSERTS) and costs nothing in Release builds, where
// cond is not evaluated: it may not have effects. It guards what packed
// records, sentinel indices and 32-bit sizes take for granted, never what an
// input may hold: inputs get error values.
#if !defined(NDEBUG) || defined(KELVANE_ASSERTS)
#define KELVANE_ASSERT(cond) \
  ((cond) ? static_cast<void>(0) : ::tarsil::mem::AssertFailed(#cond, __FILE__, __LINE__))
#else
#define KELVANE_ASSERT(cond) static_cast<void>(sizeof(!(cond)))
#endif

namespace tarsil::mem {

// AssertFailed is where a failed KELVANE_ASSERT goes: one line on standard
// error, then abort, so that a debugger or the sanitizer shows the stack.
[[noreturn]] inline void AssertFailed(const char* cond, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, cond);
  std::abort();
}

}  // namespace tarsil::mem

#endif  // TARSIL_MEM_ASSERT_H_
