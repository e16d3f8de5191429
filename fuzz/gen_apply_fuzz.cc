// The whole gen and apply path on small netlists: the netlist is planned as
// gen plans it with the example library, the script is applied as apply
// applies it, and apply either fails with an error or writes a netlist that
// reads back.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/driver.h"
#include "fuzz/fuzz_util.h"
#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/file.h"
#include "tarsil/text/strings.h"

namespace {

struct world {
  liberty::DB db = liberty::NewDB();
  std::string script, out;
  world() {
    auto st = db.Load(KELVANE_SOURCE_DIR "/examples/example.lib");
    fuzz::require(st.has_value(), "cannot load the example library");
    std::string base = "/tmp/kelvane_gen_apply_fuzz_" + std::to_string(getpid());
    script = base + ".tcl";
    out = base + ".v";
    // apply reports on standard output; keep the fuzzer's log readable.
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 1);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static world w;
  // The input as the program reads a netlist file: lone carriage returns
  // end lines (otherwise a comment would hold one that the read-back ends).
  std::string src(fuzz::text(data, size));
  tarsil::text::LoneCRsToLF(src);
  auto d = verilog::ParseSource("f.v", std::move(src));
  if (!d) return 0;
  auto [top, note] = kelvane::resolveTop(*d, "");
  transform::Config cfg = transform::DefaultConfig();
  cfg.Top = top;
  transform::Plan plan;
  if (!transform::Build(*d, w.db, cfg, plan)) return 0;
  std::string tcl;
  plan.WriteTCL(tcl);
  fuzz::require(tarsil::text::WriteFile(w.script, tcl, 0644).has_value(), "cannot write the script");
  std::remove(w.out.c_str());
  kelvane::ApplyOptions opts;
  opts.Eco = w.script;
  opts.Out = w.out;
  if (size % 2 == 1) opts.Rewrite = "full";
  auto st = kelvane::runApply(*d, w.db, top, opts);
  if (!st) {
    fuzz::require(st.error().Msg.find('\n') == std::string::npos, "an error of more than one line", st.error().Msg);
    return 0;
  }
  auto back = verilog::Parse(w.out);
  fuzz::require(back.has_value(), "apply wrote a netlist that does not read back",
                back ? "" : back.error().Msg + "\n--- script\n" + tcl);
  return 0;
}
