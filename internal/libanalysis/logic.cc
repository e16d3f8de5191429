// What library cells compute: gates and multiplexers recognised from their functions, and clock-gate proofs.
#include "internal/libanalysis/logic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>
#include <utility>

#include "internal/libanalysis/glob.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace libanalysis {

namespace {

namespace lg = tarsil::liberty::logic;
using tarsil::text::EqualFold;
using tarsil::text::Errorf;
using tarsil::text::Result;
using tarsil::text::ToUpper;
using tarsil::text::TrimSpace;

bool contains(std::string_view s, std::string_view sub) { return s.find(sub) != std::string_view::npos; }

// evalAt evaluates e with the named variables set and every other one at 0.
int evalAt(const lg::Expr& e, std::initializer_list<std::pair<std::string_view, int>> vals) {
  // insert_or_assign lets a repeated name take its last value.
  lg::Values v;
  for (const auto& [name, val] : vals) v.insert_or_assign(std::string(name), val);
  return e.Eval(v);
}

// ioCounts counts the non-supply input and output pins, as the mux search
// sees a cell.
std::pair<int, int> ioCounts(const liberty::Cell& c) {
  // Pins of other directions, such as internal nodes, are not counted.
  int ins = 0, outs = 0;
  for (const liberty::Pin& p : c.Pins) {
    if (isSupplyPin(p.Name)) continue;
    if (p.Direction == "input") ins++;
    if (p.Direction == "output") outs++;
  }
  return {ins, outs};
}

// mux2Walk evaluates e over the eight values of (d0, d1, sel) and compares
// each result with sel ? d1 : d0: every result must equal it (want true) or
// every result must differ from it (want false).
bool mux2Walk(const lg::Expr& e, std::string_view d0, std::string_view d1, std::string_view sel, bool want) {
  lg::Values v;
  v.reserve(3);
  // unordered_map keeps references to its elements valid, so the three slots are set through
  // references on each of the eight rounds instead of being hashed again.
  int& va = v[std::string(d0)];
  int& vb = v[std::string(d1)];
  int& vs = v[std::string(sel)];
  for (int a = 0; a <= 1; a++) {
    for (int b = 0; b <= 1; b++) {
      for (int s = 0; s <= 1; s++) {
        va = a;
        vb = b;
        vs = s;
        // For (I0&!S)|(I1&S) with roles I0, I1, S, all eight rounds agree, so the call with want
        // true passes. A single disagreement (or a single agreement when want is false) returns
        // false at once.
        int expect = s == 1 ? b : a;
        if ((e.Eval(v) == expect) != want) return false;
      }
    }
  }
  return true;
}

// The cached multiplexers of each database searched, by its id. Cells are
// kept by name and found again on every hit, so an entry never points into
// a database.
std::unordered_map<uint64_t, std::vector<std::pair<std::string, MuxRoles>>> muxCache;

std::string phaseDesc(std::string_view phase) {
  if (phase == "H") return "H (before the falling edge)";
  if (phase == "L") return "L (before the rising edge)";
  return "an unknown phase";
}

// outputPhase is the behaviour of the gated clock over one clock period with
// the latch at latch and every test pin at test.
std::string_view outputPhase(const lg::Expr& e, const std::string& clock, const std::string& latch,
                             const std::vector<std::string>& tests, int latchVal, int testVal) {
  int f[2];
  for (int ck = 0; ck <= 1; ck++) {
    lg::Values v;
    v.insert_or_assign(clock, ck);
    v.insert_or_assign(latch, latchVal);
    for (const std::string& t : tests) v.insert_or_assign(t, testVal);
    f[ck] = e.Eval(v);
  }
  // f[0] is the output with the clock low and f[1] with it high. 0,1 means the output copies the
  // clock, 1,0 means it copies the inverted clock, and equal values mean a constant. Any other
  // evaluation result gives "unknown".
  if (f[0] == 0 && f[1] == 0) return "low";
  if (f[0] == 1 && f[1] == 1) return "high";
  if (f[0] == 0 && f[1] == 1) return "rising";
  if (f[0] == 1 && f[1] == 0) return "falling";
  return "unknown";
}

bool isConstantPhase(std::string_view p) { return p == "low" || p == "high"; }
bool isClockPhase(std::string_view p) { return p == "rising" || p == "falling"; }

}  // namespace

