#ifndef CMD_KELVANE_GUIDANCE_H_
#define CMD_KELVANE_GUIDANCE_H_

// The lines gen writes to standard error besides its errors: what it left
// alone and why, what in the inputs it could not place, and the command
// that comes next.

#include <string>
#include <string_view>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/transform/plan.h"
#include "internal/verilog/design.h"

namespace kelvane {

// reasonKind names the kind of a reason for leaving a clock gate alone (the
// text after "path: " in a line of Plan::Skipped) in a few words, so that
// reasons that differ only in the names they quote fall together. A reason
// of no known kind is named by its text up to the first ':', ';' or '('.
std::string reasonKind(std::string_view reason);

// unchangedSummary is the one line about the gates left unchanged or
// deselected: how many of how many, then the counts per reason kind, the
// most frequent first (ties in order of first appearance). It is empty
// when every gate is converted. Unless listed (the verbose report already
// named them) it ends with where the list is found.
std::string unchangedSummary(const transform::Plan& plan, bool listed);

// UnknownCells are the cell types of a netlist's instances that are neither
// cells of the libraries nor modules, each name once and sorted.
struct UnknownCells {
  // Cell types with an instance that connects a net other than a supply:
  // their models are missing.
  std::vector<std::string> Logic{};
  // Cell types whose every instance connects only supply nets (or nothing):
  // fill, tap and decap cells, which have no logic to model.
  std::vector<std::string> Physical{};
  // The cell types that are library cells.
  size_t Known = 0;
};

// unknownCells finds the cell types of d that are neither cells of db nor
// modules of d. A supply net is one that an instance connects to a supply
// pin (pg_pin) of its library cell, a net declared supply0 or supply1, a
// net named like a supply pin (VDD, VSS, ...) or a constant.
UnknownCells unknownCells(const verilog::Design& d, const liberty::DB& db);

// unknownCellsNote is the note about the cell types whose model is missing
// (count and the first names); empty when there are none. When they are
// most of the netlist's cell types, it asks whether the library is the
// wrong one rather than whether one is missing.
std::string unknownCellsNote(const UnknownCells& cells);

// physicalCellsNote counts the cell types that connect only supply nets
// and names the first; empty when there are none.
std::string physicalCellsNote(const UnknownCells& cells);

// noGateNote says why a netlist holds no clock gate to plan: the libraries
// define no clock-gate cell, or the netlist instantiates none of theirs.
std::string noGateNote(const liberty::DB& db);

// shellQuote returns s as one word for a POSIX shell: as it is when it holds
// only characters that no shell treats specially, else in single quotes.
std::string shellQuote(std::string_view s);

// applyCommand is the apply command line that runs the ECO script eco on
// the same inputs and writes out; top is passed on when not empty.
std::string applyCommand(const std::vector<std::string>& libs, const std::string& netlist, const std::string& eco,
                         const std::string& out, const std::string& top);

// verifyCommandLine is the verify command line that proves the netlist
// apply writes to out equivalent to netlist, quoted for a POSIX shell.
std::string verifyCommandLine(const std::vector<std::string>& libs, const std::string& netlist,
                              const std::string& out, const std::string& top);

}  // namespace kelvane

#endif  // CMD_KELVANE_GUIDANCE_H_
