// The planner's entry: the per-run tables, the names it makes unique, the module hierarchy, and
// Build that visits every clock gate.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/libanalysis/logic.h"
#include "internal/transform/plan.h"
#include "internal/transform/planner.h"
#include "internal/libanalysis/regs.h"
#include "tarsil/mem/prefetch.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {

using libanalysis::cellMatches;
using libanalysis::checkGate;
using libanalysis::clockCell;
using libanalysis::clockPinOf;
using libanalysis::dataOutPins;
using libanalysis::findBaseFlop;
using libanalysis::findMuxCell;
using libanalysis::flopNegEdge;
using libanalysis::footprintIn;
using libanalysis::gateLatchPhase;
using libanalysis::icgRoles;
using libanalysis::isFlop;
using libanalysis::muxedFlopInfo;
using libanalysis::pickGate;
using libanalysis::pickInv;
using libanalysis::testPinNames;
using libanalysis::twoPinCell;
using tarsil::text::Errorf;
using tarsil::text::Fail;
using tarsil::text::Format;
using tarsil::text::Result;
using tarsil::text::Status;

namespace {

// ecoName: the names the plan creates all begin like this.
bool ecoName(std::string_view s) { return s.starts_with("ECO_") || s.starts_with("\\ECO_"); }

}  // namespace

// ---- Names

NameSet::NameSet(const verilog::Module* m, std::shared_ptr<tarsil::mem::Arena> arena)
    : module_(m),
      text_(arena),
      entries_(detail::PlanAlloc<entry>(arena)),
      slots_(detail::PlanAlloc<uint64_t>(arena)),
      log_(detail::PlanAlloc<change>(arena)) {
  // Without a module there is nothing to scan: the escape flag and the set of created names stay
  // empty, and inModule then answers false for every name.
  if (m == nullptr) return;
  // A name is made for each register at most, mostly: room for as many
  // entries as instances is reserved, which costs nothing where unused.
  entries_.reserve(m->Insts.size());
  // Each module name is looked at once: a leading backslash marks the module as holding escaped
  // names, and any name that already carries a created prefix goes into eco_, the only place
  // inModule checks such names.
  auto look = [this](std::string_view n) {
    if (n.empty()) return;
    if (n[0] == '\\') escapes_ = true;
    if (ecoName(n)) eco_.insert(n);
  };
  for (const verilog::Inst* in : m->Insts) look(in->Name);
  for (const verilog::Decl& d : m->Decls) {
    for (const verilog::Str& n : d.Names) look(n);
  }
  for (const verilog::Str& n : m->Ports) look(n);
}

// Names that start like created ones are checked against eco_ alone, so the module's own instance
// and net lookups only see other names.
bool NameSet::inModule(std::string_view name) const {
  if (module_ == nullptr) return false;
  // Bit-selects play no part: a plain created name has no brackets, and an
  // escaped one is never split into a base and a select.
  if (ecoName(name)) return !eco_.empty() && eco_.contains(name);
  // Any other name is taken when the module has an instance or a net of that name.
  return module_->Inst(name) != nullptr || module_->HasNet(name);
}

namespace {

// The prefixes of the names the plan creates; none begins another.
constexpr std::string_view kPrefixes[] = {"ECO_MUX_", "ECO_D_",   "ECO_Q_",   "ECO_INV_", "ECO_OR_",     "ECO_SEL_",
                                          "ECO_DFF_", "ECO_AND2_", "ECO_OR2_", "ECO_A_",   "ECO_BYPASS_", "ECO_CKBUF_",
                                          "ECO_SELBUF_", "ECO_SELN_"};
// Fourteen prefixes, two bits each (plain and escaped), fill 28 bits of an entry's Bits.
constexpr uint32_t kPrefixCount = sizeof(kPrefixes) / sizeof(kPrefixes[0]);

// identRest: the rest keeps a prefixed name a simple identifier.
bool identRest(std::string_view rest) {
  // An empty rest also passes, since no character fails the test.
  for (char ch : rest) {
    if (!verilog::IsIdentChar(static_cast<unsigned char>(ch))) return false;
  }
  return true;
}

// otherSpelling turns the bit of a prefixed name into that of its other
// spelling: escaped and plain names of one prefix share a bit pair.
uint32_t otherSpelling(uint32_t bit) { return (bit & 0x55555555u) != 0 ? bit << 1 : bit >> 1; }

}  // namespace

