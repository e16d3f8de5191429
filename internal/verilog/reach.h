// Which modules a module reaches through its instances, and dropping the rest.
#ifndef INTERNAL_VERILOG_REACH_H_
#define INTERNAL_VERILOG_REACH_H_

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "internal/verilog/design.h"

namespace verilog {

// Reached is root and every module of d that root instantiates, directly or
// below. Instances of cells that are not modules of d lead nowhere.
std::unordered_set<const Module*> Reached(const Design& d, const Module& root);

// PruneUnreached drops from d every module that the module top does not
// reach through instances, keeping the others in file order, and returns
// how many went; names, when given, gets theirs in file order. A top that
// is not in d changes nothing.
int PruneUnreached(Design& d, std::string_view top, std::vector<std::string>* names = nullptr);

}  // namespace verilog

#endif  // INTERNAL_VERILOG_REACH_H_