// ---- Cell classification and picking ----

bool isSupplyPin(std::string_view name) {
  static constexpr std::array<std::string_view, 10> kSupplies = {"VDD", "VSS", "VCC", "GND", "VPB",
                                                                 "VPW", "VNB", "VNW", "VDDA", "VSSA"};
  // Every pin of every cell passes here on each pick, so ASCII names are
  // upper-cased in place; others go through Unicode casing, which can map
  // a letter such as U+017F onto an ASCII one.
  bool ascii = std::all_of(name.begin(), name.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
  if (ascii) {
    // Every supply name has at most four letters, so a longer ASCII name is rejected before it is
    // copied into the four-byte buffer.
    if (name.size() > 4) return false;
    char buf[4];
    for (size_t i = 0; i < name.size(); i++) buf[i] = name[i] >= 'a' && name[i] <= 'z' ? name[i] - 'a' + 'A' : name[i];
    std::string_view up(buf, name.size());
    return std::find(kSupplies.begin(), kSupplies.end(), up) != kSupplies.end();
  }
  if (name.size() > 16) return false;  // four code points of at most four bytes each
  std::string up = ToUpper(name);
  return std::find(kSupplies.begin(), kSupplies.end(), up) != kSupplies.end();
}

bool footprintIn(std::string_view fp, const std::vector<std::string>& list) {
  for (const std::string& s : list) {
    if (EqualFold(fp, s)) return true;
  }
  return false;
}

// The kind comes from the truth table, not the footprint. One input with f(0)=0, f(1)=1 is "buf",
// and 1,0 is "inv". Two inputs are tried as (0,0),(0,1),(1,0),(1,1), with i>>1 feeding the first
// input and i&1 the second: 0,0,0,1 is "and2" and 0,1,1,1 is "or2". Any other table gives an empty
// KindInfo.
KindInfo logicKind(const liberty::Cell& c) {
  std::vector<std::string> ins;
  std::vector<std::string_view> outs;
  for (const liberty::Pin& p : c.Pins) {
    if (isSupplyPin(p.Name)) continue;
    if (p.Direction == "input") ins.push_back(p.Name);
    if (p.Direction == "output") outs.push_back(p.Name);
  }
  // Exactly one non-supply output is required, so a cell with both Q and QN never classifies.
  if (outs.size() != 1) return {};
  const liberty::Pin* out = c.Pin(outs[0]);
  // Flops and latches are excluded even when their output function alone would look like a buffer.
  if (out == nullptr || out->Function.empty() || c.Flop || c.Latch) return {};
  auto e = lg::Parse(out->Function);
  if (!e) return {};
  std::string kind;
  if (ins.size() == 1) {
    int f0 = evalAt(*e, {{ins[0], 0}});
    int f1 = evalAt(*e, {{ins[0], 1}});
    if (f0 == 0 && f1 == 1) kind = "buf";
    if (f0 == 1 && f1 == 0) kind = "inv";
  } else if (ins.size() == 2) {
    int f[4];
    for (int i = 0; i < 4; i++) f[i] = evalAt(*e, {{ins[0], i >> 1}, {ins[1], i & 1}});
    if (f[0] == 0 && f[1] == 0 && f[2] == 0 && f[3] == 1) kind = "and2";
    if (f[0] == 0 && f[1] == 1 && f[2] == 1 && f[3] == 1) kind = "or2";
  }
  if (kind.empty()) return {};
  return KindInfo{.Kind = std::move(kind), .Ins = std::move(ins), .Out = std::string(outs[0])};
}

// Reads the trailing decimal digits of the name. "INV_X4" gives 4, "INV" gives 1, and "X0" or
// digits too large for an int (from_chars reports an error) also give 1.
int strength(std::string_view name) {
  size_t i = name.size();
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') i--;
  if (i == name.size()) return 1;
  int v = 0;
  auto [p, ec] = std::from_chars(name.data() + i, name.data() + name.size(), v);
  (void)p;
  if (ec != std::errc() || v <= 0) return 1;
  return v;
}

Fit sizeFit(const liberty::Cell& c, double targetArea, int targetStrength) {
  // When both areas are known, a cell more than 5% larger than the target is penalised: a target
  // of 2 allows areas up to 2.1. Otherwise name strength is used, penalised above the target. Size
  // holds the area or strength for the tie-break.
  if (targetArea > 0 && c.Area > 0) return Fit{.Pen = c.Area > 1.05 * targetArea ? 1 : 0, .Size = c.Area};
  int s = strength(c.Name);
  return Fit{.Pen = targetStrength > 0 && s > targetStrength ? 1 : 0, .Size = static_cast<double>(s)};
}

Result<Picked> pickLogicCell(const liberty::DB& db, std::string_view kind, double targetArea, int targetStrength,
                             const std::vector<std::string>& prefer, std::string_view what) {
  struct cand {
    const liberty::Cell* cell;
    std::string in;
    std::string out;
    int rank;
    int pen;
    double size;
  };
  std::vector<std::string> preferUp;
  preferUp.reserve(prefer.size());
  for (const std::string& p : prefer) preferUp.push_back(ToUpper(p));
  std::vector<cand> cands;
  for (const std::string& name : db.Order) {
    const liberty::Cell* c = db.Cell(name);
    if (c == nullptr) continue;
    KindInfo k = logicKind(*c);
    if (k.Kind != kind || k.Ins.empty()) continue;
    std::string up = ToUpper(c->Footprint);
    // Rank is the index of the first preferred name the footprint contains, and no match ranks
    // after every preference. A CK footprint pushes an inverter one rank back: with prefer {INV},
    // "INV" ranks 0 and "CKINV" ranks 1.
    int rank = static_cast<int>(preferUp.size()) + 1;
    for (size_t i = 0; i < preferUp.size(); i++) {
      if (contains(up, preferUp[i])) {
        rank = static_cast<int>(i);
        break;
      }
    }
    if (kind == "inv" && contains(up, "CK")) rank++;
    Fit fit = sizeFit(*c, targetArea, targetStrength);
    cands.push_back(cand{c, std::move(k.Ins[0]), std::move(k.Out), rank, fit.Pen, fit.Size});
  }
  if (cands.empty()) return Errorf("no %s cell found in the libraries (no cell with a %q function)", what, kind);
  // The order is rank, then penalty, then larger size, then name. The name tie-break makes the
  // pick independent of database order.
  std::stable_sort(cands.begin(), cands.end(), [](const cand& a, const cand& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.pen != b.pen) return a.pen < b.pen;
    // The larger cell first, also when every cell is too large: then the
    // largest is the closest to the (larger) target.
    if (a.size != b.size) return a.size > b.size;
    return a.cell->Name < b.cell->Name;
  });
  cand& best = cands.front();
  return Picked{.Cell = best.cell, .In = std::move(best.in), .Out = std::move(best.out)};
}

