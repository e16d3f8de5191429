// Register cells: their clock, D and Q pins, built-in scan selects.
#include "internal/libanalysis/regs.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <utility>

#include "tarsil/liberty/logic/logic.h"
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

// The supply names that register comparisons pass over.
bool isRegSupply(std::string_view upper) {
  // Callers pass the pin name already upper-cased, so this match is exact and case-sensitive on
  // its input.
  return upper == "VDD" || upper == "VSS" || upper == "VPW" || upper == "VNW";
}

// Only ASCII letters, digits and underscore count, so any byte of a multi-byte UTF-8 sequence ends
// an identifier.
bool isIdentByte(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}

// The white space of the compound pattern's \s: blank, tab, line feed, form
// feed and carriage return.
bool isPatternSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\f' || ch == '\r'; }

// andOrRe matches the fixed compound next-state pattern
//   ^\s*\(\s*([A-Za-z0-9_]+)\s*([&|])\s*([A-Za-z0-9_]+)\s*\)\s*$
// by hand: the pattern never changes, so there is nothing to compile, and
// the match depends on no locale.
bool andOrRe(std::string_view s, std::string_view& a, char& op, std::string_view& b) {
  // Example: " ( SE | TE ) " gives a "SE", op '|' and b "TE", while "(A&B&C)" fails because ')'
  // must follow the second name; a and b are views into s and last only as long as it does.
  size_t i = 0, n = s.size();
  auto skipSpace = [&] {
    while (i < n && isPatternSpace(s[i])) i++;
  };
  auto name = [&](std::string_view& out) {
    size_t start = i;
    while (i < n && isIdentByte(s[i])) i++;
    out = s.substr(start, i - start);
    return i > start;
  };
  skipSpace();
  if (i >= n || s[i] != '(') return false;
  i++;
  skipSpace();
  if (!name(a)) return false;
  skipSpace();
  if (i >= n || (s[i] != '&' && s[i] != '|')) return false;
  op = s[i++];
  skipSpace();
  if (!name(b)) return false;
  skipSpace();
  if (i >= n || s[i] != ')') return false;
  i++;
  skipSpace();
  return i == n;
}

// captureValues evaluates next_state with D at 1 and at 0; nothing when it
// does not parse or does not depend on D that way.
std::optional<std::pair<int, int>> captureValues(const liberty::Cell& c, std::string_view d) {
  // Only D is bound in the values; next_state "D" yields (1,0), "!D" yields (0,1), and an
  // expression whose result does not change with D yields nothing.
  if (!c.Flop) return std::nullopt;
  auto ns = lg::Parse(c.Flop->NextState);
  if (!ns) return std::nullopt;
  lg::Values v;
  // dv refers into the map entry, so the second evaluation reuses the same binding with D flipped.
  int& dv = v[std::string(d)];
  dv = 1;
  int one = ns->Eval(v);
  dv = 0;
  int zero = ns->Eval(v);
  if (one == zero) return std::nullopt;
  return std::pair{one, zero};
}

enum class outKind { kNone, kQ, kQN };

// classifyOutput says whether an output carries the captured D or its
// complement: by evaluation when next_state decides, else by the
// conventional state-variable names IQ and IQN.
outKind classifyOutput(const liberty::Cell& c, const liberty::Pin& p, const std::optional<std::pair<int, int>>& cap) {
  // A present capture implies c.Flop is set, because captureValues returns nothing without an ff
  // group.
  if (cap) {
    if (auto f = lg::Parse(p.Function)) {
      // Var1 is set to the stored state and Var2 to its complement, then the pin's function is
      // evaluated. With next_state "!D" and function "IQN", D=1 stores 0 and D=0 stores 1, giving
      // (0,1) and therefore kQN.
      auto carried = [&](int state) {
        lg::Values v;
        v.insert_or_assign(c.Flop->Var1, state);
        v.insert_or_assign(c.Flop->Var2, 1 - state);
        return f->Eval(v);
      };
      int afterOne = carried(cap->first);
      int afterZero = carried(cap->second);
      if (afterOne == 1 && afterZero == 0) return outKind::kQ;
      if (afterOne == 0 && afterZero == 1) return outKind::kQN;
      return outKind::kNone;
    }
  }
  // Reached when there is no capture or the pin function does not parse; the match ignores case
  // and surrounding blanks.
  std::string fn = ToUpper(TrimSpace(p.Function));
  if (fn == "IQ") return outKind::kQ;
  if (fn == "IQN") return outKind::kQN;
  return outKind::kNone;
}

}  // namespace

