// Clock gates inside wrapper modules: the wrapper instance removed like a
// gate, or the gate bypassed inside the wrapper while the wrapper stays.
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "internal/libanalysis/logic.h"
#include "internal/transform/plan.h"
#include "internal/transform/planner.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {

using libanalysis::pickBuf;
using tarsil::text::Errorf;
using tarsil::text::Fail;
using tarsil::text::Result;

namespace {

// moduleNames is the set of names taken in m; the planner keeps it for the
// whole run, so names made for one group stay taken for the next.
NameSet& moduleNames(Planner& p, const verilog::Module& m) { return p.names(m); }

bool isPort(const verilog::Module& m, std::string_view net) { return !net.empty() && m.IsPort(net); }

// resolveEnable returns the port of w through which the parent reaches the
// gate's enable: the enable net itself, or the input of the one clock
// buffer that drives it.
Result<std::string_view> resolveEnable(Planner& p, const verilog::Module& w, const verilog::Inst& icg,
                                       std::string_view enablePin) {
  std::string_view net = icg.Conn(enablePin);
  if (net.empty()) return Errorf("ICG enable pin %s is unconnected", enablePin);
  if (w.IsPort(net)) return net;
  for (const verilog::Inst* in : w.Insts) {
    if (in == &icg) continue;
    const CellFacts* f = p.cell(in->Cell);
    if (f == nullptr || !f->Clock.Ok || in->Conn(f->Clock.Out) != net) continue;
    std::string_view src = in->Conn(f->Clock.In);
    if (src.empty()) break;
    if (!w.IsPort(src)) {
      return Errorf("ICG enable %q is driven by %s from a non-port net; cannot reach the enable from the parent", net,
                    in->Name);
    }
    const liberty::Pin* out = f->Cell->Pin(f->Clock.Out);
    bool bang = out != nullptr && out->Function.find('!') != std::string::npos;
    if (bang || f->Pass == ClockPass::kInverts) {
      return Errorf("ICG enable %q is inverted inside the wrapper (%s); the parent side needs an inverted select", net,
                    in->Name);
    }
    // A clock cell that is neither buffer nor inverter computes something
    // else from its input: that is logic.
    if (f->Pass != ClockPass::kBuffer) break;
    return src;
  }
  return Errorf("ICG enable %q is driven by logic inside the wrapper; cannot reach the enable from the parent", net);
}

// walked is what walkWrapper found: the clock-cell inputs to move onto the
// ungated clock, breadth first, and the wrapper port they lead to.
struct walked {
  std::vector<Rewire> Rewires;
  std::string Port;
};

// walkWrapper follows the gated clock from start through clock buffers to a
// port of w. Anything else on the way refuses the bypass.
Result<walked> walkWrapper(Planner& p, const verilog::Module& w, std::string_view start, const verilog::Inst& driver) {
  const LoadTable& loads = p.inputLoads(w);
  walked out;
  std::unordered_set<std::string_view, NameHash> visited{start};
  std::vector<std::string_view> queue{start};
  for (size_t q = 0; q < queue.size(); ++q) {
    std::string_view net = queue[q];
    for (const Load& l : loads.Of(net)) {
      const verilog::Inst* in = l.Inst;
      if (in == &driver) continue;
      const CellFacts* f = p.cell(in->Cell);
      if (f == nullptr || !f->Clock.Ok || l.pin() != f->Clock.In) {
        return Errorf("net %q inside the wrapper is also loaded by %s (%s).%s", net, in->Name, in->Cell, l.pin());
      }
      // Moving an inverter's input onto the ungated clock would leave the
      // registers capturing on the other edge of it, where the enable is
      // no longer the one the gate latched.
      if (f->Pass != ClockPass::kBuffer) {
        return Errorf("clock cell %s (%s) inside the wrapper %s the gated clock; bypassing the gate would change the "
                      "edge its registers capture on",
                      in->Name, in->Cell, f->Pass == ClockPass::kInverts ? "inverts" : "does not pass on");
      }
      PlanText& text = *p.Text;
      out.Rewires.push_back(Rewire{.Inst = text.Keep(in->Name), .Pin = text.Keep(l.pin()), .OldNet = text.Keep(net)});
      std::string_view next = in->Conn(f->Clock.Out);
      if (next.empty()) return Errorf("clock cell %s inside the wrapper has no output", in->Name);
      if (w.IsPort(next)) {
        if (!out.Port.empty() && out.Port != next) {
          return Errorf("wrapper drives more than one port through the gate (%s, %s); ambiguous", out.Port, next);
        }
        out.Port = next;
        continue;
      }
      if (visited.insert(next).second) queue.push_back(next);
    }
  }
  return out;
}

// innerTest traces the gate's test net inside w out to the parent: a
// constant stays itself, a tie cell gives its value, a port gives pi's net
// on it. Anything else cannot be followed.
Result<std::string> innerTest(Planner& p, const verilog::Module& w, const verilog::Inst& icg,
                              const verilog::Inst& pi, std::string_view testPin) {
  std::string_view net = icg.Conn(testPin);
  if (net.empty()) return std::string();
  if (verilog::IsConstZero(net) || verilog::IsConstOne(net)) return std::string(net);
  if (std::optional<int> v = p.tieOf(w, net)) return std::string(*v == 1 ? "1'b1" : "1'b0");
  if (w.IsPort(net)) return std::string(pi.Conn(net));
  return Errorf("ICG test pin %s is driven by %q inside the wrapper; cannot reach the test pin from the parent",
                testPin, net);
}

std::string distinctEscapes(const std::vector<std::string>& escapes) {
  std::vector<std::string_view> distinct;
  std::unordered_set<std::string_view> seen;
  for (const std::string& e : escapes) {
    if (seen.insert(e).second) distinct.push_back(e);
  }
  return tarsil::text::Join(distinct, ", ");
}

// marks remembers where the name sets of the parent and the wrapper stood,
// so that a wrapper left alone keeps no names in either.
struct marks {
  NameSet& parent;
  NameSet& inner;
  size_t atParent = parent.Mark();
  size_t atInner = inner.Mark();

