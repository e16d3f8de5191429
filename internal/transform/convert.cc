// Converting one clock gate: how the gate's nets reach its registers, and the group that
// replaces it.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"
#include "internal/transform/planner.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {

using libanalysis::pickBuf;
using libanalysis::SkipLiveTestPin;
using tarsil::text::Errorf;
using tarsil::text::Fail;
using tarsil::text::Format;
using tarsil::text::Result;
using tarsil::text::Status;

void Planner::scan(ModuleFacts& f) {
  const verilog::Module& m = *f.Module;
  // Reserved room that is never written costs no memory; growing by
  // doubling would write these lists twice over.
  f.ClockCells.reserve(m.Insts.size());
  for (const verilog::Inst* in : m.Insts) {
    const CellFacts* c = cell(in->Cell);
    if (c != nullptr) {
      if (c->ICG) {
        f.Gates.push_back(in);
        for (const liberty::Pin& pin : c->Cell->Pins) {
          if (pin.Direction != "output") continue;
          std::string_view net = in->Conn(pin.Name);
          if (!net.empty()) f.ClockNets.push_back(net);
        }
      }
      if (c->Clock.Ok) f.ClockCells.emplace_back(in, c);
      for (const auto& [pin, value] : c->Ties) {
        std::string_view net = in->Conn(pin);
        if (!net.empty()) f.Ties.try_emplace(net, value);
      }
      continue;
    }
    const verilog::Module* sub = Design.Module(in->Cell);
    if (sub == nullptr) continue;
    for (const verilog::PinConn& pc : in->Pins) {
      if (!pc.Net.empty() && !isInputOf(*sub, pc.Pin)) f.ClockNets.push_back(pc.Net);
    }
  }
}

std::optional<int> Planner::tieOf(const verilog::Module& m, std::string_view net) {
  const ModuleFacts& f = facts(m);
  auto it = f.Ties.find(net);
  if (it == f.Ties.end()) return std::nullopt;
  return it->second;
}

bool Planner::usedByAssign(const verilog::Module& m, std::string_view net) {
  if (m.Assigns.empty()) return false;
  ModuleFacts& f = facts(m);
  if (!f.AssignsBuilt) {
    f.AssignsBuilt = true;
    auto add = [&f](std::string_view id) {
      f.AssignNames.insert(id);
      f.AssignNames.insert(verilog::Canonical(id));
    };
    for (const verilog::Assign& a : m.Assigns) {
      verilog::Identifiers(a.Lhs.view(), add);
      verilog::Identifiers(a.Rhs.view(), add);
    }
  }
  if (f.AssignNames.contains(net)) return true;
  auto [base, ok] = verilog::bitBase(net);
  if (ok && f.AssignNames.contains(base)) return true;
  verilog::NetRef r = verilog::RefOf(net);
  return r.Ok && f.AssignNames.contains(r.Base);
}

bool Planner::portOf(const verilog::Module& m, std::string_view net) {
  if (net.empty()) return false;
  if (m.IsPort(net)) return true;
  verilog::NetRef r = verilog::RefOf(net);
  if (!r.Ok) return false;
  if (m.IsPort(r.Base)) return true;
  // A port declared with an escaped name and used plainly, or the reverse.
  return verilog::PlainIdent(r.Base) && m.IsPort("\\" + std::string(r.Base));
}

ConnWhy Planner::whyOf(const verilog::Inst& in, uint32_t pin) {
  std::string_view name = in.Pins[pin].Pin;
  if (name.empty()) return ConnWhy::kPosition;
  if (const CellFacts* c = cell(in.Cell)) return c->Cell->Pin(name) != nullptr ? ConnWhy::kNamed : ConnWhy::kUnknownPin;
  const verilog::Module* sub = Design.Module(in.Cell);
  if (sub == nullptr) return ConnWhy::kUnknownCell;
  return sub->IsPort(name) ? ConnWhy::kNamed : ConnWhy::kUnknownPin;
}

namespace {

// forOutputs calls f with the NetRef of each net on an output pin of
// instance in of cell c; f returns false to stop. It returns false when f
// did, or when an output net is no plain net reference.
template <class F>
bool forOutputs(const verilog::Inst& in, const CellFacts& c, F f) {
  for (const liberty::Pin& lp : c.Cell->Pins) {
    if (lp.Direction != "output") continue;
    std::string_view net = in.Conn(lp.Name);
    if (net.empty()) continue;
    verilog::NetRef r = verilog::RefOf(net);
    if (!r.Ok || !f(net, r)) return false;
  }
  return true;
}

}  // namespace

