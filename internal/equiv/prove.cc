// The proof: registers matched, clocks traced to their roots, both netlists built into one
// and-inverter graph whose structural hashing settles most points, and the SAT solver the rest.
#include "internal/equiv/prove.h"

#include <algorithm>
#include <cadical.hpp>
#include <deque>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>

#include "internal/equiv/aig.h"
#include "internal/equiv/cells.h"
#include "internal/equiv/flat.h"
#include "tarsil/mem/name_table.h"
#include "tarsil/text/format.h"

namespace equiv {

namespace {

using tarsil::text::Errorf;
using tarsil::text::Format;
using tarsil::text::Result;

// kUnset marks a net whose literal is not built yet. No literal reaches it:
// the graph would need 2^31 nodes first.
constexpr Lit kUnset = 0xFFFFFFFFu;
constexpr size_t kMaxListed = 20;
constexpr std::string_view kNotProvable = "not provable: ";

using tarsil::mem::NameIndex;
using tarsil::mem::NamedIndex;

// side is one of the two netlists with the literals of its nets.
struct side {
  const char* label = "";
  Flat f;
  std::vector<Lit> lit;       // per net, kUnset until built
  std::vector<uint8_t> mark;  // per net: 1 while its inputs are being built
  std::vector<Lit> state;     // per leaf: the state of a register or latch
  std::vector<uint32_t> seq;  // leaves that are registers or latches
  std::vector<std::string> seqPath;
  std::unordered_map<uint32_t, uint32_t> inPort;  // net of a top input: its first port
  std::vector<uint32_t> usedGates;                // clock gates whose output is read as a value
  size_t openPins = 0;                            // unconnected input pins
  std::vector<uint32_t> cuts;                     // nets where a loop was cut
};

// origin says what an input of the graph stands for, for counterexamples:
// the state of a register (a leaf of one side) or a name (an index into
// the prover's names).
struct origin {
  uint32_t node = 0;
  uint8_t side = 0;
  bool isState = false;
  uint32_t idx = 0;
};

// trace is where a register's clock comes from.
struct gateHit {
  uint32_t leaf;
  bool fallingAtClock;  // the register's capture edge, seen at the gate's clock pin
};
struct trace {
  uint32_t root = kNoNet;
  bool falling = false;
  std::vector<gateHit> gates;
  std::string problem;
};

class prover {
 public:
  prover(const liberty::DB& db, bool listGated) : db_(db), listGated_(listGated) {}

  ProgressFn progress;

  Result<Outcome> run(Flat golden, Flat revised) {
    sides_[0].label = "golden";
    sides_[1].label = "revised";
    sides_[0].f = std::move(golden);
    sides_[1].f = std::move(revised);
    for (side& s : sides_) {
      s.lit.assign(s.f.Names.size(), kUnset);
      s.mark.assign(s.f.Names.size(), 0);
      s.state.assign(s.f.Leaves.size(), kUnset);
      if (auto st = collect(s); !st) return std::unexpected(st.error());
    }
    solver_.add(-1);
    solver_.add(0);
    // Shared structure leaves about one node per leaf of the two netlists
    // together; the hash table of a larger guess is zeroed page by page
    // whether it is used or not, so the guess is not padded.
    g_.Reserve(sides_[0].f.Leaves.size() + sides_[1].f.Leaves.size());
    if (auto st = matchRegisters(); !st) return std::unexpected(st.error());
    if (auto st = compareRegisters(); !st) return std::unexpected(st.error());
    if (auto st = comparePorts(); !st) return std::unexpected(st.error());
    if (auto st = compareBlackBoxes(); !st) return std::unexpected(st.error());
    if (auto st = compareLoops(); !st) return std::unexpected(st.error());
    out_.OpenPins[0] = sides_[0].openPins;
    out_.OpenPins[1] = sides_[1].openPins;
    return std::move(out_);
  }

 private:
  // collect lists the registers and latches of a side and refuses cells
  // whose sequential behaviour the proof cannot read.
  tarsil::text::Status collect(side& s) {
    for (uint32_t l = 0; l < s.f.Leaves.size(); ++l) {
      const Flat::Leaf& leaf = s.f.Leaves[l];
      const liberty::Cell& cell = s.f.CellOf(l);
      const Model& m = models_.Of(cell);
      if (m.K == Kind::kBroken) return Errorf("%s: instance %s: %s", s.label, s.f.Path(l), m.Why);
      if (m.K == Kind::kFlop || m.K == Kind::kLatch) {
        s.seq.push_back(l);
        s.seqPath.push_back(s.f.Path(l));
      }
      // Open test pins of clock gates read 0 and are not counted.
      for (size_t k = 0; k < cell.Pins.size(); ++k) {
        if (s.f.Slots[leaf.First + k] != kNoNet || cell.Pins[k].Direction != "input") continue;
        if (m.K == Kind::kGate && std::find(m.GTest.begin(), m.GTest.end(), static_cast<int>(k)) != m.GTest.end()) {
          continue;
        }
        ++s.openPins;
      }
    }
    for (uint32_t i = 0; i < s.f.Inputs.size(); ++i) s.inPort.emplace(s.f.Inputs[i].Net, i);
    return {};
  }

  const Model& modelOf(const side& s, uint32_t leaf) { return models_.Of(s.f.CellOf(leaf)); }

  Lit stateInput(uint8_t side, uint32_t leaf) {
    Lit l = g_.Input();
    origins_.push_back(origin{NodeOf(l), side, true, leaf});
    return l;
  }

  // namedInput is the free variable of key, one per key across both sides;
  // shown is its name in counterexamples. A key starts with what the variable
  // stands for, so that a port, an undriven net, an open pin and a black-box
  // output never share one by sharing a name.
  Lit namedInput(std::string key, std::string shown) {
    auto it = named_.find(key);
    if (it != named_.end()) return it->second;
    Lit l = g_.Input();
    origins_.push_back(origin{NodeOf(l), 0, false, static_cast<uint32_t>(names_.size())});
    names_.push_back(std::move(shown));
    named_.emplace(std::move(key), l);
    return l;
  }

  // freeNet is the variable of a net without a driver in the netlist: a top
  // input by its port name, any other net as undriven.
  Lit freeNet(side& s, uint32_t net) {
    if (s.f.Driver[net] == kPrimaryInput) {
      const std::string& port = s.f.Inputs[s.inPort.at(net)].Name;
      return namedInput("i:" + port, port);
    }
    std::string name = s.f.NetPath(net);
    return namedInput("u:" + name, name + " (undriven)");
  }