namespace {

Result<Picked> forcedTwoPin(const liberty::DB& db, const std::string& name, std::string_view fmt) {
  const liberty::Cell* c = db.Cell(name);
  // fmt receives the cell name as its only argument.
  if (c == nullptr) return Errorf(fmt, name);
  // A forced cell is checked only for one input and one output, not for what it computes.
  auto pins = twoPinCell(*c);
  if (!pins) return std::unexpected(pins.error());
  return Picked{.Cell = c, .In = std::move(pins->In), .Out = std::move(pins->Out)};
}

}  // namespace

Result<Picked> pickInv(const liberty::DB& db, const liberty::Cell& mux, const Config& cfg) {
  if (!cfg.InvCell.empty()) return forcedTwoPin(db, cfg.InvCell, "inverter cell %q not found in the libraries");
  return pickLogicCell(db, "inv", mux.Area, strength(mux.Name), {"INV"}, "inverter");
}

Result<Picked> pickBuf(const liberty::DB& db, const liberty::Cell& icg, const Config& cfg) {
  if (!cfg.BufCell.empty()) return forcedTwoPin(db, cfg.BufCell, "buffer cell %q not found in the libraries");
  return pickLogicCell(db, "buf", icg.Area, strength(icg.Name), {"CLKBUF", "CKBUF", "BUF"}, "buffer");
}

