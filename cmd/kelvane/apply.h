#ifndef CMD_KELVANE_APPLY_H_
#define CMD_KELVANE_APPLY_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "internal/verilog/design.h"
#include "tarsil/text/error.h"

namespace kelvane {

// pruneUnused drops from d every module that the module top does not reach
// through instances, keeping the others in file order, and returns how many
// went; names, when given, gets theirs in file order. A top that is
// not in d changes nothing.
int pruneUnused(verilog::Design& d, std::string_view top, std::vector<std::string>* names = nullptr);

// writeReplacing runs write on a path that then replaces path: a new file
// beside a regular (or absent) target, renamed over it once complete, so
// that a failed write leaves the old file as it was and the output may be
// the input netlist itself. A target that is not a regular file (a device,
// a pipe) is written directly. An existing file keeps its permission bits.
tarsil::text::Status writeReplacing(const std::string& path,
                                    const std::function<tarsil::text::Status(const std::string&)>& write);

}  // namespace kelvane

#endif  // CMD_KELVANE_APPLY_H_
