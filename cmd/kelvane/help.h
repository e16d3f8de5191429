#ifndef CMD_KELVANE_HELP_H_
#define CMD_KELVANE_HELP_H_

// The help of one command, for "kelvane help CMD" and "kelvane CMD -h".

#include <string>
#include <string_view>

namespace kelvane {

// commandHelp is the help of the command cmd: its lines of the usage
// synopsis, the line saying what it does when the usage text has one, and
// every option it reads with its description, each line ending in a line
// feed.
std::string commandHelp(std::string_view cmd);

}  // namespace kelvane

#endif  // CMD_KELVANE_HELP_H_
