// Applying a whole ECO script to a design: the engine's one entry point.
#ifndef INTERNAL_ECO_SCRIPT_H_
#define INTERNAL_ECO_SCRIPT_H_

#include <string_view>

#include "internal/eco/apply.h"
#include "internal/liberty/db.h"
#include "internal/verilog/design.h"
#include "internal/verilog/patch.h"
#include "tarsil/text/error.h"

namespace eco {

// ScriptRun is what applying a script did.
struct ScriptRun {
  eco::Report Report;  // its Applied list stays empty
  // What the minimal patch writer needs of the design as it was before the
  // first operation.
  verilog::Baseline Before;
};

// ApplyScript splits, parses and applies the ECO script text to d, as
// Applier does, in the module top (else the first module), one command at a
// time, so that millions of commands are never held at once; then it
// validates the result. Commands end at line feeds; a lone carriage return
// counts as one. The first error stops the work; it is the one Split, Parse
// and Apply of the whole script in turn would report: a splitting error
// before a parsing error, both before an operation's error. Operations
// before a failing one have changed the design.
tarsil::text::Result<ScriptRun> ApplyScript(verilog::Design& d, const liberty::DB& db, std::string_view top,
                                            std::string_view script);

}  // namespace eco

#endif  // INTERNAL_ECO_SCRIPT_H_
