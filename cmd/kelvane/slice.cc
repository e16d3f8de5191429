// The slice command: a module and everything below it, written as a netlist of its own.
#include "cmd/kelvane/slice.h"

#include <unordered_set>

#include "cmd/kelvane/output.h"
#include "internal/verilog/emit.h"
#include "internal/verilog/reach.h"
#include "tarsil/text/file.h"
#include "tarsil/text/format.h"

namespace kelvane {

using tarsil::text::Errorf;
using tarsil::text::Status;

Status runSlice(const verilog::Design& d, const std::string& top, const std::string& out) {
  verilog::Module* root = d.Module(top);
  if (root == nullptr) return Errorf("module %q not found", top);

  std::unordered_set<const verilog::Module*> reached = verilog::Reached(d, *root);

  // The slice shares the module records; it has no path or source of its own.
  verilog::Design slice;
  for (const auto& m : d.Modules) {
    if (reached.contains(m.get())) slice.Modules.push_back(m);
  }
  std::vector<std::string> header{"slice of " + d.Path + " rooted at " + top};
  auto st = tarsil::text::WriteReplacing(out, 0666, [&](const std::string& p) { return verilog::WriteFile(p, slice, header); });
  if (!st) return st;
  printOut(tarsil::text::Format("wrote %s: %d module(s)", out, slice.Modules.size()));
  return {};
}

}  // namespace kelvane
