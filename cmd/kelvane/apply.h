#ifndef CMD_KELVANE_APPLY_H_
#define CMD_KELVANE_APPLY_H_

#include <string>
#include <string_view>
#include <vector>

#include "cmd/kelvane/output.h"
#include "internal/verilog/design.h"
#include "tarsil/text/error.h"

namespace kelvane {

// pruneUnused drops from d every module that the module top does not reach
// through instances, keeping the others in file order, and returns how many
// went; names, when given, gets theirs in file order. A top that is
// not in d changes nothing.
int pruneUnused(verilog::Design& d, std::string_view top, std::vector<std::string>* names = nullptr);

}  // namespace kelvane

#endif  // CMD_KELVANE_APPLY_H_
