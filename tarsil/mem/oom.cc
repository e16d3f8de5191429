// Running out of memory: the program's new handler, or std::bad_alloc.
#include "tarsil/mem/oom.h"

#include <new>

namespace tarsil::mem {

void OutOfMemory() {
  std::new_handler h = std::get_new_handler();
  if (h == nullptr) throw std::bad_alloc();
  h();
}

}  // namespace tarsil::mem
