// Applying ECO operations to the netlist model, with a place-and-route tool's checks.
#include "internal/eco/apply.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>

#include "internal/eco/index.h"
#include "internal/eco/substring_index.h"
#include "tarsil/mem/name_table.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace eco {

using tarsil::text::Errorf;
using tarsil::text::Format;
using tarsil::text::Result;
using tarsil::text::Status;
using tarsil::mem::PackedName;

namespace {

constexpr bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// altName is the other spelling of the same Verilog name: foo and \foo are
// one identifier, \w [1] is bit 1 of w, and a script may name the escaped
// net \w[1] as w[1]. It returns false when there is none.
bool altName(std::string_view s, std::string& buf) {
  if (s.empty()) return false;
  if (s[0] == '\\') {
    if (verilog::PlainIdent(s.substr(1))) {
      buf.assign(s.substr(1));
      return true;
    }
    verilog::NetRef r = verilog::RefOf(s);
    if (!r.Ok || r.Sel.empty() || !verilog::PlainIdent(r.Base)) return false;
    buf.assign(r.Base);
    buf.append(r.Sel);
    return true;
  }
  buf.assign("\\");
  buf.append(s);
  return true;
}

// numericSelects reports whether every select of a bus-bit text is a
// number or a range of numbers. The declared bus is all that the net
// lookup checks, and any other select would be written into the netlist as
// it stands, to be read back as something else or not at all.
bool numericSelects(std::string_view name) {
  auto [base, bit] = verilog::bitBase(name);
  if (!bit) return true;
  auto number = [](std::string_view d) {
    d = tarsil::text::TrimSpace(d);
    return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return verilog::IsDigit(static_cast<unsigned char>(c)); });
  };
  for (size_t i = name.find('[', base.size()); i < name.size();) {
    size_t close = name.find(']', i);
    std::string_view sel = name.substr(i + 1, close - i - 1);
    size_t colon = sel.find(':');
    bool ok = colon == std::string_view::npos ? number(sel)
                                              : number(sel.substr(0, colon)) && number(sel.substr(colon + 1));
    if (!ok) return false;
    i = close + 1;
  }
  return true;
}

bool isOutDir(std::string_view dir) { return dir == "output" || dir == "inout"; }

// nameClass classes the bytes of names in one table: a script adds
// hundreds of thousands of names, each looked at byte by byte.
struct nameClass {
  static constexpr uint8_t kBlank = 1, kStart = 2, kPart = 4;
  uint8_t Of[256] = {};
  constexpr nameClass() {
    for (int c = 0; c < 256; ++c) {
      auto u = static_cast<unsigned char>(c);
      if (isBlank(u)) Of[c] |= kBlank;
      if (verilog::IsIdentStart(u)) Of[c] |= kStart;
      if (verilog::IsIdentChar(u)) Of[c] |= kPart;
    }
  }
};
constexpr nameClass kNameClass;

// verilogName is VerilogName into a buffer the caller reuses.
Status verilogName(std::string_view name, std::string& out) {
  // The classes of all bytes, and of any byte.
  uint8_t all = 0xFF, any = 0;
  for (char ch : name) {
    uint8_t k = kNameClass.Of[static_cast<unsigned char>(ch)];
    all &= k;
    any |= k;
  }
  bool bad = name.empty() || name == "\\" || (any & nameClass::kBlank) != 0;
  bool plain = !name.empty() && (kNameClass.Of[static_cast<unsigned char>(name[0])] & nameClass::kStart) != 0 &&
               (all & nameClass::kPart) != 0;
  if (bad) return Errorf("name %q cannot be written as a Verilog identifier", name);
  out.clear();
  if (name[0] != '\\' && !plain) out.push_back('\\');
  out.append(name);
  return {};
}

}  // namespace

Result<std::string> VerilogName(std::string_view name) {
  std::string out;
  if (auto st = verilogName(name, out); !st) return std::unexpected(st.error());
  return out;
}

struct Applier::impl {
  verilog::Design& D;
  const liberty::DB& DB;
  std::string Default;
  bool KeepApplied;
  Report R;
  std::array<int, 7> Counts{};
  std::map<const verilog::Module*, std::unique_ptr<modState>> States;
  std::string Alt;  // scratch for altName
  // Output pin names of netlist modules used as cells, by module.
  std::unordered_map<const verilog::Module*, std::unordered_set<std::string_view>> ModuleOutputs;
  uint32_t NextSeq = 0;
  // What the script left open may only be judged at its end: the pins it
  // detached (by their index among the instance's connections, which never
  // moves) and the instances it added.
  struct detachedPin {
    const verilog::Module* M;
    const verilog::Inst* In;
    uint32_t Pin;
  };
  struct addedInst {
    const verilog::Module* M;
    const verilog::Inst* In;
    const liberty::Cell* Cell;
  };
  std::vector<detachedPin> Detached;
  std::vector<addedInst> Added;