Result<PickedGate> pickGate(const liberty::DB& db, std::string_view fp, const Config&) {
  // Any footprint other than OR2 (case-folded) asks for and2, and the footprint is the only
  // preferred name. With target area 0 the strength rule applies, so names with strength above 4
  // are penalised.
  std::string_view kind = EqualFold(fp, "OR2") ? "or2" : "and2";
  auto picked = pickLogicCell(db, kind, 0, 4, {std::string(fp)}, kind);
  if (!picked) return Errorf("no 2 input %s cell in the libraries", fp);
  const liberty::Cell* c = picked->Cell;
  // Inputs are read again in pin order, skipping supplies, the same order logicKind used for the
  // truth table.
  std::vector<std::string_view> ins;
  for (const liberty::Pin& p : c->Pins) {
    if (p.Direction == "input" && !isSupplyPin(p.Name)) ins.push_back(p.Name);
  }
  if (ins.size() < 2) return Errorf("cell %s has fewer than 2 inputs", c->Name);
  return PickedGate{.Cell = c, .In1 = std::string(ins[0]), .In2 = std::string(ins[1]), .Out = std::move(picked->Out)};
}

namespace {

// singleInOut finds the only input and only output pin, supply pins counted.
bool singleInOut(const liberty::Cell& c, std::string_view& in, std::string_view& out) {
  // Unlike ioCounts, supply pins count here. A cell whose supply pins have an input or output
  // direction therefore fails.
  int nin = 0, nout = 0;
  for (const liberty::Pin& p : c.Pins) {
    if (p.Direction == "input") {
      nin++;
      in = p.Name;
    } else if (p.Direction == "output") {
      nout++;
      out = p.Name;
    }
  }
  return nin == 1 && nout == 1;
}

}  // namespace

Result<PinPair> twoPinCell(const liberty::Cell& c) {
  std::string_view in, out;
  if (!singleInOut(c, in, out)) return Errorf("cell %s is not a single input/output cell", c.Name);
  return PinPair{.In = std::string(in), .Out = std::string(out)};
}

bool cellMatches(const liberty::Cell& c, const std::vector<std::string>& patterns) {
  for (const std::string& pat : patterns) {
    // Exact equality is tried before GlobMatch, so a name containing glob characters still matches
    // itself: pattern "u[0]" matches a cell named "u[0]", though as a glob it means "u0".
    if (pat == c.Name || GlobMatch(pat, c.Name)) return true;
    // An empty footprint is skipped, so a pattern such as "*" cannot match a cell through it.
    if (!c.Footprint.empty() && (pat == c.Footprint || GlobMatch(pat, c.Footprint))) return true;
  }
  return false;
}

ClockPins clockCell(const liberty::Cell* c, const Config& cfg) {
  // A cell selected by footprint or pattern must still have exactly one input and one output.
  // Otherwise Ok stays false.
  if (c == nullptr || !(footprintIn(c->Footprint, cfg.ClockCells) || cellMatches(*c, cfg.ClockCellPatterns))) return {};
  std::string_view in, out;
  if (!singleInOut(*c, in, out)) return {};
  return ClockPins{.In = std::string(in), .Out = std::string(out), .Ok = true};
}

// ---- MUX2 recognition ----

bool isMux2(const lg::Expr& e, std::string_view d0, std::string_view d1, std::string_view sel) {
  return mux2Walk(e, d0, d1, sel, true);
}

bool isInvertedMux2(const lg::Expr& e, std::string_view d0, std::string_view d1, std::string_view sel) {
  return mux2Walk(e, d0, d1, sel, false);
}

std::optional<MuxRoles> detectMux(const liberty::Cell& c) {
  for (const liberty::Pin& p : c.Pins) {
    if (p.Direction != "output") continue;
    // function is read first, and state_function only when function is empty.
    std::string_view text = TrimSpace(p.Function);
    if (text.empty()) text = TrimSpace(p.StateFunction);
    if (text.empty()) continue;
    auto e = lg::Parse(text);
    if (!e) continue;
    std::vector<std::string> vars = e->Vars();
    // Each ordered choice of select and two data variables is tried. With four variables, the one
    // left out is not set by mux2Walk and so is not varied. The first output and ordering that fit
    // win.
    if (vars.size() != 3 && vars.size() != 4) continue;
    for (const std::string& sel : vars) {
      for (const std::string& d0 : vars) {
        if (d0 == sel) continue;
        for (const std::string& d1 : vars) {
          if (d1 == sel || d1 == d0) continue;
          if (isMux2(*e, d0, d1, sel)) return MuxRoles{.A0 = d0, .A1 = d1, .S = sel, .X = p.Name};
        }
      }
    }
  }
  return std::nullopt;
}