void Planner::scanConnections(ModuleFacts& f, Count uses, bool aliases) {
  const verilog::Module& m = *f.Module;
  auto entry = [](std::string_view b) { return tarsil::mem::NamedIndex{b, 0}; };
  if (uses != Count::kNone) {
    f.UsesBuilt = true;
    f.UsesAll = uses == Count::kAll || !f.LoadsBuilt;
    f.Uses.clear();
    if (f.UsesAll) {
      // About one net per instance; the table grows when there are more.
      f.Uses.reserve(m.Insts.size());
    } else {
      for (const Load& l : f.Loads.loads_) {
        const CellFacts* c = cell(l.Inst->Cell);
        if (c == nullptr || c->Flop || c->Outputs == 0) continue;
        forOutputs(*l.Inst, *c, [&](std::string_view, const verilog::NetRef& r) {
          f.Uses.get(r.Base, tarsil::mem::HashName(r.Base), [&] { return entry(r.Base); });
          return true;
        });
      }
    }
  }
  // The clock nets: whole ones by name, and the names of those spelled
  // otherwise (escaped, or a select of a bus).
  constexpr uint32_t kWhole = 1, kSpelled = 2;
  tarsil::mem::NameIndex clocks;
  if (aliases) {
    f.AliasesBuilt = true;
    f.AliasesGen = f.Loads.gen_;
    f.AliasWhole.clear();
    f.AliasBits.clear();
    // At its full size up front: the nets come in the slot order of ids_,
    // that is by hash, and a table growing as they arrive would pack them
    // all into one ever longer run at its start (quadratic: seconds at 20M
    // instances).
    clocks.reserve(f.Loads.ids_.size());
    f.Loads.ids_.forEach([&](const tarsil::mem::NamedIndex& e) {
      verilog::NetRef r = verilog::RefOf(e.Name);
      if (!r.Ok) return;
      uint32_t kind = r.Base == e.Name ? kWhole : kSpelled;
      clocks.get(r.Base, tarsil::mem::HashName(r.Base), [&] { return entry(r.Base); })->Index |= kind;
    });
    aliases = clocks.size() > 0;
  }
  if (uses == Count::kNone && !aliases) return;
  auto count = [&](std::string_view b) {
    if (uses == Count::kNone) return;
    if (f.UsesAll) {
      ++f.Uses.get(b, tarsil::mem::HashName(b), [&] { return entry(b); })->Index;
    } else if (tarsil::mem::NamedIndex* e = f.Uses.find(b)) {
      ++e->Index;
    }
  };
  auto kindOf = [&](std::string_view b) {
    const tarsil::mem::NamedIndex* e = aliases ? clocks.find(b) : nullptr;
    return e == nullptr ? 0 : e->Index;
  };
  for (const verilog::Inst* in : m.Insts) {
    for (uint32_t i = 0; i < in->Pins.size(); ++i) {
      std::string_view text = in->Pins[i].Net;
      if (text.empty()) continue;
      if (verilog::PlainIdent(text)) {
        count(text);
        // Named on a pin by its own name, a clock net is a load of the
        // table; a net spelled otherwise there is another spelling of it.
        uint32_t kind = kindOf(text);
        if (kind == 0) continue;
        ConnWhy why = whyOf(*in, i);
        if ((kind & kSpelled) != 0 || why != ConnWhy::kNamed) {
          f.AliasWhole[text].push_back(AliasUse{.Inst = in, .Pin = i, .Why = why});
        }
        continue;
      }
      verilog::NetRef r = verilog::RefOf(text);
      if (r.Ok) {
        count(r.Base);
        uint32_t kind = kindOf(r.Base);
        if (kind == 0) continue;
        ConnWhy why = whyOf(*in, i);
        int64_t lo, hi;
        bool bit = why == ConnWhy::kNamed && text[0] != '\\' && verilog::ConstSel(r.Sel, lo, hi) && lo == hi;
        // A plain bit of a bus is another clock net, or a part of a whole
        // one; only the question about the whole net needs it.
        if (bit) {
          if ((kind & kWhole) != 0) f.AliasBits[r.Base].push_back(AliasUse{.Inst = in, .Pin = i, .Why = why});
          continue;
        }
        f.AliasWhole[r.Base].push_back(AliasUse{.Inst = in, .Pin = i, .Why = why});
        continue;
      }
      verilog::Bases(text, [&](std::string_view b) {
        count(b);
        if (kindOf(b) != 0) f.AliasWhole[b].push_back(AliasUse{.Inst = in, .Pin = i, .Why = whyOf(*in, i)});
      });
    }
  }
}

