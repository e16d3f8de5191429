// Huge-page mappings: one aligned, advised mapping per block.
#include "tarsil/mem/huge.h"

#include <sys/mman.h>

#include <cstdint>

namespace tarsil::mem {

void* MapHuge(size_t bytes, size_t align) {
  // The kernel aligns to a page only: map one alignment more and trim.
  if (bytes > SIZE_MAX - align) return nullptr;
  size_t span = bytes + align;
  void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  uintptr_t start = reinterpret_cast<uintptr_t>(raw);
  uintptr_t at = (start + align - 1) & ~uintptr_t{align - 1};
  if (at > start) ::munmap(raw, at - start);
  if (uintptr_t end = start + span; end > at + bytes) ::munmap(reinterpret_cast<void*>(at + bytes), end - at - bytes);
#ifdef MADV_HUGEPAGE
  (void)::madvise(reinterpret_cast<void*>(at), bytes, MADV_HUGEPAGE);
#endif
  return reinterpret_cast<void*>(at);
}

void UnmapHuge(void* p, size_t bytes) {
  if (p != nullptr) ::munmap(p, bytes);
}

}  // namespace tarsil::mem