// Returns one bit for the prefix and spelling and sets rest to what follows the prefix, or returns
// 0 when no prefix matches. For example "\ECO_MUX_r0" gives k=0, escaped, bit 1<<1 = 2 and rest
// "r0"; "ECO_D_x" gives k=1, bit 1<<2 = 4.
uint32_t NameSet::split(std::string_view name, std::string_view& rest) {
  bool esc = !name.empty() && name[0] == '\\';
  std::string_view body = esc ? name.substr(1) : name;
  // Six bytes is the length of the shortest prefixes, such as "ECO_D_", so a shorter body cannot
  // match. This also makes body[4] readable below.
  if (body.size() < 6 || std::memcmp(body.data(), "ECO_", 4) != 0) return 0;
  for (uint32_t k = 0; k < kPrefixCount; ++k) {
    std::string_view p = kPrefixes[k];
    // The fifth byte tells most prefixes apart before any comparison.
    if (body[4] != p[4] || body.size() < p.size() || std::memcmp(body.data() + 5, p.data() + 5, p.size() - 5) != 0) {
      continue;
    }
    rest = body.substr(p.size());
    return uint32_t{1} << (2 * k + (esc ? 1 : 0));
  }
  return 0;
}

// The index uses open addressing with linear probing over a power-of-two table. A slot holds the
// high 32 bits of the hash as a tag and the entry index plus one in the low 32 bits, so 0 means
// empty. The probe stops at the first empty slot and returns the entry index, or -1.
int64_t NameSet::find(std::string_view rest, uint64_t hash) const {
  if (slots_.empty()) return -1;
  size_t mask = slots_.size() - 1;
  uint64_t tag = hash & ~uint64_t{0xFFFFFFFF};
  for (size_t i = hash & mask; slots_[i] != 0; i = (i + 1) & mask) {
    uint64_t s = slots_[i];
    // A different tag skips the string comparison for most slots that do not match.
    if ((s & ~uint64_t{0xFFFFFFFF}) != tag) continue;
    const entry& e = entries_[(s & 0xFFFFFFFF) - 1];
    if (std::string_view(e.Rest, e.Len) == rest) return static_cast<int64_t>(s & 0xFFFFFFFF) - 1;
  }
  return -1;
}

// This is only a cache hint: it touches the slot picked by hashing the name without its leading
// backslash, and it changes no state.
void NameSet::Prefetch(std::string_view name) const {
  if (slots_.empty()) return;
  if (!name.empty() && name[0] == '\\') name.remove_prefix(1);
  tarsil::mem::Prefetch(&slots_[tarsil::mem::HashName(name) & (slots_.size() - 1)]);
}

// A one-entry cache of the last rest found or added skips hashing when rests repeat. For example
// ECO_MUX_r0 and then ECO_D_r0 both have rest "r0". The hash is always returned through the out
// parameter, even on a miss, so addPrefixed can reuse it.
int64_t NameSet::lookup(std::string_view rest, uint64_t& hash) {
  if (last_ >= 0) {
    const entry& e = entries_[last_];
    if (std::string_view(e.Rest, e.Len) == rest) {
      hash = lastHash_;
      return last_;
    }
  }
  hash = tarsil::mem::HashName(rest);
  int64_t id = find(rest, hash);
  if (id >= 0) {
    last_ = id;
    lastHash_ = hash;
  }
  return id;
}

