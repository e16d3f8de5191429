// Which modules a module reaches through its instances, and dropping the rest.
#include "internal/verilog/reach.h"

#include <deque>
#include <memory>
#include <utility>

namespace verilog {

std::unordered_set<const Module*> Reached(const Design& d, const Module& root) {
  std::unordered_set<const Module*> reached{&root};
  std::deque<const Module*> queue{&root};
  while (!queue.empty()) {
    const Module* m = queue.front();
    queue.pop_front();
    for (const Inst* in : m->Insts) {
      const Module* sub = d.Module(in->Cell);
      if (sub != nullptr && reached.insert(sub).second) queue.push_back(sub);
    }
  }
  return reached;
}

int PruneUnreached(Design& d, std::string_view top, std::vector<std::string>* names) {
  const Module* root = d.Module(top);
  if (root == nullptr) return 0;
  std::unordered_set<const Module*> reached = Reached(d, *root);
  std::vector<std::shared_ptr<Module>> kept;
  kept.reserve(reached.size());
  for (auto& m : d.Modules) {
    if (reached.contains(m.get())) {
      kept.push_back(std::move(m));
    } else if (names != nullptr) {
      names->push_back(m->Name.str());
    }
  }
  int dropped = static_cast<int>(d.Modules.size() - kept.size());
  // A fresh design, so that no lookup can answer with a dropped module.
  Design pruned;
  pruned.Path = std::move(d.Path);
  pruned.Source = std::move(d.Source);
  pruned.Modules = std::move(kept);
  d = std::move(pruned);
  return dropped;
}

}  // namespace verilog
