#ifndef CMD_KELVANE_JSONREPORT_H_
#define CMD_KELVANE_JSONREPORT_H_

// The machine-readable reports of gen and apply (-json). The layout of both
// documents is described in the README; bytes of names that are not UTF-8
// are written as U+FFFD.

#include <string>
#include <vector>

#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/gen.h"
#include "internal/eco/apply.h"
#include "internal/equiv/prove.h"
#include "internal/libanalysis/libcheck.h"
#include "internal/liberty/db.h"
#include "internal/transform/plan.h"
#include "internal/verilog/design.h"
#include "internal/verilog/patch.h"

namespace kelvane {

// planJSON is the plan of a gen run as a JSON document: every clock gate
// (converted, then unchanged, then deselected, each in plan order) with its
// path, cell, status, reason, registers and added cells; the totals; the
// inputs and options.
std::string planJSON(const verilog::Design& d, const liberty::DB& db, const transform::Plan& plan,
                     const GenOptions& opts, const GenRun& run);

// ApplyRun is what an apply run did.
struct ApplyRun {
  std::vector<std::string> Libs;
  std::string Netlist;
  std::string Top;
  const eco::Report* Report = nullptr;
  bool Pruning = true;              // false with -keep-unused
  std::vector<std::string> Pruned;  // the modules dropped, in file order
  bool Full = false;                // written whole by request (-rewrite full)
  verilog::PatchStats Patch;        // without Full: how the patch went
};

// applyJSON is the outcome of an apply run as a JSON document: the
// operation counts per kind, the warnings, the pruned modules and how the
// netlist was written.
std::string applyJSON(const ApplyOptions& opts, const ApplyRun& run);

// verifyJSON is the outcome of a verify run as a JSON document: the
// verdict, the point counts and each failing point with its kind, message
// and counterexample, in the order verify lists them.
std::string verifyJSON(const VerifyOptions& opts, const std::string& top, const equiv::Outcome& o);

// libcheckJSON is the outcome of a libcheck run as a JSON document: one
// object per library, in the order given, with its verdict and the cells
// its report names.
std::string libcheckJSON(const std::vector<std::string>& libs, const std::vector<libanalysis::LibReport>& reports);

}  // namespace kelvane

#endif  // CMD_KELVANE_JSONREPORT_H_
