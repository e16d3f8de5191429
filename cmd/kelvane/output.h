#ifndef CMD_KELVANE_OUTPUT_H_
#define CMD_KELVANE_OUTPUT_H_

#include <string_view>

namespace kelvane {

// printOut writes line and a line feed to standard output in one piece.
void printOut(std::string_view line);

// printErr writes line and a line feed to standard error, once what is
// waiting for standard output has gone, so that the two keep their order
// where they share a file.
void printErr(std::string_view line);

// endRunOnOutOfMemory makes a failed allocation, on any thread, end the
// run with "error: out of memory" and status 1, the files being written
// removed, rather than with an exception that nothing may catch.
void endRunOnOutOfMemory();

}  // namespace kelvane

#endif  // CMD_KELVANE_OUTPUT_H_