  impl(verilog::Design& d, const liberty::DB& db, std::string_view top, bool keep)
      : D(d), DB(db), Default(top), KeepApplied(keep) {
    if (Default.empty() && !d.Modules.empty()) Default = std::string(d.Modules.front()->Name);
  }

  // inSource reports whether s (not empty) lies in the design's source text.
  bool inSource(std::string_view s) const {
    std::string_view src = D.Text();
    return !s.empty() && !src.empty() && s.data() >= src.data() && s.data() + s.size() <= src.data() + src.size();
  }

  // stable gives a text of module m in bytes that live as long as m: its
  // own when they lie in the source, else a copy in m's store.
  std::string_view stable(verilog::Module& m, std::string_view s) {
    if (inSource(s) && PackedName::fits(s)) return s;
    return m.Keep(s);
  }

  // ---- names

  // Scripts name one instance in several commands in a row (a new mux gets
  // its four pins attached): the last one found is remembered.
  // A live instance of that module under that very name is the one a
  // lookup would find.
  const verilog::Module* LastModule = nullptr;
  verilog::Inst* LastInst = nullptr;
  std::string NameBuf;  // scratch for VerilogName

  // A plain name's escaped spelling can only be known to a module that
  // knows some escaped name: most netlists know none, and the lookup of a
  // new name would miss twice.
  static bool tryAlt(std::string_view name, bool escapedKnown) {
    return escapedKnown || name.starts_with('\\');
  }

  verilog::Inst* findInst(verilog::Module& m, const modState& s, std::string_view name) {
    if (LastInst != nullptr && LastModule == &m && LastInst->Live() && LastInst->Name == name) return LastInst;
    verilog::Inst* in = m.Inst(name);
    if (in == nullptr && tryAlt(name, s.EscInsts) && altName(name, Alt)) in = m.Inst(Alt);
    if (in != nullptr) {
      LastModule = &m;
      LastInst = in;
    }
    return in;
  }

  // resolveNet returns the net text under which the module knows name (the
  // name itself or its other spelling), or nothing.
  std::optional<std::string_view> resolveNet(const verilog::Module& m, const modState& s, std::string_view name) {
    if (m.HasNet(name)) return name;
    if (tryAlt(name, s.EscNets) && altName(name, Alt) && m.HasNet(Alt)) return std::string_view(Alt);
    return std::nullopt;
  }

  // ---- pin directions

  // Scripts add and wire many instances of a few cells in turn (a mux, the
  // register it feeds): the last cells looked up are remembered.
  struct cellMemo {
    std::string Name;
    const liberty::Cell* Cell = nullptr;
    bool Set = false;
  };
  mutable std::array<cellMemo, 4> Cells;
  mutable size_t NextCell = 0;

  const liberty::Cell* cellOf(std::string_view name) const {
    for (const cellMemo& c : Cells) {
      if (c.Set && verilog::sameText(c.Name, name)) return c.Cell;
    }
    cellMemo& c = Cells[NextCell];
    NextCell = (NextCell + 1) % Cells.size();
    c.Cell = DB.Cell(name);
    c.Name.assign(name);
    c.Set = true;
    return c.Cell;
  }

  bool libOutput(const verilog::Inst& in, std::string_view pin) const {
    const liberty::Cell* c = cellOf(in.Cell);
    if (c == nullptr) return false;
    const liberty::Pin* p = c->Pin(pin);
    return p != nullptr && isOutDir(p->Direction);
  }

  // drives reports whether a connection on pin drives its net, as the
  // undriven-port check sees it: an output pin of a library cell, or an
  // output of a netlist module used as a cell.
  bool drives(const verilog::Inst& in, std::string_view pin) {
    if (pin.empty()) return false;
    if (const liberty::Cell* c = cellOf(in.Cell)) {
      const liberty::Pin* p = c->Pin(pin);
      return p != nullptr && isOutDir(p->Direction);
    }
    const verilog::Module* sub = D.Module(in.Cell);
    if (sub == nullptr) return false;
    auto it = ModuleOutputs.find(sub);
    if (it == ModuleOutputs.end()) {
      std::unordered_set<std::string_view> outs;
      for (const verilog::Decl& dc : sub->Decls) {
        if (!isOutDir(dc.Dir)) continue;
        for (const verilog::Str& n : dc.Names) outs.insert(n.view());
      }
      it = ModuleOutputs.emplace(sub, std::move(outs)).first;
    }
    return it->second.contains(pin);
  }

  // ---- the index

  // Scripts run almost every command in one module: the last module looked
  // up and its state are remembered, which saves two lookups an operation.
  std::string LastModName;
  verilog::Module* LastMod = nullptr;
  modState* LastState = nullptr;
  // The module Prepare indexed, and the nets it was told the script adds.
  const verilog::Module* PreparedFor = nullptr;
  size_t MoreNets = 0;

