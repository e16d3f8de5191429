// Asking for memory before it is read.
#ifndef TARSIL_MEM_PREFETCH_H_
#define TARSIL_MEM_PREFETCH_H_

#include <cstddef>

namespace tarsil::mem {

// Prefetch asks for the cache line at p without waiting for it: a loop that
// knows its next lookups overlaps their cache misses instead of taking them
// one after the other. It never faults, whatever p is.
inline void Prefetch(const void* p) { __builtin_prefetch(p); }

// PrefetchBytes asks for every cache line of the n bytes at p.
inline void PrefetchBytes(const void* p, size_t n) {
  const char* b = static_cast<const char*>(p);
  for (size_t k = 0; k < n; k += 64) __builtin_prefetch(b + k);
}

}  // namespace tarsil::mem

#endif  // TARSIL_MEM_PREFETCH_H_
