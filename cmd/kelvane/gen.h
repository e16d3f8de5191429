#ifndef CMD_KELVANE_GEN_H_
#define CMD_KELVANE_GEN_H_

// The gen command (runGen, declared with the other commands in commands.h)
// and the helpers it shares with its tests.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "internal/transform/plan.h"

namespace kelvane {

// ecoNetlistPath names the netlist that the ECO will produce from the netlist
// at path: the same directory, the name without one ".v" and then one ".sv"
// ending, plus ".eco.v"; the result is lexically cleaned.
std::string ecoNetlistPath(std::string_view path);

// countFlops is the number of registers over all groups of plan.
size_t countFlops(const transform::Plan& plan);

// GenRun is what a gen run decided besides the plan.
struct GenRun {
  std::string Top;      // the top module planned under
  std::string Script{};   // the ECO script written; empty when none was
  std::string Revised{};  // the netlist the equivalence scripts compare with
  // The note:, warning: and hint: lines gen printed on standard error, as
  // printed, in order.
  std::vector<std::string> Said{};
};

}  // namespace kelvane

#endif  // CMD_KELVANE_GEN_H_
