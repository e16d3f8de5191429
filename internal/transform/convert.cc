#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "internal/transform/config.h"
#include "internal/transform/plan.h"
#include "internal/transform/planner.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {

using tarsil::text::Errorf;
using tarsil::text::Fail;
using tarsil::text::Format;
using tarsil::text::Result;
using tarsil::text::Status;

// ---- Load tables

int64_t LoadTable::find(std::string_view net) const {
  if (slots_.empty() || net.empty()) return -1;
  for (size_t i = std::hash<std::string_view>()(net) & mask_; slots_[i].Ptr != nullptr; i = (i + 1) & mask_) {
    const Slot& s = slots_[i];
    if (std::string_view(s.Ptr, s.Len) == net) return s.Id;
  }
  return -1;
}

void LoadTable::grow() {
  std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.Ptr == nullptr) continue;
    size_t i = std::hash<std::string_view>()(std::string_view(s.Ptr, s.Len)) & mask_;
    while (slots_[i].Ptr != nullptr) i = (i + 1) & mask_;
    slots_[i] = s;
  }
}

uint32_t LoadTable::add(std::string_view net) {
  if ((nets_ + 1) * 4 > slots_.size() * 3) grow();
  size_t i = std::hash<std::string_view>()(net) & mask_;
  for (; slots_[i].Ptr != nullptr; i = (i + 1) & mask_) {
    const Slot& s = slots_[i];
    if (std::string_view(s.Ptr, s.Len) == net) return s.Id;
  }
  uint32_t id = static_cast<uint32_t>(begin_.size());
  slots_[i] = Slot{.Ptr = net.data(), .Len = net.size(), .Id = id};
  ++nets_;
  begin_.push_back(0);
  return id;
}

std::span<const Load> LoadTable::Of(std::string_view net) const {
  int64_t id = find(net);
  if (id < 0) return {};
  uint32_t b = begin_[id];
  return std::span<const Load>(loads_.data() + b, begin_[id + 1] - b);
}

namespace {

bool isInputDir(std::string_view dir) { return dir == "input" || dir == "inout"; }

}  // namespace

bool Planner::isInputOf(const verilog::Module& m, std::string_view name) {
  moduleFacts& f = facts(m);
  if (!f.InputsBuilt) {
    f.InputsBuilt = true;
    for (const verilog::Decl& d : m.Decls) {
      if (!isInputDir(d.Dir)) continue;
      for (const verilog::Str& n : d.Names) f.Inputs.insert(n.view());
    }
  }
  return f.Inputs.contains(name);
}

// buildLoads indexes every input pin of m by net in one pass over its
// instances, and collects the tie-cell outputs on the way.
void Planner::buildLoads(moduleFacts& f) {
  const verilog::Module& m = *f.Module;
  LoadTable& t = f.Loads;
  std::vector<Load> loads;
  std::vector<uint32_t> pos;  // the net id of each load, then its place
  loads.reserve(m.Insts.size() * 3);
  pos.reserve(m.Insts.size() * 3);
  bool ties = !f.TiesBuilt;
  for (const verilog::Inst* in : m.Insts) {
    const cellFacts* c = cell(in->Cell);
    const verilog::Module* sub = c == nullptr ? Design.Module(in->Cell) : nullptr;
    if (c == nullptr && sub == nullptr) continue;
    for (uint32_t i = 0; i < in->Pins.size(); ++i) {
      const verilog::PinConn& pc = in->Pins[i];
      if (pc.Pin.empty() || pc.Net.empty()) continue;
      bool input;
      if (c != nullptr) {
        const liberty::Pin* lp = c->Cell->Pin(pc.Pin);
        input = lp != nullptr && isInputDir(lp->Direction);
      } else {
        input = isInputOf(*sub, pc.Pin);
      }
      if (!input) continue;
      uint32_t id = t.add(pc.Net);
      ++t.begin_[id];
      loads.push_back(Load{.Inst = in, .Pin = i});
      pos.push_back(id);
    }
    if (ties && c != nullptr) {
      for (const auto& [pin, value] : c->Ties) {
        std::string_view net = in->Conn(pin);
        if (!net.empty()) f.Ties.try_emplace(net, value);
      }
    }
  }
  if (ties) f.TiesBuilt = true;
  // Counting sort by net, in place: begin_ turns from counts into offsets,
  // each load gets its place in the order it was met, and the cycles of
  // that permutation are walked once.
  uint32_t sum = 0;
  for (uint32_t& b : t.begin_) {
    uint32_t n = b;
    b = sum;
    sum += n;
  }
  t.begin_.push_back(sum);
  std::vector<uint32_t> next(t.begin_.begin(), t.begin_.end() - 1);
  for (uint32_t& p : pos) p = next[p]++;
  std::vector<uint32_t>().swap(next);
  for (size_t k = 0; k < pos.size(); ++k) {
    while (pos[k] != k) {
      uint32_t to = pos[k];
      std::swap(loads[k], loads[to]);
      std::swap(pos[k], pos[to]);
    }
  }
  t.loads_ = std::move(loads);
}

