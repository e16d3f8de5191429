// ECO parser and engine: any script is split, parsed and applied to the
// example design; a run that succeeds leaves a design that is written and
// must read back.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_util.h"
#include "internal/eco/apply.h"
#include "internal/eco/parse.h"
#include "internal/liberty/db.h"
#include "internal/tcl/tcl.h"
#include "internal/verilog/emit.h"
#include "internal/verilog/parse.h"

namespace {

struct world {
  liberty::DB db = liberty::NewDB();
  verilog::Design design;
  world() {
    auto st = db.Load(KELVANE_SOURCE_DIR "/examples/example.lib");
    fuzz::require(st.has_value(), "cannot load the example library");
    auto d = verilog::Parse(KELVANE_SOURCE_DIR "/examples/example.v");
    fuzz::require(d.has_value(), "cannot parse the example netlist");
    design = std::move(*d);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static world w;
  auto cmds = tcl::Split(fuzz::text(data, size));
  if (!cmds) return 0;
  auto ops = eco::Parse(*cmds);
  if (!ops) return 0;
  verilog::Design d = verilog::Clone(w.design);
  auto report = eco::Apply(d, w.db, *ops, "top");
  if (!report) return 0;
  std::string text;
  verilog::Write(text, d, {"fuzz"});
  auto again = verilog::ParseSource("again.v", text);
  fuzz::require(again.has_value(), "an applied design does not read back", again ? "" : again.error().Msg + "\n" + text);
  return 0;
}
