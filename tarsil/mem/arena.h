// An arena of huge-page blocks for long lists that a piece of work builds
// and drops together.
#ifndef TARSIL_MEM_ARENA_H_
#define TARSIL_MEM_ARENA_H_

#include <cstddef>

namespace tarsil::mem {

// Arena lends memory from 4 MB blocks that the kernel may back with huge
// pages: lists of a million records otherwise spend most of their time in
// page faults. A block goes back to the system when nothing in it is alive
// any more, and the last one with the arena, which must outlive every
// allocation from it. Allocate never returns null: when the kernel refuses a
// block it goes to OutOfMemory (oom.h).
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena();

  void* Allocate(size_t bytes, size_t align);
  void Deallocate(void* p);

 private:
  struct block;
  block* cur_ = nullptr;
};

}  // namespace tarsil::mem

#endif  // TARSIL_MEM_ARENA_H_
