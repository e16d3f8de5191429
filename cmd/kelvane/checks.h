#ifndef CMD_KELVANE_CHECKS_H_
#define CMD_KELVANE_CHECKS_H_

// Checks of a parsed command line that catch a run doing less than it was
// asked: arguments that option parsing left over, and options that the
// command does not read.

#include <string>
#include <string_view>
#include <vector>

#include "cmd/kelvane/options.h"

namespace kelvane {

// leftoverError is the one-line usage error (without "error: ") for the
// arguments left after the options, or empty when there are none. Files
// that follow a -lib value (a shell wildcard after -lib) get the advice to
// repeat -lib for each.
std::string leftoverError(const Options& opts);

// unreadWarnings gives one line (without "warning: ") per option given that
// the command cmd does not read, in the order the options were first given,
// each naming the commands that do read it.
std::vector<std::string> unreadWarnings(std::string_view cmd, const Options& opts);

// optionsReadBy lists the names (without "-") of the options that the
// command cmd reads; empty for a word that is no command.
std::vector<std::string_view> optionsReadBy(std::string_view cmd);

// dashedFileError is the one-line usage error (without "error: ") for the
// first value of an option that names a file which begins with "-" (other
// than "-" alone) and names no existing file: it is most likely the next
// option, taken as the value of one whose own value was left out. Such a
// value that does name an existing file gets a warning (without
// "warning: ") in warnings instead. Values are checked in the order the
// options were first given.
std::string dashedFileError(const Options& opts, std::vector<std::string>& warnings);

// outputDirError is the one-line error (without "error: ") for an output
// file, named by option, whose directory does not exist, is no directory
// or cannot be written to (outputs are written beside their final name and
// renamed over it, so the directory must take a new file); empty when the
// file can be written there. It makes and removes a file in the directory
// to know.
std::string outputDirError(std::string_view option, const std::string& path);

}  // namespace kelvane

#endif  // CMD_KELVANE_CHECKS_H_
