#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/transform/logic.h"
#include "internal/transform/plan.h"
#include "internal/transform/planner.h"
#include "internal/transform/regs.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {

using tarsil::text::Errorf;
using tarsil::text::Fail;
using tarsil::text::Format;
using tarsil::text::Result;
using tarsil::text::Status;

namespace {

bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// plainIdent: a simple Verilog identifier, the form an escaped name with the
// same body is equal to.
bool plainIdent(std::string_view s) {
  if (s.empty()) return false;
  unsigned char c0 = static_cast<unsigned char>(s[0]);
  if (!isLetter(c0) && c0 != '_') return false;
  for (char ch : s.substr(1)) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (!isLetter(c) && !isDigit(c) && c != '_' && c != '$') return false;
  }
  return true;
}

bool takenIn(const NameSet& s, std::string_view name) {
  if (s.Added.find(name) != s.Added.end()) return true;
  return s.Module != nullptr && (s.Module->Inst(name) != nullptr || s.Module->HasNet(name));
}

}  // namespace

// ---- Names

bool NameSet::Has(std::string_view name) const {
  if (takenIn(*this, name)) return true;
  if (name.size() > 1 && name[0] == '\\') {
    std::string_view body = name.substr(1);
    return plainIdent(body) && takenIn(*this, body);
  }
  if (plainIdent(name)) {
    std::string escaped = "\\";
    escaped.append(name);
    return takenIn(*this, escaped);
  }
  return false;
}

void NameSet::Add(std::string name) {
  auto [it, fresh] = Added.insert(std::move(name));
  if (fresh) Order.push_back(&*it);
}

void NameSet::Rollback(size_t mark) {
  while (Order.size() > mark) {
    const std::string* name = Order.back();
    Order.pop_back();
    Added.erase(*name);
  }
}

std::string prefixed(std::string_view prefix, std::string_view name) {
  std::string out;
  out.reserve(prefix.size() + name.size() + 1);
  if (!name.empty() && name[0] == '\\') {
    out.push_back('\\');
    name.remove_prefix(1);
  }
  out.append(prefix);
  out.append(name);
  return out;
}

std::string unique(NameSet& used, std::string_view base) {
  std::string cand(base);
  for (int i = 1; used.Has(cand); ++i) {
    cand.assign(base);
    cand.push_back('_');
    cand.append(std::to_string(i));
  }
  used.Add(cand);
  return cand;
}

// ---- Groups and hierarchy

std::string Group::pinPath() const {
  if (Paths.empty()) return Parent + "/" + Wrapper;
  if (Paths.size() == 1) return Paths[0];
  return Format("%s (+%d more)", Paths[0], Paths.size() - 1);
}

const std::vector<Ref>& Instantiations::Of(std::string_view name) const {
  static const std::vector<Ref> kNone;
  auto it = ByCell.find(name);
  return it == ByCell.end() ? kNone : it->second;
}

Instantiations instantiations(const verilog::Design& design) {
  Instantiations t;
  for (const auto& mp : design.Modules) {
    const verilog::Module* m = mp.get();
    std::vector<const verilog::Inst*>& kids = t.Children[m];
    for (const verilog::Inst* in : m->Insts) {
      if (design.Module(in->Cell) == nullptr) continue;
      auto it = t.ByCell.find(in->Cell.view());
      if (it == t.ByCell.end()) it = t.ByCell.emplace(in->Cell.str(), std::vector<Ref>{}).first;
      it->second.push_back(Ref{.Parent = m, .Inst = in});
      kids.push_back(in);
    }
  }
  return t;
}

namespace {

constexpr size_t kMaxPaths = 8;
constexpr int kMaxDepth = 64;

void walkPaths(const verilog::Design& design, const Instantiations& inst, const verilog::Module* m,
               std::vector<std::string>& prefix, int depth, PathTable& out) {
  if (depth > kMaxDepth) return;
  auto kids = inst.Children.find(m);
  if (kids == inst.Children.end()) return;
  for (const verilog::Inst* in : kids->second) {
    const verilog::Module* sub = design.Module(in->Cell);
    if (sub == nullptr) continue;
    auto& list = out[in->Cell.str()];
    if (list.size() >= kMaxPaths) continue;
    prefix.push_back(in->Name.str());
    list.push_back(prefix);
    walkPaths(design, inst, sub, prefix, depth + 1, out);
    prefix.pop_back();
  }
}

}  // namespace

