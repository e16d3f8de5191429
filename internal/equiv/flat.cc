// Flattening a netlist below its top module into the view the proof reads, one side at a time.
#include "internal/equiv/flat.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "internal/libanalysis/logic.h"
#include "internal/verilog/nettext.h"
#include "tarsil/mem/assert.h"
#include "tarsil/text/format.h"

namespace equiv {

namespace {

using tarsil::text::Errorf;
using tarsil::text::Format;
using tarsil::text::Status;

using tarsil::mem::NameIndex;
using tarsil::mem::NamedIndex;

// bit is one bit of a connection text: a constant (konst 0 or 1), a bit of
// a bus (bus and index; name, when not empty, is its text) or a scalar name.
struct bit {
  std::string_view name;
  int konst = -1;
  std::string_view bus;
  int index = 0;
};

// kMaxWidth is the widest bus the view models. Netlists hold buses of a few
// thousand bits at most; a declaration far wider is a mistake that would
// take all memory one bit at a time.
constexpr int64_t kMaxWidth = 1 << 20;

struct range {
  int msb = 0;
  int lsb = 0;
  bool ok = true;
  bool wide = false;  // read, but wider than kMaxWidth (ok is then false)
  int64_t span() const { return (msb >= lsb ? int64_t{msb} - lsb : int64_t{lsb} - msb) + 1; }
  int width() const { return static_cast<int>(span()); }
  // offset is the position of bit k in the bus, or -1 outside its range.
  int offset(int k) const {
    if (msb >= lsb) return k >= lsb && k <= msb ? k - lsb : -1;
    return k >= msb && k <= lsb ? k - msb : -1;
  }
  int at(int off) const { return msb >= lsb ? lsb + off : msb + off; }
};

// ranges are the buses a module declares, by name, each with its position.
// Every connection asks whether its name is a bus, and most are not: a
// table of a few bytes a bus answers that from the cache.
struct ranges {
  NameIndex byName;
  std::vector<range> list;
  size_t scalars = 0;  // names declared without a range: the nets a scope of the module names at least
};

// cellRef is what a cell name of the netlist stands for.
struct cellRef {
  std::string_view name;
  const liberty::Cell* cell = nullptr;
  const verilog::Module* sub = nullptr;
  uint32_t index = 0;  // of cell in Flat::Cells
};
struct cellRefKey {
  std::string_view operator()(const cellRef& r) const { return r.name; }
};

struct binding {
  std::string_view name;
  uint32_t net;
};

bool identStart(char c) { return verilog::IsIdentStart(static_cast<unsigned char>(c)); }
bool identChar(char c) { return verilog::IsWordChar(static_cast<unsigned char>(c)); }
bool digit(char c) { return verilog::IsDigit(static_cast<unsigned char>(c)); }

// supplyPin is a power or ground pin name; libraries describe those as
// pg_pin groups, which the cell records do not list.
bool supplyPin(std::string_view name) {
  if (libanalysis::isSupplyPin(name)) return true;
  std::string up;
  for (char c : name) up.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
  return up == "VPWR" || up == "VGND";
}

// physicalOnly is an instance that connects nothing but supplies: a fill,
// tap or decap cell, which timing libraries often leave out.
bool physicalOnly(const verilog::Inst& in) {
  for (const verilog::PinConn& pc : in.Pins) {
    if (!pc.Net.empty() && (pc.Pin.empty() || !supplyPin(pc.Pin.view()))) return false;
  }
  return true;
}

bool readInt(std::string_view s, int& v) {
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// busPinsOf lists the positions of the bits of the Liberty bus name in c
// (pins "name[7]" .. "name[0]"), in the order the library declares them,
// which is the order of a connection's bits.
std::vector<uint32_t> busPinsOf(const liberty::Cell& c, std::string_view name) {
  std::vector<uint32_t> out;
  for (size_t k = 0; k < c.Pins.size(); ++k) {
    std::string_view p = c.Pins[k].Name;
    if (p.size() > name.size() + 2 && p.starts_with(name) && p[name.size()] == '[' && p.back() == ']') {
      out.push_back(static_cast<uint32_t>(k));
    }
  }
  return out;
}

// netTable numbers the nets of one scope by name. Flattening looks up
// every connection here, in a table of up to millions of names where each
// look-up misses the cache: a slot holds a name of up to 12 bytes whole,
// and most net names are no longer, so a look-up reads one slot of 16
// bytes and seldom anything else. NameIndex would read a tag, a slot of 24
// bytes and the name.
class netTable {
 public:
  void reserve(size_t n) {
    if (n + n / 4 + 16 > slots_.size()) rehash(n + n / 4 + 16);
  }

  // find is the net of name, or kNoNet.
  uint32_t find(std::string_view name) const {
    if (size_ == 0) return kNoNet;
    const slot key = keyOf(name);
    for (size_t i = home(tarsil::mem::HashName(name));; i = next(i)) {
      const slot& e = slots_[i];
      if (e.net == kNoNet) return kNoNet;
      if (same(e, key, name)) return e.net & ~kLong;
    }
  }

  // add numbers name as net unless it has a number already; name's bytes
  // must outlive the table.
  void add(std::string_view name, uint32_t net) {
    if ((size_ + 1) * 5 > slots_.size() * 4) rehash(std::max<size_t>(16, (size_ + 1) * 5 / 2));
    slot key = keyOf(name);
    size_t i = home(tarsil::mem::HashName(name));
    for (; slots_[i].net != kNoNet; i = next(i)) {
      if (same(slots_[i], key, name)) return;
    }
    KELVANE_ASSERT(net < kLong - 1);
    key.net |= net;
    if ((key.net & kLong) != 0) {
      key.tail = static_cast<uint32_t>(long_.size());
      long_.push_back(name);
    }
    slots_[i] = key;
    ++size_;
  }

 private:
  static constexpr size_t kInline = 12;
  static constexpr uint32_t kLong = 0x80000000u;  // in net: the name is in long_; no net number reaches it
  // slot is a short name's bytes, zero-padded: its first 8 and its next 4;
  // or a long name's first 8 and its place in long_. A name is long when it
  // has more than kInline bytes or a zero byte, which padding could not
  // tell from the end.
  struct slot {
    uint64_t head = 0;
    uint32_t tail = 0;
    uint32_t net = kNoNet;  // kNoNet: an empty slot
  };

  static slot keyOf(std::string_view name) {
    slot k;
    k.net = 0;
    std::memcpy(&k.head, name.data(), std::min<size_t>(name.size(), 8));
    if (name.size() > kInline || name.find('\0') != std::string_view::npos) {
      k.net = kLong;
    } else if (name.size() > 8) {
      std::memcpy(&k.tail, name.data() + 8, name.size() - 8);
    }
    return k;
  }
  bool same(const slot& e, const slot& key, std::string_view name) const {
    if (e.head != key.head || (e.net & kLong) != (key.net & kLong)) return false;
    if ((key.net & kLong) == 0) return e.tail == key.tail;
    return long_[e.tail] == name;
  }
  size_t home(size_t h) const { return static_cast<size_t>((static_cast<unsigned __int128>(h) * slots_.size()) >> 64); }
  size_t next(size_t i) const { return i + 1 == slots_.size() ? 0 : i + 1; }

  // nameOf is the name of e, in buf_ when it is held in the slot.
  std::string_view nameOf(const slot& e) {
    if ((e.net & kLong) != 0) return long_[e.tail];
    std::memcpy(buf_, &e.head, 8);
    std::memcpy(buf_ + 8, &e.tail, 4);
    size_t n = kInline;
    while (n > 0 && buf_[n - 1] == 0) --n;
    return {buf_, n};
  }

  void rehash(size_t cap) {
    std::vector<slot> old = std::exchange(slots_, std::vector<slot>(cap));
    for (const slot& e : old) {
      if (e.net == kNoNet) continue;
      size_t i = home(tarsil::mem::HashName(nameOf(e)));
      while (slots_[i].net != kNoNet) i = next(i);
      slots_[i] = e;
    }
  }

  std::vector<slot> slots_;
  std::vector<std::string_view> long_;  // the long names, in the order added
  size_t size_ = 0;
  char buf_[kInline];
};

class builder {
 public:
  builder(const verilog::Design& d, const liberty::DB& db, Flat& f) : d_(d), db_(db), f_(f) {
    newNet(0, packed("1'b0"));
    newNet(0, packed("1'b1"));
  }

  Status top(const verilog::Module& m) {
    // Room for every instance below the top, so that the tables of a
    // netlist of millions never copy themselves while growing; what is not
    // used is never touched.
    size_t n = instancesBelow(m, 0);
    f_.Leaves.reserve(n);
    f_.Slots.reserve(n * 4);
    f_.Names.reserve(n + n / 2);
    parent_.reserve(n + n / 2);
    f_.Scopes.push_back(Flat::Scope{});
    return scope(0, m, {}, 0);
  }

  Status finish() {
    for (uint32_t& s : f_.Slots) {
      if (s != kNoNet) s = find(s);
    }
    for (Flat::Port& p : f_.Inputs) p.Net = find(p.Net);
    for (Flat::Port& p : f_.Outputs) p.Net = find(p.Net);
    f_.Driver.assign(f_.Names.size(), kNoDriver);
    f_.DriverPin.assign(f_.Names.size(), 0);
    for (const Flat::Port& p : f_.Inputs) {
      if (p.Net <= kConst1) return Errorf("input %s is tied to a constant", p.Name);
      f_.Driver[p.Net] = kPrimaryInput;
    }
    for (uint32_t li = 0; li < f_.Leaves.size(); ++li) {
      const Flat::Leaf& l = f_.Leaves[li];
      const liberty::Cell& cell = f_.CellOf(li);
      for (size_t k = 0; k < cell.Pins.size(); ++k) {
        if (cell.Pins[k].Direction != "output") continue;
        uint32_t n = f_.Slots[l.First + static_cast<uint32_t>(k)];
        if (n == kNoNet) continue;
        if (n <= kConst1) {
          return Errorf("instance %s: output %s drives the constant %d", f_.Path(li), cell.Pins[k].Name, n);
        }
        uint32_t& drv = f_.Driver[n];
        if (drv == kPrimaryInput) {
          return Errorf("net %s is an input and is also driven by %s.%s", f_.NetPath(n), f_.Path(li),
                        cell.Pins[k].Name);
        }
        // Three-state outputs may share a net; the proof compares each
        // driver's data and enable, and the set of drivers.
        const bool tri = !cell.Pins[k].ThreeState.empty();
        if (drv == kBus) {
          if (!tri) {
            return Errorf("net %s has three-state drivers and also %s.%s", f_.NetPath(n), f_.Path(li),
                          cell.Pins[k].Name);
          }
          f_.Buses.push_back(Flat::BusDriver{n, li, static_cast<uint16_t>(k)});
          continue;
        }
        if (drv != kNoDriver) {
          const liberty::Cell& o = f_.CellOf(drv);
          if (tri && !o.Pins[f_.DriverPin[n]].ThreeState.empty()) {
            f_.Buses.push_back(Flat::BusDriver{n, drv, f_.DriverPin[n]});
            f_.Buses.push_back(Flat::BusDriver{n, li, static_cast<uint16_t>(k)});
            drv = kBus;
            continue;
          }
          return Errorf("net %s has two drivers: %s.%s and %s.%s", f_.NetPath(n), f_.Path(drv),
                        o.Pins[f_.DriverPin[n]].Name, f_.Path(li), cell.Pins[k].Name);
        }
        drv = li;
        f_.DriverPin[n] = static_cast<uint16_t>(k);
      }
    }
    std::stable_sort(f_.Buses.begin(), f_.Buses.end(),
                     [](const Flat::BusDriver& a, const Flat::BusDriver& b) { return a.Net < b.Net; });
    // A pin of a cell in no library drives its net when nothing else does.
    for (size_t b = 0; b < boxes_.size(); ++b) {
      uint32_t li = boxes_[b];
      const Flat::Leaf& l = f_.Leaves[li];
      liberty::Cell& c = f_.Boxes[b];
      for (size_t k = 0; k < c.Pins.size(); ++k) {
        uint32_t n = f_.Slots[l.First + static_cast<uint32_t>(k)];
        bool drives = n != kNoNet && n > kConst1 && f_.Driver[n] == kNoDriver;
        c.Pins[k].Direction = drives ? "output" : "input";
        if (!drives) continue;
        f_.Driver[n] = li;
        f_.DriverPin[n] = static_cast<uint16_t>(k);
      }
    }
    parent_.clear();
    parent_.shrink_to_fit();
    return {};
  }

 private:
  size_t instancesBelow(const verilog::Module& m, int depth) {
    auto it = counts_.find(&m);
    if (it != counts_.end()) return it->second;
    size_t n = 0;
    for (const verilog::Inst* in : m.Insts) {
      const verilog::Module* sub = depth < 64 ? d_.Module(in->Cell.view()) : nullptr;
      n += sub != nullptr && sub != &m ? instancesBelow(*sub, depth + 1) : 1;
    }
    counts_[&m] = n;
    return n;
  }

  // packed is a copy of name that outlives the parsed model, in 8 bytes;
  // names past 64 KiB do not pack, and no netlist writer makes them.
  tarsil::mem::PackedName packed(std::string_view name) {
    if (name.size() >= tarsil::mem::PackedName::kMax) name = {};
    return tarsil::mem::PackedName::of(f_.Text.Add(name));
  }

  uint32_t newNet(uint32_t scope, tarsil::mem::PackedName name) {
    uint32_t id = static_cast<uint32_t>(f_.Names.size());
    f_.Names.push_back(name);
    if (f_.NetScopes.empty() || f_.NetScopes.back().Scope != scope) f_.NetScopes.push_back(Flat::ScopeRun{id, scope});
    parent_.push_back(id);
    return id;
  }

  void newLeaf(uint32_t scope, tarsil::mem::PackedName name, uint32_t cell, uint32_t first) {
    uint32_t id = static_cast<uint32_t>(f_.Leaves.size());
    f_.Leaves.push_back(Flat::Leaf{name, cell, first});
    if (f_.LeafScopes.empty() || f_.LeafScopes.back().Scope != scope) f_.LeafScopes.push_back(Flat::ScopeRun{id, scope});
  }

  uint32_t find(uint32_t a) {
    while (parent_[a] != a) {
      parent_[a] = parent_[parent_[a]];
      a = parent_[a];
    }
    return a;
  }

  Status unite(uint32_t a, uint32_t b) {
    a = find(a);
    b = find(b);
    if (a == b) return {};
    if (a <= kConst1 && b <= kConst1) return Errorf("a net is tied to both 0 and 1");
    if (a < b) {
      parent_[b] = a;
    } else {
      parent_[a] = b;
    }
    return {};
  }

  const ranges& rangesOf(const verilog::Module& m) {
    // Asked once a connection, nearly always of the module last asked for.
    if (&m == lastModule_) return *lastRanges_;
    lastModule_ = &m;
    auto it = ranges_.find(&m);
    if (it != ranges_.end()) return *(lastRanges_ = &it->second);
    ranges& r = ranges_[&m];
    lastRanges_ = &r;
    for (const verilog::Decl& dcl : m.Decls) {
      if (dcl.Range.empty()) {
        r.scalars += dcl.Names.size();
        continue;
      }
      std::string_view t = dcl.Range;
      range rg;
      rg.ok = false;
      if (t.size() >= 5 && t.front() == '[' && t.back() == ']') {
        std::string_view in = t.substr(1, t.size() - 2);
        size_t colon = in.find(':');
        if (colon != std::string_view::npos) {
          rg.ok = readInt(in.substr(0, colon), rg.msb) && readInt(in.substr(colon + 1), rg.lsb);
          if (rg.ok && rg.span() > kMaxWidth) {
            rg.ok = false;
            rg.wide = true;
          }
        }
      }
      for (const verilog::Str& n : dcl.Names) {
        std::string_view name = verilog::Canonical(n.view());
        if (NamedIndex* e = r.byName.find(name)) {
          r.list[e->Index] = rg;
          continue;
        }
        r.byName.insert(NamedIndex{name, static_cast<uint32_t>(r.list.size())});
        r.list.push_back(rg);
      }
    }
    return r;
  }

  Status bitsOfName(const verilog::Module& m, std::string_view name, std::vector<bit>& out) {
    // \te and te are one identifier: every name is looked up, and every
    // net made, in its plain spelling where it has one.
    name = verilog::Canonical(name);
    const ranges& rs = rangesOf(m);
    const NamedIndex* it = rs.byName.find(name);
    if (it == nullptr) {
      out.push_back(bit{name, -1, {}, 0});
      return {};
    }
    const range& r = rs.list[it->Index];
    if (r.wide) {
      return Errorf("%s is %d bits wide, more than the %d bits of a bus that verify models", name, r.span(), kMaxWidth);
    }
    if (!r.ok) return Errorf("cannot read the range of %s", name);
    int step = r.msb >= r.lsb ? -1 : 1;
    for (int k = r.msb;; k += step) {
      out.push_back(bit{{}, -1, it->Name, k});
      if (k == r.lsb) break;
    }
    return {};
  }

  // bitName is the text of a bus bit, made when a table needs it as a key.
  std::string_view bitName(bit& b) {
    if (b.name.empty()) b.name = made_.Add(Format("%s[%d]", b.bus, b.index));
    return b.name;
  }

  // number reads a Verilog number at t[i]: 1'b0, 4'hF, 8'd12 or plain 12.
  Status number(std::string_view t, size_t& i, std::vector<bit>& out) {
    size_t start = i;
    while (i < t.size() && (digit(t[i]) || t[i] == '_')) ++i;
    std::string_view size = t.substr(start, i - start);
    int width = 32;
    char base = 'd';
    std::string_view digits = size;
    if (i < t.size() && t[i] == '\'') {
      if (!size.empty() && (!readInt(size, width) || width <= 0 || width > 4096)) {
        return Errorf("cannot read the number %q", t);
      }
      ++i;
      if (i < t.size() && (t[i] == 's' || t[i] == 'S')) ++i;
      if (i >= t.size()) return Errorf("cannot read the number %q", t);
      base = static_cast<char>(t[i] | 0x20);
      ++i;
      size_t ds = i;
      while (i < t.size() && (identChar(t[i]) || t[i] == '?')) ++i;
      digits = t.substr(ds, i - ds);
    }
    std::vector<int> lsbFirst;
    int per = base == 'b' ? 1 : base == 'o' ? 3 : base == 'h' ? 4 : 0;
    if (per > 0) {
      for (size_t k = digits.size(); k-- > 0;) {
        char c = static_cast<char>(digits[k] | 0x20);
        if (c == '_') continue;
        int v;
        if (c >= '0' && c <= '9') {
          v = c - '0';
        } else if (c >= 'a' && c <= 'f') {
          v = c - 'a' + 10;
        } else {
          return Errorf("the constant %q has x or z bits", t);
        }
        if (v >= (1 << per)) return Errorf("cannot read the number %q", t);
        for (int b = 0; b < per; ++b) lsbFirst.push_back((v >> b) & 1);
      }
    } else if (base == 'd') {
      unsigned long long v = 0;
      for (char c : digits) {
        if (c == '_') continue;
        if (!digit(c)) return Errorf("the constant %q has x or z bits", t);
        v = v * 10 + static_cast<unsigned>(c - '0');
      }
      for (int b = 0; b < 64; ++b) lsbFirst.push_back(static_cast<int>((v >> b) & 1));
    } else {
      return Errorf("cannot read the number %q", t);
    }
    for (int k = width - 1; k >= 0; --k) {
      out.push_back(bit{{}, static_cast<size_t>(k) < lsbFirst.size() ? lsbFirst[static_cast<size_t>(k)] : 0, {}, 0});
    }
    return {};
  }

  // item reads one operand of a connection text at t[i]: a name with an
  // optional select, a number, or a concatenation.
  Status item(const verilog::Module& m, std::string_view t, size_t& i, std::vector<bit>& out, int depth) {
    if (depth > 64) return Errorf("%q nests too deeply", t);
    if (i >= t.size()) return Errorf("cannot read the connection %q", t);
    char c = t[i];
    if (c == '{') {
      ++i;
      size_t save = i;
      if (i < t.size() && digit(t[i])) {
        while (i < t.size() && digit(t[i])) ++i;
        if (i < t.size() && t[i] == '{') {
          int times = 0;
          if (!readInt(t.substr(save, i - save), times) || times > 4096) return Errorf("cannot read %q", t);
          std::vector<bit> once;
          if (auto st = item(m, t, i, once, depth + 1); !st) return st;
          if (i >= t.size() || t[i] != '}') return Errorf("cannot read the connection %q", t);
          ++i;
          for (int k = 0; k < times; ++k) out.insert(out.end(), once.begin(), once.end());
          return {};
        }
        i = save;
      }
      for (;;) {
        if (auto st = item(m, t, i, out, depth + 1); !st) return st;
        if (i < t.size() && t[i] == ',') {
          ++i;
          continue;
        }
        if (i < t.size() && t[i] == '}') {
          ++i;
          return {};
        }
        return Errorf("cannot read the connection %q", t);
      }
    }
    if (digit(c) || c == '\'') return number(t, i, out);
    size_t start = i;
    verilog::NameSel n = verilog::NameAt(t, i);
    if (n.Name.empty() || n.Bad) return Errorf("cannot read the connection %q", t);
    std::string_view name = verilog::Canonical(n.Name);
    if (!n.HasSel) return bitsOfName(m, name, out);
    std::string_view sel = n.Sel;
    size_t colon = sel.find(':');
    int a = 0, b = 0;
    if (colon == std::string_view::npos) {
      if (!readInt(sel, a)) return Errorf("cannot read the select in %q", t);
      // The text of a plain bit is the key its net is known by; an escaped
      // bus's bit gets its name from the bus.
      out.push_back(bit{name[0] == '\\' ? std::string_view() : t.substr(start, i - start), -1, name, a});
      return {};
    }
    if (!readInt(sel.substr(0, colon), a) || !readInt(sel.substr(colon + 1), b)) {
      return Errorf("cannot read the select in %q", t);
    }
    if ((a >= b ? int64_t{a} - b : int64_t{b} - a) >= kMaxWidth) {
      return Errorf("the select in %q is wider than the %d bits of a bus that verify models", t, kMaxWidth);
    }
    int step = a >= b ? -1 : 1;
    for (int k = a;; k += step) {
      out.push_back(bit{{}, -1, name, k});
      if (k == b) break;
    }
    return {};
  }

  Status expand(const verilog::Module& m, std::string_view t, std::vector<bit>& out) {
    out.clear();
    // Most connections are one plain name or one bit of a bus.
    size_t i = 0;
    if (!t.empty() && identStart(t[0])) {
      while (i < t.size() && identChar(t[i])) ++i;
      if (i == t.size()) return bitsOfName(m, t, out);
      if (t[i] == '[' && t.back() == ']') {
        bool plain = i + 2 < t.size();
        for (size_t k = i + 1; k + 1 < t.size(); ++k) plain = plain && digit(t[k]);
        int k = 0;
        if (plain && readInt(t.substr(i + 1, t.size() - i - 2), k)) {
          out.push_back(bit{t, -1, t.substr(0, i), k});
          return {};
        }
      }
      i = 0;
    }
    if (auto st = item(m, t, i, out, 0); !st) return st;
    if (i != t.size()) return Errorf("cannot read the connection %q", t);
    return {};
  }

  // scopeNets is what naming the nets of one module instance needs: bus
  // bits take consecutive nets, made on the bus's first use, so most
  // connections need no lookup in the table of names; that table holds the
  // scalars and the port bits bound by the parent.
  struct scopeNets {
    uint32_t sidx;
    const verilog::Module& m;
    const std::vector<binding>& binds;
    const ranges& rs;
    netTable tab;
    std::vector<uint32_t> busBase;
    std::vector<bit> bits, other;  // reused by every connection of the scope
  };

  uint32_t netOf(scopeNets& s, bit& b) {
    if (b.konst >= 0) return static_cast<uint32_t>(b.konst);
    if (!b.bus.empty()) {
      if (!s.binds.empty() && s.m.IsPort(b.bus)) {
        if (uint32_t n = s.tab.find(bitName(b)); n != kNoNet) return n;
      }
      const NamedIndex* it = s.rs.byName.find(b.bus);
      if (it != nullptr && s.rs.list[it->Index].ok) {
        const range& r = s.rs.list[it->Index];
        int off = r.offset(b.index);
        if (off >= 0) {
          uint32_t& base = s.busBase[it->Index];
          if (base == kNoNet) {
            base = static_cast<uint32_t>(f_.Names.size());
            tarsil::mem::PackedName bus = packed(it->Name);
            f_.BusBits.push_back(Flat::BusRun{base, static_cast<uint32_t>(r.width()), r.at(0)});
            for (int k = 0; k < r.width(); ++k) newNet(s.sidx, bus);
          }
          return base + static_cast<uint32_t>(off);
        }
      }
    }
    std::string_view key = bitName(b);
    if (uint32_t n = s.tab.find(key); n != kNoNet) return n;
    uint32_t id = newNet(s.sidx, packed(key));
    s.tab.add(key, id);
    return id;
  }

  Status scope(uint32_t sidx, const verilog::Module& m, const std::vector<binding>& binds, int depth) {
    if (depth > 256) return Errorf("module %s: hierarchy deeper than 256 levels", m.Name.view());
    scopeNets s{sidx, m, binds, rangesOf(m), {}, {}, {}, {}};
    // Sized for every declared scalar, so that the table of a module of
    // millions of nets is made once rather than rehashed a dozen times.
    s.tab.reserve(binds.size() + s.rs.scalars);
    for (const binding& b : binds) s.tab.add(b.name, b.net);
    s.busBase.assign(s.rs.list.size(), kNoNet);
    if (sidx == 0) {
      if (auto st = topPorts(s); !st) return st;
    }
    if (auto st = assigns(s); !st) return st;
    for (const verilog::Inst* in : m.Insts) {
      const cellRef& cr = cellOf(in->Cell.view());
      if (cr.cell != nullptr) {
        if (auto st = libraryCell(s, *in, *cr.cell, cr.index); !st) return st;
        continue;
      }
      const verilog::Module* sub = cr.sub;
      if (sub == nullptr && physicalOnly(*in)) continue;
      if (sub == nullptr) {
        if (auto st = blackBox(s, *in); !st) return st;
        continue;
      }
      if (auto st = subModule(s, *in, *sub, depth); !st) return st;
    }
    return {};
  }

  // cellOf is what an instance's cell name stands for: a library cell,
  // else a module, else neither. A netlist of millions of instances names a
  // few hundred cells; a table of them answers from the cache.
  const cellRef& cellOf(std::string_view name) {
    if (const cellRef* r = cells_.find(name)) return *r;
    const liberty::Cell* c = db_.Cell(name);
    uint32_t index = static_cast<uint32_t>(f_.Cells.size());
    if (c != nullptr) f_.Cells.push_back(c);
    cells_.insert(cellRef{name, c, c != nullptr ? nullptr : d_.Module(name), index});
    return *cells_.find(name);
  }

  // topPorts names the top module's ports by their own names, so that a
  // primary input is the same variable on both sides whatever net it feeds.
  Status topPorts(scopeNets& s) {
    std::unordered_map<std::string_view, std::string_view> dirs;
    for (const verilog::Decl& dcl : s.m.Decls) {
      if (dcl.Dir.empty()) continue;
      for (const verilog::Str& n : dcl.Names) dirs[verilog::Canonical(n.view())] = dcl.Dir.view();
    }
    for (const verilog::Str& p : s.m.Ports) {
      if (auto st = bitsOfName(s.m, p.view(), (s.bits.clear(), s.bits)); !st) return st;
      auto it = dirs.find(verilog::Canonical(p.view()));
      std::string_view dir = it == dirs.end() ? std::string_view() : it->second;
      for (bit& b : s.bits) {
        uint32_t n = netOf(s, b);
        std::string name = b.name.empty() ? Format("%s[%d]", b.bus, b.index) : std::string(b.name);
        if (dir == "output") {
          f_.Outputs.push_back(Flat::Port{std::move(name), n});
        } else {
          f_.Inputs.push_back(Flat::Port{std::move(name), n});
        }
      }
    }
    return {};
  }

  Status assigns(scopeNets& s) {
    for (const verilog::Assign& a : s.m.Assigns) {
      if (auto st = expand(s.m, a.Lhs.view(), s.bits); !st) {
        return std::unexpected(tarsil::text::Wrap("assign", st.error()));
      }
      if (auto st = expand(s.m, a.Rhs.view(), s.other); !st) {
        return std::unexpected(tarsil::text::Wrap("assign", st.error()));
      }
      size_t n = std::min(s.bits.size(), s.other.size());
      for (size_t k = 0; k < n; ++k) {
        bit& l = s.bits[s.bits.size() - 1 - k];
        bit& r = s.other[s.other.size() - 1 - k];
        if (l.konst >= 0) return Errorf("assign %s = %s: a constant on the left", a.Lhs.view(), a.Rhs.view());
        if (auto st = unite(netOf(s, l), netOf(s, r)); !st) {
          return Errorf("assign %s = %s: %s", a.Lhs.view(), a.Rhs.view(), st.error().Msg);
        }
      }
    }
    return {};
  }

  Status libraryCell(scopeNets& s, const verilog::Inst& in, const liberty::Cell& c, uint32_t cellIndex) {
    std::string_view cellName = in.Cell.view();
    uint32_t li = static_cast<uint32_t>(f_.Leaves.size());
    uint32_t first = static_cast<uint32_t>(f_.Slots.size());
    newLeaf(s.sidx, packed(in.Name.view()), cellIndex, first);
    f_.Slots.resize(first + c.Pins.size(), kNoNet);
    size_t hint = 0;
    for (const verilog::PinConn& pc : in.Pins) {
      if (pc.Pin.empty()) {
        return Errorf("instance %s (%s): connections by position need a module", f_.Path(li), cellName);
      }
      // Writers mostly connect pins in the cell's order, so the search
      // starts after the pin found last.
      int k = -1;
      const size_t np = c.Pins.size();
      for (size_t i = 0; i < np; ++i) {
        size_t j = (hint + i) % np;
        if (verilog::sameText(c.Pins[j].Name, pc.Pin.view())) {
          k = static_cast<int>(j);
          hint = j + 1;
          break;
        }
      }
      if (k < 0 && supplyPin(pc.Pin.view())) continue;
      if (k < 0) {
        std::vector<uint32_t> bus = busPinsOf(c, pc.Pin.view());
        if (bus.empty()) return Errorf("instance %s: cell %s has no pin %s", f_.Path(li), cellName, pc.Pin.view());
        if (pc.Net.empty()) continue;
        if (auto st = expand(s.m, pc.Net.view(), s.bits); !st) {
          return Errorf("instance %s pin %s: %s", f_.Path(li), pc.Pin.view(), st.error().Msg);
        }
        if (s.bits.size() != bus.size()) {
          return Errorf("instance %s pin %s: %q is %d bits wide, the bus %d", f_.Path(li), pc.Pin.view(),
                        pc.Net.view(), s.bits.size(), bus.size());
        }
        for (size_t j = 0; j < bus.size(); ++j) f_.Slots[first + bus[j]] = netOf(s, s.bits[j]);
        continue;
      }
      if (pc.Net.empty()) continue;
      if (auto st = expand(s.m, pc.Net.view(), s.bits); !st) {
        return Errorf("instance %s pin %s: %s", f_.Path(li), pc.Pin.view(), st.error().Msg);
      }
      if (s.bits.size() != 1) {
        return Errorf("instance %s pin %s: %q is %d bits wide", f_.Path(li), pc.Pin.view(), pc.Net.view(),
                      s.bits.size());
      }
      f_.Slots[first + static_cast<uint32_t>(k)] = netOf(s, s.bits[0]);
    }
    return {};
  }

  // blackBox models a cell in no library (a hard macro, a memory): its pins
  // are the ones the instance connects, one per bit, and finish reads their
  // directions from the nets.
  Status blackBox(scopeNets& s, const verilog::Inst& in) {
    std::string_view cellName = in.Cell.view();
    liberty::Cell& c = f_.Boxes.emplace_back();
    c.Name = std::string(cellName);
    uint32_t li = static_cast<uint32_t>(f_.Leaves.size());
    f_.Cells.push_back(&c);
    newLeaf(s.sidx, packed(in.Name.view()), static_cast<uint32_t>(f_.Cells.size() - 1),
            static_cast<uint32_t>(f_.Slots.size()));
    boxes_.push_back(li);
    for (const verilog::PinConn& pc : in.Pins) {
      if (pc.Pin.empty()) {
        return Errorf("instance %s: %s is neither a library cell nor a module, and its pins are connected by "
                      "position; load a library or a module that describes it",
                      f_.Path(li), cellName);
      }
      if (supplyPin(pc.Pin.view())) continue;
      s.bits.clear();
      if (!pc.Net.empty()) {
        if (auto st = expand(s.m, pc.Net.view(), s.bits); !st) {
          return Errorf("instance %s pin %s: %s", f_.Path(li), pc.Pin.view(), st.error().Msg);
        }
      }
      if (s.bits.size() <= 1) {
        c.Pins.push_back(liberty::Pin{.Name = std::string(pc.Pin.view())});
        f_.Slots.push_back(s.bits.empty() ? kNoNet : netOf(s, s.bits[0]));
        continue;
      }
      for (size_t k = 0; k < s.bits.size(); ++k) {
        c.Pins.push_back(liberty::Pin{.Name = Format("%s[%d]", pc.Pin.view(), s.bits.size() - 1 - k)});
        f_.Slots.push_back(netOf(s, s.bits[k]));
      }
    }
    return {};
  }

  // subModule binds the ports of an instance of a module to the parent's
  // nets and flattens it.
  Status subModule(scopeNets& s, const verilog::Inst& in, const verilog::Module& sub, int depth) {
    std::string_view cellName = in.Cell.view();
    uint32_t child = static_cast<uint32_t>(f_.Scopes.size());
    f_.Scopes.push_back(Flat::Scope{s.sidx, f_.Text.Add(in.Name.view())});
    std::vector<binding> cb;
    for (size_t pi = 0; pi < in.Pins.size(); ++pi) {
      const verilog::PinConn& pc = in.Pins[pi];
      std::string_view port = pc.Pin.view();
      if (port.empty()) {
        if (pi >= sub.Ports.size()) {
          return Errorf("instance %s of %s: more connections than ports", f_.ScopePath(child), cellName);
        }
        port = sub.Ports[pi].view();
      } else if (!sub.IsPort(port)) {
        return Errorf("instance %s of %s: no port %s", f_.ScopePath(child), cellName, port);
      }
      if (pc.Net.empty()) continue;
      if (auto st = bitsOfName(sub, port, (s.other.clear(), s.other)); !st) {
        return Errorf("module %s: %s", cellName, st.error().Msg);
      }
      if (auto st = expand(s.m, pc.Net.view(), s.bits); !st) {
        return Errorf("instance %s port %s: %s", f_.ScopePath(child), port, st.error().Msg);
      }
      size_t n = std::min(s.bits.size(), s.other.size());
      for (size_t k = 0; k < n; ++k) {
        cb.push_back(binding{bitName(s.other[s.other.size() - 1 - k]), netOf(s, s.bits[s.bits.size() - 1 - k])});
      }
    }
    return scope(child, sub, cb, depth + 1);
  }

  std::string childPath(uint32_t sidx, std::string_view name) const {
    std::string p = f_.ScopePath(sidx);
    if (!p.empty()) p += "/";
    p += name;
    return p;
  }

  const verilog::Design& d_;
  const liberty::DB& db_;
  Flat& f_;
  // Names made while flattening, such as a bus bit's, kept only while the
  // tables that look them up live.
  NameStore made_;
  std::vector<uint32_t> parent_;
  std::vector<uint32_t> boxes_;  // leaves of cells in no library, in order of f_.Boxes
  std::unordered_map<const verilog::Module*, ranges> ranges_;
  const verilog::Module* lastModule_ = nullptr;
  const ranges* lastRanges_ = nullptr;
  tarsil::mem::NameTable<cellRef, cellRefKey> cells_;
  std::unordered_map<const verilog::Module*, size_t> counts_;
};

}  // namespace

std::string Flat::ScopePath(uint32_t scope) const {
  std::vector<std::string_view> parts;
  while (scope != 0) {
    parts.push_back(Scopes[scope].Inst);
    scope = Scopes[scope].Parent;
  }
  std::string out;
  for (size_t k = parts.size(); k-- > 0;) {
    out += parts[k];
    if (k > 0) out += "/";
  }
  return out;
}

namespace {

// scopeAt is the scope of item (a net or a leaf) by the runs of its kind.
uint32_t scopeAt(const std::vector<Flat::ScopeRun>& runs, uint32_t item) {
  auto r = std::upper_bound(runs.begin(), runs.end(), item,
                            [](uint32_t n, const Flat::ScopeRun& run) { return n < run.First; });
  return r == runs.begin() ? 0 : std::prev(r)->Scope;
}

}  // namespace

uint32_t Flat::ScopeOf(uint32_t leaf) const { return scopeAt(LeafScopes, leaf); }

std::string Flat::Path(uint32_t leaf) const {
  const Leaf& l = Leaves[leaf];
  std::string p = ScopePath(ScopeOf(leaf));
  if (!p.empty()) p += "/";
  p += l.Name.view();
  return p;
}

std::string Flat::NetPath(uint32_t net) const {
  uint32_t scope = scopeAt(NetScopes, net);
  std::string p = scope == 0 ? std::string() : ScopePath(scope) + "/";
  p += Names[net].view();
  auto br = std::upper_bound(BusBits.begin(), BusBits.end(), net,
                             [](uint32_t n, const BusRun& r) { return n < r.First; });
  if (br != BusBits.begin() && net - std::prev(br)->First < std::prev(br)->Width) {
    p += '[';
    p += std::to_string(std::prev(br)->Lo + static_cast<int64_t>(net - std::prev(br)->First));
    p += ']';
  }
  return p;
}

std::string_view NameStore::Add(std::string_view name) {
  if (name.empty()) return {};
  if (name.size() > left_) {
    size_t size = std::max(kBlock, name.size());
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    at_ = blocks_.back().get();
    left_ = size;
  }
  char* p = at_;
  std::memcpy(p, name.data(), name.size());
  at_ += name.size();
  left_ -= name.size();
  return {p, name.size()};
}

tarsil::text::Result<Flat> Flatten(const verilog::Design& d, const liberty::DB& db, std::string_view top) {
  const verilog::Module* m = d.Module(top);
  if (m == nullptr) return Errorf("no module %s", top);
  Flat f;
  builder b(d, db, f);
  if (auto st = b.top(*m); !st) return std::unexpected(st.error());
  if (auto st = b.finish(); !st) return std::unexpected(st.error());
  return f;
}

}  // namespace equiv
