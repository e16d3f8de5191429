#ifndef FUZZ_GEN_APPLY_H_
#define FUZZ_GEN_APPLY_H_

// gen and apply as the program runs them, for the targets that fuzz the
// whole conversion: the example library, the plan written as a script into
// a scratch file, and the script applied to a netlist written into another.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "cmd/kelvane/commands.h"
#include "fuzz/fuzz_util.h"
#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/file.h"

namespace fuzz {

// GenApplyWorld holds the example library and the scratch file names of
// this process.
struct GenApplyWorld {
  liberty::DB db = liberty::NewDB();
  std::string script, out;
  explicit GenApplyWorld(const std::string& name) {
    auto st = db.Load(KELVANE_SOURCE_DIR "/examples/example.lib");
    require(st.has_value(), "cannot load the example library");
    std::string base = "/tmp/kelvane_" + name + "_" + std::to_string(getpid());
    script = base + ".tcl";
    out = base + ".v";
    // apply reports on standard output; keep the fuzzer's log readable.
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 1);
  }
};

// GenApply plans d below top as gen does, writes the script (also into
// tcl), applies it as apply does (full rewrite or minimal patch) and reads
// back the netlist apply wrote. It returns nothing when gen finds nothing
// to convert or apply refuses with an error; apply changes d. An error of
// more than one line, or a written netlist that does not read back, stops
// the run.
inline std::optional<verilog::Design> GenApply(const GenApplyWorld& w, verilog::Design& d, const std::string& top,
                                               bool full, std::string& tcl) {
  libanalysis::Config cfg = libanalysis::DefaultConfig();
  cfg.Top = top;
  transform::Plan plan;
  if (!transform::Build(d, w.db, cfg, plan)) return std::nullopt;
  plan.WriteTCL(tcl);
  require(tarsil::text::WriteFile(w.script, tcl, 0644).has_value(), "cannot write the script");
  std::remove(w.out.c_str());
  kelvane::ApplyOptions opts;
  opts.Eco = w.script;
  opts.Out = w.out;
  if (full) opts.Rewrite = "full";
  auto st = kelvane::runApply(d, w.db, top, opts);
  if (!st) {
    require(st.error().Msg.find('\n') == std::string::npos, "an error of more than one line", st.error().Msg);
    return std::nullopt;
  }
  auto back = verilog::Parse(w.out);
  require(back.has_value(), "apply wrote a netlist that does not read back",
          back ? "" : back.error().Msg + "\n--- script\n" + tcl);
  return std::move(*back);
}

}  // namespace fuzz

#endif  // FUZZ_GEN_APPLY_H_
