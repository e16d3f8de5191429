// Deep copies of a design.
#include <algorithm>

#include "internal/verilog/design.h"
#include "tarsil/text/format.h"

namespace verilog {

using tarsil::text::Errorf;
using tarsil::text::Status;

void Module::indexDeclName(std::string_view name, uint32_t slot) {
  if (!tarsil::mem::PackedName::fits(name)) return;
  KELVANE_ASSERT(slot < kOneSlot);
  DeclRef* r = declIndex_->find(name);
  if (r == nullptr) {
    declIndex_->insert(DeclRef::of(name, slot | kOneSlot));
    return;
  }
  if ((r->Head & kOneSlot) != 0) {
    declLinks_.push_back(DeclLink{r->Head & ~kOneSlot, kNoLink});
    r->Head = static_cast<uint32_t>(declLinks_.size() - 1);
  }
  declLinks_.push_back(DeclLink{slot, r->Head});
  r->Head = static_cast<uint32_t>(declLinks_.size() - 1);
}

void Module::buildDeclIndex() {
  declIndex_ = std::make_unique<tarsil::mem::NameTable<DeclRef, DeclRefKey>>();
  declLinks_.clear();
  size_t n = 0;
  for (const verilog::Decl& d : Decls) n += d.Names.size();
  declIndex_->reserve(n + netRoom_);
  for (size_t i = 0; i < Decls.items_.size(); ++i) {
    for (const Str& nm : Decls.items_[i].Names) indexDeclName(nm, static_cast<uint32_t>(i));
  }
}

Status Module::AddNet(std::string_view name) {
  if (HasNet(name)) return Errorf("net %q already exists in module %s", name, Name);
  verilog::Decl d;
  d.Names.push_back(Text(name));
  d.Synthesized = true;
  Decls.push_back(std::move(d));
  uint32_t slot = static_cast<uint32_t>(Decls.items_.size() - 1);
  std::string_view stored = Decls.items_[slot].Names[0];
  addNetName(stored);
  if (declIndex_) indexDeclName(stored, slot);
  return {};
}

void Module::RemoveNet(std::string_view name) {
  // Equivalent to rebuilding the set from the ports and declarations: only
  // ports that an earlier RemoveNet took out can be missing from it.
  if (!netSetBuilt_) {
    rebuildSet();
  } else if (!hiddenPorts_.empty()) {
    for (const std::string& h : hiddenPorts_) {
      for (const Str& p : Ports) {
        if (p == h && !netSetHas(p)) addNetName(p);
      }
    }
    hiddenPorts_.clear();
  }
  std::string key(name);  // name may point into a declaration about to be freed
  size_t known = key.size() >= tarsil::mem::PackedName::kMax ? longNets_.erase(key) : netSet_.erase(key);
  if (IsPort(key)) hiddenPorts_.push_back(key);

  auto dropFrom = [&](size_t slot) {
    verilog::Decl& d = Decls.items_[slot];
    if (d.Names.empty()) return;
    bool dropped = false;
    for (size_t i = d.Names.size(); i-- > 0;) {
      if (d.Names[i] == key) {
        d.Names.erase(i);
        dropped = true;
      }
    }
    if (dropped) removals_.push_back(Removal{key, static_cast<uint32_t>(slot)});
    if (d.Names.empty()) --Decls.live_;
  };
  if (key.size() >= tarsil::mem::PackedName::kMax) {
    for (size_t i = 0; i < Decls.items_.size(); ++i) dropFrom(i);
    return;
  }
  // Every declared name is in the net set: a name that was not (a bit of a
  // bus, say) is in no declaration, and needs no declaration index.
  if (known == 0) return;
  if (!declIndex_) buildDeclIndex();
  std::vector<uint32_t> slots;
  if (const DeclRef* r = declIndex_->find(key); r != nullptr && (r->Head & kOneSlot) != 0) {
    slots.push_back(r->Head & ~kOneSlot);
  } else if (r != nullptr) {
    for (uint32_t l = r->Head; l != kNoLink; l = declLinks_[l].Next) slots.push_back(declLinks_[l].Slot);
  }
  declIndex_->erase(key);
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  for (uint32_t s : slots) dropFrom(s);
}

Status Module::DeleteInst(std::string_view name) {
  verilog::Inst* in = Inst(name);
  if (in == nullptr) return Errorf("instance %q not found in module %s", name, Name);
  instIndex_.erase(in->Name);
  Insts.erase(in);
  return {};
}

// Cloner copies designs; a friend of the model so that it can fill the
// indexes directly.
class Cloner {
 public:
  static std::shared_ptr<Module> module(const Module& m) {
    auto nm = std::make_shared<Module>();
    nm->text_ = m.text_;
    nm->Name = m.Name;
    nm->Ports = m.Ports;
    nm->Span = m.Span;
    nm->BodyEnd = m.BodyEnd;
    for (const Decl& d : m.Decls) nm->Decls.push_back(d);
    nm->Assigns = m.Assigns;

    std::vector<Inst*> byIndex(m.instStore_.size(), nullptr);
    for (size_t i = 0; i < m.instStore_.size(); ++i) {
      const Inst* old = &m.instStore_[i];
      if (!old->Live()) continue;
      Inst* in = nm->newInst();
      in->Cell = old->Cell;
      in->Name = old->Name;
      in->Span = old->Span;
      in->Stmt = old->Stmt;
      in->Synthesized = old->Synthesized;
      in->Pins = nm->pins_->take(static_cast<uint32_t>(old->Pins.size()));
      for (const PinConn& c : old->Pins) in->Pins.push_back(c);
      byIndex[i] = in;
      nm->Insts.push_back(in);
    }
    // The name indexes are built on first use: a copy kept only to compare
    // against (the patch writer's original) never needs them.
    nm->instIndexStale_ = true;
    for (const Stmt& s : m.Stmts) {
      Stmt& ns = nm->Stmts.emplace_back();
      ns.Span = s.Span;
      ns.Insts.reserve(s.Insts.size());
      for (Inst* old : s.Insts) {
        // A member deleted before the copy keeps pointing at the old record.
        Inst* mapped = old;
        if (old->Live()) {
          size_t i = m.instStore_.indexOf(old);
          if (i < byIndex.size() && byIndex[i] != nullptr) mapped = byIndex[i];
        }
        ns.Insts.push_back(mapped);
      }
    }
    return nm;
  }

  static Design design(const Design& d) {
    Design c;
    c.Path = d.Path;
    c.Source = d.Source;
    c.Modules.reserve(d.Modules.size());
    for (const auto& m : d.Modules) c.Modules.push_back(module(*m));
    c.buildByName();
    return c;
  }
};

Design Clone(const Design& d) { return Cloner::design(d); }

}  // namespace verilog
