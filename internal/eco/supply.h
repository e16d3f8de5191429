#ifndef INTERNAL_ECO_SUPPLY_H_
#define INTERNAL_ECO_SUPPLY_H_

// Supply pins of the instances an ECO adds. Place-and-route tools write
// "powered" netlists, in which every instance connects its supply pins
// (Liberty pg_pin); the cells an ECO script adds connect none, and would be
// left floating for LVS and power analysis.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/verilog/design.h"

namespace eco {

// SupplyStats is what ConnectSupplies did.
struct SupplyStats {
  bool Powered = false;   // an instance in a module with added instances connects a supply pin of its cell
  size_t Added = 0;       // added instances whose cells have supply pins
  size_t Connected = 0;   // of them, those that got at least one supply connection
};

// ConnectSupplies connects every supply pin of every instance the program
// added (Synthesized) that the instance leaves open: to the net that the
// instance it stands for connects to a supply pin of the same name, or of
// the same pg_type when the two cells name their supplies differently; else
// to the one net that every other instance of its module that connects a pin
// of that name agrees on. The instance an added one stands for is found by
// its name: the register behind "ECO_MUX_", "ECO_INV_", "ECO_DFF_",
// "ECO_AND2_" and "ECO_OR2_", the clock gate behind "ECO_OR_" and
// "ECO_BYPASS_" (a "_N" suffix that made the name unique is looked through),
// live or deleted by the ECO. A netlist without supply connections gets
// none.
SupplyStats ConnectSupplies(verilog::Design& d, const liberty::DB& db);

// StandsFor returns the names that an added instance's name may stand for,
// most likely first: the rest after its prefix, then that rest without a
// "_N" suffix. Empty when the name has no known prefix.
std::vector<std::string> StandsFor(std::string_view name);

}  // namespace eco

#endif  // INTERNAL_ECO_SUPPLY_H_
