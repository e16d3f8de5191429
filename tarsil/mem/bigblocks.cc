// The global operator new and delete of the programs that link this file.
// Blocks of kBig bytes and more are mapped straight from the kernel, aligned
// to and advised to use huge pages; smaller ones go to malloc as before.
// The large tables and buffers of a multi-million-instance netlist are
// otherwise faulted in 4 KB at a time, and on virtual machines a fault costs
// far more than the bytes it brings. Sanitizer builds keep their own
// operator new, which checks more.

#if !defined(__SANITIZE_ADDRESS__)

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

#include "tarsil/mem/huge.h"
#include "tarsil/mem/oom.h"

namespace {

constexpr size_t kHuge = tarsil::mem::kHugePage;
constexpr size_t kBig = size_t{4} << 20;
// Blocks mapped at once; past that (terabytes) blocks come from malloc.
constexpr size_t kSlots = 4096;

// mapped lists the blocks handed out, by address. Only a pointer aligned to
// kHuge can be one of them, so most deletes never look.
struct mapped {
  std::mutex Mu;
  uintptr_t At[kSlots];
  size_t Len[kSlots];
  size_t N;
};
constinit mapped blocks{};

void* mapBig(size_t n) {
  size_t len = (n + kHuge - 1) & ~(kHuge - 1);
  if (len < n) return nullptr;
  void* p = tarsil::mem::MapHuge(len, kHuge);
  if (p == nullptr) return nullptr;
  uintptr_t at = reinterpret_cast<uintptr_t>(p);
  {
    std::lock_guard lock(blocks.Mu);
    if (blocks.N < kSlots) {
      blocks.At[blocks.N] = at;
      blocks.Len[blocks.N] = len;
      ++blocks.N;
      return reinterpret_cast<void*>(at);
    }
  }
  tarsil::mem::UnmapHuge(p, len);
  return nullptr;
}

// unmapBig returns p to the kernel if it is a mapped block.
bool unmapBig(void* p) {
  auto at = reinterpret_cast<uintptr_t>(p);
  if ((at & (kHuge - 1)) != 0) return false;
  size_t len = 0;
  {
    std::lock_guard lock(blocks.Mu);
    for (size_t i = 0; i < blocks.N; ++i) {
      if (blocks.At[i] != at) continue;
      len = blocks.Len[i];
      --blocks.N;
      blocks.At[i] = blocks.At[blocks.N];
      blocks.Len[i] = blocks.Len[blocks.N];
      break;
    }
  }
  if (len == 0) return false;
  tarsil::mem::UnmapHuge(p, len);
  return true;
}

void* allocate(size_t n) {
  if (n >= kBig) {
    if (void* p = mapBig(n)) return p;
  }
  for (;;) {
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    tarsil::mem::OutOfMemory();
  }
}

void release(void* p) noexcept {
  if (p == nullptr || unmapBig(p)) return;
  std::free(p);
}

}  // namespace

void* operator new(size_t n) { return allocate(n); }
void* operator new[](size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, size_t) noexcept { release(p); }
void operator delete[](void* p, size_t) noexcept { release(p); }

#endif