  verilog::Module* module(std::string_view name) {
    if (LastMod != nullptr && verilog::sameText(LastModName, name)) return LastMod;
    verilog::Module* m = D.Module(name);
    if (m != nullptr) {
      LastModName.assign(name);
      LastMod = m;
    }
    return m;
  }

  modState& state(verilog::Module& m) {
    if (LastState != nullptr && LastState->M == &m) return *LastState;
    auto it = States.find(&m);
    if (it != States.end()) {
      LastState = it->second.get();
      return *LastState;
    }
    auto s = std::make_unique<modState>();
    s->M = &m;
    s->Nets.reserve(distinctTexts(m) + m.Ports.size() + (&m == PreparedFor ? MoreNets : 0));

    std::unordered_set<std::string_view> outNames;
    for (const verilog::Decl& dc : m.Decls) {
      for (const verilog::Str& n : dc.Names) s->EscNets = s->EscNets || n.starts_with('\\');
      if (!isOutDir(dc.Dir)) continue;
      for (const verilog::Str& n : dc.Names) outNames.insert(n.view());
    }
    for (const verilog::Str& p : m.Ports) s->EscNets = s->EscNets || p.starts_with('\\');
    std::unordered_set<std::string_view> seen;
    for (const verilog::Str& p : m.Ports) {
      if (!outNames.contains(p.view()) || !seen.insert(p.view()).second) continue;
      netRec* r = rec(*s, p.view());
      r->OutPort = 1;
      s->OutPorts.push_back(outPort{p.view(), false});
    }
    if (!s->OutPorts.empty()) {
      for (const verilog::Assign& a : m.Assigns) {
        if (netRec* r = s->Nets.find(tarsil::text::TrimSpace(a.Lhs)); r != nullptr && r->OutPort) r->Assigned = 1;
      }
    }
    // One cache miss a connection bounds this loop on large modules: the
    // slots of the next connections are requested while one is counted.
    struct pending {
      verilog::Inst* In;
      uint32_t Pin;
      size_t Hash;
    };
    constexpr size_t kAhead = 16;
    std::array<pending, kAhead> ring;
    size_t head = 0, queued = 0;
    basesSeen buses;
    auto count = [&](const pending& p) {
      std::string_view net = p.In->Pins[p.Pin].Net.view();
      addConn(*s, *p.In, p.Pin, rec(*s, net, p.Hash, &buses));
    };
    for (verilog::Inst* in : m.Insts) {
      s->EscInsts = s->EscInsts || in->Name.starts_with('\\');
      for (uint32_t i = 0; i < in->Pins.size(); ++i) {
        std::string_view net = in->Pins[i].Net.view();
        if (net.empty()) continue;
        size_t h = net.size() >= PackedName::kMax ? 0 : tarsil::mem::HashName(net);
        s->Nets.prefetch(h);
        if (queued == kAhead) {
          count(ring[head]);
          head = (head + 1) % kAhead;
          --queued;
        }
        ring[(head + queued) % kAhead] = pending{in, i, h};
        ++queued;
      }
    }
    for (; queued > 0; --queued, head = (head + 1) % kAhead) count(ring[head]);
    for (outPort& op : s->OutPorts) {
      const netRec* r = s->Nets.find(op.Name);
      op.UndrivenBefore = !r->Assigned && r->Drivers == 0;
    }
    LastState = States.emplace(&m, std::move(s)).first->second.get();
    return *LastState;
  }

  // distinctTexts estimates how many records indexing m makes: its
  // distinct connection texts and the bases of its bus bits, by linear
  // counting over a bitmap of eight bits a connection (a bus bit marks its
  // base too), within a percent or so. A table sized for every connection
  // is three times too large on a netlist of two- and three-pin cells; one
  // sized too small grows to 2.5 times its size and for a moment holds
  // both, which on a module of millions of nets sets apply's peak of
  // memory. Past about four million connections only the texts of one hash
  // in 2^k are counted, so that the bitmap stays within 4 MB: one of a byte
  // a connection (72 MB at 20M instances) misses the cache at nearly every
  // text, while a sample of a few hundred thousand texts is still exact to
  // a fraction of a percent.
  static size_t distinctTexts(const verilog::Module& m) {
    constexpr size_t kMaxBits = size_t{1} << 25;
    size_t texts = 0;
    for (const verilog::Inst* in : m.Insts) texts += in->Pins.size();
    const size_t wanted = texts * 4 * 2;  // bit texts add their base
    int k = 0;
    while ((wanted >> k) > kMaxBits) ++k;
    const size_t bits = std::max<size_t>(1024, wanted >> k);
    std::vector<uint64_t> seen((bits + 63) / 64, 0);
    auto mark = [&](std::string_view t) {
      size_t h = tarsil::mem::HashName(t);
      if (k > 0 && (h >> (64 - k)) != 0) return;
      size_t b = h % bits;
      seen[b / 64] |= uint64_t{1} << (b % 64);
    };
    for (const verilog::Inst* in : m.Insts) {
      for (const verilog::PinConn& c : in->Pins) {
        std::string_view net = c.Net.view();
        if (net.empty()) continue;
        mark(net);
        if (net.back() == ']') {
          if (auto [base, bit] = verilog::bitBase(net); bit) mark(base);
        }
      }
    }
    size_t zero = 0;
    for (uint64_t w : seen) zero += 64 - static_cast<size_t>(std::popcount(w));
    zero -= seen.size() * 64 - bits;  // the unused tail of the last word
    if (zero == 0) return texts;
    double est = -static_cast<double>(bits) * std::log(static_cast<double>(zero) / static_cast<double>(bits));
    est *= static_cast<double>(size_t{1} << k);
    // Two percent over the estimate, and never over one a connection.
    return std::min(texts, static_cast<size_t>(est * 1.02) + 64);
  }

