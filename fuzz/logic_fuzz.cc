// Boolean function parser: parse any text; a parsed function evaluates under
// a few assignments, lists its variables, and survives a copy.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_util.h"
#include "tarsil/liberty/logic/logic.h"

namespace lg = tarsil::liberty::logic;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto e = lg::Parse(fuzz::text(data, size));
  if (!e) {
    fuzz::require(e.error().Msg.find('\n') == std::string::npos, "error of more than one line", e.error().Msg);
    return 0;
  }
  std::vector<std::string> vars = e->Vars();
  for (size_t i = 1; i < vars.size(); ++i) fuzz::require(vars[i - 1] < vars[i], "variables not distinct and sorted");
  lg::Values v;
  int all0 = e->Eval(v);
  for (const std::string& n : vars) v[n] = 1;
  int all1 = e->Eval(v);
  fuzz::require((all0 == 0 || all0 == 1) && (all1 == 0 || all1 == 1), "value outside 0 and 1");
  lg::Expr copy = *e;
  fuzz::require(copy.Eval(v) == all1, "a copy evaluates otherwise");
  return 0;
}