void Planner::buildTies(moduleFacts& f) {
  for (const verilog::Inst* in : f.Module->Insts) {
    const cellFacts* c = cell(in->Cell);
    if (c == nullptr) continue;
    for (const auto& [pin, value] : c->Ties) {
      std::string_view net = in->Conn(pin);
      if (!net.empty()) f.Ties.try_emplace(net, value);
    }
  }
  f.TiesBuilt = true;
}

const LoadTable& Planner::inputLoads(const verilog::Module& m) {
  moduleFacts& f = facts(m);
  if (!f.LoadsBuilt) {
    buildLoads(f);
    f.LoadsBuilt = true;
  }
  return f.Loads;
}

std::optional<int> Planner::tieOf(const verilog::Module& m, std::string_view net) {
  moduleFacts& f = facts(m);
  if (!f.TiesBuilt) buildTies(f);
  auto it = f.Ties.find(net);
  if (it == f.Ties.end()) return std::nullopt;
  return it->second;
}

namespace {

bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isIdentChar(unsigned char c) {
  return isLetter(c) || isDigit(c) || c == '_' || c == '$' || c == '.' || c == '\\';
}

// identifiers calls add for every identifier of a normalised netlist text;
// numbers (1'b0, 8'hff) are passed over.
template <class F>
void identifiers(std::string_view s, F add) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\\') {
      size_t j = i + 1;
      while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\n' && s[j] != '\r') ++j;
      add(s.substr(i, j - i));
      i = j;
    } else if (isLetter(c) || c == '_') {
      size_t j = i + 1;
      while (j < s.size() && isIdentChar(static_cast<unsigned char>(s[j]))) ++j;
      add(s.substr(i, j - i));
      i = j;
    } else if (isDigit(c)) {
      size_t j = i + 1;
      while (j < s.size() && (isIdentChar(static_cast<unsigned char>(s[j])) || s[j] == '\'')) ++j;
      i = j;
    } else {
      ++i;
    }
  }
}

}  // namespace

bool Planner::usedByAssign(const verilog::Module& m, std::string_view net) {
  if (m.Assigns.empty()) return false;
  moduleFacts& f = facts(m);
  if (!f.AssignsBuilt) {
    f.AssignsBuilt = true;
    auto add = [&f](std::string_view id) { f.AssignNames.insert(id); };
    for (const verilog::Assign& a : m.Assigns) {
      identifiers(a.Lhs.view(), add);
      identifiers(a.Rhs.view(), add);
    }
  }
  if (f.AssignNames.contains(net)) return true;
  auto [base, ok] = verilog::bitBase(net);
  return ok && f.AssignNames.contains(base);
}

// ---- Constants

namespace {

std::string normConst(std::string_view net) {
  std::string s;
  for (char ch : tarsil::text::TrimSpace(net)) {
    if (ch != '_') s.push_back(ch);
  }
  return tarsil::text::ToLower(s);
}

}  // namespace

bool isConstZero(std::string_view net) {
  std::string s = normConst(net);
  return s.empty() || s == "0" || s == "1'b0" || s == "1'd0" || s == "1'h0" || s == "1'b0;";
}

bool isConstOne(std::string_view net) {
  std::string s = normConst(net);
  return s == "1" || s == "1'b1" || s == "1'd1" || s == "1'h1";
}

bool scanSelectSafe(std::string_view selNet, std::string_view testNet) {
  if (isConstZero(selNet)) return true;
  if (isConstOne(selNet)) return false;
  if (testNet.empty()) return false;
  return tarsil::text::EqualFold(selNet, testNet);
}