  // basesSeen is a few bus names met while indexing a module.
  struct basesSeen {
    struct base {
      std::string_view Name;
      bool Declared = false;
    };
    std::array<base, 8> Last{};
    size_t N = 0;
    const base* find(std::string_view name) const {
      for (size_t i = 0; i < std::min(N, Last.size()); ++i) {
        if (verilog::sameText(Last[i].Name, name)) return &Last[i];
      }
      return nullptr;
    }
    void add(std::string_view name, bool declared) { Last[N++ % Last.size()] = base{name, declared}; }
  };

  // rec returns the record of a net text, adding one when there is none. A
  // new text is classified once, so that the final check for undeclared
  // nets need not look at every text again: a plain name that the module
  // does not declare is listed, and a bit or part marks its base's record.
  netRec* rec(modState& s, std::string_view text) {
    return rec(s, text, text.size() >= PackedName::kMax ? 0 : tarsil::mem::HashName(text));
  }

  // rec with the text's hash computed by the caller.
  //
  // While a module is indexed its declarations stay as they are, and bus
  // bits come in runs over a few buses: seen, if given, remembers the last
  // bases met, whether the module declares each, and that its record is
  // marked already.
  netRec* rec(modState& s, std::string_view text, size_t hash, basesSeen* seen = nullptr) {
    if (text.size() >= PackedName::kMax) {
      s.Unclassified = true;
      return s.Nets.get(text, [&](std::string_view k) { return stable(*s.M, k); });
    }
    bool fresh = false;
    netRec* r = s.Nets.getHashed(text, hash, [&](std::string_view k) {
      fresh = true;
      return stable(*s.M, k);
    });
    if (!fresh) return r;
    std::string_view kept = r->Name.view();
    auto [base, bit] = verilog::bitBase(kept);
    const basesSeen::base* known = bit && seen != nullptr ? seen->find(base) : nullptr;
    // The module declares a bus bit when it declares its base (which holds
    // no select) or the whole text.
    std::optional<bool> baseDeclared;
    if (known != nullptr) baseDeclared = known->Declared;
    auto declaresBase = [&] {
      if (!baseDeclared) baseDeclared = s.M->HasNet(base);
      return *baseDeclared;
    };
    if (verilog::SimpleNet(kept) && !(bit && declaresBase()) && !s.M->HasNet(kept)) s.Undeclared.push_back(kept);
    if (bit && known == nullptr) {
      if (netRec* b = s.Nets.find(base)) {
        b->Bits = 1;
      } else {
        // Adding the base may move the records.
        rec(s, base)->Bits = 1;
        r = s.Nets.find(kept);
      }
      if (seen != nullptr) seen->add(base, declaresBase());
    }
    return r;
  }

  // addConn counts connection i of in, whose net text is set; r is the
  // text's record when the caller has it already.
  void addConn(modState& s, verilog::Inst& in, uint32_t i, netRec* r = nullptr) {
    const verilog::PinConn& c = in.Pins[i];
    if (r == nullptr) r = rec(s, c.Net.view());
    ++r->Count;
    if (r->OutPort && drives(in, c.Pin)) ++r->Drivers;
    if (s.Lists) (*s.Lists)[std::string(c.Net.view())].push_back(connRef{&in, i});
  }

  // dropConn uncounts connection i of in before its net text goes.
  void dropConn(modState& s, verilog::Inst& in, uint32_t i) {
    const verilog::PinConn& c = in.Pins[i];
    netRec* r = s.Nets.find(c.Net.view());
    if (r == nullptr) return;
    --r->Count;
    if (r->OutPort && drives(in, c.Pin)) --r->Drivers;
  }

