// The load tables of a module: for each net, the input pins it drives.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/transform/planner.h"
#include "tarsil/mem/name_table.h"

namespace transform {

int64_t LoadTable::find(std::string_view net) const {
  if (net.empty()) return -1;
  const tarsil::mem::NamedIndex* e = ids_.find(net);
  if (e == nullptr) return -1;
  return e->Index;
}

uint32_t LoadTable::add(std::string_view net) {
  size_t before = ids_.size();
  uint32_t next = static_cast<uint32_t>(begin_.size());
  uint32_t id = ids_.get(net, tarsil::mem::HashName(net), [&] { return tarsil::mem::NamedIndex{net, next}; })->Index;
  if (ids_.size() > before) begin_.push_back(0);
  return id;
}

std::span<const Load> LoadTable::Of(std::string_view net) const {
  int64_t id = find(net);
  if (id < 0 && !full_ && owner_ != nullptr) {
    // Asked about a net outside the clock nets: index the whole module once.
    // The table is never const itself, only seen through const references.
    // Spans handed out before stay valid: the old loads are kept.
    LoadTable& self = const_cast<LoadTable&>(*this);
    self.retired_ = std::move(self.loads_);
    owner_->fillLoads(self, *module_, true);
    id = find(net);
  }
  if (id < 0) return {};
  uint32_t b = begin_[id];
  return std::span<const Load>(loads_.data() + b, begin_[id + 1] - b);
}

namespace {

bool isInputDir(std::string_view dir) { return dir == "input" || dir == "inout"; }

}  // namespace

bool Planner::isInputOf(const verilog::Module& m, std::string_view name) {
  auto it = inputs_.find(&m);
  if (it == inputs_.end()) {
    it = inputs_.emplace(&m, std::unordered_set<std::string_view, NameHash>{}).first;
    for (const verilog::Decl& d : m.Decls) {
      if (!isInputDir(d.Dir)) continue;
      for (const verilog::Str& n : d.Names) it->second.insert(n.view());
    }
  }
  return it->second.contains(name);
}

void Planner::fillLoads(LoadTable& t, const verilog::Module& m, bool full) {
  t.owner_ = this;
  t.module_ = &m;
  t.full_ = full;
  ++t.gen_;
  t.ids_.clear();
  t.begin_ = detail::PlanVector<uint32_t>(detail::PlanAlloc<uint32_t>(Scratch));
  t.loads_ = detail::PlanVector<Load>(detail::PlanAlloc<Load>(Scratch));
  // Outside a full table, a cheap look at a net's length and first byte
  // passes over most pins before any hashing.
  uint64_t lengths = 0;
  uint64_t firsts[4] = {0, 0, 0, 0};
  auto add = [&](std::string_view net) {
    t.add(net);
    lengths |= uint64_t{1} << std::min<size_t>(net.size(), 63);
    unsigned char c = static_cast<unsigned char>(net[0]);
    firsts[c / 64] |= uint64_t{1} << (c % 64);
  };
  auto maybe = [&](std::string_view net) {
    unsigned char c = static_cast<unsigned char>(net[0]);
    return (lengths >> std::min<size_t>(net.size(), 63) & 1) != 0 && (firsts[c / 64] >> (c % 64) & 1) != 0;
  };
  ModuleFacts& mf = facts(m);
  if (!full) {
    for (std::string_view net : mf.ClockNets) add(net);
    // Follow the clock cells from the gate outputs until nothing new turns
    // up. Cells come in instance order, so chains written in order settle
    // in a pass or two; after a few passes whatever is left is taken as it
    // is, which only makes the table cover more than it must.
    auto& cells = mf.ClockCells;
    // Each cell's input and output net, read once: the passes would read
    // them again for every cell still waiting.
    std::vector<std::pair<std::string_view, std::string_view>> ends;
    ends.reserve(cells.size());
    for (const auto& [in, c] : cells) ends.emplace_back(in->Conn(c->Clock.In), in->Conn(c->Clock.Out));
    std::vector<char> done(cells.size(), 0);
    bool grew = true;
    for (int pass = 0; grew && pass < 8; ++pass) {
      grew = false;
      for (size_t e = 0; e < cells.size(); ++e) {
        if (done[e]) continue;
        const auto [from, to] = ends[e];
        if (from.empty()) {
          done[e] = 1;
          continue;
        }
        // Most clock cells of a netlist (inverters above all) are in no
        // clock tree and are passed over on every pass.
        if (!maybe(from) || t.find(from) < 0) continue;
        done[e] = 1;
        if (to.empty()) continue;
        size_t before = t.begin_.size();
        add(to);
        grew = grew || t.begin_.size() > before;
      }
    }
    if (grew) {
      for (size_t e = 0; e < cells.size(); ++e) {
        if (!done[e] && !ends[e].second.empty()) add(ends[e].second);
      }
    }
    cells = detail::PlanVector<std::pair<const verilog::Inst*, const CellFacts*>>(cells.get_allocator());
  }
  detail::PlanVector<Load> loads{detail::PlanAlloc<Load>(Scratch)};
  detail::PlanVector<uint32_t> pos{detail::PlanAlloc<uint32_t>(Scratch)};  // the net id of each load
  loads.reserve(m.Insts.size());
  pos.reserve(m.Insts.size());
  for (const verilog::Inst* in : m.Insts) {
    // The cell is looked up only once a pin is on a net of the table.
    const CellFacts* c = nullptr;
    const verilog::Module* sub = nullptr;
    bool known = false;
    for (uint32_t i = 0; i < in->Pins.size(); ++i) {
      const verilog::PinConn& pc = in->Pins[i];
      std::string_view net = pc.Net;
      if (pc.Pin.empty() || net.empty()) continue;
      int64_t id = -1;
      if (!full) {
        if (!maybe(net)) continue;
        id = t.find(net);
        if (id < 0) continue;
      }
      if (!known) {
        known = true;
        c = cell(in->Cell);
        if (c == nullptr) sub = Design.Module(in->Cell);
      }
      if (c != nullptr) {
        const liberty::Pin* lp = c->Cell->Pin(pc.Pin);
        if (lp == nullptr || !isInputDir(lp->Direction)) continue;
      } else if (sub == nullptr || !isInputOf(*sub, pc.Pin)) {
        continue;
      }
      if (full) id = t.add(net);
      ++t.begin_[id];
      loads.push_back(Load{.Inst = in, .Pin = i});
      pos.push_back(static_cast<uint32_t>(id));
    }
  }
  // Counting sort by net: begin_ turns from counts into offsets, and each
  // load is written to its place in the order it was met. The writes run
  // along one stream per net rather than chasing the cycles of the
  // permutation in place, one cache miss after the other.
  uint32_t sum = 0;
  for (uint32_t& b : t.begin_) {
    uint32_t n = b;
    b = sum;
    sum += n;
  }
  t.begin_.push_back(sum);
  detail::PlanVector<uint32_t> next(t.begin_.begin(), t.begin_.end() - 1, detail::PlanAlloc<uint32_t>(Scratch));
  detail::PlanVector<Load> sorted(loads.size(), Load{}, detail::PlanAlloc<Load>(Scratch));
  for (size_t k = 0; k < loads.size(); ++k) sorted[next[pos[k]]++] = loads[k];
  t.loads_ = std::move(sorted);
}

const LoadTable& Planner::inputLoads(const verilog::Module& m) {
  ModuleFacts& f = facts(m);
  if (!f.LoadsBuilt) {
    fillLoads(f.Loads, m, false);
    f.LoadsBuilt = true;
  }
  return f.Loads;
}

}  // namespace transform
