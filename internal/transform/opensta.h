#ifndef INTERNAL_TRANSFORM_OPENSTA_H_
#define INTERNAL_TRANSFORM_OPENSTA_H_

// The plan as a script of OpenSTA / OpenROAD network edit commands
// (make_net, make_instance, connect_pin, disconnect_pin, delete_instance,
// delete_net). Those commands address instances and nets by hierarchical
// path from the linked top instance, so an edit that the Innovus script
// makes once per module is written here once per instance path.

#include <cstddef>
#include <string>
#include <vector>

#include "internal/transform/plan.h"
#include "internal/verilog/design.h"
#include "tarsil/text/file.h"

namespace transform {

// StaOutcome says what WriteOpenSTA wrote and what it left out.
struct StaOutcome {
  size_t Groups = 0;     // groups written
  size_t Registers = 0;  // registers of the groups written
  // One line per group left out, "PATH: reason" (PATH as Group::pinPath),
  // in plan order.
  std::vector<std::string> LeftOut;
};

// WriteOpenSTA writes plan as OpenSTA network edit commands. design is the
// netlist the plan was made from; it gives the instance paths below each
// group's top. A group that these commands cannot express (a name that
// OpenSTA's make commands cannot place, a name that is not UTF-8, a module
// that the top does not reach) is left out whole and named in the banner and in LeftOut. It
// appends to out, or writes to w group by group (w keeps a write error for
// its Close).
StaOutcome WriteOpenSTA(const Plan& plan, const verilog::Design& design, std::string& out);
StaOutcome WriteOpenSTA(const Plan& plan, const verilog::Design& design, tarsil::text::Writer& w);

// The OpenSTA release whose command forms the script follows, named in the
// script's banner.
inline constexpr const char* kCheckedOpenSTA = "OpenSTA 2.0.17 (Debian package opensta 0~20191111gitc018cb2)";

}  // namespace transform

#endif  // INTERNAL_TRANSFORM_OPENSTA_H_
