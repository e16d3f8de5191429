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

// unknownCells returns, sorted and each once, the cell names of instances
// that are neither cells of db nor modules of d.
std::vector<std::string> unknownCells(const verilog::Design& d, const liberty::DB& db);

// unknownCellsNote is the note about such cells (count and the first names);
// empty when names is empty.
std::string unknownCellsNote(const std::vector<std::string>& names);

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
