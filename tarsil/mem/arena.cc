// The arena's blocks: huge-page mappings found from any allocation by
// masking its address.
#include "tarsil/mem/arena.h"

#include <cstdint>
#include <new>

#include "tarsil/mem/assert.h"
#include "tarsil/mem/huge.h"
#include "tarsil/mem/oom.h"

namespace tarsil::mem {

namespace {

constexpr size_t kBlock = size_t{4} << 20;
constexpr size_t kHeader = 64;

// Sanitizer builds keep the lists on the heap, where overflows are caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kArena = false;
#else
constexpr bool kArena = true;
#endif

// mapAligned maps bytes (a multiple of kBlock) at a kBlock boundary.
void* mapAligned(size_t bytes) {
  for (;;) {
    if (void* p = MapHuge(bytes, kBlock)) return p;
    OutOfMemory();
  }
}

}  // namespace

// A block starts with its header; a list too long for a block gets a block
// of its own, so every allocation finds its header by masking its address.
struct Arena::block {
  size_t Size = 0;  // bytes mapped
  size_t Used = 0;  // bytes handed out, header included
  size_t Live = 0;  // allocations not yet given back
};

Arena::~Arena() {
  if (cur_ != nullptr) UnmapHuge(cur_, cur_->Size);
}

void* Arena::Allocate(size_t bytes, size_t align) {
  if (!kArena) return ::operator new(bytes);
  // Offsets are rounded up by masking.
  KELVANE_ASSERT(align != 0 && (align & (align - 1)) == 0);
  if (align > kHeader) align = kHeader;
  if (bytes + kHeader > kBlock / 2) {
    size_t size = (bytes + kHeader + kBlock - 1) & ~(kBlock - 1);
    auto* b = new (mapAligned(size)) block{.Size = size, .Used = size, .Live = 1};
    return reinterpret_cast<char*>(b) + kHeader;
  }
  size_t at = cur_ == nullptr ? 0 : (cur_->Used + align - 1) & ~(align - 1);
  if (cur_ != nullptr && at + bytes > cur_->Size && cur_->Live == 0) at = kHeader;
  if (cur_ == nullptr || at + bytes > cur_->Size) {
    // The old block goes when its last allocation does.
    cur_ = new (mapAligned(kBlock)) block{.Size = kBlock, .Used = kHeader, .Live = 0};
    at = kHeader;
  }
  cur_->Used = at + bytes;
  ++cur_->Live;
  return reinterpret_cast<char*>(cur_) + at;
}

void Arena::Deallocate(void* p) {
  if (!kArena) {
    ::operator delete(p);
    return;
  }
  auto* b = reinterpret_cast<block*>(reinterpret_cast<uintptr_t>(p) & ~(kBlock - 1));
  // The header found by masking is p's own only if p came from this arena
  // and is given back once.
  KELVANE_ASSERT(reinterpret_cast<char*>(p) >= reinterpret_cast<char*>(b) + kHeader);
  KELVANE_ASSERT(reinterpret_cast<char*>(p) <= reinterpret_cast<char*>(b) + b->Used);
  KELVANE_ASSERT(b->Live > 0);
  if (--b->Live > 0) return;
  if (b == cur_) {
    b->Used = kHeader;
  } else {
    UnmapHuge(b, b->Size);
  }
}

}  // namespace tarsil::mem
