// The one way out of a failed allocation.
#ifndef TARSIL_MEM_OOM_H_
#define TARSIL_MEM_OOM_H_

namespace tarsil::mem {

// OutOfMemory is called wherever memory runs out: operator new, the arena's
// mappings, the netlist's own lists and strings. It runs the program's new
// handler (std::set_new_handler), which either ends the run, so that every
// way of running out ends alike, or frees memory and returns, and the caller
// tries again. Without a handler it throws std::bad_alloc, as operator new
// does.
void OutOfMemory();

}  // namespace tarsil::mem

#endif  // TARSIL_MEM_OOM_H_