// Cache entries are names and roles per database id. A hit is turned back into cell pointers by
// looking each name up. If any name no longer resolves, the full scan runs again and replaces the
// entry.
std::vector<MuxCand> muxCandidates(const liberty::DB& db) {
  auto it = muxCache.find(db.Id.Value());
  if (it != muxCache.end()) {
    std::vector<MuxCand> out;
    out.reserve(it->second.size());
    bool whole = true;
    for (const auto& [name, roles] : it->second) {
      const liberty::Cell* c = db.Cell(name);
      if (c == nullptr) {
        whole = false;
        break;
      }
      out.push_back(MuxCand{.cell = c, .pins = roles});
    }
    if (whole) return out;
  }
  std::vector<std::pair<std::string, MuxRoles>> entry;
  std::vector<MuxCand> out;
  for (const std::string& name : db.Order) {
    const liberty::Cell* c = db.Cell(name);
    if (c == nullptr) continue;
    auto [ins, outs] = ioCounts(*c);
    // Only cells with exactly three non-supply inputs and one output are tried, in db.Order.
    if (ins != 3 || outs != 1) continue;
    if (auto roles = detectMux(*c)) {
      entry.emplace_back(c->Name, *roles);
      out.push_back(MuxCand{.cell = c, .pins = std::move(*roles)});
    }
  }
  muxCache.insert_or_assign(db.Id.Value(), std::move(entry));
  return out;
}

Result<MuxCand> findMuxCell(const liberty::DB& db, const liberty::Cell* ref, const Config& cfg) {
  // A forced cell skips the input count and the ranking. It only has to pass detectMux.
  if (!cfg.MuxCell.empty()) {
    const liberty::Cell* c = db.Cell(cfg.MuxCell);
    if (c == nullptr) return Errorf("mux cell %q not found in the libraries", cfg.MuxCell);
    if (auto roles = detectMux(*c)) return MuxCand{.cell = c, .pins = std::move(*roles)};
    return Errorf("cell %s is not a non-inverting 2:1 mux (function %q)", c->Name, muxFunction(*c));
  }
  // With no ref, the area target is 0 and the strength target is 1, so sizeFit falls back to name
  // strength.
  int refStrength = 1;
  double refArea = 0;
  if (ref != nullptr) {
    refStrength = strength(ref->Name);
    refArea = ref->Area;
  }
  struct cand {
    MuxCand m;
    int tier;
    bool clock;
    int pen;
    double size;
  };
  std::vector<cand> cands;
  for (MuxCand& m : muxCandidates(db)) {
    std::string up = ToUpper(m.cell->Footprint);
    // A footprint equal to MUX2 (case-folded) is tier 0, one containing MUX or MX is tier 1, and
    // any other is tier 2.
    int tier = EqualFold(m.cell->Footprint, "MUX2") ? 0 : (contains(up, "MUX") || contains(up, "MX")) ? 1 : 2;
    Fit fit = sizeFit(*m.cell, refArea, refStrength);
    bool clock = contains(up, "CK");
    cands.push_back(cand{std::move(m), tier, clock, fit.Pen, fit.Size});
  }
  if (cands.empty()) {
    // The hint counts role assignments that compute the inverted mux, not cells. For MUXI in the
    // tests only one assignment fits, giving 1.
    int alt = invertingMuxCount(db);
    std::string hint;
    if (alt != 0) {
      hint = tarsil::text::Format("; %d cell(s) compute the inverted mux (three_state/enable or inverters needed)", alt);
    }
    return Errorf(
        "no cell in the library computes a non-inverting 2:1 mux (a0,a1,s -> x) over 3 inputs%s; set -mux-cell to "
        "pick one explicitly",
        hint);
  }
  std::stable_sort(cands.begin(), cands.end(), [](const cand& a, const cand& b) {
    if (a.tier != b.tier) return a.tier < b.tier;
    // Within a tier, candidates whose footprint lacks CK come before clock muxes, then the size
    // rules apply as for logic cells.
    if (a.clock != b.clock) return !a.clock;
    if (a.pen != b.pen) return a.pen < b.pen;
    if (a.size != b.size) return a.size > b.size;
    return a.m.cell->Name < b.m.cell->Name;
  });
  return std::move(cands.front().m);
}

