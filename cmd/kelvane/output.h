#ifndef CMD_KELVANE_OUTPUT_H_
#define CMD_KELVANE_OUTPUT_H_

namespace kelvane {

// endRunOnOutOfMemory makes a failed allocation, on any thread, end the
// run with "error: out of memory" and status 1, the files being written
// removed, rather than with an exception that nothing may catch.
void endRunOnOutOfMemory();

}  // namespace kelvane

#endif  // CMD_KELVANE_OUTPUT_H_
