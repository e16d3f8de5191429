// Liberty reader: parse any bytes into a tree, then read every cell through
// the views the cell database uses. Nothing may crash, hang or leak.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_util.h"
#include "tarsil/liberty/cell.h"
#include "tarsil/liberty/parse.h"

namespace tl = tarsil::liberty;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const tl::Options skipNone{};
  static const tl::Options skipSome{.Skip = {"timing", "internal_power", "pg_pin", "bus"}};
  auto root = tl::ParseBytesOpts("f.lib", fuzz::text(data, size), size % 2 == 0 ? skipNone : skipSome);
  if (!root) {
    fuzz::require(root.error().Msg.find('\n') == std::string::npos, "error of more than one line", root.error().Msg);
    return 0;
  }
  for (const tl::Library& lib : tl::Libraries(**root)) {
    for (const tl::Cell& cell : lib.Cells()) {
      (void)cell.Footprint();
      (void)cell.Area();
      (void)cell.CGType();
      for (const tl::Pin& p : cell.Pins()) {
        (void)p.Direction();
        (void)p.Function();
        (void)p.StateFunction();
        (void)p.IsClock();
        (void)p.CGClock();
        (void)p.CGOut();
        (void)p.CGEnable();
        (void)p.CGTest();
      }
      (void)cell.FF();
      (void)cell.Latch();
      (void)cell.StateTable();
    }
  }
  return 0;
}