void Planner::aliasProblems(const verilog::Module& m, std::string_view net, const verilog::Inst* skip,
                            std::vector<std::string>& problems) {
  ModuleFacts& f = facts(m);
  if (!f.AliasesAsked) {
    f.AliasesAsked = true;
    if (!f.AliasesBuilt || f.AliasesGen != f.Loads.gen_) {
      scanConnections(f, f.UsesBuilt ? Count::kNone : Count::kLoadOutputs, true);
    }
  }
  verilog::NetRef r = verilog::RefOf(net);
  if (!r.Ok) return;
  auto report = [&](const AliasUse& u) {
    const verilog::Inst& in = *u.Inst;
    const verilog::PinConn& pc = in.Pins[u.Pin];
    switch (u.Why) {
      case ConnWhy::kPosition:
        problems.push_back(Format("%s (%s) connects the gated clock %s by position (connection %d)", in.Name, in.Cell,
                                  net, u.Pin + 1));
        break;
      case ConnWhy::kUnknownCell:
        problems.push_back(Format("%s (%s).%s is on the gated clock %s but %s is neither a library cell nor a module",
                                  in.Name, in.Cell, pc.Pin, net, in.Cell));
        break;
      case ConnWhy::kUnknownPin:
        problems.push_back(Format("%s (%s).%s is on the gated clock %s but %s has no pin %s", in.Name, in.Cell, pc.Pin,
                                  net, in.Cell, pc.Pin));
        break;
      case ConnWhy::kNamed:
        problems.push_back(
            Format("%s (%s).%s is on the gated clock %s written as %q", in.Name, in.Cell, pc.Pin, net, pc.Net.view()));
        break;
    }
  };
  if (auto it = f.AliasWhole.find(r.Base); it != f.AliasWhole.end()) {
    for (const AliasUse& u : it->second) {
      if (u.Inst == skip) continue;
      std::string_view text = u.Inst->Pins[u.Pin].Net;
      if (u.Why == ConnWhy::kNamed && text == net) continue;
      verilog::NetRef x = verilog::RefOf(text);
      if (x.Ok && !verilog::SelOverlap(x.Sel, r.Sel)) continue;
      report(u);
    }
  }
  if (!r.Sel.empty()) return;
  if (auto it = f.AliasBits.find(r.Base); it != f.AliasBits.end()) {
    for (const AliasUse& u : it->second) {
      if (u.Inst != skip) report(u);
    }
  }
}

bool Planner::passiveIgnored(const verilog::Module& m, const verilog::Inst& in, const CellFacts& c) {
  if (c.Outputs == 0 || isDummy(m, in, c)) return true;
  if (std::find(ignoredDrivers_.begin(), ignoredDrivers_.end(), &c) == ignoredDrivers_.end()) {
    ignoredDrivers_.push_back(&c);
    CellWarnings.push_back(Format("%s matches -ignore-cell but %s drives logic; it is kept as the load it is",
                                  c.Cell->Name, in.Name));
  }
  return false;
}


bool Planner::isDummy(const verilog::Module& m, const verilog::Inst& in, const CellFacts& c) {
  if (c.Flop || c.Outputs == 0) return false;
  ModuleFacts& f = facts(m);
  if (!f.UsesBuilt) scanConnections(f, Count::kLoadOutputs, !f.AliasesBuilt);
  bool dummy = forOutputs(in, c, [&](std::string_view net, const verilog::NetRef& r) {
    if (portOf(m, net) || usedByAssign(m, net)) return false;
    // Its own connections to the net are the only ones allowed.
    uint32_t own = 0;
    for (const verilog::PinConn& pc : in.Pins) {
      bool hit = false;
      verilog::Bases(pc.Net, [&](std::string_view b) { hit = hit || b == r.Base; });
      own += hit ? 1 : 0;
    }
    const tarsil::mem::NamedIndex* uses = f.Uses.find(r.Base);
    if (uses == nullptr && !f.UsesAll) {
      scanConnections(f, Count::kAll, false);
      uses = f.Uses.find(r.Base);
    }
    return uses == nullptr || uses->Index <= own;
  });
  if (!dummy) return false;
  // An instance connected by position cannot be read pin by pin.
  for (const verilog::PinConn& pc : in.Pins) {
    if (pc.Pin.empty()) return false;
  }
  return true;
}

// ---- Constants

bool scanSelectSafe(std::string_view selNet, std::string_view testNet) {
  if (verilog::IsConstZero(selNet)) return true;
  if (verilog::IsConstOne(selNet)) return false;
  if (testNet.empty()) return false;
  // Verilog names are case-sensitive: TE is another net than te.
  return verilog::SameNet(selNet, testNet);
}

