// Entry points of the commands that are not built yet: each fails plainly
// rather than pretending to have done its work.
#include "cmd/kelvane/commands.h"
#include "tarsil/text/format.h"

namespace kelvane {

tarsil::text::Status runApply(verilog::Design&, const liberty::DB&, const std::string&, const ApplyOptions&) {
  return tarsil::text::Fail("apply is not implemented yet");
}

}  // namespace kelvane