std::optional<int> constOfNet(Planner& p, const verilog::Module& m, std::string_view net, int depth) {
  if (net.empty()) return std::nullopt;
  if (isConstOne(net)) return 1;
  if (isConstZero(net)) return 0;
  if (depth > 3) return std::nullopt;
  if (std::optional<int> v = p.tieOf(m, net)) return v;
  if (!m.IsPort(net)) return std::nullopt;
  std::string key = Format("%d:%d:", reinterpret_cast<uintptr_t>(&m), depth);
  key.append(net);
  if (auto it = p.ConstMemo.find(key); it != p.ConstMemo.end()) return it->second;
  std::optional<int> value;
  for (const Ref& r : p.Parents.Of(m.Name)) {
    std::optional<int> v = constOfNet(p, *r.Parent, r.Inst->Conn(net), depth + 1);
    if (!v || (value && *value != *v)) {
      value.reset();
      break;
    }
    value = v;
  }
  p.ConstMemo.emplace(std::move(key), value);
  return value;
}

bool plainNet(std::string_view text) {
  if (verilog::SimpleNet(text)) return true;
  if (text.size() < 2 || text[0] != '\\') return false;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c <= ' ' || c == 0x7f) return false;
  }
  return true;
}

// ---- One gate

Result<Group> makeGroup(Planner& p, const verilog::Module& m, const verilog::Inst& driver, const liberty::Cell& gate,
                        std::string_view root, std::string_view enable, std::string_view gated) {
  if (enable.empty() || gated.empty()) return Errorf("ICG %s has an unconnected enable/output pin", driver.Name);
  if (root.empty()) return Errorf("ICG %s has an unconnected clock pin", driver.Name);
  Group g;
  g.Parent = m.Name.str();
  g.ICGCell = gate.Name;
  g.Root = root;
  g.Enable = enable;
  g.Gated = gated;
  if (Status st = fillGroup(p, g, m, driver, gate, false); !st) return std::unexpected(st.error());
  if (!g.Flops.empty() || g.Escapes.empty()) return g;
  std::vector<std::string_view> distinct;
  std::unordered_set<std::string_view> seen;
  for (const std::string& e : g.Escapes) {
    if (seen.insert(e).second) distinct.push_back(e);
  }
  return Errorf("the gated clock only drives %s; gate left untouched", tarsil::text::Join(distinct, ", "));
}

namespace {

// treeWalk is the state of one gate's clock tree.
struct treeWalk {
  Planner& p;
  const verilog::Module& m;
  const verilog::Inst& driver;
  const LoadTable& loads;
  const cellFacts& gate;
  Group& g;

  std::vector<std::string_view> order{};  // tree nets, breadth first from Gated
  // Clock buffers passed, with their output net (may be empty).
  std::unordered_map<const verilog::Inst*, std::string_view> cellOut{};
  // Registers that must stay on the gated clock, with the reason.
  std::unordered_map<const verilog::Inst*, std::string> kept{};
  std::unordered_set<const verilog::Inst*> notKept{};
  std::unordered_set<std::string_view> escaping{};  // nets that lead to a kept leg

  // each calls f on every load of net except the driver's pins.
  template <class F>
  void each(std::string_view net, F f) const {
    for (const Load& l : loads.Of(net)) {
      if (l.Inst != &driver) f(l);
    }
  }

  // blocked: a clock cell on its input pin that the walk does not pass
  // because it does not buffer the clock.
  static bool blocked(const Load& l, const cellFacts* c) {
    return c != nullptr && c->Clock.Ok && c->Pass != clockPass::kBuffer && c->Pass != clockPass::kNone &&
           l.pin() == c->Clock.In && !l.Inst->Conn(c->Clock.Out).empty();
  }