  // busLit is the value of a net driven by several three-state outputs: a
  // variable named by the set of its drivers, whose data and enables are
  // compared as black-box inputs. The same drivers give the same value.
  Lit busLit(side& s, uint32_t net) {
    auto at = std::lower_bound(s.f.Buses.begin(), s.f.Buses.end(), net,
                               [](const Flat::BusDriver& b, uint32_t n) { return b.Net < n; });
    std::vector<std::string> drivers;
    for (; at != s.f.Buses.end() && at->Net == net; ++at) {
      drivers.push_back(s.f.Path(at->Leaf) + "/" + s.f.CellOf(at->Leaf).Pins[at->Pin].Name);
    }
    std::sort(drivers.begin(), drivers.end());
    std::string key = "t:";
    for (const std::string& d : drivers) key += d + " ";
    return namedInput(std::move(key), s.f.NetPath(net) + " (three-state)");
  }

  // openLit is the value of an unconnected input pin: a variable of its
  // own, so that a pin left open matches only a pin left open. The test pin
  // of a clock gate reads 0, as gen reads it when it plans the gate away.
  Lit openLit(side& s, uint32_t leaf, uint16_t pin) {
    const Model& m = modelOf(s, leaf);
    if (m.K == Kind::kGate && std::find(m.GTest.begin(), m.GTest.end(), pin) != m.GTest.end()) return kFalse;
    std::string p = s.f.Path(leaf) + "/" + s.f.CellOf(leaf).Pins[pin].Name;
    return namedInput("o:" + p, p + " (open)");
  }

  // outLit is the variable of an output whose value the proof does not
  // model: a black box's, or a clock gate's read as a value.
  Lit outLit(side& s, uint32_t leaf, size_t pin) {
    std::string p = s.f.Path(leaf) + "/" + s.f.CellOf(leaf).Pins[pin].Name;
    return namedInput("b:" + p, p);
  }

  // polarity is 0 when a sequential cell's output pin gives its state, 1
  // when it gives the complement, -1 otherwise.
  static int polarity(const Model& m, size_t pin) {
    const std::vector<FnOp>& ops = m.Out[pin].Ops;
    if (ops.size() == 1 && ops[0].K == FnOp::kState) return ops[0].Arg;
    if (ops.size() == 2 && ops[0].K == FnOp::kState && ops[1].K == FnOp::kNot) return ops[0].Arg ^ 1;
    return -1;
  }

  tarsil::text::Status matchRegisters() {
    side& g = sides_[0];
    side& r = sides_[1];
    NameIndex byPath;
    byPath.reserve(g.seq.size());
    for (uint32_t i = 0; i < g.seq.size(); ++i) {
      byPath.insert(NamedIndex{g.seqPath[i], i});
      g.state[g.seq[i]] = stateInput(0, g.seq[i]);
    }
    std::vector<int32_t> gMate(g.seq.size(), -1);
    std::vector<int32_t> rMate(r.seq.size(), -1);
    std::vector<uint8_t> rPol(r.seq.size(), 0);
    size_t pending = 0;
    for (uint32_t i = 0; i < r.seq.size(); ++i) {
      const NamedIndex* e = byPath.find(r.seqPath[i]);
      if (e != nullptr && gMate[e->Index] < 0) {
        gMate[e->Index] = static_cast<int32_t>(i);
        rMate[i] = static_cast<int32_t>(e->Index);
      } else {
        ++pending;
      }
    }
    if (pending > 0) {
      // A register split into a new flop keeps the net its output drove.
      std::unordered_map<std::string, std::pair<uint32_t, int>> byNet;
      for (uint32_t i = 0; i < g.seq.size(); ++i) {
        if (gMate[i] >= 0) continue;
        outputNets(g, g.seq[i], [&](std::string net, int pol) { byNet.emplace(std::move(net), std::pair{i, pol}); });
      }
      for (uint32_t i = 0; i < r.seq.size(); ++i) {
        if (rMate[i] >= 0) continue;
        outputNets(r, r.seq[i], [&](std::string net, int pol) {
          if (rMate[i] >= 0) return;
          auto it = byNet.find(net);
          if (it == byNet.end() || gMate[it->second.first] >= 0) return;
          gMate[it->second.first] = static_cast<int32_t>(i);
          rMate[i] = static_cast<int32_t>(it->second.first);
          rPol[i] = static_cast<uint8_t>(pol != it->second.second);
        });
      }
    }
    for (uint32_t i = 0; i < r.seq.size(); ++i) {
      uint32_t leaf = r.seq[i];
      if (rMate[i] >= 0) {
        r.state[leaf] = NotIf(g.state[g.seq[static_cast<size_t>(rMate[i])]], rPol[i] != 0);
      } else {
        r.state[leaf] = stateInput(1, leaf);
      }
    }
    for (uint32_t i = 0; i < g.seq.size(); ++i) {
      if (gMate[i] < 0) {
        regFails_.push_back({g.seqPath[i], Failure{"register " + g.seqPath[i],
                                                   "only in the golden netlist (no register of that name or "
                                                   "output net in the revised one)"}});
      } else {
        pairs_.push_back({i, static_cast<uint32_t>(gMate[i]), rPol[static_cast<size_t>(gMate[i])] != 0});
      }
    }
    for (uint32_t i = 0; i < r.seq.size(); ++i) {
      if (rMate[i] < 0) {
        regFails_.push_back({r.seqPath[i], Failure{"register " + r.seqPath[i],
                                                   "only in the revised netlist (no register of that name or "
                                                   "output net in the golden one)"}});
      }
    }
    return {};
  }

  template <class F>
  void outputNets(const side& s, uint32_t leaf, F&& f) {
    const Model& m = modelOf(s, leaf);
    const Flat::Leaf& l = s.f.Leaves[leaf];
    for (size_t k = 0; k < m.Out.size(); ++k) {
      if (!m.Drives[k] || m.Out[k].Empty()) continue;
      uint32_t n = s.f.Slots[l.First + k];
      int pol = polarity(m, k);
      if (n == kNoNet || pol < 0) continue;
      f(s.f.NetPath(n), pol);
    }
  }

