// Memory mapped straight from the kernel and advised to use huge pages.
#ifndef TARSIL_MEM_HUGE_H_
#define TARSIL_MEM_HUGE_H_

#include <cstddef>

namespace tarsil::mem {

// kHugePage is the size of a huge page on the machines the tool runs on.
inline constexpr size_t kHugePage = size_t{2} << 20;

// MapHuge maps bytes of zeroed memory at a boundary of align (a power of two,
// at least kHugePage) and asks the kernel to back it with huge pages: large
// tables are otherwise faulted in 4 KB at a time, and on virtual machines a
// fault costs far more than the bytes it brings. bytes must be a multiple of
// align. Returns null when the kernel refuses; UnmapHuge(p, bytes) gives the
// block back.
void* MapHuge(size_t bytes, size_t align = kHugePage);
void UnmapHuge(void* p, size_t bytes);

}  // namespace tarsil::mem

#endif  // TARSIL_MEM_HUGE_H_
