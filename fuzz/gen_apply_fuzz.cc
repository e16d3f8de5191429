// The whole gen and apply path on small netlists: the netlist is planned as
// gen plans it with the example library, the script is applied as apply
// applies it, and apply either fails with an error or writes a netlist that
// reads back.
#include <cstdint>
#include <string>

#include "cmd/kelvane/driver.h"
#include "fuzz/fuzz_util.h"
#include "fuzz/gen_apply.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::GenApplyWorld w("gen_apply_fuzz");
  // The input as the program reads a netlist file: lone carriage returns
  // end lines (otherwise a comment would hold one that the read-back ends).
  std::string src(fuzz::text(data, size));
  tarsil::text::LoneCRsToLF(src);
  auto d = verilog::ParseSource("f.v", std::move(src));
  if (!d) return 0;
  auto [top, note] = kelvane::resolveTop(*d, "");
  std::string tcl;
  (void)fuzz::GenApply(w, *d, top, size % 2 == 1, tcl);
  return 0;
}