  uint32_t countOf(modState& s, std::string_view net) const {
    const netRec* r = s.Nets.find(net);
    return r == nullptr ? 0 : r->Count;
  }

  // orderOf places an instance in the module's instance order: parsed ones
  // by statement and position in it, added ones after them in adding order.
  std::pair<uint64_t, uint64_t> orderOf(const modState& s, const verilog::Inst* in) const {
    if (in->Synthesized || in->Stmt < 0) {
      auto it = s.AddedSeq.find(in);
      return {UINT64_MAX, it == s.AddedSeq.end() ? 0 : it->second};
    }
    const verilog::Stmt& st = s.M->Stmts[static_cast<size_t>(in->Stmt)];
    uint64_t pos = 0;
    for (const verilog::Inst* x : st.Insts) {
      if (x == in) break;
      ++pos;
    }
    return {static_cast<uint64_t>(in->Stmt), pos};
  }

  // firstConn finds the first connection, in instance order and then pin
  // order, whose net text is net.
  std::optional<connRef> firstConn(modState& s, std::string_view net) {
    if (!s.Lists) {
      s.Lists = std::make_unique<std::unordered_map<std::string, std::vector<connRef>>>();
      for (verilog::Inst* in : s.M->Insts) {
        if (in->Synthesized || in->Stmt < 0) s.AddedSeq.emplace(in, NextSeq++);
        for (uint32_t i = 0; i < in->Pins.size(); ++i) {
          const verilog::PinConn& c = in->Pins[i];
          if (c.Net.empty()) continue;
          (*s.Lists)[std::string(c.Net.view())].push_back(connRef{in, i});
        }
      }
    }
    auto it = s.Lists->find(std::string(net));
    if (it == s.Lists->end()) return std::nullopt;
    std::optional<connRef> best;
    std::pair<uint64_t, uint64_t> bestKey{};
    for (const connRef& c : it->second) {
      if (!c.In->Live() || c.Pin >= c.In->Pins.size() || c.In->Pins[c.Pin].Net != net) continue;
      auto key = orderOf(s, c.In);
      if (!best || key < bestKey || (key == bestKey && c.Pin < best->Pin)) {
        best = c;
        bestKey = key;
      }
    }
    return best;
  }

  // ---- operations

  Status addInst(verilog::Module& m, modState& s, const Op& op) {
    const liberty::Cell* cell = cellOf(op.Cell);
    if (cell == nullptr) return Errorf("cell %q is not in the loaded libraries", op.Cell);
    if (auto st = verilogName(op.Inst, NameBuf); !st) return st;
    const std::string* name = &NameBuf;
    if (findInst(m, s, op.Inst) != nullptr) return Errorf("instance %q already exists in module %s", op.Inst, m.Name);
    if (s.LastCellText.empty() || s.LastCellName != cell->Name) {
      s.LastCellName.assign(cell->Name);
      s.LastCellText = m.Text(cell->Name);
    }
    verilog::Inst in;
    in.Cell = s.LastCellText;
    in.Name = m.Text(*name);
    auto added = m.AddInst(std::move(in), static_cast<uint32_t>(std::min<size_t>(cell->Pins.size(), 64)));
    if (!added) return std::unexpected(added.error());
    if (name->starts_with('\\')) s.EscInsts = true;
    if (s.Lists) s.AddedSeq.emplace(*added, NextSeq++);
    Added.push_back({&m, *added, cell});
    // Its pins are attached next.
    LastModule = &m;
    LastInst = *added;
    return {};
  }

  Status addNet(verilog::Module& m, modState& s, const Op& op) {
    if (auto st = verilogName(op.Net, NameBuf); !st) return st;
    const std::string* name = &NameBuf;
    // AddNet refuses the name as written itself, with this message.
    bool taken = *name != op.Net ? m.HasNet(op.Net) : false;
    taken = taken || (tryAlt(op.Net, s.EscNets) && altName(op.Net, Alt) && m.HasNet(Alt));
    if (taken) return Errorf("net %q already exists in module %s", op.Net, m.Name);
    if (auto st = m.AddNet(*name); !st) return st;
    if (name->starts_with('\\')) s.EscNets = true;
    return {};
  }

