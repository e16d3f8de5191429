#ifndef INTERNAL_LIBANALYSIS_CONFIG_H_
#define INTERNAL_LIBANALYSIS_CONFIG_H_

// The settings that library analysis and planning read, gathered in one record so that a run's
// choices are stated in one place.

#include <string>
#include <vector>

namespace libanalysis {

// Config holds every setting of library analysis and ECO planning. It is
// passed by value and never changed by the operations that read it.
struct Config {
  std::string Top;          // top module; empty means the netlist's first module
  std::string MuxCell;      // MUX2 cell to use instead of searching
  std::string LiveTestPin;  // "skip" (any case) leaves gates with a live test pin alone
  std::string InvCell;      // inverter cell to use instead of searching
  std::string BufCell;      // buffer cell to use instead of searching
  // Footprints (compared ignoring case) of the one-input, one-output cells
  // that a clock may pass through.
  std::vector<std::string> ClockCells;
  // Footprint prefixes that make a cell without ff or latch groups a register.
  std::vector<std::string> FlopPrefix;
  // Footprints (compared ignoring case) of loads that may hang on a gated
  // clock without being logic, such as antenna diodes.
  std::vector<std::string> IgnoreLoad;
  // Patterns, matched like gate selection patterns, of cell names or
  // footprints that are clock cells besides those of ClockCells (-clock-cell)
  // and loads ignored besides those of IgnoreLoad (-ignore-cell).
  std::vector<std::string> ClockCellPatterns;
  std::vector<std::string> IgnoreCellPatterns;
  bool DecomposeFlops = true;       // split compound registers into a flop and a gate
  bool KeepClockTree = false;       // replace each gate by a clock buffer (-keep-clock-tree)
  int MaxSelectFanout = 0;          // most mux selects one net drives; 0 for no limit
  std::vector<std::string> Select;  // gate selection patterns; empty selects every gate
};

// DefaultConfig returns the default settings, with fresh lists on each call.
Config DefaultConfig();

// SkipLiveTestPin reports whether cfg leaves alone a gate whose test pin
// carries a live net: LiveTestPin equals "skip" ignoring case. Any other
// value, the empty one included, ORs the test pin into the select.
bool SkipLiveTestPin(const Config& cfg);

}  // namespace libanalysis

#endif  // INTERNAL_LIBANALYSIS_CONFIG_H_
