#include "cmd/kelvane/slice.h"

#include <cstdio>
#include <deque>
#include <unordered_set>

#include "cmd/kelvane/output.h"
#include "internal/verilog/emit.h"
#include "tarsil/text/format.h"

namespace kelvane {

using tarsil::text::Errorf;
using tarsil::text::Status;

Status runSlice(const verilog::Design& d, const std::string& top, const std::string& out) {
  verilog::Module* root = d.Module(top);
  if (root == nullptr) return Errorf("module %q not found", top);

  std::unordered_set<const verilog::Module*> reached{root};
  std::deque<const verilog::Module*> queue{root};
  while (!queue.empty()) {
    const verilog::Module* m = queue.front();
    queue.pop_front();
    for (const verilog::Inst* in : m->Insts) {
      const verilog::Module* sub = d.Module(in->Cell);
      if (sub != nullptr && reached.insert(sub).second) queue.push_back(sub);
    }
  }

  // The slice shares the module records; it has no path or source of its own.
  verilog::Design slice;
  for (const auto& m : d.Modules) {
    if (reached.contains(m.get())) slice.Modules.push_back(m);
  }
  std::vector<std::string> header{"slice of " + d.Path + " rooted at " + top};
  auto st = writeReplacing(out, 0666, [&](const std::string& p) { return verilog::WriteFile(p, slice, header); });
  if (!st) return st;
  std::string line = tarsil::text::Format("wrote %s: %d module(s)\n", out, slice.Modules.size());
  std::fwrite(line.data(), 1, line.size(), stdout);
  return {};
}

}  // namespace kelvane