// An ff group decides yes and a latch group decides no; only a cell with neither falls back to a
// case-insensitive footprint prefix match against the configured list.
bool isFlop(const liberty::Cell* c, const Config& cfg) {
  if (c == nullptr) return false;
  if (c->Flop) return true;
  if (c->Latch) return false;
  std::string fp = ToUpper(c->Footprint);
  for (const std::string& prefix : cfg.FlopPrefix) {
    if (std::string_view(fp).starts_with(ToUpper(prefix))) return true;
  }
  return false;
}

// An empty string passes, so callers that need a name must test for emptiness themselves.
bool isIdentifierName(std::string_view s) { return std::all_of(s.begin(), s.end(), isIdentByte); }

// clocked_on is used only when it is a bare name of an existing pin, so "CK" qualifies but "!CK"
// does not. Otherwise the first input marked as a clock wins, then the first input with a usual
// clock name. Returns an empty string when nothing fits.
std::string clockPinOf(const liberty::Cell& c) {
  if (c.Flop) {
    std::string_view clk = TrimSpace(c.Flop->ClockedOn);
    if (!clk.empty() && isIdentifierName(clk) && c.Pin(clk) != nullptr) return std::string(clk);
  }
  for (const liberty::Pin& p : c.Pins) {
    if (p.IsClock && p.Direction == "input") return p.Name;
  }
  for (const liberty::Pin& p : c.Pins) {
    if (p.Direction != "input") continue;
    std::string up = ToUpper(p.Name);
    if (up == "CK" || up == "CP" || up == "CLK" || up == "CKN" || up == "CLKN") return p.Name;
  }
  return "";
}

std::string nextState(const liberty::Cell& c) { return c.Flop ? c.Flop->NextState : std::string(); }

Result<DataOut> dataOutPins(const liberty::Cell& c) {
  std::string_view d;
  for (const liberty::Pin& p : c.Pins) {
    // The name match is case-sensitive, and a later D or DI pin overwrites an earlier one.
    if (p.Direction == "input" && (p.Name == "D" || p.Name == "DI")) d = p.Name;
  }
  if (d.empty()) return Errorf("cell %s has no single D pin (next_state is %q)", c.Name, nextState(c));
  // Which output holds Q is decided by what it carries after a capture, so
  // that libraries naming their state variables other than IQ/IQN, or whose
  // QN-only registers store the complement (ff(IQN,IQNN) with next_state
  // "!D"), are read right.
  std::optional<std::pair<int, int>> cap = captureValues(c, d);
  // Views into c's pin names, copied into the result before it is returned.
  std::string_view q, qn;
  for (const liberty::Pin& p : c.Pins) {
    if (p.Direction != "output") continue;
    switch (classifyOutput(c, p, cap)) {
      case outKind::kQ:
        if (q.empty()) q = p.Name;
        break;
      case outKind::kQN:
        if (qn.empty()) qn = p.Name;
        break;
      case outKind::kNone: break;
    }
  }
  // Q is preferred over the inverted output; within each kind the first output in pin order wins.
  if (!q.empty()) return DataOut{.D = std::string(d), .Q = std::string(q), .QInvert = false};
  if (!qn.empty()) return DataOut{.D = std::string(d), .Q = std::string(qn), .QInvert = true};
  return Errorf("cell %s has neither a Q nor an inverted output", c.Name);
}