  Status attach(verilog::Module& m, modState& s, const Op& op) {
    verilog::Inst* in = findInst(m, s, op.Inst);
    if (in == nullptr) return Errorf("instance %q not found in module %s", op.Inst, m.Name);
    if (op.Term.empty()) return Fail("empty term name");
    if (const liberty::Cell* c = cellOf(in->Cell); c != nullptr) {
      if (c->Pin(op.Term) == nullptr) return Errorf("cell %s has no pin %q (instance %s)", c->Name, op.Term, op.Inst);
    } else if (const verilog::Module* sub = D.Module(in->Cell); sub != nullptr && !sub->IsPort(op.Term)) {
      // A connection to a port the module lacks would only fail later, in
      // whatever reads the netlist next.
      return Errorf("module %s has no port %q (instance %s)", sub->Name, op.Term, op.Inst);
    }
    if (!numericSelects(op.Net)) {
      return Errorf("net %q: a bus select must be a number or a range of numbers", op.Net);
    }
    auto net = resolveNet(m, s, op.Net);
    if (!net) return Errorf("net %q is not declared in module %s (add it with addNet first)", op.Net, m.Name);
    const uint32_t at = pinIndex(*in, op.Term);
    const bool has = at < in->Pins.size();
    std::string_view old = has ? in->Pins[at].Net.view() : std::string_view();
    if (old == *net) return Errorf("pin %s of %s is already connected to %q", op.Term, op.Inst, op.Net);
    if (!old.empty()) return Errorf("pin %s of %s is already connected to %q (detach it first)", op.Term, op.Inst, old);
    // Verilog does not mix connections by position and by name.
    if (!has &&
        std::any_of(in->Pins.begin(), in->Pins.end(), [](const verilog::PinConn& c) { return c.Pin.empty(); })) {
      return Errorf("pin %s of %s cannot be added: the instance connects its pins by position", op.Term, op.Inst);
    }
    // The index keeps every text in bytes that live as long as the module
    // (the source's, or a copy in the module's store): the connection
    // borrows them, as parsed ones do, instead of owning a copy.
    netRec* r = rec(s, *net);
    verilog::Str text = net->size() < PackedName::kMax ? verilog::Str::View(r->Name.view()) : verilog::Str(*net);
    if (has) {
      in->Pins[at].Net = std::move(text);
    } else {
      in->Pins.push_back(verilog::PinConn{.Pin = pinText(m, s, op.Term), .Net = std::move(text), .Span = {}});
    }
    addConn(s, *in, at, r);
    return {};
  }

  // pinText is the module's copy of a pin name that connections added here
  // share; a script names a few pins over and over.
  static verilog::Str pinText(verilog::Module& m, modState& s, std::string_view pin) {
    for (const auto& [name, text] : s.PinTexts) {
      if (verilog::sameText(name, pin)) return text;
    }
    if (auto it = s.MorePinTexts.find(pin); it != s.MorePinTexts.end()) return it->second;
    verilog::Str text = m.Text(pin);
    if (s.PinTexts.size() < 16) {
      s.PinTexts.emplace_back(text.view(), text);
    } else {
      s.MorePinTexts.emplace(text.view(), text);
    }
    return text;
  }

  static uint32_t pinIndex(const verilog::Inst& in, std::string_view pin) {
    for (uint32_t i = 0; i < in.Pins.size(); ++i) {
      if (in.Pins[i].Pin == pin) return i;
    }
    return static_cast<uint32_t>(in.Pins.size());
  }

  Status detach(verilog::Module& m, modState& s, const Op& op) {
    verilog::Inst* in = findInst(m, s, op.Inst);
    if (in == nullptr) return Errorf("instance %q not found in module %s", op.Inst, m.Name);
    // An empty name would pick a positional connection, and a positional
    // slot left empty is no slot at all when the netlist is read back: the
    // connections after it would move to other pins.
    if (op.Term.empty()) return Fail("empty term name");
    uint32_t i = pinIndex(*in, op.Term);
    if (i == in->Pins.size()) return Errorf("instance %s has no pin %q", op.Inst, op.Term);
    std::string_view cur = in->Pins[i].Net.view();
    if (cur.empty()) return Errorf("pin %s of %s is already unconnected", op.Term, op.Inst);
    if (!op.Net.empty() && cur != op.Net && !(altName(op.Net, Alt) && cur == Alt)) {
      return Errorf("pin %s of %s is connected to %q, not %q", op.Term, op.Inst, cur, op.Net);
    }
    dropConn(s, *in, i);
    in->SetConn(op.Term, "");
    Detached.push_back({&m, in, i});
    return {};
  }

  Status deleteInst(verilog::Module& m, modState& s, const Op& op) {
    verilog::Inst* in = findInst(m, s, op.Inst);
    if (in == nullptr) return Errorf("instance %q not found in module %s", op.Inst, m.Name);
    for (const verilog::PinConn& c : in->Pins) {
      if (c.Pin.empty() || c.Net.empty() || !libOutput(*in, c.Pin)) continue;
      uint32_t own = 0;
      for (const verilog::PinConn& o : in->Pins) own += o.Net == c.Net.view() ? 1 : 0;
      uint32_t loads = countOf(s, c.Net) - own;
      if (loads > 0) {
        R.Warnings.push_back(Format("deleteInst %s/%s leaves net %q undriven (%d remaining load(s))", m.Name,
                                    op.Inst, c.Net.view(), loads));
      }
    }
    for (uint32_t i = 0; i < in->Pins.size(); ++i) {
      if (!in->Pins[i].Net.empty()) dropConn(s, *in, i);
    }
    return m.DeleteInst(in->Name);
  }

