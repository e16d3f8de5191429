#ifndef CMD_KELVANE_OUTPUT_H_
#define CMD_KELVANE_OUTPUT_H_

// The one way the commands print, so that standard output and standard error keep their order in a
// shared file.

#include <string_view>

namespace kelvane {

// printOut writes line and a line feed to standard output in one piece.
void printOut(std::string_view line);

// printErr writes line and a line feed to standard error, once what is
// waiting for standard output has gone, so that the two keep their order
// where they share a file.
void printErr(std::string_view line);

// withoutLastLineFeed is text, whose lines each end in a line feed (a
// report), without the last one, for printOut and printErr to put back.
inline std::string_view withoutLastLineFeed(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  return text;
}

// endRunOnOutOfMemory makes a failed allocation, on any thread, end the
// run with "error: out of memory" and status 1, the files being written
// removed, rather than with an exception that nothing may catch.
void endRunOnOutOfMemory();

}  // namespace kelvane

#endif  // CMD_KELVANE_OUTPUT_H_