  void rollback() {
    inner.Rollback(atInner);
    parent.Rollback(atParent);
  }
  void commit() {
    parent.Commit(atParent);
    inner.Commit(atInner);
  }
};

Result<Group> bypass(Planner& p, const verilog::Module& w, const verilog::Inst& icg, const CellFacts& f,
                     const verilog::Module& pm, const verilog::Inst& pi, std::string_view enable,
                     std::string_view outPort, const std::string* test) {
  const GateRoles& roles = *f.Roles;
  std::string_view innerClock = icg.Conn(roles.Clock);
  if (innerClock.empty()) return Errorf("ICG %s has an unconnected clock pin", icg.Name);
  Group g;
  g.Parent = pm.Name.str();
  g.Root = innerClock;
  g.Enable = enable;
  g.ICGCell = f.Cell->Name;
  g.BypassInside = true;
  g.IcgInst = icg.Name.str();
  g.InnerModule = w.Name.str();
  g.InnerClock = innerClock;
  g.InnerOut = icg.Conn(roles.Out);

  std::string gatedPort;
  if (!outPort.empty()) {
    Result<Picked> buf = pickBuf(p.DB, *f.Cell, p.Cfg);
    if (!buf) return std::unexpected(buf.error());
    g.BufCell = buf->Cell->Name;
    g.BufIn = buf->In;
    g.BufOut = buf->Out;
    g.BufferPort = outPort;
    gatedPort = outPort;
  } else {
    Result<walked> wk = walkWrapper(p, w, g.InnerOut, icg);
    if (!wk) return std::unexpected(wk.error());
    if (wk->Port.empty()) return Fail("no wrapper port is driven through the clock cells after the ICG");
    g.InnerPins = std::move(wk->Rewires);
    g.Text = p.Text;
    gatedPort = std::move(wk->Port);
  }
  g.Gated = pi.Conn(gatedPort);
  if (g.Gated.empty()) return Errorf("instance %s of %s does not connect %s", pi.Name, w.Name, gatedPort);

  marks mk{.parent = p.names(pm), .inner = moduleNames(p, w)};
  if (!g.BufCell.empty()) g.BufInst = unique(mk.inner, prefixed("ECO_BYPASS_", icg.Name));
  tarsil::text::Status st = fillGroup(p, g, pm, pi, *f.Cell, true, test);
  if (st && !g.Escapes.empty()) {
    st = Errorf("the gated clock also drives %s; bypassing the gate would un-gate that leg", distinctEscapes(g.Escapes));
  }
  if (st && g.Flops().empty()) st = Fail("no register is clocked through the gate; gate left untouched");
  if (!st) {
    mk.rollback();
    return std::unexpected(st.error());
  }
  mk.commit();
  g.Wrapper = pi.Name.str();
  g.WrapperCell = pi.Cell.str();
  return g;
}

}  // namespace

