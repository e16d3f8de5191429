#ifndef CMD_KELVANE_SLICE_H_
#define CMD_KELVANE_SLICE_H_

// The slice command: one module and everything below it as a netlist of its own, to hand a block to
// a tool or a test.

#include <string>

#include "internal/verilog/design.h"
#include "tarsil/text/error.h"

namespace kelvane {

// runSlice writes the module top and every module it instantiates, directly
// or below, to the netlist file out (modules in input order, each once,
// library cells not written) and prints "wrote OUT: N module(s)". Fails with
// "module %q not found" before writing anything, or with the write error.
tarsil::text::Status runSlice(const verilog::Design& d, const std::string& top, const std::string& out);

}  // namespace kelvane

#endif  // CMD_KELVANE_SLICE_H_