// Looks for a variable that appears both plainly and under negation, such as SE in
// (D&!SE)|(SI&SE). The clock and D pins are excluded from the answer, and any failure to parse or
// to resolve D and Q returns an empty ScanSelect.
ScanSelect muxedFlopInfo(const liberty::Cell& c) {
  if (!c.Flop || TrimSpace(c.Flop->NextState).empty()) return {};
  auto e = lg::Parse(c.Flop->NextState);
  if (!e) return {};
  auto dq = dataOutPins(c);
  if (!dq) return {};
  std::string clk = clockPinOf(c);
  std::vector<std::string_view> pos, neg;
  // An explicit stack: a next state can nest as deep as its text is long.
  std::vector<std::pair<const lg::Expr*, bool>> work{{&*e, true}};
  while (!work.empty()) {
    auto [n, positive] = work.back();
    work.pop_back();
    if (n->Op == 0) {
      if (!n->Num && !n->Name.empty()) (positive ? pos : neg).push_back(n->Name);
      continue;
    }
    // Only '!' flips polarity, so a name under two negations counts as positive; constant leaves
    // are skipped.
    bool kidPositive = n->Op == '!' ? !positive : positive;
    for (const lg::Expr& k : n->Kids) work.emplace_back(&k, kidPositive);
  }
  // Sorting is needed for set_intersection, and it also makes the earliest name in sorted order
  // the one chosen.
  std::sort(pos.begin(), pos.end());
  std::sort(neg.begin(), neg.end());
  std::vector<std::string_view> both;
  std::set_intersection(pos.begin(), pos.end(), neg.begin(), neg.end(), std::back_inserter(both));
  // set_intersection keeps repeated names as often as both lists share them, so duplicates are
  // removed here.
  both.erase(std::unique(both.begin(), both.end()), both.end());
  for (std::string_view v : both) {
    if (EqualFold(v, clk) || EqualFold(v, dq->D)) continue;
    return ScanSelect{.Pin = std::string(v), .Ok = true};
  }
  return {};
}

// "(SE|TE)" gives A "SE", B "TE", Gate "OR2"; any operator other than '|' gives "AND2".
Result<Compound> parseCompoundNextState(const liberty::Cell& c) {
  if (!c.Flop) return Errorf("cell %s has no ff group", c.Name);
  std::string_view a, b;
  char op = 0;
  if (!andOrRe(c.Flop->NextState, a, op, b)) {
    return Errorf("cell %s has no single D pin (next_state is %q); only \"(A&B)\" / \"(A|B)\" compounds are split",
                  c.Name, c.Flop->NextState);
  }
  return Compound{.A = std::string(a), .B = std::string(b), .Gate = op == '|' ? "OR2" : "AND2"};
}

// Picks the longest footprint of another cell that ends the cell's own footprint, compared without
// case, and starts with DFF or SFF. For own footprint "SDFFR", "DFFR" qualifies but "FFR" does
// not.
BaseFlop findBaseFlop(const liberty::DB& db, const liberty::Cell& c) {
  std::string clk = clockPinOf(c);
  std::string own = ToUpper(c.Footprint);
  std::string best;
  for (const std::string& name : db.Order) {
    const liberty::Cell* f = db.Cell(name);
    if (f == nullptr) continue;
    const std::string& fp = f->Footprint;
    if (fp.empty() || fp == c.Footprint) continue;
    std::string up = ToUpper(fp);
    if (!std::string_view(own).ends_with(up)) continue;
    if (!up.starts_with("DFF") && !up.starts_with("SFF")) continue;
    // Being strictly longer is required, so on equal length the first footprint in db.Order stays.
    if (fp.size() > best.size()) best = fp;
  }
  // The generic search runs only when no footprint matched; if a footprint matched but no cell
  // passes the checks below, the result is an empty BaseFlop.
  if (best.empty()) return findBaseFlopGeneric(db, c);
  for (const std::string& name : db.Order) {
    const liberty::Cell* f = db.Cell(name);
    if (f == nullptr || !EqualFold(f->Footprint, best)) continue;
    // The base cell must have a pin named like this cell's clock, and its D and Q must resolve.
    if (!clk.empty() && f->Pin(clk) == nullptr) continue;
    if (!dataOutPins(*f)) continue;
    return BaseFlop{.Footprint = best, .Cell = f};
  }
  return {};
}

