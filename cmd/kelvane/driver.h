#ifndef CMD_KELVANE_DRIVER_H_
#define CMD_KELVANE_DRIVER_H_

// The program's entry behind main, and the helpers of the command line that more than one command
// uses.

#include <string>
#include <utility>
#include <vector>

#include "internal/verilog/design.h"
#include "tarsil/text/error.h"

namespace kelvane {

// Run is the program entry: args are the process arguments after the program
// name. It prints reports to standard output, errors and notes to standard
// error, and returns the exit status (0 success, 1 error, 2 usage).
int Run(const std::vector<std::string>& args);

// readPatterns reads the -icg-file pattern file: one pattern per line, blank
// lines and lines beginning with "#" skipped; no pattern at all is an error.
tarsil::text::Result<std::vector<std::string>> readPatterns(const std::string& path);

// resolveTop chooses the top module: the requested name when given, else the
// first module that nothing instantiates. The note is empty or one line for
// the user.
std::pair<std::string, std::string> resolveTop(const verilog::Design& d, const std::string& requested);

}  // namespace kelvane

#endif  // CMD_KELVANE_DRIVER_H_