  // netLit builds the function of a net, walking its fan-in cone without
  // recursion; a net met again while its own inputs are being built is a
  // combinational loop. With cut, the loop is cut there: the net becomes a
  // variable of its own, and compareLoops compares what drives it.
  Result<Lit> netLit(side& s, uint32_t net, bool cut = false) {
    if (net == kNoNet) return kFalse;
    if (s.lit[net] != kUnset) return s.lit[net];
    std::vector<frame>& st = stack_;
    st.clear();
    st.push_back({net, false});
    while (!st.empty()) {
      size_t top = st.size() - 1;
      uint32_t n = st[top].net;
      if (s.lit[n] != kUnset) {
        st.pop_back();
        continue;
      }
      if (n <= kConst1) {
        s.lit[n] = n == kConst0 ? kFalse : kTrue;
        continue;
      }
      uint32_t d = s.f.Driver[n];
      if (d == kNoDriver || d == kPrimaryInput) {
        s.lit[n] = freeNet(s, n);
        continue;
      }
      if (d == kBus) {
        s.lit[n] = busLit(s, n);
        continue;
      }
      // Every sentinel of Driver (kNoDriver, kPrimaryInput, kBus) is handled
      // above: they lie above any leaf index, so d is a leaf from here on.
      uint32_t leaf = d;
      const Flat::Leaf& l = s.f.Leaves[leaf];
      const Model& m = modelOf(s, leaf);
      size_t pin = s.f.DriverPin[n];
      bool logic = (m.K == Kind::kComb || m.K == Kind::kFlop || m.K == Kind::kLatch) && !m.Out[pin].Empty();
      if (!logic) {
        if (m.K == Kind::kGate) s.usedGates.push_back(leaf);
        s.lit[n] = outLit(s, leaf, pin);
        continue;
      }
      if (!st[top].expanded) {
        st[top].expanded = true;
        s.mark[n] = 1;
        for (uint16_t p : m.OutPins[pin]) {
          uint32_t in = s.f.Slots[l.First + p];
          if (in == kNoNet || s.lit[in] != kUnset) continue;
          if (s.mark[in] == 1) {
            if (!cut) return loopError(s, in);
            std::string name = s.f.NetPath(in);
            s.lit[in] = namedInput("l:" + name, name + " (loop)");
            s.cuts.push_back(in);
            continue;
          }
          st.push_back({in, false});
        }
        continue;
      }
      Lit state = s.state[leaf] == kUnset ? kFalse : s.state[leaf];
      s.lit[n] = EvalFn(
          g_, m.Out[pin],
          [&](uint16_t p) {
            uint32_t in = s.f.Slots[l.First + p];
            return in == kNoNet ? openLit(s, leaf, p) : s.lit[in];
          },
          state);
      s.mark[n] = 2;
      st.pop_back();
    }
    return s.lit[net];
  }

  std::unexpected<tarsil::text::Error> loopError(side& s, uint32_t again) {
    std::vector<std::string> names;
    bool on = false;
    for (const auto& fr : stack_) {
      if (fr.net == again) on = true;
      if (on && fr.expanded) names.push_back(s.f.NetPath(fr.net));
    }
    std::string list;
    for (size_t k = 0; k < names.size() && k < kMaxListed; ++k) {
      if (k > 0) list += ", ";
      list += names[k];
    }
    if (names.size() > kMaxListed) list += Format(" and %d more", names.size() - kMaxListed);
    return Errorf("%s: combinational loop through the nets %s", s.label, list);
  }

  // pinLit is the function of a leaf pin's net, or of the open pin.
  Result<Lit> pinLit(side& s, uint32_t leaf, size_t pin) {
    uint32_t n = s.f.Slots[s.f.Leaves[leaf].First + pin];
    if (n == kNoNet) return openLit(s, leaf, static_cast<uint16_t>(pin));
    return netLit(s, n);
  }

  Result<Lit> fnLit(side& s, uint32_t leaf, const Fn& f, Lit state) {
    for (uint16_t p : f.Pins()) {
      if (auto r = pinLit(s, leaf, p); !r) return r;
    }
    const Flat::Leaf& l = s.f.Leaves[leaf];
    return EvalFn(
        g_, f,
        [&](uint16_t p) {
          uint32_t in = s.f.Slots[l.First + p];
          return in == kNoNet ? openLit(s, leaf, p) : s.lit[in];
        },
        state);
  }

  Result<trace> traceClock(side& s, uint32_t leaf, const Model& m) {
    trace t;
    bool falling = m.NegEdge;
    uint32_t net = s.f.Slots[s.f.Leaves[leaf].First + static_cast<uint32_t>(m.ClockPin)];
    for (size_t steps = 0;; ++steps) {
      if (net == kNoNet) {
        t.problem = "its clock pin is unconnected, so nothing clocks it";
        break;
      }
      if (steps > s.f.Leaves.size()) {
        t.problem = Format("its clock path through %s loops", s.f.NetPath(net));
        break;
      }
      if (net <= kConst1) break;
      uint32_t d = s.f.Driver[net];
      if (d == kNoDriver) {
        t.problem = Format("its clock net %s has no driver, so nothing clocks it", s.f.NetPath(net));
        break;
      }
      if (d == kPrimaryInput || d == kBus) break;
      // The sentinels of Driver are all handled above; d is a leaf.
      uint32_t l = d;
      const Flat::Leaf& dl = s.f.Leaves[l];
      const Model& dm = modelOf(s, l);
      size_t pin = s.f.DriverPin[net];
      if (dm.K == Kind::kComb && dm.BufIn >= 0 && !dm.Out[pin].Empty()) {
        falling ^= dm.BufInv;
        net = s.f.Slots[dl.First + static_cast<uint32_t>(dm.BufIn)];
        continue;
      }
      if (dm.K == Kind::kGate && static_cast<int>(pin) == dm.GOut) {
        t.gates.push_back(gateHit{l, falling != dm.OutInverted});
        falling ^= dm.OutInverted;
        net = s.f.Slots[dl.First + static_cast<uint32_t>(dm.GClock)];
        continue;
      }
      if (dm.K == Kind::kBadGate) {
        return Errorf("%s: clock gate %s (%s) on the clock of %s: %s", s.label, s.f.Path(l), s.f.CellOf(l).Name,
                      s.f.Path(leaf), dm.Why);
      }
      break;
    }
    t.root = net;
    t.falling = falling;
    if (!t.problem.empty()) return t;
    for (const gateHit& h : t.gates) {
      const Model& gm = modelOf(s, h.leaf);
      std::string want = h.fallingAtClock ? "H" : "L";
      if (gm.Phase == want) continue;
      const liberty::Cell& c = s.f.CellOf(h.leaf);
      std::string clk = c.Pins[static_cast<size_t>(gm.GClock)].Name;
      if (gm.Phase.empty()) {
        t.problem = Format("not provable: clock gate %s (%s) latches its enable in an unknown phase",
                           s.f.Path(h.leaf), c.Name);
      } else {
        t.problem = Format(
            "not provable: clock gate %s (%s) latches its enable while %s is %s, but the register captures on "
            "the %s edge of %s",
            s.f.Path(h.leaf), c.Name, clk, gm.Phase == "L" ? "low" : "high", h.fallingAtClock ? "falling" : "rising",
            clk);
      }
      break;
    }
    return t;
  }

  // sameGates says whether two traces pass the same clock gates, by path
  // and cell, in the same phase, with the same enables.
  Result<bool> sameGates(const trace& gt, const trace& rt, std::string& cex, bool& solved) {
    side& g = sides_[0];
    side& r = sides_[1];
    if (gt.gates.size() != rt.gates.size()) return false;
    for (size_t k = 0; k < gt.gates.size(); ++k) {
      const gateHit& a = gt.gates[k];
      const gateHit& b = rt.gates[k];
      if (a.fallingAtClock != b.fallingAtClock || &g.f.CellOf(a.leaf) != &r.f.CellOf(b.leaf) ||
          g.f.Path(a.leaf) != r.f.Path(b.leaf)) {
        return false;
      }
      auto ea = fnLit(g, a.leaf, modelOf(g, a.leaf).GEnable, kFalse);
      if (!ea) return std::unexpected(ea.error());
      auto eb = fnLit(r, b.leaf, modelOf(r, b.leaf).GEnable, kFalse);
      if (!eb) return std::unexpected(eb.error());
      if (!check(*ea, *eb, cex, solved)) return false;
    }
    return (gt.root == kNoNet) == (rt.root == kNoNet);
  }