  // keptReason tells why a register on its clock pin cannot follow the
  // others onto the ungated clock: it captures on the wrong edge for the
  // gate's latch, or its scan select could load scan data while the gate
  // is closed. Null when it can.
  const std::string* keptReason(const verilog::Inst* in, const cellFacts& c) {
    if (auto it = kept.find(in); it != kept.end()) return &it->second;
    if (notKept.contains(in)) return nullptr;
    std::string why;
    const std::string& phase = gate.Phase;
    if ((phase == "L" && c.NegEdge) || (phase == "H" && !c.NegEdge)) {
      why = Format("register %s, which captures on the %s edge while the gate latches the enable during %s=%s",
                   in->Name, c.NegEdge ? "falling" : "rising", gate.Roles->Clock, phase);
    } else if (c.Scan.Ok) {
      std::string_view sel = in->Conn(c.Scan.Pin);
      std::optional<int> v = constOfNet(p, m, sel, 0);
      bool harmless = v ? *v == 0 : scanSelectSafe(sel, g.TestNet);
      if (!harmless) {
        why = Format("register %s, which takes %s when %s is high while the gate test pin is %s", in->Name,
                     c.Scan.Pin, c.Scan.Pin, g.TestNet.empty() ? std::string("(unconnected)") : g.TestNet);
      }
    }
    if (why.empty()) {
      notKept.insert(in);
      return nullptr;
    }
    return &kept.emplace(in, std::move(why)).first->second;
  }

  // escapeOf describes the first way net leaves what the conversion can
  // rewire: a port, a sub-module pin or an assignment.
  std::string escapeOf(std::string_view net) {
    if (m.IsPort(net)) return Format("output port %s", net);
    std::string out;
    each(net, [&](const Load& l) {
      if (!out.empty() || p.cell(l.Inst->Cell) != nullptr) return;
      out = Format("%s.%s (%s)", l.Inst->Name, l.pin(), l.Inst->Cell);
    });
    if (out.empty() && p.usedByAssign(m, net)) out = "assign statement";
    return out;
  }

  void walk() {
    std::unordered_set<std::string_view> visited;
    visited.insert(g.Gated);
    order.push_back(g.Gated);
    for (size_t k = 0; k < order.size(); ++k) {
      std::string_view net = order[k];
      each(net, [&](const Load& l) {
        const cellFacts* c = p.cell(l.Inst->Cell);
        if (c == nullptr || !c->Clock.Ok || l.pin() != c->Clock.In || blocked(l, c)) return;
        std::string_view out = l.Inst->Conn(c->Clock.Out);
        cellOut.emplace(l.Inst, out);
        if (!out.empty() && visited.insert(out).second) order.push_back(out);
      });
    }
  }

  // findEscapes lists the kept legs of the tree in tree order and marks
  // every net from which a kept leg is reached through clock buffers.
  void findEscapes(bool bypass) {
    std::vector<std::string> found;
    std::vector<std::string_view> marked;
    std::unordered_map<std::string_view, std::vector<std::string_view>> up;  // buffer output -> input net
    for (std::string_view net : order) {
      bool leaves = false;
      std::string d = escapeOf(net);
      if (!d.empty()) {
        found.push_back(Format("%s on %s", d, net));
        leaves = true;
      }
      each(net, [&](const Load& l) {
        const cellFacts* c = p.cell(l.Inst->Cell);
        if (blocked(l, c)) {
          found.push_back(Format(c->Pass == clockPass::kInverts ? "%s (%s) inverts the gated clock"
                                                                : "%s (%s) does not pass the gated clock unchanged",
                                 l.Inst->Name, l.Inst->Cell));
          leaves = true;
        } else if (c != nullptr && c->Flop && l.pin() == c->ClockPin && keptReason(l.Inst, *c) != nullptr) {
          leaves = true;
        } else if (auto it = cellOut.find(l.Inst); it != cellOut.end() && !it->second.empty()) {
          up[it->second].push_back(net);
        }
      });
      if (leaves) marked.push_back(net);
    }
    std::unordered_set<std::string> seen;
    for (std::string& e : found) {
      if (seen.insert(e).second) g.Escapes.push_back(std::move(e));
    }
    if (!bypass && !g.Escapes.empty()) g.KeepGate = true;
    // A buffer must stay on the gated clock when anything behind it does.
    for (size_t k = 0; k < marked.size(); ++k) {
      if (!escaping.insert(marked[k]).second) continue;
      if (auto it = up.find(marked[k]); it != up.end()) {
        for (std::string_view from : it->second) marked.push_back(from);
      }
    }
  }
};

}  // namespace

