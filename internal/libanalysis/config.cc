// The settings of library analysis and ECO planning, and their defaults.
#include "internal/libanalysis/config.h"

#include "tarsil/text/strings.h"

namespace libanalysis {

Config DefaultConfig() {
  Config c;
  c.ClockCells = {"CLKBUF", "CLKINV", "BUF", "INV"};
  c.FlopPrefix = {"DFF"};
  c.IgnoreLoad = {"ANTENNA"};
  c.DecomposeFlops = true;
  return c;
}

bool SkipLiveTestPin(const Config& cfg) { return tarsil::text::EqualFold(cfg.LiveTestPin, "skip"); }

}  // namespace libanalysis