int invertingMuxCount(const liberty::DB& db) {
  int total = 0;
  for (const std::string& name : db.Order) {
    const liberty::Cell* c = db.Cell(name);
    if (c == nullptr) continue;
    auto [ins, outs] = ioCounts(*c);
    if (ins != 3 || outs != 1) continue;
    for (const liberty::Pin& p : c->Pins) {
      if (p.Direction != "output" || p.Function.empty()) continue;
      auto e = lg::Parse(p.Function);
      if (!e) continue;
      std::vector<std::string> vars = e->Vars();
      // Only outputs with exactly three variables are tried. break ends the pin loop after the
      // first output with a parsable function, whether or not it counted.
      if (vars.size() != 3) continue;
      for (const std::string& sel : vars) {
        for (const std::string& d0 : vars) {
          if (d0 == sel) continue;
          for (const std::string& d1 : vars) {
            if (d1 == sel || d1 == d0) continue;
            if (isInvertedMux2(*e, d0, d1, sel)) total++;
          }
        }
      }
      break;
    }
  }
  return total;
}

std::string muxFunction(const liberty::Cell& c) {
  for (const liberty::Pin& p : c.Pins) {
    if (p.Direction == "output" && !p.Function.empty()) return p.Function;
  }
  return "";
}

// ---- Clock-gate semantics ----

Result<GateRoles> icgRoles(const liberty::Cell& c) {
  // Each pin takes the first of its clock, enable or output flags, and with several pins of a role
  // the last one wins. Test pins are ignored here.
  GateRoles r;
  for (const liberty::Pin& p : c.Pins) {
    if (p.CGClock) {
      r.Clock = p.Name;
    } else if (p.CGEnable) {
      r.Enable = p.Name;
    } else if (p.CGOut) {
      r.Out = p.Name;
    }
  }
  if (r.Clock.empty() || r.Enable.empty() || r.Out.empty()) {
    return Errorf("cell %s lacks clock/enable/output clock-gate pins", c.Name);
  }
  return r;
}

std::vector<std::string> testPinNames(const liberty::Cell& c) {
  std::vector<std::string> out;
  for (const liberty::Pin& p : c.Pins) {
    if (p.CGTest) out.push_back(p.Name);
  }
  return out;
}

bool hasCGOutPin(const liberty::Cell& c) {
  for (const liberty::Pin& p : c.Pins) {
    if (p.CGOut) return true;
  }
  return false;
}