std::optional<int> constOfNet(Planner& p, const verilog::Module& m, std::string_view net, int depth) {
  if (net.empty()) return std::nullopt;
  if (verilog::IsConstOne(net)) return 1;
  if (verilog::IsConstZero(net)) return 0;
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

// ---- One gate

namespace {

Result<Group> fillNewGroup(Planner& p, const verilog::Module& m, const verilog::Inst& driver,
                           const liberty::Cell& gate, std::string_view root, std::string_view enable,
                           std::string_view gated, const std::string* test) {
  if (enable.empty() || gated.empty()) return Errorf("ICG %s has an unconnected enable/output pin", driver.Name);
  if (root.empty()) return Errorf("ICG %s has an unconnected clock pin", driver.Name);
  Group g;
  g.Parent = m.Name.str();
  g.ICGCell = gate.Name;
  g.Root = root;
  g.Enable = enable;
  g.Gated = gated;
  if (Status st = fillGroup(p, g, m, driver, gate, false, test); !st) return std::unexpected(st.error());
  if (p.Cfg.KeepClockTree && !g.KeepGate && !g.Flops().empty()) {
    // A clock buffer takes the gate's place: every register, clock buffer
    // and ignored load stays on the net it is on, and only the data pins
    // change. A gate with legs that keep it is converted as without the
    // option, since a buffer would un-gate those legs.
    Result<Picked> buf = pickBuf(p.DB, gate, p.Cfg);
    if (!buf) return Errorf("-keep-clock-tree: %v", buf.error());
    g.KeepTree = true;
    g.BufCell = buf->Cell->Name;
    g.BufIn = buf->In;
    g.BufOut = buf->Out;
    g.BufInst = unique(p.names(m), prefixed("ECO_CKBUF_", driver.Name));
    for (const verilog::PinConn& pc : driver.Pins) {
      if (pc.Net == gated) g.GatedPin = pc.Pin.str();
    }
    g.ClearClockPins();
    g.Diodes.clear();
    g.DeadBuffers.clear();
    return g;
  }
  if (!g.Flops().empty() || g.Escapes.empty()) return g;
  std::vector<std::string_view> distinct;
  std::unordered_set<std::string_view> seen;
  for (const std::string& e : g.Escapes) {
    if (seen.insert(e).second) distinct.push_back(e);
  }
  return Errorf("the gated clock only drives %s; gate left untouched", tarsil::text::Join(distinct, ", "));
}

}  // namespace

Result<Group> makeGroup(Planner& p, const verilog::Module& m, const verilog::Inst& driver, const liberty::Cell& gate,
                        std::string_view root, std::string_view enable, std::string_view gated,
                        const std::string* test) {
  // A gate left alone keeps no names, so the names of the gates that are
  // converted do not depend on the ones that are not.
  NameSet& names = p.names(m);
  size_t mark = names.Mark();
  Result<Group> g = fillNewGroup(p, m, driver, gate, root, enable, gated, test);
  if (g) {
    names.Commit(mark);
  } else {
    names.Rollback(mark);
  }
  return g;
}

namespace {

// What one load of the clock tree is, decided once per load.
enum class loadKind : uint8_t {
  kBuffer,     // a clock buffer on its input: the walk passes through it
  kBlocked,    // a clock cell that does not pass the clock unchanged
  kFlopClock,  // a register on its clock pin
  kFlopOther,  // a register on another pin
  kIgnore,     // an ignored cell such as an antenna diode
  kModule,     // a pin of a sub-module instance
  kDummy,      // a cell that computes nothing: its outputs reach nothing
  kOther,      // anything else
};

struct node {
  Load l;
  const CellFacts* c = nullptr;  // null for a sub-module instance
  int32_t out = -1;  // kBuffer, or kOther of a held buffer: the tree index of its output net, -1 when open
  loadKind kind = loadKind::kOther;
  int8_t kept = -1;   // kFlopClock: -1 not asked yet, 0 converts, 1 keeps the gate
  uint32_t why = 0;   // kept: index into treeWalk::reasons
};

// treeWalk is the clock tree of one gate: its nets in breadth-first order
// from the gated clock, and every load on them with what it is.
struct treeWalk {
  Planner& p;
  const verilog::Module& m;
  const verilog::Inst& driver;
  const LoadTable& loads;
  const CellFacts& gate;
  Group& g;

  std::vector<std::string_view> order{};  // tree nets; order[0] is Gated
  std::vector<uint32_t> first{};          // nodes of net k: [first[k], first[k + 1])
  std::vector<node> nodes{};
  std::vector<std::string> reasons{};     // why kept registers stay on the gate
  std::vector<char> escaping{};           // per net: a kept leg lies behind it

  std::span<node> of(size_t k) { return std::span<node>(nodes.data() + first[k], first[k + 1] - first[k]); }

  void walk() {
    std::unordered_map<std::string_view, int32_t, NameHash> index;
    index.emplace(g.Gated, 0);
    order.push_back(g.Gated);
    for (size_t k = 0; k < order.size(); ++k) {
      first.push_back(static_cast<uint32_t>(nodes.size()));
      for (const Load& l : loads.Of(order[k])) {
        if (l.Inst == &driver) continue;
        node n{.l = l, .c = p.cell(l.Inst->Cell)};
        const CellFacts* c = n.c;
        std::string_view pin = l.pin();
        if (c != nullptr && c->Clock.Ok && pin == c->Clock.In) {
          std::string_view out = l.Inst->Conn(c->Clock.Out);
          if (c->Pass != ClockPass::kBuffer && !out.empty()) {
            n.kind = p.isDummy(m, *l.Inst, *c) ? loadKind::kDummy : loadKind::kBlocked;
          } else {
            n.kind = loadKind::kBuffer;
            if (!out.empty()) {
              auto [it, fresh] = index.emplace(out, static_cast<int32_t>(order.size()));
              if (fresh) order.push_back(out);
              n.out = it->second;
            }
          }
        } else if (c != nullptr && c->Flop) {
          n.kind = pin == c->ClockPin ? loadKind::kFlopClock : loadKind::kFlopOther;
        } else if (c != nullptr && c->Ignore && p.passiveIgnored(m, *l.Inst, *c)) {
          n.kind = loadKind::kIgnore;
        } else if (c == nullptr) {
          n.kind = loadKind::kModule;
        } else if (!c->ICG && p.isDummy(m, *l.Inst, *c)) {
          // A clock gate on a gated clock is no dummy load, whatever it
          // drives: its own group deletes it and builds on its enable and
          // test nets, so none of its pins may move.
          n.kind = loadKind::kDummy;
        }
        if (n.kind == loadKind::kOther && c != nullptr && c->Holds == CellFacts::hold::kBuffer && pin == c->HeldIn) {
          // Not a clock cell, but one that -clock-cell would make one: the
          // walk goes on behind it, so that one hint names every option
          // the tree needs. The gate stays all the same.
          std::string_view out = l.Inst->Conn(c->HeldOut);
          if (!out.empty()) {
            auto [it, fresh] = index.emplace(out, static_cast<int32_t>(order.size()));
            if (fresh) order.push_back(out);
            n.out = it->second;
          }
        }
        nodes.push_back(n);
      }
    }
    first.push_back(static_cast<uint32_t>(nodes.size()));
  }

  // kept tells whether a register on its clock pin cannot follow the others
  // onto the ungated clock: it captures on the wrong edge for the gate's
  // latch, or its scan select could load scan data while the gate is closed.
  bool kept(node& n) {
    if (n.kept >= 0) return n.kept == 1;
    const verilog::Inst* in = n.l.Inst;
    const CellFacts& c = *n.c;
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
    n.kept = why.empty() ? 0 : 1;
    if (n.kept == 1) {
      n.why = static_cast<uint32_t>(reasons.size());
      reasons.push_back(std::move(why));
    }
    return n.kept == 1;
  }

  // escapeOf describes the first way net k leaves what the conversion can
  // rewire: a port, a sub-module pin or an assignment.
  std::string escapeOf(size_t k) {
    std::string_view net = order[k];
    if (p.portOf(m, net)) return Format("output port %s", net);
    for (const node& n : of(k)) {
      if (n.kind == loadKind::kModule) return Format("%s.%s (%s)", n.l.Inst->Name, n.l.pin(), n.l.Inst->Cell);
    }
    if (p.usedByAssign(m, net)) return "assign statement";
    return "";
  }

  // findEscapes lists the kept legs of the tree in tree order and marks
  // every net from which a kept leg is reached through clock buffers.
  void findEscapes(bool bypass) {
    std::vector<std::string> found;
    std::vector<uint32_t> marked;
    std::vector<std::pair<uint32_t, uint32_t>> up;  // (buffer output net, its input net)
    for (size_t k = 0; k < order.size(); ++k) {
      bool leaves = false;
      std::string d = escapeOf(k);
      if (!d.empty()) {
        found.push_back(Format("%s on %s", d, order[k]));
        leaves = true;
      }
      for (node& n : of(k)) {
        if (n.kind == loadKind::kBlocked) {
          found.push_back(Format(n.c->Pass == ClockPass::kInverts ? "%s (%s) inverts the gated clock"
                                                                  : "%s (%s) does not pass the gated clock unchanged",
                                 n.l.Inst->Name, n.l.Inst->Cell));
          leaves = true;
        } else if (n.kind == loadKind::kFlopClock && kept(n)) {
          leaves = true;
        } else if (n.kind == loadKind::kBuffer && n.out >= 0) {
          up.emplace_back(static_cast<uint32_t>(n.out), static_cast<uint32_t>(k));
        }
      }
      if (leaves) marked.push_back(static_cast<uint32_t>(k));
    }
    std::unordered_set<std::string_view, NameHash> seen;
    for (std::string& e : found) {
      if (seen.insert(e).second) g.Escapes.push_back(e);
    }
    if (!bypass && !g.Escapes.empty()) g.KeepGate = true;
    // A buffer must stay on the gated clock when anything behind it does.
    std::sort(up.begin(), up.end());
    escaping.assign(order.size(), 0);
    for (size_t i = 0; i < marked.size(); ++i) {
      uint32_t k = marked[i];
      if (escaping[k]) continue;
      escaping[k] = 1;
      auto it = std::lower_bound(up.begin(), up.end(), std::make_pair(k, uint32_t{0}));
      for (; it != up.end() && it->first == k; ++it) marked.push_back(it->second);
    }
  }
};

// checkGatePins sets the group's test and select nets and refuses a gate
// whose clock, enable, output or test pin is not on a net that outlives it.
Status checkGatePins(Planner& p, Group& g, const verilog::Module& m, const verilog::Inst& driver, const CellFacts& gf,
                     bool bypass, const std::string* test) {
  // The test pin.
  if (test != nullptr) {
    g.TestNet = *test;
  } else if (!gf.TestPin.empty()) {
    g.TestNet = driver.Conn(gf.TestPin);
  }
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

  // New cells are attached to the gate's clock, enable and test nets, and
  // the gate goes: each must be a net that outlives it.
  auto notPlain = [](std::string_view net) { return !verilog::PlainNet(net) || verilog::IsConstZero(net) || verilog::IsConstOne(net); };
  const GateRoles& roles = *gf.Roles;
  if (notPlain(g.Root)) return Errorf("ICG %s has %q on its clock pin %s, not a net", driver.Name, g.Root, roles.Clock);
  if (notPlain(g.Enable)) {
    return Errorf("ICG %s has %q on its enable pin %s, not a net", driver.Name, g.Enable, roles.Enable);
  }
  if (notPlain(g.Gated)) return Errorf("ICG %s has %q on its output pin %s, not a net", driver.Name, g.Gated, roles.Out);
  if (g.SelectNet.empty() && notPlain(g.TestNet)) {
    return Errorf("ICG %s has %q on its test pin %s, not a net", driver.Name, g.TestNet, gf.TestPin);
  }
  if (!bypass) {
    const std::pair<std::string_view, std::string_view> own[] = {
        {g.Root, "clock"}, {g.Enable, "enable"}, {g.TestNet, "test"}};
    for (const auto& [net, what] : own) {
      if (verilog::SameNetPart(net, g.Gated)) {
        return Errorf("ICG %s has its own gated clock %s on its %s pin", driver.Name, g.Gated, what);
      }
    }
  }
  return {};
}

// A register to convert: its cell and, without bypass, its clock-pin
// move (an index into g.ClockPins()), whose kept instance name the
// register's record shares.
struct reg {
  const verilog::Inst* in;
  const CellFacts* c;
  std::string_view name;
  uint32_t move;
};

// loadsFound is what classifyLoads finds.
struct loadsFound {
  std::vector<reg> regs;  // the registers to convert, in the order met
  Status refused;         // why the gate cannot be converted, naming each load
  // With refused: the cells whose loads alone refused it (CellFacts::Holds),
  // in the order met; empty when anything else did.
  std::vector<const CellFacts*> held;
};

// classifyLoads sorts every load the walk reached: registers to convert,
// clock pins that move (into g), loads that keep the gate and loads that
// refuse it.
loadsFound classifyLoads(Planner& p, Group& g, const verilog::Module& m, const verilog::Inst& driver, treeWalk& t,
                         bool bypass) {
  PlanText& text = *p.Text;
  // Classify every load reached through the clock buffers that move.
  g.Reserve(0, t.nodes.size());
  std::vector<std::string> problems;
  loadsFound out;
  std::vector<reg>& regs = out.regs;
  bool heldOnly = true;
  std::unordered_set<const verilog::Inst*> regSet, moved, reported;
  std::vector<char> visited(t.order.size(), 0);
  std::vector<uint32_t> queue{0};
  visited[0] = 1;
  for (size_t q = 0; q < queue.size(); ++q) {
    uint32_t k = queue[q];
    std::string_view net = t.order[k];
    size_t before = problems.size();
    p.aliasProblems(m, net, &driver, problems);
    if (problems.size() > before) heldOnly = false;
    std::string_view kept;  // net in the plan's text, once a pin moves from it
    auto oldNet = [&]() {
      if (kept.empty()) kept = text.Keep(net);
      return kept;
    };
    for (node& n : t.of(k)) {
      const verilog::Inst* in = n.l.Inst;
      std::string_view pin = n.l.pin();
      switch (n.kind) {
        case loadKind::kBuffer:
          if (!bypass && n.out >= 0 && t.escaping[n.out]) break;
          if (!bypass && moved.insert(in).second) {
            // The walk took the buffer on its clock input.
            g.AddClockPin(Rewire{.Inst = text.Keep(in->Name), .Pin = n.c->ClockInText, .OldNet = oldNet()});
          }
          if (n.out >= 0 && !visited[n.out]) {
            visited[n.out] = 1;
            queue.push_back(static_cast<uint32_t>(n.out));
          }
          break;
        case loadKind::kBlocked:
          break;
        case loadKind::kFlopClock:
          if (regSet.contains(in)) break;
          if (t.kept(n)) {
            if (reported.insert(in).second) g.Escapes.push_back(t.reasons[n.why]);
            g.KeepGate = true;
            break;
          }
          regSet.insert(in);
          if (bypass) {
            regs.push_back(reg{.in = in, .c = n.c, .name = {}, .move = 0});
          } else {
            // pin is the register's clock pin.
            std::string_view name = text.Keep(in->Name);
            regs.push_back(reg{.in = in, .c = n.c, .name = name, .move = static_cast<uint32_t>(g.ClockPins().size())});
            g.AddClockPin(Rewire{.Inst = name, .Pin = n.c->ClockPinText, .OldNet = oldNet()});
          }
          break;
        case loadKind::kFlopOther:
          problems.push_back(Format("%s.%s is not the clock pin of %s", in->Name, pin, in->Cell));
          heldOnly = false;
          break;
        case loadKind::kDummy:
          // It stays behind a clock buffer; on the gated clock it follows
          // the registers, so that nothing is left on a net without driver.
          if (!bypass && k == 0) {
            g.AddClockPin(Rewire{.Inst = text.Keep(in->Name), .Pin = text.Keep(pin), .OldNet = oldNet()});
          }
          break;
        case loadKind::kIgnore:
          if (!bypass && k == 0) g.Diodes.push_back(in->Name.str());
          break;
        case loadKind::kModule:
          if (bypass) {
            return loadsFound{.regs = {},
                              .refused = Errorf("the gated clock %s feeds hierarchical instance %s.%s; cannot un-gate "
                                                "it for the sub-block",
                                                net, in->Name, pin),
                              .held = {}};
          }
          break;
        case loadKind::kOther:
          problems.push_back(Format("%s (%s).%s loads the gated clock %s but is not a register or clock buffer",
                                    in->Name, in->Cell, pin, net));
          if (n.c->Holds != CellFacts::hold::kNone) {
            out.held.push_back(n.c);
          } else {
            heldOnly = false;
          }
          if (n.out >= 0 && !visited[n.out]) {
            visited[n.out] = 1;
            queue.push_back(static_cast<uint32_t>(n.out));
          }
          break;
      }
    }
  }
  // Registers that keep the gate behind a buffer that stays were not reached
  // above; they are legs of the gate all the same.
  for (node& n : t.nodes) {
    if (n.kind != loadKind::kFlopClock || !t.kept(n) || !reported.insert(n.l.Inst).second) continue;
    g.Escapes.push_back(t.reasons[n.why]);
    g.KeepGate = true;
  }
  if (!problems.empty()) {
    if (!heldOnly) out.held.clear();
    out.refused = Fail(tarsil::text::Join(problems, "; "));
    return out;
  }
  out.held.clear();
  if (!bypass) {
    // A moved clock buffer whose every load moves away too is left driving
    // nothing on the root clock.
    for (const node& n : t.nodes) {
      if (n.kind != loadKind::kBuffer || n.out < 0 || !moved.contains(n.l.Inst)) continue;
      bool dead = true;
      for (const node& o : t.of(static_cast<size_t>(n.out))) {
        bool away = (o.kind == loadKind::kFlopClock && regSet.contains(o.l.Inst)) ||
                    (o.kind == loadKind::kBuffer && moved.contains(o.l.Inst));
        dead = dead && away;
      }
      if (dead) g.DeadBuffers.push_back(n.l.Inst->Name.str());
    }
  }
  return out;
}

// chooseCells picks the mux of the group and, when the test pin is live, the
// OR gate that builds its select; it returns the mux.
Result<const MuxCand*> chooseCells(Planner& p, Group& g, const verilog::Inst& driver, const liberty::Cell& gate,
                                   NameSet& used) {
  // The mux, also for a group without registers.
  const Result<MuxCand>& mux = p.mux(gate);
  if (!mux) return std::unexpected(mux.error());
  g.MuxCell = mux->cell->Name;
  g.MuxA0 = mux->pins.A0;
  g.MuxA1 = mux->pins.A1;
  g.MuxS = mux->pins.S;
  g.MuxX = mux->pins.X;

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
  return &*mux;
}

// planRegisters writes the record of each register of regs into g, in name
// order, splitting the registers whose cells have no plain D and Q.
Status planRegisters(Planner& p, Group& g, const verilog::Module& m, std::vector<reg>& regs, const MuxCand& mux,
                     NameSet& used, bool bypass) {
  PlanText& text = *p.Text;
  // The plan's copy of a name sits beside the others in discovery order; the
  // instance record and its source text lie anywhere in a netlist of
  // millions, and a sort reaches each name some twenty times.
  auto key = [](const reg& r) { return r.name.empty() ? r.in->Name.view() : r.name; };
  std::sort(regs.begin(), regs.end(), [&key](const reg& a, const reg& b) { return key(a) < key(b); });
  g.Reserve(regs.size(), 0);
  for (const reg& r : regs) used.Prefetch(r.in->Name);
  for (const reg& r : regs) {
    const verilog::Inst* in = r.in;
    const CellFacts& c = *r.c;
    std::shared_ptr<DecPlan> dec;
    DataOut split;
    const DataOut* pins = c.Data ? &*c.Data : nullptr;
    if (pins == nullptr) {
      if (!p.Cfg.DecomposeFlops) return Errorf("%s: %v", in->Name, c.Data.error());
      Result<Split> s = planDecompose(p, m, *in, *c.Cell, used);
      if (!s) return Errorf("%s: %v", in->Name, s.error());
      dec = std::move(s->Dec);
      split = std::move(s->Pins);
      pins = &split;
    }
    std::string_view qNet = dec ? std::string_view(dec->QNet) : in->Conn(pins->Q);
    std::string_view dNet = dec ? std::string_view(dec->GateOutNet) : in->Conn(pins->D);
    if (qNet.empty() || dNet.empty()) return Errorf("%s: D or Q is unconnected", in->Name);
    if (!verilog::PlainNet(qNet) || (!dec && !verilog::PlainNet(dNet))) {
      return Errorf("%s: cannot build a feedback mux (D=%q Q=%q)", in->Name, dNet, qNet);
    }
    if (dec && !verilog::PlainNet(dec->GateOutNet)) return Errorf("%s: cannot build a feedback mux (gate inputs)", in->Name);
    Flop& f = g.AddFlop();
    f.Inst = r.name.empty() ? text.Keep(in->Name) : r.name;
    f.Cell = c.NameText;
    f.DPin = dec ? dec->DPin : c.DText;
    f.QPin = dec ? dec->QPin : c.QText;
    f.ClockPin = c.ClockPinText;
    f.DNet = dec ? dec->GateOutNet : text.Keep(dNet);
    f.NewNet = uniqueName(used, text, "ECO_D_", in->Name);
    f.NewInst = uniqueName(used, text, "ECO_MUX_", in->Name);
    if (pins->QInvert) {
      if (g.InvCell.empty()) {
        const Result<Picked>& inv = p.inv(*mux.cell);
        if (!inv) return std::unexpected(inv.error());
        g.InvCell = inv->Cell->Name;
        g.InvIn = inv->In;
        g.InvOut = inv->Out;
      }
      f.QInvert = true;
      f.QSrc = dec ? dec->QNet : text.Keep(qNet);
      f.QInvNet = uniqueName(used, text, "ECO_Q_", in->Name);
      f.InvInst = uniqueName(used, text, "ECO_INV_", in->Name);
    } else {
      f.QNet = dec ? dec->QNet : text.Keep(qNet);
    }
    // The split register's clock pin moves on its new flop.
    if (dec && !bypass) g.ClockPins()[r.move].Inst = dec->DffInst;
    f.Dec = std::move(dec);
  }
  return {};
}

}  // namespace

Status fillGroup(Planner& p, Group& g, const verilog::Module& m, const verilog::Inst& driver,
                 const liberty::Cell& gate, bool bypass, const std::string* test) {
  const CellFacts* gf = p.cell(gate.Name);
  if (gf == nullptr || !gf->Roles) return Errorf("cell %s is not a usable clock gate", gate.Name);
  const LoadTable& loads = p.inputLoads(m);
  if (!g.Text) g.Text = p.Text;

  if (Status st = checkGatePins(p, g, m, driver, *gf, bypass, test); !st) return st;

  treeWalk t{.p = p, .m = m, .driver = driver, .loads = loads, .gate = *gf, .g = g};
  t.walk();
  t.findEscapes(bypass);

  loadsFound found = classifyLoads(p, g, m, driver, t, bypass);
  p.Held = std::move(found.held);
  if (!found.refused) return found.refused;

  NameSet& used = p.names(m);
  Result<const MuxCand*> mux = chooseCells(p, g, driver, gate, used);
  if (!mux) return std::unexpected(mux.error());

  if (Status st = planRegisters(p, g, m, found.regs, **mux, used, bypass); !st) return st;

  std::span<Rewire> moved = g.ClockPins();
  std::stable_sort(moved.begin(), moved.end(),
                   [](const Rewire& a, const Rewire& b) { return a.Inst < b.Inst; });
  std::sort(g.Diodes.begin(), g.Diodes.end());
  return {};
}

}  // namespace transform