Result<Group> planWrapper(Planner& p, const verilog::Module& w, const std::vector<const verilog::Inst*>& icgs,
                          const std::vector<Ref>& refs) {
  if (icgs.size() != 1) return Errorf("%d integrated clock gates in one wrapper; only one is supported", icgs.size());
  if (refs.size() != 1) {
    return Errorf("wrapper is instantiated %d times; a module based ECO cannot split it", refs.size());
  }
  const verilog::Inst& icg = *icgs[0];
  const CellFacts* f = p.cell(icg.Cell);
  if (f == nullptr) return Errorf("cell %s is not in the loaded libraries", icg.Cell);
  if (!f->Check) return std::unexpected(f->Check.error());
  if (!f->Roles) return std::unexpected(f->Roles.error());
  const GateRoles& roles = *f->Roles;

  // Contents: besides the gate only clock cells, tie cells and ignored
  // loads, so that removing or bypassing the gate drops no logic.
  int clockCells = 0;
  for (const verilog::Inst* in : w.Insts) {
    if (in->Name == icg.Name) continue;
    const CellFacts* c = p.cell(in->Cell);
    if (c == nullptr) {
      return Errorf("wrapper instantiates %s (%s) which is not in the loaded libraries", in->Name, in->Cell);
    }
    if (c->Cell->IsConstantSource() || (c->Ignore && p.passiveIgnored(w, *in, *c))) continue;
    if (c->Clock.Ok) {
      ++clockCells;
      continue;
    }
    return Errorf("wrapper also instantiates %s (%s); removing it would drop logic", in->Name, in->Cell);
  }

  std::string_view clockNet = icg.Conn(roles.Clock);
  std::string_view outNet = icg.Conn(roles.Out);
  std::string_view clockPort = isPort(w, clockNet) ? clockNet : std::string_view();
  std::string_view outPort = isPort(w, outNet) ? outNet : std::string_view();
  const verilog::Module& pm = *refs[0].Parent;
  const verilog::Inst& pi = *refs[0].Inst;

  Result<std::string_view> enablePort = resolveEnable(p, w, icg, roles.Enable);
  if (!enablePort) return std::unexpected(enablePort.error());
  std::string_view enable = pi.Conn(*enablePort);
  if (enable.empty()) return Errorf("instance %s of %s does not connect enable port %s", pi.Name, w.Name, *enablePort);

  // The parent reads the test pin through the wrapper; a test port named
  // unlike the gate's pin must not be lost, or test mode would change.
  std::string test;
  const std::string* testPtr = nullptr;
  if (!f->TestPin.empty()) {
    Result<std::string> t = innerTest(p, w, icg, pi, f->TestPin);
    if (!t) return std::unexpected(t.error());
    test = std::move(*t);
    testPtr = &test;
  }

  if (clockCells > 0 || outPort.empty()) return bypass(p, w, icg, *f, pm, pi, enable, outPort, testPtr);
  if (clockPort.empty()) {
    return Errorf("ICG clock pin %s is not a module port and the wrapper holds no clock cell to bypass it", roles.Clock);
  }

  std::string_view root = pi.Conn(clockPort);
  if (root.empty()) return Errorf("instance %s of %s does not connect clock port %s", pi.Name, w.Name, clockPort);
  std::string_view gated = pi.Conn(outPort);
  if (gated.empty()) return Errorf("instance %s of %s does not connect %s", pi.Name, w.Name, outPort);
  Result<Group> g = makeGroup(p, pm, pi, *f->Cell, root, enable, gated, testPtr);
  if (!g) return g;
  g->Wrapper = pi.Name.str();
  g->WrapperCell = pi.Cell.str();
  g->IcgInst = icg.Name.str();
  g->InnerModule = w.Name.str();
  return g;
}

}  // namespace transform
