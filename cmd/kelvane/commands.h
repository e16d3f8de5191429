#ifndef CMD_KELVANE_COMMANDS_H_
#define CMD_KELVANE_COMMANDS_H_

// The commands' entry points and the options each one reads, between the driver that parses the
// command line and the code that does the work.

#include <string>
#include <vector>

#include "cmd/kelvane/progress.h"
#include "internal/libanalysis/libcheck.h"
#include "internal/liberty/db.h"
#include "internal/verilog/design.h"
#include "tarsil/text/error.h"

namespace kelvane {

// GenOptions are the command-line values that gen reads.
struct GenOptions {
  std::string MuxCell;
  std::string LiveTestPin;
  std::string Out;
  bool Report = false;
  bool Verbose = false;
  std::string Gof;
  std::string Lec;
  std::vector<std::string> Patterns;
  std::string Json{};     // write the plan as JSON here
  std::string Revised{};  // the netlist the equivalence scripts read; empty: ecoNetlistPath of the input
  std::string Top{};      // the -top value as given, for the command shown next
  std::vector<std::string> ClockCells;   // -clock-cell patterns
  std::vector<std::string> IgnoreCells;  // -ignore-cell patterns
  // The script's command set: "innovus" (the default) or "opensta".
  std::string Format = "innovus";
  bool KeepClockTree = false;   // -keep-clock-tree
  std::string BufCell{};        // -buf-cell
  int MaxSelectFanout = 0;      // -max-select-fanout; 0 for no limit
  Progress Prog{};
};

// ApplyOptions are the command-line values that apply reads.
struct ApplyOptions {
  std::string Eco;
  std::string Out;
  bool Report = false;
  bool KeepUnused = false;
  std::string Rewrite;
  std::string Json{};  // write the outcome as JSON here
  Progress Prog{};
};

// VerifyOptions are the command-line values that verify reads.
struct VerifyOptions {
  std::vector<std::string> Libs;
  std::string Golden;
  std::string Revised;
  std::string Top;
  bool Report = false;
  bool Verbose = false;
  std::string Json{};  // write the outcome as JSON here
  Progress Prog{};
};

// runVerify loads the libraries and both netlists and proves the revised
// netlist equivalent to the golden one, printing the outcome; the result
// says whether they are equivalent.
tarsil::text::Result<bool> runVerify(const VerifyOptions& opts);

// runGen plans the conversion of the design's clock gates and writes the ECO
// script, the report and the equivalence-check scripts asked for.
tarsil::text::Status runGen(const verilog::Design& d, const liberty::DB& db, const std::string& top,
                            const GenOptions& opts);

// runApply runs an ECO script on the design and writes the changed netlist.
tarsil::text::Status runApply(verilog::Design& d, const liberty::DB& db, const std::string& top,
                              const ApplyOptions& opts);

// checkLibrary analyses one library with the default settings, writes its
// readiness report to standard output and returns it.
libanalysis::LibReport checkLibrary(const liberty::DB& db, bool verbose);

}  // namespace kelvane

#endif  // CMD_KELVANE_COMMANDS_H_