  Result<Lit> enableOf(side& s, const trace& t) {
    Lit en = kTrue;
    for (const gateHit& h : t.gates) {
      const Model& gm = modelOf(s, h.leaf);
      auto e = fnLit(s, h.leaf, gm.GEnable, kFalse);
      if (!e) return e;
      en = g_.And(en, *e);
    }
    return en;
  }

  std::string enableText(side& s, const trace& t) {
    std::string out;
    for (const gateHit& h : t.gates) {
      const Model& gm = modelOf(s, h.leaf);
      const Flat::Leaf& l = s.f.Leaves[h.leaf];
      if (!out.empty()) out += " & ";
      out += s.f.Path(h.leaf) + "(";
      std::vector<int> pins{gm.GEnablePin};
      pins.insert(pins.end(), gm.GTest.begin(), gm.GTest.end());
      bool first = true;
      for (int p : pins) {
        uint32_t n = s.f.Slots[l.First + static_cast<uint32_t>(p)];
        if (!first) out += ", ";
        first = false;
        out += s.f.CellOf(h.leaf).Pins[static_cast<size_t>(p)].Name + "=" + (n == kNoNet ? std::string("0") : s.f.NetPath(n));
      }
      out += ")";
    }
    return out;
  }

  // rootPath is the name of a clock root on side k. Registers come in long
  // runs on one clock, so the name of the last root asked for is kept.
  const std::string& rootPath(int k, uint32_t net) {
    if (net != rootNet_[k]) {
      rootNet_[k] = net;
      rootName_[k] = sides_[k].f.NetPath(net);
    }
    return rootName_[k];
  }

  // check proves a == b, with the solver when the graph alone does not
  // show it; on a difference it returns false and fills cex.
  bool check(Lit a, Lit b, std::string& cex, bool& solved) {
    if (a == b) return true;
    solved = true;
    if (provenBySimulation(a, b) || provenNear(a, b)) return true;
    encode(a);
    encode(b);
    solver_.reserve(static_cast<int>(g_.Nodes()));
    for (int pass = 0; pass < 2; ++pass) {
      Lit x = pass == 0 ? a : Not(a);
      Lit y = pass == 0 ? Not(b) : b;
      solver_.assume(satLit(x));
      solver_.assume(satLit(y));
      if (solver_.solve() == 10) {
        cex = counterexample(a, b);
        return false;
      }
    }
    return true;
  }

  // provenBySimulation asks provenNear's question of the smallest windows,
  // a few levels deep, and answers it without a solver: the window is
  // evaluated under every assignment of its free boundary nodes at once,
  // 64 assignments a machine word, and a == b holds over the window when
  // the two values agree in every one. The points that reach here differ
  // mostly in how their last two or three gates take a handful of signals
  // (a scan mux and an enable mux), where a fresh solver costs far more to
  // set up than the evaluation. Windows with more free nodes go to
  // provenNear.
  bool provenBySimulation(Lit a, Lit b) {
    constexpr uint32_t kMaxDepth = 8;
    constexpr size_t kMaxFree = 12;  // 2^12 assignments: 64 words a node
    constexpr size_t kMaxNodes = 512;
    if (seen_.size() < g_.Nodes()) seen_.resize(g_.Nodes(), 0);
    if (local_.size() < g_.Nodes()) local_.resize(g_.Nodes(), 0);
    std::vector<uint32_t>& level = work_;
    std::vector<uint32_t>& next = next_;
    std::vector<uint32_t>& window = window_;
    std::vector<uint32_t>& inside = inside_;
    for (uint32_t depth = 1; depth <= kMaxDepth; ++depth) {
      ++stamp_;
      window.clear();
      inside.clear();
      level.assign({NodeOf(a)});
      if (NodeOf(b) != NodeOf(a)) level.push_back(NodeOf(b));
      for (uint32_t n : level) seen_[n] = stamp_;
      window.insert(window.end(), level.begin(), level.end());
      for (uint32_t d = 0; d < depth && !level.empty(); ++d) {
        next.clear();
        for (uint32_t n : level) {
          if (!g_.IsAnd(n)) continue;
          inside.push_back(n);
          for (uint32_t f : {NodeOf(g_.Fanin0(n)), NodeOf(g_.Fanin1(n))}) {
            if (seen_[f] == stamp_) continue;
            seen_[f] = stamp_;
            next.push_back(f);
            window.push_back(f);
          }
        }
        std::swap(level, next);
      }
      if (inside.size() > kMaxNodes) return false;
      // Every node of the window that is not expanded is free: an input, or
      // an AND where the window ends. local_ numbers the window's nodes.
      std::sort(inside.begin(), inside.end());
      size_t free = 0;
      for (uint32_t k = 0; k < window.size(); ++k) local_[window[k]] = static_cast<int>(k);
      for (uint32_t n : window) {
        if (n != 0 && !std::binary_search(inside.begin(), inside.end(), n)) ++free;
      }
      if (free > kMaxFree) return false;
      const size_t words = free <= 6 ? 1 : size_t{1} << (free - 6);
      sim_.assign(window.size() * words, 0);
      size_t var = 0;
      for (uint32_t n : window) {
        if (n == 0 || std::binary_search(inside.begin(), inside.end(), n)) continue;
        uint64_t* v = &sim_[static_cast<size_t>(local_[n]) * words];
        for (size_t w = 0; w < words; ++w) v[w] = pattern(var, w);
        ++var;
      }
      // A fanin's node number is below its AND's, so ascending order
      // evaluates every fanin first.
      for (uint32_t n : inside) {
        uint64_t* v = &sim_[static_cast<size_t>(local_[n]) * words];
        Lit f0 = g_.Fanin0(n), f1 = g_.Fanin1(n);
        const uint64_t* x = &sim_[static_cast<size_t>(local_[NodeOf(f0)]) * words];
        const uint64_t* y = &sim_[static_cast<size_t>(local_[NodeOf(f1)]) * words];
        const uint64_t nx = IsNeg(f0) ? ~uint64_t{0} : 0, ny = IsNeg(f1) ? ~uint64_t{0} : 0;
        for (size_t w = 0; w < words; ++w) v[w] = (x[w] ^ nx) & (y[w] ^ ny);
      }
      const uint64_t* x = &sim_[static_cast<size_t>(local_[NodeOf(a)]) * words];
      const uint64_t* y = &sim_[static_cast<size_t>(local_[NodeOf(b)]) * words];
      const uint64_t flip = IsNeg(a) != IsNeg(b) ? ~uint64_t{0} : 0;
      bool equal = true;
      for (size_t w = 0; w < words && equal; ++w) equal = x[w] == (y[w] ^ flip);
      if (equal) return true;
      // With nothing left to expand the window is both cones whole, and the
      // difference is real.
      if (level.empty()) return false;
    }
    return false;
  }