PathTable instancePaths(const verilog::Design& design, std::string_view top, const Instantiations& inst) {
  PathTable out;
  const verilog::Module* tm = design.Module(top);
  if (tm == nullptr) return out;
  std::vector<std::string> prefix;
  walkPaths(design, inst, tm, prefix, 0, out);
  return out;
}

std::vector<std::string> groupPaths(const PathTable& byModule, const Group& g) {
  std::vector<std::string> out;
  auto it = byModule.find(g.Parent);
  if (it == byModule.end()) return out;
  for (const std::vector<std::string>& path : it->second) {
    std::string s = tarsil::text::Join(path, "/");
    s.push_back('/');
    s.append(g.Wrapper);
    out.push_back(std::move(s));
  }
  return out;
}

// ---- Planner tables

Planner::Planner(const verilog::Design& design, const liberty::DB& db, const Config& cfg)
    : Design(design), DB(db), Cfg(cfg), Parents(instantiations(design)) {}

namespace {

// passOf tells how a clock cell passes its clock on. A cell without a
// function counts as an inverter when its footprint says INV.
clockPass passOf(const liberty::Cell& c, const ClockPins& pins) {
  const liberty::Pin* out = c.Pin(pins.Out);
  std::string_view fn = out != nullptr ? tarsil::text::TrimSpace(out->Function) : std::string_view();
  if (fn.empty()) {
    return tarsil::text::ToUpper(c.Footprint).find("INV") != std::string::npos ? clockPass::kInverts
                                                                               : clockPass::kBuffer;
  }
  auto e = tarsil::liberty::logic::Parse(fn);
  if (!e) return clockPass::kOther;
  tarsil::liberty::logic::Values v;
  v[pins.In] = 0;
  int lo = e->Eval(v);
  v[pins.In] = 1;
  int hi = e->Eval(v);
  if (lo == 0 && hi == 1) return clockPass::kBuffer;
  if (lo == 1 && hi == 0) return clockPass::kInverts;
  return clockPass::kOther;
}

cellFacts makeFacts(const liberty::Cell& c, const Config& cfg) {
  cellFacts f;
  f.Cell = &c;
  f.Clock = clockCell(&c, cfg);
  if (f.Clock.Ok) f.Pass = passOf(c, f.Clock);
  f.Flop = isFlop(&c, cfg);
  f.Ignore = footprintIn(c.Footprint, cfg.IgnoreLoad);
  if (f.Flop) {
    f.NegEdge = flopNegEdge(c);
    f.ClockPin = clockPinOf(c);
    f.Scan = muxedFlopInfo(c);
    f.Data = dataOutPins(c);
  }
  for (const liberty::Pin& p : c.Pins) {
    if (p.Direction != "output") continue;
    std::string_view fn = tarsil::text::TrimSpace(p.Function);
    if (fn == "0" || fn == "1") f.Ties.emplace_back(p.Name, fn == "1" ? 1 : 0);
  }
  f.ICG = c.IsICG();
  if (f.ICG) {
    f.Check = checkGate(c);
    f.Roles = icgRoles(c);
    std::vector<std::string> tests = testPinNames(c);
    if (!tests.empty()) f.TestPin = tests[0];
    f.Phase = gateLatchPhase(c);
  }
  return f;
}

}  // namespace

const cellFacts* Planner::cell(std::string_view name) {
  auto it = cells_.find(name);
  if (it != cells_.end()) return it->second.get();
  std::unique_ptr<cellFacts> f;
  if (const liberty::Cell* c = DB.Cell(name)) f = std::make_unique<cellFacts>(makeFacts(*c, Cfg));
  const cellFacts* out = f.get();
  cells_.emplace(std::string(name), std::move(f));
  return out;
}

moduleFacts& Planner::facts(const verilog::Module& m) {
  std::unique_ptr<moduleFacts>& f = modules_[&m];
  if (!f) {
    f = std::make_unique<moduleFacts>();
    f->Module = &m;
    f->Names.Module = &m;
  }
  return *f;
}

NameSet& Planner::names(const verilog::Module& m) { return facts(m).Names; }

