#ifndef CMD_KELVANE_VERSION_H_
#define CMD_KELVANE_VERSION_H_

// The version the binary reports, so that a run can be traced to the build that made it.

#include <string_view>

namespace kelvane {

// Version is the program's version: the build's project version, followed
// by "+" and the git description of the source tree when the build found one.
std::string_view Version();

}  // namespace kelvane

#endif  // CMD_KELVANE_VERSION_H_