// The table doubles, starting at 64, and stays at least twice the entry count. Slots are rehashed
// from each entry's stored low 32 hash bits and keep their tags, so find still works afterwards.
void NameSet::grow() {
  size_t n = slots_.empty() ? 64 : slots_.size() * 2;
  while (n < entries_.size() * 2) n *= 2;
  // The new zeroed table shares the old one's allocator. After the swap, old holds the previous
  // slots that are replayed below.
  detail::PlanVector<uint64_t> old(n, 0, slots_.get_allocator());
  old.swap(slots_);
  size_t mask = n - 1;
  for (uint64_t s : old) {
    if (s == 0) continue;
    size_t i = entries_[(s & 0xFFFFFFFF) - 1].Hash & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

// A prefixed name is taken if the module has it, if its entry already has this bit, or, for a
// simple identifier rest, if it exists in its other spelling. For example ECO_D_r0 is taken once
// \ECO_D_r0 was added. A rest like "r[0]" skips this, because the escaped and plain forms are
// different names.
bool NameSet::hasPrefixed(std::string_view name, uint32_t bit, std::string_view rest, int64_t id) const {
  if (inModule(name)) return true;
  uint32_t bits = id < 0 ? 0 : entries_[id].Bits;
  if ((bits & bit) != 0) return true;
  if (!identRest(rest)) return false;
  // An escaped simple identifier is the same name as its plain spelling.
  if ((bits & otherSpelling(bit)) != 0) return true;
  // An empty eco_ means the module holds no created names in any spelling, so the spelling check
  // cannot find anything.
  if (module_ == nullptr || eco_.empty()) return false;
  if (name[0] == '\\') return inModule(name.substr(1));
  std::string escaped = "\\";
  escaped.append(name);
  return inModule(escaped);
}

// Checks names that have no created prefix against the module and the added names, in the given
// spelling and in its other spelling where both are the same identifier.
bool NameSet::hasOther(std::string_view name) const {
  auto taken = [this](std::string_view n) { return inModule(n) || other_.contains(n); };
  if (taken(name)) return true;
  if (name.size() > 1 && name[0] == '\\') {
    std::string_view body = name.substr(1);
    // An escaped body that is not a plain identifier has no plain spelling to compare.
    if (!verilog::PlainIdent(body)) return false;
    std::string_view rest;
    uint32_t bit = split(body, rest);
    if (bit != 0) return hasPrefixed(body, bit, rest, find(rest, tarsil::mem::HashName(rest)));
    return taken(body);
  }
  // The escaped spelling is only looked up when an escaped name could exist: when there is no
  // module to rule it out, or when the module or an added name is escaped.
  if ((module_ == nullptr || escapes_ || otherEscapes_) && verilog::PlainIdent(name)) {
    std::string escaped = "\\";
    escaped.append(name);
    return taken(escaped);
  }
  return false;
}

// Has is const, so it calls find directly rather than lookup, which would update the cache.
bool NameSet::Has(std::string_view name) const {
  std::string_view rest;
  uint32_t bit = split(name, rest);
  return bit != 0 ? hasPrefixed(name, bit, rest, find(rest, tarsil::mem::HashName(rest))) : hasOther(name);
}

// A duplicate is not inserted again and leaves no log record, so a rollback cannot remove a name
// that an earlier step added. A record with Bit 0 marks an other name, and its Entry is that
// name's position in otherLog_.
void NameSet::addOther(std::string_view name) {
  if (!other_.insert(std::string(name)).second) return;
  log_.push_back(change{.Entry = static_cast<uint32_t>(otherLog_.size()), .Bit = 0});
  otherLog_.emplace_back(name);
  // The escape flag is never cleared, even by Rollback, so it may trigger extra spelling lookups.
  if (!name.empty() && name[0] == '\\') otherEscapes_ = true;
}

// A new rest gets an entry before its bit is set. The table grows when the load would pass three
// quarters: 48 entries fit in 64 slots, and adding the 49th (49*4 = 196 > 192) grows it to 128.
// The first add also grows an empty table to 64.
void NameSet::addPrefixed(std::string_view rest, uint32_t bit, uint64_t hash, int64_t id) {
  if (id < 0) {
    if ((entries_.size() + 1) * 4 > slots_.size() * 3) grow();
    id = static_cast<int64_t>(entries_.size());
    // The rest is copied into text_, so the entry does not depend on the caller's buffer, such as
    // the reused candidate in uniqueName.
    entries_.push_back(entry{.Rest = text_.Keep(rest).data(),
                             .Len = static_cast<uint32_t>(rest.size()),
                             .Bits = 0,
                             .Hash = static_cast<uint32_t>(hash)});
    size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = (hash & ~uint64_t{0xFFFFFFFF}) | static_cast<uint64_t>(id + 1);
    last_ = id;
    lastHash_ = hash;
  }
  entry& e = entries_[id];
  // Setting a bit that is already set logs nothing, which keeps Rollback from clearing a bit it
  // did not set.
  if ((e.Bits & bit) != 0) return;
  e.Bits |= bit;
  log_.push_back(change{.Entry = static_cast<uint32_t>(id), .Bit = bit});
}

// Add records the name without checking whether it is taken. TryAdd is the checking form.
void NameSet::Add(std::string_view name) {
  std::string_view rest;
  uint32_t bit = split(name, rest);
  if (bit == 0) {
    addOther(name);
    return;
  }
  uint64_t h = 0;
  int64_t id = lookup(rest, h);
  addPrefixed(rest, bit, h, id);
}

// When the name is taken, TryAdd returns false and records nothing. Only the lookup cache may
// change.
bool NameSet::TryAdd(std::string_view name) {
  std::string_view rest;
  uint32_t bit = split(name, rest);
  if (bit == 0) {
    if (hasOther(name)) return false;
    addOther(name);
    return true;
  }
  uint64_t h = 0;
  int64_t id = lookup(rest, h);
  if (hasPrefixed(name, bit, rest, id)) return false;
  addPrefixed(rest, bit, h, id);
  return true;
}

// Commit keeps the names added after mark but forgets their records, so a later Rollback to a
// smaller mark leaves them in place. The records of other names are the tail of otherLog_, so
// dropping that many from its end matches them.
void NameSet::Commit(size_t mark) {
  if (mark >= log_.size()) return;
  size_t others = 0;
  for (size_t k = mark; k < log_.size(); ++k) others += log_[k].Bit == 0 ? 1 : 0;
  log_.resize(mark);
  otherLog_.resize(otherLog_.size() - others);
}

// Changes are undone newest first down to mark. A bit record clears its bit; an other record
// removes the newest other name.
void NameSet::Rollback(size_t mark) {
  // Entries stay in the index with their bits cleared; a rest that comes
  // back finds its entry again.
  while (log_.size() > mark) {
    change& c = log_.back();
    if (c.Bit != 0) {
      entries_[c.Entry].Bits &= ~c.Bit;
    } else {
      other_.erase(otherLog_.back());
      otherLog_.pop_back();
    }
    log_.pop_back();
  }
}

// The prefix goes after a leading backslash, so the name stays escaped: prefixed("ECO_D_",
// "\r[0]") gives "\ECO_D_r[0]".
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

// Tries base, then base_1, base_2 and so on. The first candidate that TryAdd accepts is recorded
// in used and returned; the loop only ends on success.
std::string unique(NameSet& used, std::string base) {
  if (used.TryAdd(base)) return base;
  std::string cand;
  for (int i = 1;; ++i) {
    cand.assign(base);
    cand.push_back('_');
    cand.append(std::to_string(i));
    if (used.TryAdd(cand)) return cand;
  }
}

// Does what unique does, but writes straight into text so a success costs no copy. Room is claimed
// once and Take only runs on success, so rejected candidates are overwritten in place. For example
// prefix "ECO_MUX_" with "\r[0]" gives "\ECO_MUX_r[0]" (13 bytes), then "\ECO_MUX_r[0]_1".
std::string_view uniqueName(NameSet& used, PlanText& text, std::string_view prefix, std::string_view name) {
  // The candidate is written where it will be kept: "_" and at most ten
  // digits may follow it.
  constexpr size_t kSuffix = 11;
  bool esc = !name.empty() && name[0] == '\\';
  if (esc) name.remove_prefix(1);
  size_t len = (esc ? 1 : 0) + prefix.size() + name.size();
  char* p = text.Room(len + kSuffix);
  char* w = p;
  if (esc) *w++ = '\\';
  std::memcpy(w, prefix.data(), prefix.size());
  std::memcpy(w + prefix.size(), name.data(), name.size());
  if (used.TryAdd(std::string_view(p, len))) return text.Take(len);
  p[len] = '_';
  for (unsigned i = 1;; ++i) {
    // The digits go after the '_' at p[len]; n counts the base, the underscore and the digits.
    size_t n = static_cast<size_t>(std::to_chars(p + len + 1, p + len + kSuffix, i).ptr - p);
    if (used.TryAdd(std::string_view(p, n))) return text.Take(n);
  }
}

// ---- Plan text

namespace {

// Blocks are 256 KiB unless one string needs more.
constexpr size_t kTextBlock = size_t{256} << 10;

}  // namespace

// Each block is freed the way Room got it: from the arena when there is one, otherwise with
// delete[].
PlanText::~PlanText() {
  for (char* b : blocks_) {
    if (arena_) {
      arena_->Deallocate(b);
    } else {
      delete[] b;
    }
  }
}

// Room returns the write position with at least n bytes free but does not advance it. When the
// block is too small, a new one of max(n, 256 KiB) is started and the old block's tail is left
// unused. Blocks never move, so views taken earlier stay valid.
char* PlanText::Room(size_t n) {
  if (static_cast<size_t>(end_ - at_) >= n) return at_;
  size_t size = std::max(n, kTextBlock);
  char* b = arena_ ? static_cast<char*>(arena_->Allocate(size, 1)) : new char[size];
  blocks_.push_back(b);
  at_ = b;
  end_ = b + size;
  return at_;
}

// Take claims len bytes already written at the position Room returned. Its len must not exceed the
// n given to Room.
std::string_view PlanText::Take(size_t len) {
  std::string_view s(at_, len);
  at_ += len;
  return s;
}

// An empty string returns an empty view and takes no room.
std::string_view PlanText::Keep(std::string_view s) {
  if (s.empty()) return {};
  char* p = Room(s.size());
  std::memcpy(p, s.data(), s.size());
  return Take(s.size());
}

// ---- Groups and hierarchy

template <class T>
void Group::place(detail::PlanVector<T>& v) const {
  // Only an empty vector is moved onto the text's arena, so no elements are copied. Without Text
  // or an arena, the vector keeps its allocator.
  if (v.empty() && Text && Text->arena_ && v.get_allocator().Arena != Text->arena_) {
    v = detail::PlanVector<T>(detail::PlanAlloc<T>(Text->arena_));
  }
}

Flop& Group::AddFlop(Flop f) {
  place(flops_);
  return flops_.emplace_back(std::move(f));
}

Rewire& Group::AddClockPin(Rewire r) {
  place(clockPins_);
  return clockPins_.emplace_back(r);
}

// The counts are added to the current sizes, not taken as totals.
void Group::Reserve(size_t flops, size_t clockPins) {
  place(flops_);
  place(clockPins_);
  flops_.reserve(flops_.size() + flops);
  clockPins_.reserve(clockPins_.size() + clockPins);
}

Group& Plan::AddGroup(Group g) { return groups_.emplace_back(std::move(g)); }

// For example "top/u_cg0" with no paths, the path itself with one, and "u_core0/u_cgb (+2 more)"
// with three.
std::string Group::pinPath() const {
  if (Paths.empty()) return Parent + "/" + Wrapper;
  if (Paths.size() == 1) return Paths[0];
  return Format("%s (+%d more)", Paths[0], Paths.size() - 1);
}

// The static empty vector lets a missing cell return a reference that outlives the call.
const std::vector<Ref>& Instantiations::Of(std::string_view name) const {
  static const std::vector<Ref> kNone;
  auto it = ByCell.find(name);
  return it == ByCell.end() ? kNone : it->second;
}

// Maps each module name to the places it is instantiated, and each module to its child instances
// that are modules.
Instantiations instantiations(const verilog::Design& design) {
  Instantiations t;
  // Most instances are of library cells: a look at the length and first
  // byte of the cell name passes over them before any hashing.
  uint64_t lengths = 0;
  // lengths has one bit per module-name length (capped at 63), and firsts is a 256-bit set of
  // first bytes. A cell must hit both before the design is searched. With modules "top" and "sub",
  // the cell "DFF_X1" (length 6) is passed over.
  uint64_t firsts[4] = {0, 0, 0, 0};
  for (const auto& mp : design.Modules) {
    std::string_view n = mp->Name;
    if (n.empty()) continue;
    lengths |= uint64_t{1} << std::min<size_t>(n.size(), 63);
    unsigned char c = static_cast<unsigned char>(n[0]);
    firsts[c / 64] |= uint64_t{1} << (c % 64);
  }
  for (const auto& mp : design.Modules) {
    const verilog::Module* m = mp.get();
    // Every module gets a Children entry, even one with no module children.
    std::vector<const verilog::Inst*>& kids = t.Children[m];
    for (const verilog::Inst* in : m->Insts) {
      std::string_view cell = in->Cell;
      if (cell.empty()) continue;
      unsigned char c = static_cast<unsigned char>(cell[0]);
      if ((lengths >> std::min<size_t>(cell.size(), 63) & 1) == 0 || (firsts[c / 64] >> (c % 64) & 1) == 0) continue;
      if (design.Module(cell) == nullptr) continue;
      auto it = t.ByCell.find(in->Cell.view());
      if (it == t.ByCell.end()) it = t.ByCell.emplace(in->Cell.str(), std::vector<Ref>{}).first;
      it->second.push_back(Ref{.Parent = m, .Inst = in});
      kids.push_back(in);
    }
  }
  return t;
}

namespace {

// At most 8 paths are kept per module, and the walk goes no deeper than 64 levels.
constexpr size_t kMaxPaths = 8;
constexpr int kMaxDepth = 64;

// A depth-first walk from the top. Each path is the list of instance names below the top, with the
// top itself left out. Once a module has 8 paths, its further instances are neither recorded nor
// descended into.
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

// When the top module is not in the design, the table is empty.
PathTable instancePaths(const verilog::Design& design, std::string_view top, const Instantiations& inst) {
  PathTable out;
  const verilog::Module* tm = design.Module(top);
  if (tm == nullptr) return out;
  std::vector<std::string> prefix;
  walkPaths(design, inst, tm, prefix, 0, out);
  return out;
}

// Each path of the group's parent is joined and followed by the wrapper: parent path ["u_core"]
// and wrapper "u_cgw" give "u_core/u_cgw". A parent with no recorded path, such as the top, gives
// none.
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
ClockPass passOf(const liberty::Cell& c, const ClockPins& pins) {
  // A cell with a parsable output function is judged by evaluating it with the input at 0 and then
  // at 1. For example "!A" gives lo=1 and hi=0, so kInverts. A function that does not parse is
  // kOther.
  const liberty::Pin* out = c.Pin(pins.Out);
  std::string_view fn = out != nullptr ? tarsil::text::TrimSpace(out->Function) : std::string_view();
  if (fn.empty()) {
    return tarsil::text::ToUpper(c.Footprint).find("INV") != std::string::npos ? ClockPass::kInverts
                                                                               : ClockPass::kBuffer;
  }
  auto e = tarsil::liberty::logic::Parse(fn);
  if (!e) return ClockPass::kOther;
  tarsil::liberty::logic::Values v;
  v[pins.In] = 0;
  int lo = e->Eval(v);
  v[pins.In] = 1;
  int hi = e->Eval(v);
  if (lo == 0 && hi == 1) return ClockPass::kBuffer;
  if (lo == 1 && hi == 0) return ClockPass::kInverts;
  return ClockPass::kOther;
}

CellFacts makeFacts(const liberty::Cell& c, const Config& cfg) {
  CellFacts f;
  f.Cell = &c;
  f.Clock = clockCell(&c, cfg);
  if (f.Clock.Ok) f.Pass = passOf(c, f.Clock);
  f.Flop = isFlop(&c, cfg);
  f.Ignore = footprintIn(c.Footprint, cfg.IgnoreLoad) || cellMatches(c, cfg.IgnoreCellPatterns);
  for (const liberty::Pin& p : c.Pins) f.Outputs += p.Direction == "output" ? 1 : 0;
  // Holds is only worked out for cells that are not clock cells, ignored loads, flops or clock
  // gates. A cell with no output is kNoOutput; a two-pin cell whose function passes its input is
  // kBuffer.
  if (!f.Clock.Ok && !f.Ignore && !f.Flop && !c.IsICG()) {
    if (f.Outputs == 0) {
      f.Holds = CellFacts::hold::kNoOutput;
    } else if (auto pins = twoPinCell(c); pins && passOf(c, ClockPins{.In = pins->In, .Out = pins->Out, .Ok = true}) ==
                                                      ClockPass::kBuffer) {
      const liberty::Pin* out = c.Pin(pins->Out);
      // Only a function proves a buffer; passOf takes a cell without one for one.
      if (out != nullptr && !tarsil::text::TrimSpace(out->Function).empty()) {
        f.Holds = CellFacts::hold::kBuffer;
        f.HeldIn = pins->In;
        f.HeldOut = pins->Out;
      }
    }
  }
  if (f.Flop) {
    f.NegEdge = flopNegEdge(c);
    f.ClockPin = clockPinOf(c);
    f.Scan = muxedFlopInfo(c);
    f.Data = dataOutPins(c);
  }
  for (const liberty::Pin& p : c.Pins) {
    if (p.Direction != "output") continue;
    std::string_view fn = tarsil::text::TrimSpace(p.Function);
    // Outputs whose function is a constant 0 or 1 are recorded as ties, with that value.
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

// Results are memoized by name. A name missing from the libraries stores a null entry, so later
// calls return null without searching again. The texts are copied into Text so their views outlive
// the liberty strings' use here.
const CellFacts* Planner::cell(std::string_view name) {
  if (auto it = cells_.find(name); it != cells_.end()) return it->second.get();
  std::unique_ptr<CellFacts>& facts = cells_[std::string(name)];
  if (const liberty::Cell* c = DB.Cell(name)) {
    facts = std::make_unique<CellFacts>(makeFacts(*c, Cfg));
    CellFacts& f = *facts;
    f.NameText = Text->Keep(name);
    f.ClockPinText = Text->Keep(f.ClockPin);
    if (f.Data) {
      f.DText = Text->Keep(f.Data->D);
      f.QText = Text->Keep(f.Data->Q);
    }
    if (f.Clock.Ok) f.ClockInText = Text->Keep(f.Clock.In);
  }
  return facts.get();
}

// Facts are made and scanned once per module. Their vectors live on the Scratch arena.
ModuleFacts& Planner::facts(const verilog::Module& m) {
  std::unique_ptr<ModuleFacts>& f = modules_[&m];
  if (!f) {
    f = std::make_unique<ModuleFacts>();
    f->Module = &m;
    f->ClockNets = detail::PlanVector<std::string_view>(detail::PlanAlloc<std::string_view>(Scratch));
    f->ClockCells = detail::PlanVector<std::pair<const verilog::Inst*, const CellFacts*>>(
        detail::PlanAlloc<std::pair<const verilog::Inst*, const CellFacts*>>(Scratch));
    scan(*f);
  }
  return *f;
}

const std::vector<const verilog::Inst*>& Planner::gates(const verilog::Module& m) { return facts(m).Gates; }

NameSet& Planner::names(const verilog::Module& m) {
  ModuleFacts& f = facts(m);
  if (!f.Names) f.Names = std::make_unique<NameSet>(&m, Scratch);
  return *f.Names;
}

// mux, gate, inv and baseFlop memoize their library searches, errors included, so a failed search
// is not repeated for every gate.
const Result<MuxCand>& Planner::mux(const liberty::Cell& gate) {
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
  // Errors found while analysing the cell are passed on as they are. The clock, enable and output
  // nets are read from the gate's pins by the roles found for its cell.
  const CellFacts* f = p.cell(icg.Cell);
  if (f == nullptr) return Errorf("cell %s is not in the loaded libraries", icg.Cell);
  if (!f->Check) return std::unexpected(f->Check.error());
  if (!f->Roles) return std::unexpected(f->Roles.error());
  const GateRoles& roles = *f->Roles;
  Result<Group> g = makeGroup(p, m, icg, *f->Cell, icg.Conn(roles.Clock), icg.Conn(roles.Enable), icg.Conn(roles.Out));
  if (!g) return g;
  // In a direct group the gate is its own wrapper and its parent module is the inner module.
  g->Wrapper = icg.Name.str();
  g->WrapperCell = icg.Cell.str();
  g->IcgInst = icg.Name.str();
  g->InnerModule = m.Name.str();
  return g;
}

// heldKey is the selection key of a gate or wrapper that Build left
// unchanged: the names a pattern may match.
HeldGate heldKey(std::string_view parent, std::string_view inst, std::string_view cell, std::string_view icgCell,
                 size_t skipped) {
  HeldGate h;
  h.Key.Parent = parent;
  h.Key.Wrapper = inst;
  h.Key.WrapperCell = cell;
  h.Key.ICGCell = icgCell;
  h.Skipped = skipped;
  return h;
}

Status Build(const verilog::Design& design, const liberty::DB& db, const Config& cfg, Plan& plan) {
  // The plan is reset first, so a failed Build leaves no groups from an earlier one. The top falls
  // back to the first module.
  plan = Plan{};
  plan.Source = design.Path;
  plan.Libs = db.Files;
  plan.KeepClockTree = cfg.KeepClockTree;
  std::string top = cfg.Top;
  if (top.empty() && !design.Modules.empty()) top = design.Modules[0]->Name.str();

  Planner p(design, db, cfg);
  // Groups are kept on the planner's arena.
  plan.groups_ = detail::PlanVector<Group>(detail::PlanAlloc<Group>(p.Arena));
  PathTable paths = instancePaths(design, top, p.Parents);

  // Gates that only cells which would pass as clock buffers or ignored
  // loads kept back, and those cells: what a hint can offer.
  auto noteHeld = [&plan, &p]() {
    if (p.Held.empty()) return;
    ++plan.HeldGates;
    std::vector<const CellFacts*> seen;
    for (const CellFacts* c : p.Held) {
      if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
      seen.push_back(c);
      auto it = std::find_if(plan.Held.begin(), plan.Held.end(),
                             [c](const HeldCell& h) { return h.Cell == c->Cell->Name; });
      if (it == plan.Held.end()) {
        plan.Held.push_back(HeldCell{.Cell = c->Cell->Name, .Buffer = c->Holds == CellFacts::hold::kBuffer});
        it = plan.Held.end() - 1;
      }
      ++it->Gates;
    }
  };

  std::vector<HeldGate> held;  // with a selection: the gates left unchanged, to tell a pattern why
  size_t total = 0;
  // A wrapper group covers all the gates of its module, so this total is an upper bound on the
  // groups.
  for (const auto& mp : design.Modules) total += p.gates(*mp).size();
  plan.groups_.reserve(total);
  for (const auto& mp : design.Modules) {
    const verilog::Module& m = *mp;
    const std::vector<const verilog::Inst*>& gates = p.gates(m);
    if (gates.empty()) continue;
    const std::vector<Ref>& refs = p.Parents.Of(m.Name);
    // A top module or a module that is never instantiated has each of its gates planned directly.
    // Any other module holding gates is planned once, as one wrapper covering all its
    // instantiations.
    if (m.Name == top || refs.empty()) {
      for (const verilog::Inst* icg : gates) {
        // Held is cleared before each attempt, so noteHeld only sees the cells of the attempt that
        // just failed.
        p.Held.clear();
        Result<Group> g = planDirect(p, m, *icg);
        if (g) {
          plan.AddGroup(std::move(*g));
        } else {
          if (!cfg.Select.empty()) {
            // The key records the index of its reason in Skipped, which is pushed just below.
            held.push_back(heldKey(m.Name, icg->Name, icg->Cell, icg->Cell, plan.Skipped.size()));
            const CellFacts* f = p.cell(icg->Cell);
            if (f != nullptr && f->Roles) held.back().Key.Gated = icg->Conn(f->Roles->Out);
          }
          plan.Skipped.push_back(Format("%s/%s: %v", m.Name, icg->Name, g.error()));
          noteHeld();
        }
      }
      continue;
    }
    p.Held.clear();
    Result<Group> g = planWrapper(p, m, gates, refs);
    if (!g) noteHeld();
    if (g) {
      plan.AddGroup(std::move(*g));
      continue;
    }
    std::string where = m.Name.str();
    auto it = paths.find(m.Name.view());
    // A failed wrapper is reported at its first instance path when one is known, otherwise by
    // module name.
    if (it != paths.end() && !it->second.empty()) where = tarsil::text::Join(it->second[0], "/");
    // Held keys are only kept when there is a selection, one for each instantiation of the
    // wrapper. The gate cell is named only when the module holds exactly one gate.
    for (const Ref& r : cfg.Select.empty() ? std::vector<Ref>{} : refs) {
      std::string_view icgCell = gates.size() == 1 ? gates[0]->Cell.view() : std::string_view();
      held.push_back(heldKey(r.Parent->Name, r.Inst->Name, m.Name, icgCell, plan.Skipped.size()));
    }
    plan.Skipped.push_back(Format("%s: %v", where, g.error()));
  }

  plan.CellWarnings = std::move(p.CellWarnings);
  if (plan.Groups().empty()) return Fail("no integrated clock gate could be transformed");
  // Paths and the top are filled in after every group is built, from the path table walked from
  // the top.
  for (Group& g : plan.Groups()) {
    g.Paths = groupPaths(paths, g);
    g.Top = top;
  }
  if (!cfg.Select.empty()) {
    plan.Selection = cfg.Select;
    for (HeldGate& h : held) {
      h.Key.Paths = groupPaths(paths, h.Key);
      h.Key.Top = top;
    }
    plan.selectGroups(cfg.Select, held);
    // This error applies when the selection removed every group but HeldSelected reports matched
    // gates, which could not be converted.
    if (plan.Groups().empty() && plan.HeldSelected > 0) {
      if (plan.HeldSelected == 1) {
        return Errorf("the selection matched 1 clock gate in %s, and it cannot be converted", design.Path);
      }
      return Errorf("the selection matched %d clock gates in %s, and none of them can be converted", plan.HeldSelected,
                    design.Path);
    }
    if (plan.Groups().empty()) {
      return Errorf("none of the %d selected clock gate(s) exists in %s", cfg.Select.size(), design.Path);
    }
  }
  // Selects are buffered as the final step, and its status becomes Build's result.
  return bufferSelects(p, plan);
}

}  // namespace transform