const Result<muxCand>& Planner::mux(const liberty::Cell& gate) {
  auto it = mux_.find(&gate);
  if (it == mux_.end()) it = mux_.emplace(&gate, findMuxCell(DB, &gate, Cfg)).first;
  return it->second;
}

const Result<PickedGate>& Planner::gate(std::string_view kind) {
  auto it = gates_.find(std::string(kind));
  if (it == gates_.end()) it = gates_.emplace(std::string(kind), pickGate(DB, kind, Cfg)).first;
  return it->second;
}

const Result<Picked>& Planner::inv(const liberty::Cell& mux) {
  auto it = inv_.find(&mux);
  if (it == inv_.end()) it = inv_.emplace(&mux, pickInv(DB, mux, Cfg)).first;
  return it->second;
}

const BaseFlop& Planner::baseFlop(const liberty::Cell& compound) {
  auto it = base_.find(&compound);
  if (it == base_.end()) it = base_.emplace(&compound, findBaseFlop(DB, compound)).first;
  return it->second;
}

// ---- Build

Result<Group> planDirect(Planner& p, const verilog::Module& m, const verilog::Inst& icg) {
  const cellFacts* f = p.cell(icg.Cell);
  if (f == nullptr) return Errorf("cell %s is not in the loaded libraries", icg.Cell);
  if (!f->Check) return std::unexpected(f->Check.error());
  if (!f->Roles) return std::unexpected(f->Roles.error());
  const GateRoles& roles = *f->Roles;
  NameSet& names = p.names(m);
  size_t mark = names.Order.size();
  Result<Group> g = makeGroup(p, m, icg, *f->Cell, icg.Conn(roles.Clock), icg.Conn(roles.Enable), icg.Conn(roles.Out));
  if (!g) {
    // A gate left alone keeps no names, so the names of the gates that are
    // converted do not depend on the ones that are not.
    names.Rollback(mark);
    return g;
  }
  g->Wrapper = icg.Name.str();
  g->WrapperCell = icg.Cell.str();
  g->IcgInst = icg.Name.str();
  g->InnerModule = m.Name.str();
  return g;
}

Result<Group> planWrapper(Planner&, const verilog::Module&, const std::vector<const verilog::Inst*>&,
                          const std::vector<Ref>&) {
  return Fail("wrapper modules are not supported yet");
}

Status Build(const verilog::Design& design, const liberty::DB& db, const Config& cfg, Plan& plan) {
  plan = Plan{};
  plan.Source = design.Path;
  plan.Libs = db.Files;
  if (!cfg.Select.empty()) {
    plan.Selection = cfg.Select;
    return Fail("selecting clock gates by pattern (-icg, -icg-file) is not supported yet");
  }
  std::string top = cfg.Top;
  if (top.empty() && !design.Modules.empty()) top = design.Modules[0]->Name.str();

  Planner p(design, db, cfg);
  PathTable paths = instancePaths(design, top, p.Parents);

  std::vector<const verilog::Inst*> gates;
  for (const auto& mp : design.Modules) {
    const verilog::Module& m = *mp;
    gates.clear();
    for (const verilog::Inst* in : m.Insts) {
      const cellFacts* f = p.cell(in->Cell);
      if (f != nullptr && f->ICG) gates.push_back(in);
    }
    if (gates.empty()) continue;
    const std::vector<Ref>& refs = p.Parents.Of(m.Name);
    if (m.Name == top || refs.empty()) {
      for (const verilog::Inst* icg : gates) {
        Result<Group> g = planDirect(p, m, *icg);
        if (g) {
          plan.Groups.push_back(std::move(*g));
        } else {
          plan.Skipped.push_back(Format("%s/%s: %v", m.Name, icg->Name, g.error()));
        }
      }
      continue;
    }
    Result<Group> g = planWrapper(p, m, gates, refs);
    if (g) {
      plan.Groups.push_back(std::move(*g));
      continue;
    }
    std::string where = m.Name.str();
    auto it = paths.find(m.Name.view());
    if (it != paths.end() && !it->second.empty()) where = tarsil::text::Join(it->second[0], "/");
    plan.Skipped.push_back(Format("%s: %v", where, g.error()));
  }

  if (plan.Groups.empty()) return Fail("no integrated clock gate could be transformed");
  for (Group& g : plan.Groups) {
    g.Paths = groupPaths(paths, g);
    g.Top = top;
  }
  return {};
}

}  // namespace transform