namespace {

// Reasons name a function by quoting it, which a gate's report repeats for
// every instance of the cell: a function longer than kQuoteMax bytes is
// quoted by its start and its size instead.
constexpr size_t kQuoteMax = 200;

// The cut moves back past UTF-8 continuation bytes (10xxxxxx) so a code point is never split.
// Cutting "a" followed by C3 A9 at 2 lands on A9 and backs up to 1, giving "a".
std::string_view runeCut(std::string_view s, size_t n) {
  if (s.size() <= n) return s;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

std::string clipped(std::string_view s) {
  if (s.size() <= kQuoteMax) return std::string(s);
  // Keeps at most the first 100 bytes and marks the cut with "...".
  std::string out(runeCut(s, kQuoteMax / 2));
  out.append("...");
  return out;
}

std::string quotedFunction(std::string_view text) {
  if (text.size() <= kQuoteMax) return tarsil::text::Format("%q", text);
  // A 300-byte function is quoted by at most its first 50 bytes, followed by "... (300 bytes)".
  return tarsil::text::Format("%q... (%d bytes)", runeCut(text, kQuoteMax / 4), text.size());
}

}  // namespace

// The output is read from state_function, or from function when that is empty. Then the latch
// variable is found, and every other variable must be the clock or a test pin. The output's shape
// over one clock period is compared three ways: latch high, latch high with tests high, and latch
// low. The gate is supported only when the disabled output is constant, the enabled one follows
// the clock, and the test pins leave the enabled shape unchanged.
Semantics gateSemantics(const liberty::Cell& c) {
  auto roles = icgRoles(c);
  if (!roles) return Semantics{.Ok = false, .Reason = roles.error().Msg};
  const std::string& clock = roles->Clock;
  std::string_view text;
  if (const liberty::Pin* out = c.Pin(roles->Out)) {
    text = TrimSpace(out->StateFunction);
    if (text.empty()) text = TrimSpace(out->Function);
  }
  if (text.empty()) {
    // With no function at all, only the posedge latch flavours are accepted, on the flavour
    // attribute alone, and the reason says so.
    if (c.CGType == "latch_posedge" || c.CGType == "latch_posedge_precontrol") {
      return Semantics{.Ok = true,
                       .Reason = tarsil::text::Format("no function attribute; clock_gating_integrated_cell %q", c.CGType)};
    }
    return Semantics{.Ok = false,
                     .Reason = tarsil::text::Format(
                         "cell %s: output pin %s has no function, cannot prove the gating behaviour", c.Name, roles->Out)};
  }
  auto e = lg::Parse(text);
  if (!e) {
    // A function too long to read in a message (100,000 parentheses, say)
    // is named by its size, and the parser's reason is the useful part.
    if (text.size() > kQuoteMax) {
      return Semantics{.Ok = false,
                       .Reason = tarsil::text::Format("cell %s: cannot parse the gated clock function of %d bytes: %s",
                                                      c.Name, text.size(), clipped(e.error().Msg))};
    }
    return Semantics{.Ok = false,
                     .Reason = tarsil::text::Format("cell %s: cannot parse the gated clock function %q", c.Name, text)};
  }
  std::string latch = latchNode(*e, c, clock, roles->Enable);
  if (latch.empty()) {
    return Semantics{.Ok = false,
                     .Reason = tarsil::text::Format("cell %s: cannot identify the enable latch in %s", c.Name,
                                                    quotedFunction(text))};
  }
  std::vector<std::string> tests = testPinNames(c);
  for (const std::string& v : e->Vars()) {
    // Variables are compared case-insensitively with the clock, latch and test pin names.
    bool known = EqualFold(v, clock) || EqualFold(v, latch);
    for (const std::string& t : tests) known = known || EqualFold(v, t);
    if (!known) {
      return Semantics{
          .Ok = false,
          .Reason = tarsil::text::Format(
              "cell %s: %s depends on %s, which is neither the clock, the enable latch nor a test pin", c.Name,
              quotedFunction(text), v)};
    }
  }
  // For GCK = CK&IQ, latch 1 gives 0 then 1 ("rising") and latch 0 gives 0,0 ("low"). With no test
  // pins onTE equals on, so the gate is reported as following CK in rising sense and holding low.
  std::string_view on = outputPhase(*e, clock, latch, tests, 1, 0);
  std::string_view onTE = outputPhase(*e, clock, latch, tests, 1, 1);
  std::string_view off = outputPhase(*e, clock, latch, tests, 0, 0);
  using tarsil::text::Format;
  if (isConstantPhase(off)) {
    if (isClockPhase(on)) {
      if (onTE == on) {
        return Semantics{
            .Ok = true,
            .Reason = Format(
                "enabled -> follows %s (%s sense), disabled -> holds %s; enable latch transparent while %s=%s", clock,
                on, off, clock, phaseDesc(transparentPhase(c, clock)))};
      }
      return Semantics{
          .Ok = false,
          .Reason = Format("cell %s: the test pin changes the gated clock (%s with the latch high, %s with the test pin "
                           "high)",
                           c.Name, on, onTE)};
    }
    return Semantics{.Ok = false,
                     .Reason = Format("cell %s: with the enable latch high the output of %s is %s, not the clock",
                                      c.Name, quotedFunction(text), on)};
  }
  // For CK&!IQ, latch 0 gives "rising" and latch 1 gives "low": the active-low case.
  if (isClockPhase(off) && isConstantPhase(on)) {
    return Semantics{.Ok = false,
                     .Reason = Format("cell %s: the enable is active low (%s passes the clock when the latch is 0); "
                                      "the mux select would need an inverter",
                                      c.Name, quotedFunction(text))};
  }
  // This is reached when the disabled output is neither constant nor, with a constant enabled
  // output, a clock shape.
  return Semantics{
      .Ok = false,
      .Reason = Format("cell %s: with the enable latch low the output of %s still follows the clock (%s), so the gate "
                       "never blocks it",
                       c.Name, quotedFunction(text), off)};
}

// The latch variable is chosen in three steps. First the state table's output name, if it appears
// in e. Next the first internal pin (other than VDD or VSS) that appears. Finally the first
// variable that is neither the clock nor a test pin.
std::string latchNode(const lg::Expr& e, const liberty::Cell& c, std::string_view clock, std::string_view) {
  std::vector<std::string> vars = e.Vars();
  if (c.State) {
    std::string_view out = TrimSpace(c.State->Out);
    if (!out.empty()) {
      for (const std::string& v : vars) {
        if (EqualFold(v, out)) return v;
      }
    }
  }
  for (const liberty::Pin& p : c.Pins) {
    if (p.Direction != "internal") continue;
    std::string up = ToUpper(p.Name);
    if (up == "VDD" || up == "VSS") continue;
    for (const std::string& v : vars) {
      if (EqualFold(v, p.Name)) return v;
    }
  }
  std::vector<std::string> tests = testPinNames(c);
  for (const std::string& v : vars) {
    if (EqualFold(v, clock)) continue;
    bool isTest = false;
    for (const std::string& t : tests) isTest = isTest || EqualFold(v, t);
    if (!isTest) return v;
  }
  return "";
}

// Returns the clock value shared by every table row whose output is not "N" (hold). The rows L
// L->L, L H->H, H - ->N give "L". It returns "" when the clock is not a table input, a row is
// short, a value is not L or H, or rows disagree, and "N" when every row holds.
std::string transparentPhase(const liberty::Cell& c, std::string_view clockPin) {
  if (!c.State || c.State->Rows.empty()) return "";
  const liberty::StateTable& st = *c.State;
  size_t idx = st.Inputs.size();
  for (size_t i = 0; i < st.Inputs.size(); i++) {
    if (EqualFold(st.Inputs[i], clockPin)) {
      idx = i;
      break;
    }
  }
  if (idx == st.Inputs.size()) return "";
  std::string phase;
  for (const liberty::TableRow& row : st.Rows) {
    if (EqualFold(row.Out, "N")) continue;
    if (idx >= row.In.size()) return "";
    std::string v = ToUpper(row.In[idx]);
    if (v != "L" && v != "H") return "";
    if (!phase.empty() && v != phase) return "";
    phase = std::move(v);
  }
  return phase.empty() ? "N" : phase;
}

std::string gateLatchPhase(const liberty::Cell& c) {
  auto roles = icgRoles(c);
  if (!roles) return "";
  std::string phase = transparentPhase(c, roles->Clock);
  if (phase == "L" || phase == "H") return phase;
  // A gate described only by its flavour usually has no state table; the
  // flavour itself says when its latch is open.
  std::string_view type = c.CGType;
  if (type.starts_with("latch_posedge")) return "L";
  if (type.starts_with("latch_negedge")) return "H";
  return phase;
}

// A negative edge means the clocked_on expression's top operator is "!", as in "!CK". An empty or
// unparsable expression counts as positive.
bool flopNegEdge(const liberty::Cell& c) {
  if (!c.Flop) return false;
  std::string_view clk = TrimSpace(c.Flop->ClockedOn);
  if (clk.empty()) return false;
  auto e = lg::Parse(clk);
  return e && e->Op == '!';
}

tarsil::text::Status checkGate(const liberty::Cell& c) {
  // A cell needs a flavour or a clock-gate output pin before the proof runs. The proof's reason
  // becomes the failure message.
  if (c.CGType.empty() && !hasCGOutPin(c)) return Errorf("cell %s has no clock gating attributes", c.Name);
  Semantics s = gateSemantics(c);
  if (!s.Ok) return tarsil::text::Fail(std::move(s.Reason));
  return {};
}

}  // namespace libanalysis