Status fillGroup(Planner& p, Group& g, const verilog::Module& m, const verilog::Inst& driver,
                 const liberty::Cell& gate, bool bypass) {
  const cellFacts* gf = p.cell(gate.Name);
  if (gf == nullptr || !gf->Roles) return Errorf("cell %s is not a usable clock gate", gate.Name);
  const LoadTable& loads = p.inputLoads(m);

  // The test pin.
  if (!gf->TestPin.empty()) g.TestNet = driver.Conn(gf->TestPin);
  g.SelectNet = g.Enable;
  if (!g.TestNet.empty()) {
    std::optional<int> v = constOfNet(p, m, g.TestNet, 0);
    if (v && *v == 1) {
      return Errorf("test pin of %s is tied high: the clock is never gated, data gating would stop the registers",
                    driver.Name);
    }
    if (!v) {
      if (SkipLiveTestPin(p.Cfg)) {
        return Errorf(
            "test pin of %s is driven by the live net %s: the gate gates on (enable|test) so the mux select needs "
            "an OR gate; -live-test-pin skip asked to leave such gates alone",
            driver.Name, g.TestNet);
      }
      g.SelectNet.clear();
    }
  }

  treeWalk t{.p = p, .m = m, .driver = driver, .loads = loads, .gate = *gf, .g = g};
  t.walk();
  t.findEscapes(bypass);

  // Classify every load reached through the clock buffers that move.
  std::vector<std::string> problems;
  std::vector<const verilog::Inst*> regs;
  std::unordered_set<const verilog::Inst*> regSet;
  std::unordered_set<const verilog::Inst*> moved;
  std::unordered_set<const verilog::Inst*> reported;
  std::unordered_set<std::string_view> visited;
  std::vector<std::string_view> queue;
  visited.insert(g.Gated);
  queue.push_back(g.Gated);
  for (size_t k = 0; k < queue.size(); ++k) {
    std::string_view net = queue[k];
    for (const Load& l : loads.Of(net)) {
      if (l.Inst == &driver) continue;
      const verilog::Inst* in = l.Inst;
      std::string_view pin = l.pin();
      const cellFacts* c = p.cell(in->Cell);
      if (auto it = t.cellOut.find(in); it != t.cellOut.end()) {
        std::string_view out = it->second;
        if (!bypass && !out.empty() && t.escaping.contains(out)) continue;
        if (!bypass && moved.insert(in).second) {
          g.ClockPins.push_back(Rewire{.Inst = in->Name.str(), .Pin = std::string(pin), .OldNet = std::string(net)});
        }
        if (!out.empty() && visited.insert(out).second) queue.push_back(out);
        continue;
      }
      if (treeWalk::blocked(l, c)) continue;
      if (c != nullptr && c->Flop) {
        if (pin != c->ClockPin) {
          problems.push_back(Format("%s.%s is not the clock pin of %s", in->Name, pin, in->Cell));
          continue;
        }
        if (regSet.contains(in)) continue;
        if (const std::string* why = t.keptReason(in, *c)) {
          if (reported.insert(in).second) g.Escapes.push_back(*why);
          g.KeepGate = true;
          continue;
        }
        regSet.insert(in);
        regs.push_back(in);
        if (!bypass) {
          g.ClockPins.push_back(Rewire{.Inst = in->Name.str(), .Pin = std::string(pin), .OldNet = std::string(net)});
        }
        continue;
      }
      if (c != nullptr && c->Ignore) {
        if (!bypass && net == g.Gated) g.Diodes.push_back(in->Name.str());
        continue;
      }
      if (c == nullptr) {
        if (!bypass) continue;
        return Errorf("the gated clock %s feeds hierarchical instance %s.%s; cannot un-gate it for the sub-block", net,
                      in->Name, pin);
      }
      problems.push_back(
          Format("%s (%s).%s loads the gated clock %s but is not a register or clock buffer", in->Name, in->Cell, pin, net));
    }
  }
  // Registers that keep the gate behind a buffer that stays were not reached
  // above; they are legs of the gate all the same.
  for (std::string_view net : t.order) {
    t.each(net, [&](const Load& l) {
      const cellFacts* c = p.cell(l.Inst->Cell);
      if (c == nullptr || !c->Flop || l.pin() != c->ClockPin) return;
      const std::string* why = t.keptReason(l.Inst, *c);
      if (why == nullptr || !reported.insert(l.Inst).second) return;
      g.Escapes.push_back(*why);
      g.KeepGate = true;
    });
  }
  if (!problems.empty()) return Fail(tarsil::text::Join(problems, "; "));

  // The mux, also for a group without registers.
  const Result<muxCand>& mux = p.mux(gate);
  if (!mux) return std::unexpected(mux.error());
  g.MuxCell = mux->cell->Name;
  g.MuxA0 = mux->pins.A0;
  g.MuxA1 = mux->pins.A1;
  g.MuxS = mux->pins.S;
  g.MuxX = mux->pins.X;

  NameSet& used = p.names(m);
  if (g.SelectNet.empty()) {
    const Result<PickedGate>& orGate = p.gate("OR2");
    if (!orGate) {
      return Errorf("test pin %s is live and %v; cannot build the select enable|test", g.TestNet, orGate.error());
    }
    g.OrCell = orGate->Cell->Name;
    g.OrPins = {orGate->In1, orGate->In2, orGate->Out};
    g.OrInst = unique(used, prefixed("ECO_OR_", driver.Name));
    g.OrNet = unique(used, prefixed("ECO_SEL_", driver.Name));
    g.SelectNet = g.OrNet;
  }

  std::sort(regs.begin(), regs.end(),
            [](const verilog::Inst* a, const verilog::Inst* b) { return a->Name.view() < b->Name.view(); });
  std::unordered_map<std::string_view, size_t> clockPinOfInst;
  g.Flops.reserve(regs.size());
  for (const verilog::Inst* in : regs) {
    const cellFacts& c = *p.cell(in->Cell);
    Result<DataOut> pins = c.Data;
    std::shared_ptr<DecPlan> dec;
    if (!pins) {
      if (!p.Cfg.DecomposeFlops) return Errorf("%s: %v", in->Name, pins.error());
      Result<Split> s = planDecompose(p, m, *in, *c.Cell, used);
      if (!s) return Errorf("%s: %v", in->Name, s.error());
      dec = std::move(s->Dec);
      pins = std::move(s->Pins);
    }
    std::string qNet = dec ? dec->QNet : std::string(in->Conn(pins->Q));
    std::string dPin = dec ? dec->DPin : pins->D;
    std::string dNet = dec ? dec->GateOutNet : std::string(in->Conn(pins->D));
    if (qNet.empty() || dNet.empty()) return Errorf("%s: D or Q is unconnected", in->Name);
    if (!plainNet(qNet) || (!dec && !plainNet(dNet))) {
      return Errorf("%s: cannot build a feedback mux (D=%q Q=%q)", in->Name, dNet, qNet);
    }
    if (dec && !plainNet(dec->GateOutNet)) return Errorf("%s: cannot build a feedback mux (gate inputs)", in->Name);
    Flop f;
    f.Inst = in->Name.str();
    f.Cell = in->Cell.str();
    f.DPin = std::move(dPin);
    f.QPin = pins->Q;
    f.ClockPin = c.ClockPin;
    f.DNet = std::move(dNet);
    f.QNet = std::move(qNet);
    f.Dec = dec;
    f.NewNet = unique(used, prefixed("ECO_D_", in->Name));
    f.NewInst = unique(used, prefixed("ECO_MUX_", in->Name));
    if (pins->QInvert) {
      if (g.InvCell.empty()) {
        const Result<Picked>& inv = p.inv(*mux->cell);
        if (!inv) return std::unexpected(inv.error());
        g.InvCell = inv->Cell->Name;
        g.InvIn = inv->In;
        g.InvOut = inv->Out;
      }
      f.QInvert = true;
      f.QSrc = std::move(f.QNet);
      f.QNet.clear();
      f.QInvNet = unique(used, prefixed("ECO_Q_", in->Name));
      f.InvInst = unique(used, prefixed("ECO_INV_", in->Name));
    }
    if (dec && !bypass) {
      if (clockPinOfInst.empty()) {
        for (size_t k = 0; k < g.ClockPins.size(); ++k) clockPinOfInst.emplace(g.ClockPins[k].Inst, k);
      }
      if (auto it = clockPinOfInst.find(in->Name.view()); it != clockPinOfInst.end()) {
        size_t k = it->second;
        clockPinOfInst.erase(it);  // its key views the name about to change
        g.ClockPins[k].Inst = dec->DffInst;
      }
    }
    g.Flops.push_back(std::move(f));
  }

  std::stable_sort(g.ClockPins.begin(), g.ClockPins.end(),
                   [](const Rewire& a, const Rewire& b) { return a.Inst < b.Inst; });
  std::sort(g.Diodes.begin(), g.Diodes.end());
  return {};
}

}  // namespace transform