  Status deleteNet(verilog::Module& m, modState& s, const Op& op) {
    auto resolved = resolveNet(m, s, op.Net);
    if (!resolved) return Errorf("net %q not found in module %s", op.Net, m.Name);
    std::string net(*resolved);
    if (m.IsPort(net)) return Errorf("net %q is a port of module %s", op.Net, m.Name);
    if (countOf(s, net) > 0) {
      if (auto c = firstConn(s, net)) {
        return Errorf("net %q is still connected to %s/%s", op.Net, c->In->Name, c->In->Pins[c->Pin].Pin);
      }
    }
    if (!s.AssignTextBuilt) {
      std::string text;
      for (const verilog::Assign& a : m.Assigns) {
        text.append(a.Lhs);
        text.push_back('\n');
        text.append(a.Rhs);
        text.push_back('\n');
      }
      s.AssignText.Build(std::move(text));
      s.AssignTextBuilt = true;
    }
    // A name holding a line feed could match across two sides; search each.
    bool used = false;
    if (net.find('\n') == std::string::npos) {
      used = s.AssignText.Contains(net);
    } else {
      for (const verilog::Assign& a : m.Assigns) {
        used = used || a.Lhs.view().find(net) != std::string_view::npos ||
               a.Rhs.view().find(net) != std::string_view::npos;
      }
    }
    if (used) return Errorf("net %q is still used by an assign statement", op.Net);
    s.Removed.push_back(net);
    m.RemoveNet(net);
    return {};
  }

  static Status Fail(std::string msg) { return tarsil::text::Fail(std::move(msg)); }

  void prefetch(const Op& op) {
    if (op.Kind == KindIgnore) return;
    std::string_view modName = op.Module.empty() ? std::string_view(Default) : std::string_view(op.Module);
    if (LastMod == nullptr || !verilog::sameText(LastModName, modName)) return;
    LastMod->Prefetch(op.Inst, op.Net);
    if (LastState != nullptr && LastState->M == LastMod && !op.Net.empty() && op.Net.size() < PackedName::kMax) {
      LastState->Nets.prefetch(tarsil::mem::HashName(op.Net));
    }
  }

  Status step(const Op& op) {
    if (op.Kind == KindIgnore) return {};
    std::string_view modName = op.Module.empty() ? std::string_view(Default) : std::string_view(op.Module);
    verilog::Module* m = module(modName);
    if (m == nullptr) return Errorf("line %d: module %q not found in %s", op.Line, modName, D.Path);
    modState& s = state(*m);
    Status st;
    switch (op.Kind) {
      case KindAddInst: st = addInst(*m, s, op); break;
      case KindAddNet: st = addNet(*m, s, op); break;
      case KindAttachTerm: st = attach(*m, s, op); break;
      case KindDetachTerm: st = detach(*m, s, op); break;
      case KindDeleteInst: st = deleteInst(*m, s, op); break;
      case KindDeleteNet: st = deleteNet(*m, s, op); break;
      default: st = Errorf("unknown operation kind %d", static_cast<int>(op.Kind)); break;
    }
    if (!st) {
      if (!op.Optional) return Errorf("line %d: %s: %v", op.Line, String(op.Kind), st.error());
      if (KeepApplied) R.Applied.push_back(eco::Applied{op, true, st.error().Msg});
      R.Warnings.push_back(Format("line %d: optional %s skipped: %v", op.Line, String(op.Kind), st.error()));
      return {};
    }
    if (op.Kind < Counts.size()) ++Counts[op.Kind];
    if (KeepApplied) R.Applied.push_back(eco::Applied{op, false, ""});
    return {};
  }

  // ---- validation

  void lostDrivers() {
    for (const auto& mp : D.Modules) {
      auto it = States.find(mp.get());
      if (it == States.end()) continue;
      const modState& s = *it->second;
      for (const outPort& p : s.OutPorts) {
        const netRec* r = s.Nets.find(p.Name);
        bool undriven = !r->Assigned && r->Drivers == 0;
        if (undriven && !p.UndrivenBefore) {
          R.Warnings.push_back(Format("module %s: output port %q lost its driver in the ECO", mp->Name, p.Name));
        }
      }
    }
  }