  // pattern is word w of free variable k's values over all assignments:
  // assignment j gives variable k bit k of j.
  static uint64_t pattern(size_t k, size_t w) {
    static constexpr uint64_t kLow[6] = {0xAAAAAAAAAAAAAAAAull, 0xCCCCCCCCCCCCCCCCull, 0xF0F0F0F0F0F0F0F0ull,
                                         0xFF00FF00FF00FF00ull, 0xFFFF0000FFFF0000ull, 0xFFFFFFFF00000000ull};
    if (k < 6) return kLow[k];
    return ((w >> (k - 6)) & 1) != 0 ? ~uint64_t{0} : 0;
  }

  // provenNear tries to prove a == b from the graph near them alone: the
  // nodes within a few levels of a and b, with the nodes where that window
  // ends taken as free variables. Both netlists share all the logic below
  // where they differ, so a point that structural hashing misses usually
  // differs only in how its last few gates are arranged (a scan flop's
  // scan mux and the enable mux in front of its data, in either order).
  // Free boundary nodes stand for more values than the real ones can take,
  // so no difference found there proves equality; a difference found may
  // be false, and the whole cone decides it. A fresh solver over the window
  // costs its size; the one solver kept for the whole graph would make every
  // call pay for all the logic encoded in it before.
  bool provenNear(Lit a, Lit b) {
    constexpr uint32_t kDepths[] = {8, 64};
    constexpr size_t kMaxNodes = 4096;
    if (seen_.size() < g_.Nodes()) seen_.resize(g_.Nodes(), 0);
    if (local_.size() < g_.Nodes()) local_.resize(g_.Nodes(), 0);
    for (uint32_t depth : kDepths) {
      ++stamp_;
      CaDiCaL::Solver s;
      int vars = 0;
      auto var = [&](Lit l) {
        uint32_t n = NodeOf(l);
        if (seen_[n] != stamp_) {
          seen_[n] = stamp_;
          local_[n] = ++vars;
          if (n == 0) clause(s, {-vars});
        }
        return IsNeg(l) ? -local_[n] : local_[n];
      };
      std::vector<uint32_t>& level = work_;
      std::vector<uint32_t>& next = next_;
      level.assign({NodeOf(a), NodeOf(b)});
      var(a);
      var(b);
      size_t nodes = 0;
      for (uint32_t d = 0; d < depth && !level.empty() && nodes < kMaxNodes; ++d) {
        next.clear();
        for (uint32_t n : level) {
          if (!g_.IsAnd(n)) continue;
          ++nodes;
          Lit f0 = g_.Fanin0(n), f1 = g_.Fanin1(n);
          bool new0 = seen_[NodeOf(f0)] != stamp_, new1 = seen_[NodeOf(f1)] != stamp_;
          int v = local_[n], x = var(f0), y = var(f1);
          clause(s, {-v, x});
          clause(s, {-v, y});
          clause(s, {v, -x, -y});
          if (new0) next.push_back(NodeOf(f0));
          if (new1 && NodeOf(f1) != NodeOf(f0)) next.push_back(NodeOf(f1));
        }
        std::swap(level, next);
      }
      int x = var(a), y = var(b);
      clause(s, {x, y});
      clause(s, {-x, -y});
      if (s.solve() == 20) return true;
      // A window that already held the whole of both cones found a real
      // difference; a larger one would find it again.
      if (level.empty()) return false;
    }
    return false;
  }

  static void clause(CaDiCaL::Solver& s, std::initializer_list<int> lits) {
    for (int l : lits) s.add(l);
    s.add(0);
  }

  static int satLit(Lit l) {
    int v = static_cast<int>(NodeOf(l)) + 1;
    return IsNeg(l) ? -v : v;
  }

  void encode(Lit root) {
    if (enc_.size() < g_.Nodes()) enc_.resize(g_.Nodes(), 0);
    std::vector<uint32_t>& st = work_;
    st.clear();
    st.push_back(NodeOf(root));
    while (!st.empty()) {
      uint32_t n = st.back();
      st.pop_back();
      if (enc_[n] != 0 || !g_.IsAnd(n)) continue;
      enc_[n] = 1;
      int v = static_cast<int>(n) + 1;
      int a = satLit(g_.Fanin0(n)), b = satLit(g_.Fanin1(n));
      solver_.add(-v);
      solver_.add(a);
      solver_.add(0);
      solver_.add(-v);
      solver_.add(b);
      solver_.add(0);
      solver_.add(v);
      solver_.add(-a);
      solver_.add(-b);
      solver_.add(0);
      st.push_back(NodeOf(g_.Fanin0(n)));
      st.push_back(NodeOf(g_.Fanin1(n)));
    }
  }

  std::string inputName(uint32_t node) {
    auto it = std::lower_bound(origins_.begin(), origins_.end(), node,
                               [](const origin& o, uint32_t n) { return o.node < n; });
    if (it == origins_.end() || it->node != node) return Format("n%d", node);
    if (!it->isState) return names_[it->idx];
    return sides_[it->side].f.Path(it->idx);
  }

  // litValue is a literal's value in the solver's last model; both sides
  // of a check are encoded before it runs.
  int litValue(Lit l) {
    bool v = NodeOf(l) == 0 ? false : solver_.val(static_cast<int>(NodeOf(l)) + 1) > 0;
    return (v != IsNeg(l)) ? 1 : 0;
  }

  std::string counterexample(Lit a, Lit b) {
    if (seen_.size() < g_.Nodes()) seen_.resize(g_.Nodes(), 0);
    ++stamp_;
    std::vector<std::pair<std::string, int>> vals;
    std::vector<uint32_t>& st = work_;
    st.clear();
    st.push_back(NodeOf(a));
    st.push_back(NodeOf(b));
    while (!st.empty()) {
      uint32_t n = st.back();
      st.pop_back();
      if (n == 0 || seen_[n] == stamp_) continue;
      seen_[n] = stamp_;
      if (g_.IsInput(n)) {
        vals.emplace_back(inputName(n), solver_.val(static_cast<int>(n) + 1) > 0 ? 1 : 0);
        continue;
      }
      st.push_back(NodeOf(g_.Fanin0(n)));
      st.push_back(NodeOf(g_.Fanin1(n)));
    }
    std::sort(vals.begin(), vals.end());
    std::string out = "counterexample:";
    for (size_t k = 0; k < vals.size() && k < kMaxListed; ++k) out += Format(" %s=%d", vals[k].first, vals[k].second);
    if (vals.size() > kMaxListed) out += Format(" (and %d more)", vals.size() - kMaxListed);
    if (vals.empty()) out += " (none: the two sides differ for every input)";
    lastCex_.Golden = litValue(a);
    lastCex_.Revised = litValue(b);
    out += Format(" -> golden=%d, revised=%d", lastCex_.Golden, lastCex_.Revised);
    lastCex_.Values = std::move(vals);
    lastCexText_ = out;
    return out;
  }

