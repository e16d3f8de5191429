// The netlist model: lookups and edits.
#include "internal/verilog/design.h"

#include "tarsil/text/format.h"

namespace verilog {

using tarsil::text::Errorf;
using tarsil::text::Result;
using tarsil::text::Status;

// ---- Inst

std::string_view Inst::Conn(std::string_view pin) const {
  // A linear scan of Pins in list order, so when a pin is listed twice the earlier connection
  // answers. An unlisted pin and a pin whose Net is empty both give an empty view; callers cannot
  // tell the two apart from this result.
  for (const PinConn& c : Pins) {
    if (c.Pin == pin) return c.Net;
  }
  return {};
}

void Inst::SetConn(std::string_view pin, std::string_view net) {
  // Only the first connection whose Pin matches is changed, and its Span is left alone. So the
  // source location of a replaced or detached net survives the edit.
  for (PinConn& c : Pins) {
    if (c.Pin == pin) {
      c.Net = net;
      return;
    }
  }
  // A pin seen for the first time goes at the end of Pins, keeping parsed connections in their
  // source positions. The zero Span marks the new connection as created by the program.
  Pins.push_back(PinConn{.Pin = Str(pin), .Net = Str(net), .Span = {}});
}

// An explicit instantiation that pairs with the extern template declaration in design.h. Every
// other translation unit links to this one compiled copy instead of instantiating push_back
// itself.
template void DeclList::push_back(Decl);

// ---- Module

Module::Module() : pins_(std::make_unique<PinArena>()) { Insts.store_ = &instStore_; }
Module::~Module() = default;

verilog::Inst* Module::newInst() { return &instStore_.emplace_back(); }

// The instance index is rebuilt in bulk from the live list: it is reserved to Insts.size() and
// filled through an Inserter. Clearing instIndexStale_ at the end lets Inst and AddInst skip this
// call until the flag is set again.
void Module::buildInstIndex() const {
  instIndex_.clear();
  instIndex_.reserve(Insts.size());
  decltype(instIndex_)::Inserter ins(instIndex_);
  for (verilog::Inst* in : Insts) ins.add(in);
  ins.finish();
  instIndexStale_ = false;
}

verilog::Inst* Module::Inst(std::string_view name) const {
  // A const lookup may still rebuild the index here, so even read-only callers write to the
  // module.
  if (instIndexStale_) buildInstIndex();
  verilog::Inst* const* p = instIndex_.find(name);
  return p == nullptr ? nullptr : *p;
}

void Module::ReserveInsts(size_t n) {
  // While the index is stale, reserving is pointless: buildInstIndex will reserve Insts.size()
  // anyway, and that already counts every instance added in the meantime.
  if (instIndexStale_) return;  // rebuilt to size when next used
  instIndex_.reserve(instIndex_.size() + n);
}

void Module::ReserveNets(size_t n) {
  // netRoom_ accumulates even before the net set exists, so that rebuildSet can size the table for
  // future names in one step.
  netRoom_ += n;
  // Tables that are already built grow at once; a table that is not yet built picks up netRoom_
  // when it is built.
  if (netSetBuilt_) netSet_.reserve(netSet_.size() + n);
  if (declIndex_) declIndex_->reserve(declIndex_->size() + n);
}

std::string_view Module::Keep(std::string_view s) {
  // The TextStore is created only on the first Keep. It is shared through text_, so Keep calls on
  // modules sharing it keep their bytes in one place.
  if (!text_) text_ = std::make_shared<TextStore>();
  return text_->keep(s);
}

void Module::Prefetch(std::string_view inst, std::string_view net) const {
  // Prefetching only touches tables that are current, so it never triggers a build itself.
  if (!inst.empty() && !instIndexStale_) instIndex_.prefetchKey(inst);
  if (!net.empty() && netSetBuilt_) {
    // The same key is chosen as in HasNet's first probe: the base name when bitBase succeeds,
    // otherwise the whole text.
    auto [base, ok] = bitBase(net);
    netSet_.prefetchKey(ok ? base : net);
  }
}

void Module::buildPortSet() const {
  // Names that PackedName can hold go into portSet_; longer names are copied into longPorts_.
  // portSetFor_ records the port count that the set was built for.
  portSet_.clear();
  longPorts_.clear();
  portSet_.reserve(Ports.size());
  for (const Str& p : Ports) {
    if (tarsil::mem::PackedName::fits(p)) {
      portSet_.insert(tarsil::mem::PackedName::of(p));
    } else {
      longPorts_.insert(p.str());
    }
  }
  portSetFor_ = Ports.size();
}

bool Module::IsPort(std::string_view name) const {
  // Below 8 ports, a direct scan is used and no set is built. For example, a module with 3 ports
  // compares at most 3 names, while a module with 8 or more ports builds the set on first use.
  if (Ports.size() < 8) {
    for (const Str& p : Ports) {
      if (p == name) return true;
    }
    return false;
  }
  // The set is rebuilt whenever Ports.size() differs from the count recorded at the last build.
  if (portSetFor_ != Ports.size()) buildPortSet();
  // Names of kMax bytes or more are looked up in the std::string set; shorter names are looked up
  // in the packed table.
  if (name.size() >= tarsil::mem::PackedName::kMax) return longPorts_.contains(std::string(name));
  return portSet_.find(name) != nullptr;
}

void Module::addNetName(std::string_view name) const {
  // Uses the same split between packed and long names as buildPortSet, so that netSetHas finds
  // each name where it was put.
  if (tarsil::mem::PackedName::fits(name)) {
    netSet_.insert(tarsil::mem::PackedName::of(name));
  } else {
    longNets_.insert(std::string(name));
  }
}

bool Module::netSetHas(std::string_view name) const {
  if (name.size() >= tarsil::mem::PackedName::kMax) return longNets_.contains(std::string(name));
  return netSet_.find(name) != nullptr;
}

// Recomputes the net set from scratch. hiddenPorts_ is cleared because every port is added back
// below.
void Module::rebuildSet() {
  netSet_.clear();
  longNets_.clear();
  hiddenPorts_.clear();
  size_t n = Ports.size();
  // The table is sized for every port plus every declared name plus the room ReserveNets asked
  // for. For example, 4 ports, two declarations holding 3 and 2 names, and netRoom_ 10 give a
  // reserve of 19.
  for (const verilog::Decl& d : Decls) n += d.Names.size();
  netSet_.reserve(n + netRoom_);
  decltype(netSet_)::Inserter ins(netSet_, false);
  auto add = [&](std::string_view name) {
    if (tarsil::mem::PackedName::fits(name)) {
      ins.add(tarsil::mem::PackedName::of(name));
    } else {
      longNets_.insert(std::string(name));
    }
  };
  for (const Str& p : Ports) add(p);
  for (const verilog::Decl& d : Decls) {
    for (const Str& nm : d.Names) add(nm);
  }
  ins.finish();
  netSetBuilt_ = true;
}

bool Module::HasNet(std::string_view name) const {
  // HasNet is const, so the const_cast is what lets the first lookup build the set.
  if (!netSetBuilt_) const_cast<Module*>(this)->rebuildSet();
  // The base first: bus bits are the common case, and their base names are
  // few and hot, whereas the whole text would be probed in vain.
  auto [base, ok] = bitBase(name);
  // When bitBase succeeds, its base is probed first. For data[99], if the base is data and data is
  // known, the whole text is never probed. Otherwise the full name is checked.
  return (ok && netSetHas(base)) || netSetHas(name);
}

Result<verilog::Inst*> Module::AddInst(verilog::Inst in, uint32_t pinRoom) {
  // The index must be current before the duplicate check. The check itself comes before any
  // change, so a failure leaves the module exactly as it was.
  if (instIndexStale_) buildInstIndex();
  if (instIndex_.find(in.Name) != nullptr) {
    return Errorf("instance %q already exists in module %s", in.Name, Name);
  }
  // A zero span marks an instance the program created. Whatever Stmt the caller set is discarded,
  // so the instance points at no statement.
  if (in.Span.IsZero()) {
    in.Synthesized = true;
    in.Stmt = -1;
  }
  verilog::Inst* p = newInst();
  *p = std::move(in);
  // Arena room is given only when the caller supplied no connections; pins the caller passed in
  // are kept as they are.
  if (pinRoom > 0 && p->Pins.empty()) p->Pins = pins_->take(pinRoom);
  // The live_ value carried in by the moved instance is overwritten before the record joins Insts.
  p->live_ = false;
  instIndex_.insert(p);
  Insts.push_back(p);
  return p;
}

// ---- Design

void Design::buildByName() const {
  // Each module is assigned in order, so a later module of the same name replaces an earlier one.
  // With modules a, b, a, the second a wins.
  byName_.clear();
  byName_.reserve(Modules.size());
  for (const auto& m : Modules) byName_[m->Name] = m.get();
  byNameBuilt_ = true;
}

verilog::Module* Design::Module(std::string_view name) const {
  // Built once. Adding or removing modules afterwards does not refresh the index.
  if (!byNameBuilt_) buildByName();
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace verilog