  // anyUndeclared reports whether some connection of an indexed module uses
  // a plain net name that the module does not declare. Whether a text is
  // declared depends on the text and its base name only, and operations
  // only ever add declarations, except deleteNet: so only the texts listed
  // when indexed need a look, unless a deleted name is still connected or
  // is the base of an indexed text.
  bool anyUndeclared(const modState& s) const {
    bool full = s.Unclassified;
    for (const std::string& x : s.Removed) {
      const netRec* r = s.Nets.find(x);
      full = full || (r != nullptr && (r->Bits || r->Count > 0));
    }
    if (!full) {
      for (std::string_view t : s.Undeclared) {
        const netRec* r = s.Nets.find(t);
        if (r != nullptr && r->Count > 0 && !s.M->HasNet(t)) return true;
      }
      return false;
    }
    bool any = false;
    s.Nets.forEach([&](std::string_view name, const netRec& r) {
      if (!any && r.Count > 0 && verilog::SimpleNet(name) && !s.M->HasNet(name)) any = true;
    });
    return any;
  }

  void validate() {
    lostDrivers();
    std::set<std::string, std::less<>> unknown;
    for (const auto& mp : D.Modules) {
      const verilog::Module& m = *mp;
      auto it = States.find(&m);
      bool checkNets = it == States.end() || anyUndeclared(*it->second);
      for (const verilog::Inst* in : m.Insts) {
        if (cellOf(in->Cell) == nullptr && D.Module(in->Cell) == nullptr && !unknown.contains(in->Cell.view())) {
          unknown.emplace(in->Cell.view());
        }
        if (!checkNets) continue;
        for (const verilog::PinConn& c : in->Pins) {
          if (c.Net.empty() || !verilog::SimpleNet(c.Net) || m.HasNet(c.Net)) continue;
          R.Warnings.push_back(
              Format("%s/%s.%s references undeclared net %q", m.Name, in->Name, c.Pin, c.Net.view()));
        }
      }
    }
    if (!unknown.empty()) {
      R.Warnings.push_back(Format("cells without a library model: %s", tarsil::text::Join(unknown, " ")));
    }
    openPins();
  }

  // openPins warns of the pins the script leaves unconnected: pins it
  // detached and never attached again on an instance that is still there,
  // and inputs of the cells it added. A script cut short leaves such pins
  // (a register's clock pin detached from the gated clock, a new mux
  // without its select), which no other check would notice.
  void openPins() {
    constexpr size_t kShown = 5;
    std::set<std::pair<const verilog::Inst*, uint32_t>> seen;
    std::vector<std::string> names;
    size_t count = 0;
    auto note = [&](const verilog::Module& m, const verilog::Inst& in, std::string_view pin) {
      if (count++ < kShown) names.push_back(Format("%s/%s.%s", m.Name, in.Name, pin));
    };
    for (const detachedPin& p : Detached) {
      if (!p.In->Live() || p.Pin >= p.In->Pins.size() || !p.In->Pins[p.Pin].Net.empty()) continue;
      if (!seen.emplace(p.In, p.Pin).second) continue;
      note(*p.M, *p.In, p.In->Pins[p.Pin].Pin);
    }
    for (const addedInst& a : Added) {
      if (!a.In->Live()) continue;
      for (const liberty::Pin& lp : a.Cell->Pins) {
        if (lp.Direction != "input") continue;
        const uint32_t at = pinIndex(*a.In, lp.Name);
        if (at < a.In->Pins.size() && (!a.In->Pins[at].Net.empty() || seen.contains({a.In, at}))) continue;
        note(*a.M, *a.In, lp.Name);
      }
    }
    if (count == 0) return;
    R.Warnings.push_back(Format("%d pin(s) left unconnected by the ECO: %s%s", count,
                                tarsil::text::Join(names, ", "), count > kShown ? ", ..." : ""));
  }

  Report finish() {
    validate();
    for (size_t k = 0; k < Counts.size(); ++k) {
      if (Counts[k] > 0) R.Counts[std::string(String(static_cast<Kind>(k)))] = Counts[k];
    }
    return std::move(R);
  }
};

Applier::Applier(verilog::Design& d, const liberty::DB& db, std::string_view top, bool keepApplied)
    : p_(std::make_unique<impl>(d, db, top, keepApplied)) {}

Applier::~Applier() = default;

Status Applier::Step(const Op& op) { return p_->step(op); }

void Applier::Prefetch(const Op& op) { p_->prefetch(op); }

void Applier::Prepare(size_t moreNets) {
  if (verilog::Module* m = p_->module(p_->Default)) {
    p_->PreparedFor = m;
    p_->MoreNets = moreNets;
    p_->state(*m);
  }
}

const std::vector<std::string>& Applier::Warnings() const { return p_->R.Warnings; }

Report Applier::Finish() { return p_->finish(); }

Result<Report> Apply(verilog::Design& d, const liberty::DB& db, const std::vector<Op>& ops, std::string_view top) {
  Applier a(d, db, top);
  for (const Op& op : ops) {
    if (auto st = a.Step(op); !st) return std::unexpected(st.error());
  }
  return a.Finish();
}

}  // namespace eco