  // withCex gives f the counterexample of the last check that failed, when
  // its text ends with it.
  Failure withCex(Failure f) {
    if (!lastCexText_.empty() && f.What.ends_with(lastCexText_)) f.Cex = lastCex_;
    return f;
  }

  // pointState records how one point ended.
  struct pointState {
    bool solved = false;
    bool failed = false;
  };

  void finish(const pointState& p) {
    ++out_.Points;
    if (p.failed) return;
    if (p.solved) {
      ++out_.BySolver;
    } else {
      ++out_.ByStructure;
    }
  }

  tarsil::text::Status compareRegisters() {
    side& g = sides_[0];
    side& r = sides_[1];
    std::vector<std::pair<std::string, Failure>> fails = std::move(regFails_);
    for (const matched& mp : pairs_) {
      uint32_t gl = g.seq[mp.g], rl = r.seq[mp.r];
      const Model& gm = modelOf(g, gl);
      const Model& rm = modelOf(r, rl);
      const std::string& name = g.seqPath[mp.g];
      if (progress && out_.Registers % 4096 == 0) progress(out_.Registers, pairs_.size());
      ++out_.Registers;
      pointState pt;
      auto fail = [&](std::string what, bool unprovable = false) {
        pt.failed = true;
        fails.push_back({name, withCex(Failure{"register " + name, std::move(what), unprovable})});
      };
      if (gm.K != rm.K) {
        fail(gm.K == Kind::kLatch ? "a latch in the golden netlist, a register in the revised one"
                                  : "a register in the golden netlist, a latch in the revised one");
        finish(pt);
        continue;
      }
      Lit gs = g.state[gl], rs = r.state[rl];
      std::string cex;
      if (gm.K == Kind::kLatch) {
        auto ge = fnLit(g, gl, gm.Enable, gs), re = fnLit(r, rl, rm.Enable, rs);
        if (!ge) return std::unexpected(ge.error());
        if (!re) return std::unexpected(re.error());
        if (!check(*ge, *re, cex, pt.solved)) {
          fail("latch enable differs; " + cex);
        } else {
          auto gdta = fnLit(g, gl, gm.Data, gs), rdta = fnLit(r, rl, rm.Data, rs);
          if (!gdta) return std::unexpected(gdta.error());
          if (!rdta) return std::unexpected(rdta.error());
          Lit gn = g_.Mux(*ge, *gdta, gs), rn = NotIf(g_.Mux(*re, *rdta, rs), mp.inverted);
          if (!check(gn, rn, cex, pt.solved)) fail("latch data differs; " + cex);
        }
        finish(pt);
        continue;
      }
      auto gt = traceClock(g, gl, gm);
      if (!gt) return std::unexpected(gt.error());
      auto rt = traceClock(r, rl, rm);
      if (!rt) return std::unexpected(rt.error());
      // A clock the proof cannot model (undriven, looping, a gate latching
      // in the capture phase) is still the same clock when both sides have
      // it the same way: the same gates with the same enables on the same
      // root. The register then captures at the same moments on both
      // sides, so its next state is compared as it is, not behind the
      // enables.
      const bool same = !gt->problem.empty() && gt->problem == rt->problem;
      if (!same && (!gt->problem.empty() || !rt->problem.empty())) {
        const std::string& why = !gt->problem.empty() ? gt->problem : rt->problem;
        fail((!gt->problem.empty() ? "golden: " : "revised: ") + why, why.starts_with(kNotProvable));
        finish(pt);
        continue;
      }
      if (same) {
        auto ok = sameGates(*gt, *rt, cex, pt.solved);
        if (!ok) return std::unexpected(ok.error());
        if (!*ok) {
          std::string_view why = gt->problem;
          if (why.starts_with(kNotProvable)) why.remove_prefix(kNotProvable.size());
          fail(Format("%s%s, and the two netlists do not clock it the same way", kNotProvable, why), true);
          finish(pt);
          continue;
        }
      }
      // Where the trace stops, at a port or at logic that is not a buffer or
      // a clock gate, the clock is compared by what drives it: the function
      // of the root net, not its name.
      if (gt->root != kNoNet) {
        const std::string& groot = rootPath(0, gt->root);
        const std::string& rroot = rootPath(1, rt->root);
        auto gc = netLit(g, gt->root, true), rc = netLit(r, rt->root, true);
        if (!gc) return std::unexpected(gc.error());
        if (!rc) return std::unexpected(rc.error());
        if (!check(*gc, *rc, cex, pt.solved)) {
          if (groot != rroot) {
            fail(Format("clock root differs: %s in the golden netlist, %s in the revised one", groot, rroot));
          } else {
            fail(Format("clock differs: the function of %s; %s", groot, cex));
          }
          finish(pt);
          continue;
        }
        if (gt->falling != rt->falling) {
          fail(Format("clock edge differs: %s of %s in the golden netlist, %s in the revised one",
                      gt->falling ? "falling" : "rising", groot, rt->falling ? "falling" : "rising"));
          finish(pt);
          continue;
        }
      }
      auto gn = fnLit(g, gl, gm.Next, gs), rn = fnLit(r, rl, rm.Next, rs);
      if (!gn) return std::unexpected(gn.error());
      if (!rn) return std::unexpected(rn.error());
      Lit gv = *gn, rv = NotIf(*rn, mp.inverted);
      if (!same) {
        auto ge = enableOf(g, *gt), re = enableOf(r, *rt);
        if (!ge) return std::unexpected(ge.error());
        if (!re) return std::unexpected(re.error());
        gv = g_.Mux(*ge, *gn, gs);
        rv = NotIf(g_.Mux(*re, *rn, rs), mp.inverted);
      }
      if (!check(gv, rv, cex, pt.solved)) {
        fail("next state differs; " + cex);
        finish(pt);
        continue;
      }
      // Set and clear swap roles when the revised state is the complement.
      const Fn* rset = mp.inverted ? &rm.Clear : &rm.Preset;
      const Fn* rclr = mp.inverted ? &rm.Preset : &rm.Clear;
      for (auto [gf, rf, what] : {std::tuple{&gm.Preset, rset, "asynchronous set"}, {&gm.Clear, rclr, "asynchronous clear"}}) {
        if (gf->Empty() && rf->Empty()) continue;
        Lit a = kFalse, b = kFalse;
        if (!gf->Empty()) {
          auto x = fnLit(g, gl, *gf, gs);
          if (!x) return std::unexpected(x.error());
          a = *x;
        }
        if (!rf->Empty()) {
          auto x = fnLit(r, rl, *rf, rs);
          if (!x) return std::unexpected(x.error());
          b = *x;
        }
        if (!check(a, b, cex, pt.solved)) {
          fail(Format("%s differs; %s", what, cex));
          break;
        }
      }
      if (!pt.failed && gt->gates.size() > rt->gates.size()) {
        ++out_.DataGated;
        if (listGated_) out_.Gated.push_back(GatedRegister{name, enableText(g, *gt)});
      }
      if (!pt.failed && gt->gates.size() < rt->gates.size()) ++out_.GatedInRevised;
      finish(pt);
    }
    std::stable_sort(fails.begin(), fails.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::sort(out_.Gated.begin(), out_.Gated.end(),
              [](const GatedRegister& a, const GatedRegister& b) { return a.Register < b.Register; });
    for (auto& f : fails) out_.Failures.push_back(std::move(f.second));
    return {};
  }

  static bool undriven(const side& s, uint32_t net) { return net > kConst1 && s.f.Driver[net] == kNoDriver; }

  tarsil::text::Status comparePorts() {
    side& g = sides_[0];
    side& r = sides_[1];
    auto table = [](const std::vector<Flat::Port>& ports, NameIndex& t) {
      t.reserve(ports.size());
      for (uint32_t i = 0; i < ports.size(); ++i) t.insert(NamedIndex{ports[i].Name, ports[i].Net});
    };
    NameIndex rIn, rOut, gIn, gOut;
    table(r.f.Inputs, rIn);
    table(r.f.Outputs, rOut);
    table(g.f.Inputs, gIn);
    table(g.f.Outputs, gOut);
    for (const Flat::Port& p : g.f.Outputs) {
      std::string point = Format("output %s", p.Name);
      const NamedIndex* it = rOut.find(p.Name);
      if (it == nullptr) {
        out_.Failures.push_back(Failure{point, "only in the golden netlist"});
        ++out_.Points;
        continue;
      }
      ++out_.Outputs;
      bool gu = undriven(g, p.Net), ru = undriven(r, it->Index);
      if (gu != ru) {
        out_.Failures.push_back(Failure{point, Format("undriven in the %s netlist", gu ? "golden" : "revised")});
        ++out_.Points;
        continue;
      }
      auto a = netLit(g, p.Net);
      if (!a) return std::unexpected(a.error());
      auto b = netLit(r, it->Index);
      if (!b) return std::unexpected(b.error());
      pointState pt;
      std::string cex;
      if (!check(*a, *b, cex, pt.solved)) {
        pt.failed = true;
        out_.Failures.push_back(withCex(Failure{point, "function differs; " + cex}));
      }
      finish(pt);
    }
    for (const Flat::Port& p : r.f.Outputs) {
      if (gOut.find(p.Name) != nullptr) continue;
      out_.Failures.push_back(Failure{Format("output %s", p.Name), "only in the revised netlist"});
      ++out_.Points;
    }
    for (const Flat::Port& p : g.f.Inputs) {
      if (rIn.find(p.Name) != nullptr) continue;
      out_.Failures.push_back(Failure{Format("input %s", p.Name), "only in the golden netlist"});
      ++out_.Points;
    }
    for (const Flat::Port& p : r.f.Inputs) {
      if (gIn.find(p.Name) != nullptr) continue;
      out_.Failures.push_back(Failure{Format("input %s", p.Name), "only in the revised netlist"});
      ++out_.Points;
    }
    return {};
  }

  // blackBoxes lists a side's cells without a usable function, by path;
  // with gates, only the clock gates at the paths it names.
  std::vector<std::pair<std::string, uint32_t>> blackBoxes(side& s, const std::vector<std::string>* gates) {
    std::vector<std::pair<std::string, uint32_t>> out;
    for (uint32_t l = 0; l < s.f.Leaves.size(); ++l) {
      Kind k = modelOf(s, l).K;
      if (gates == nullptr ? k == Kind::kBlackBox || k == Kind::kBadGate : k == Kind::kGate) {
        std::string p = s.f.Path(l);
        if (gates == nullptr || std::binary_search(gates->begin(), gates->end(), p)) out.emplace_back(std::move(p), l);
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // usedGatePaths takes the clock gates that either side has read as a
  // value since the last call, by path, leaving out those in done.
  std::vector<std::string> usedGatePaths(std::vector<std::string>& done) {
    std::vector<std::string> out;
    for (side& s : sides_) {
      for (uint32_t l : s.usedGates) out.push_back(s.f.Path(l));
      s.usedGates.clear();
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    std::erase_if(out, [&](const std::string& p) { return std::binary_search(done.begin(), done.end(), p); });
    done.insert(done.end(), out.begin(), out.end());
    std::sort(done.begin(), done.end());
    return out;
  }

  // compareBlackBoxes compares the cells whose outputs are free variables,
  // matched by path: the cell, the pin set and each input's function. A
  // clock gate whose output is read as data, not as a clock, is one of
  // them; reading the inputs of one box may reach such a gate, so the gates
  // are taken in rounds until none is new.
  tarsil::text::Status compareBlackBoxes() {
    side& g = sides_[0];
    side& r = sides_[1];
    std::vector<std::pair<std::string, Failure>> fails;
    std::vector<std::string> done;
    auto gb = blackBoxes(g, nullptr), rb = blackBoxes(r, nullptr);
    for (;;) {
      if (auto st = compareBoxes(gb, rb, fails); !st) return st;
      std::vector<std::string> more = usedGatePaths(done);
      if (more.empty()) break;
      gb = blackBoxes(g, &more);
      rb = blackBoxes(r, &more);
    }
    for (auto& f : fails) out_.Failures.push_back(std::move(f.second));
    return {};
  }

  tarsil::text::Status compareBoxes(const std::vector<std::pair<std::string, uint32_t>>& gb,
                                    const std::vector<std::pair<std::string, uint32_t>>& rb,
                                    std::vector<std::pair<std::string, Failure>>& fails) {
    side& g = sides_[0];
    side& r = sides_[1];
    size_t i = 0, j = 0;
    while (i < gb.size() || j < rb.size()) {
      if (j == rb.size() || (i < gb.size() && gb[i].first < rb[j].first)) {
        fails.push_back({gb[i].first, Failure{"black box " + gb[i].first, "only in the golden netlist"}});
        ++out_.Points;
        ++i;
        continue;
      }
      if (i == gb.size() || rb[j].first < gb[i].first) {
        fails.push_back({rb[j].first, Failure{"black box " + rb[j].first, "only in the revised netlist"}});
        ++out_.Points;
        ++j;
        continue;
      }
      const std::string& path = gb[i].first;
      uint32_t gl = gb[i].second, rl = rb[j].second;
      ++i;
      ++j;
      const liberty::Cell& gc = g.f.CellOf(gl);
      const liberty::Cell& rc = r.f.CellOf(rl);
      if (std::string what = boxDifference(gc, rc); !what.empty()) {
        fails.push_back({path, Failure{"black box " + path, std::move(what)}});
        ++out_.Points;
        continue;
      }
      for (size_t k = 0; k < gc.Pins.size(); ++k) {
        const liberty::Pin& p = gc.Pins[k];
        if (p.Direction != "input") continue;
        auto a = pinLit(g, gl, k);
        if (!a) return std::unexpected(a.error());
        auto b = pinLit(r, rl, static_cast<size_t>(PinIndex(rc, p.Name)));
        if (!b) return std::unexpected(b.error());
        pointState pt;
        std::string cex;
        if (!check(*a, *b, cex, pt.solved)) {
          pt.failed = true;
          fails.push_back(
              {path, withCex(Failure{Format("black box input %s/%s", path, p.Name), "function differs; " + cex})});
        }
        finish(pt);
      }
    }
    return {};
  }

  // boxDifference says how two cells at one path differ as black boxes: in
  // name or in their pins and directions; empty when they do not.
  static std::string boxDifference(const liberty::Cell& gc, const liberty::Cell& rc) {
    if (gc.Name != rc.Name) return Format("cell %s in the golden netlist, %s in the revised one", gc.Name, rc.Name);
    for (const liberty::Pin& p : gc.Pins) {
      const liberty::Pin* q = rc.Pin(p.Name);
      if (q == nullptr) return Format("pin %s only in the golden netlist", p.Name);
      if (q->Direction != p.Direction) {
        return Format("pin %s is an %s in the golden netlist, an %s in the revised one", p.Name, p.Direction,
                      q->Direction);
      }
    }
    for (const liberty::Pin& q : rc.Pins) {
      if (gc.Pin(q.Name) == nullptr) return Format("pin %s only in the revised netlist", q.Name);
    }
    return {};
  }

  // compareLoops compares the loops cut while building clocks: the same
  // nets must be cut on both sides, and what drives each, as a function of
  // the cut nets, must agree. Then both netlists settle the same way.
  tarsil::text::Status compareLoops() {
    std::vector<std::pair<std::string, uint32_t>> cut[2];
    for (int k = 0; k < 2; ++k) {
      for (uint32_t n : sides_[k].cuts) cut[k].emplace_back(sides_[k].f.NetPath(n), n);
      std::sort(cut[k].begin(), cut[k].end());
    }
    auto fail = [&](const std::string& net, std::string what) {
      out_.Failures.push_back(Failure{"loop " + net, Format("%s%s", kNotProvable, what), true});
      ++out_.Points;
    };
    size_t i = 0, j = 0;
    while (i < cut[0].size() || j < cut[1].size()) {
      if (j == cut[1].size() || (i < cut[0].size() && cut[0][i].first < cut[1][j].first)) {
        fail(cut[0][i].first, "a combinational loop through it only in the golden netlist");
        ++i;
        continue;
      }
      if (i == cut[0].size() || cut[1][j].first < cut[0][i].first) {
        fail(cut[1][j].first, "a combinational loop through it only in the revised netlist");
        ++j;
        continue;
      }
      auto a = driverLit(sides_[0], cut[0][i].second);
      if (!a) return std::unexpected(a.error());
      auto b = driverLit(sides_[1], cut[1][j].second);
      if (!b) return std::unexpected(b.error());
      pointState pt;
      std::string cex;
      if (!check(*a, *b, cex, pt.solved)) {
        pt.failed = true;
        out_.Failures.push_back(
            withCex(Failure{"loop " + cut[0][i].first, Format("%sthe loop through it differs; %s", kNotProvable, cex),
                            true}));
      }
      finish(pt);
      ++i;
      ++j;
    }
    return {};
  }

  // driverLit is the function of a cut net's driver over its inputs.
  Result<Lit> driverLit(side& s, uint32_t net) {
    // Only a net whose driver is a logic cell is ever cut, so this is a leaf.
    uint32_t leaf = s.f.Driver[net];
    const Model& m = modelOf(s, leaf);
    const Fn& f = m.Out[s.f.DriverPin[net]];
    for (uint16_t p : f.Pins()) {
      uint32_t in = s.f.Slots[s.f.Leaves[leaf].First + p];
      if (in == kNoNet) continue;
      if (auto r = netLit(s, in, true); !r) return r;
    }
    return fnLit(s, leaf, f, s.state[leaf] == kUnset ? kFalse : s.state[leaf]);
  }

  struct matched {
    uint32_t g;
    uint32_t r;
    bool inverted;
  };

  const liberty::DB& db_;
  bool listGated_ = false;
  Models models_;
  Aig g_;
  CaDiCaL::Solver solver_;
  side sides_[2];
  // origins_ is ascending by node, which inputName's binary search needs:
  // each input is made by Input(), which appends, and recorded at once.
  std::vector<origin> origins_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, Lit> named_;
  std::vector<matched> pairs_;
  std::vector<std::pair<std::string, Failure>> regFails_;
  std::vector<uint8_t> enc_;
  std::vector<uint32_t> seen_;
  std::vector<int> local_;  // per node: its variable in provenNear's solver, while seen_ holds its stamp
  std::vector<uint32_t> next_;
  std::vector<uint32_t> window_;  // provenBySimulation's nodes: all of the window, and the ANDs it expands
  std::vector<uint32_t> inside_;
  std::vector<uint64_t> sim_;  // their values, a run of words a node
  uint32_t stamp_ = 0;
  Counterexample lastCex_;
  std::string lastCexText_;
  std::vector<uint32_t> work_;
  Outcome out_;
  // The walk of netLit; kept so that its storage is reused.
  struct frame {
    uint32_t net;
    bool expanded;
  };
  std::vector<frame> stack_;
  uint32_t rootNet_[2] = {kNoNet, kNoNet};
  std::string rootName_[2];
};

}  // namespace

Result<Outcome> Prove(Flat golden, Flat revised, const liberty::DB& db, bool listGated, const ProgressFn& progress) {
  auto p = std::make_unique<prover>(db, listGated);
  p->progress = progress;
  return p->run(std::move(golden), std::move(revised));
}

Result<Outcome> Prove(const verilog::Design& golden, std::string_view goldenTop, const verilog::Design& revised,
                      std::string_view revisedTop, const liberty::DB& db, bool listGated) {
  auto g = Flatten(golden, db, goldenTop);
  if (!g) return std::unexpected(tarsil::text::Wrap("golden", g.error()));
  auto r = Flatten(revised, db, revisedTop);
  if (!r) return std::unexpected(tarsil::text::Wrap("revised", r.error()));
  return Prove(std::move(*g), std::move(*r), db, listGated);
}

}  // namespace equiv