// A candidate must have an ff group, the same clocked_on text ignoring case, a different name, and
// a Q polarity equal to this cell's output naming. Every one of its pins except supplies and its D
// must exist on c, compared without case.
BaseFlop findBaseFlopGeneric(const liberty::DB& db, const liberty::Cell& c) {
  if (!c.Flop) return {};
  std::string_view clocked = TrimSpace(c.Flop->ClockedOn);
  std::unordered_set<std::string> names;
  for (const liberty::Pin& p : c.Pins) names.insert(ToUpper(p.Name));
  bool cQInv = outputQInv(c);
  std::string cfp = ToUpper(c.Footprint);
  std::string_view cname = TrimSpace(c.Name);
  const liberty::Cell* best = nullptr;
  size_t bestScore = 0;
  for (const std::string& name : db.Order) {
    const liberty::Cell* f = db.Cell(name);
    if (f == nullptr || f == &c || !f->Flop) continue;
    if (!EqualFold(TrimSpace(f->Flop->ClockedOn), clocked)) continue;
    if (TrimSpace(f->Name) == cname) continue;
    auto dq = dataOutPins(*f);
    if (!dq || dq->QInvert != cQInv) continue;
    bool covered = true;
    for (const liberty::Pin& p : f->Pins) {
      std::string up = ToUpper(p.Name);
      if (isRegSupply(up) || EqualFold(p.Name, dq->D)) continue;
      if (!names.contains(up)) {
        covered = false;
        break;
      }
    }
    if (!covered) continue;
    // The candidate with the lowest footprint edit distance below 5 wins, and ties keep the
    // earlier one in db.Order.
    size_t score = levenshtein(cfp, ToUpper(f->Footprint));
    if (score >= 5) continue;
    if (best == nullptr || score < bestScore) {
      best = f;
      bestScore = score;
    }
  }
  if (best == nullptr) return {};
  return BaseFlop{.Footprint = best->Footprint, .Cell = best};
}

// True when every non-supply output name ends in N or B, and also when the cell has no such
// outputs.
bool outputQInv(const liberty::Cell& c) {
  for (const liberty::Pin& p : c.Pins) {
    if (p.Direction != "output") continue;
    std::string up = ToUpper(p.Name);
    if (isRegSupply(up)) continue;
    if (!up.ends_with('N') && !up.ends_with('B')) return false;
  }
  return true;
}

namespace {

// codePoints splits s into code points; an invalid byte reads as U+FFFD.
std::vector<int32_t> codePoints(std::string_view s) {
  std::vector<int32_t> out;
  out.reserve(s.size());
  while (!s.empty()) {
    // A negative rune marks an invalid sequence; n is the byte length consumed.
    auto [r, n] = tarsil::text::DecodeRune(s);
    out.push_back(r < 0 ? 0xFFFD : r);
    s.remove_prefix(n);
  }
  return out;
}

}  // namespace

// Counts edits over code points using two rolling rows, so memory grows only with b. For example,
// "DFFR" against "DFF" gives 1, and an empty a returns the length of b.
size_t levenshtein(std::string_view a, std::string_view b) {
  std::vector<int32_t> ra = codePoints(a), rb = codePoints(b);
  std::vector<size_t> prev(rb.size() + 1), cur(rb.size() + 1);
  for (size_t j = 0; j <= rb.size(); j++) prev[j] = j;
  for (size_t i = 1; i <= ra.size(); i++) {
    cur[0] = i;
    for (size_t j = 1; j <= rb.size(); j++) {
      size_t sub = prev[j - 1] + (ra[i - 1] == rb[j - 1] ? 0 : 1);
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, sub});
    }
    // After the swap, prev holds the row just finished, which is why the answer is read from prev.
    std::swap(prev, cur);
  }
  return prev[rb.size()];
}

}  // namespace libanalysis
