// The lines gen writes to standard error besides its errors: what it left alone and what comes next.
#include "cmd/kelvane/guidance.h"

#include <algorithm>
#include <unordered_set>

#include "internal/libanalysis/logic.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace kelvane {

namespace {

using tarsil::text::Format;

// wild matches s against a pattern in which '*' stands for any run of
// bytes, the empty one included; every other byte stands for itself.
bool wild(std::string_view pat, std::string_view s) {
  // Greedy match with one backtrack point: star holds the pattern index of the last '*' seen, and
  // mark holds the byte of s where that star began to match. On a mismatch the '*' swallows one
  // more byte and matching resumes just after it. Example: "a*c" against "abc": 'a' matches, then
  // '*' sets star=1 and mark=1, 'c' fails against 'b', so i=mark=2, and 'c' then matches 'c'.
  size_t p = 0, i = 0, star = std::string_view::npos, mark = 0;
  while (i < s.size()) {
    if (p < pat.size() && pat[p] == '*') {
      star = p++;
      mark = i;
    } else if (p < pat.size() && pat[p] == s[i]) {
      ++p;
      ++i;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      i = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  // Literal bytes left in the pattern mean s ended too early.
  return p == pat.size();
}

// One rule of kKinds: a wild pattern over the planner's reason and the short kind it names; both
// view string literals.
struct kindRule {
  std::string_view Pattern;
  std::string_view Kind;
};

// The planner's reasons, the names they quote replaced by '*'. The first
// rule that matches wins, so the reasons about one register ("inst: ...")
// come before the general forms about cells.
constexpr kindRule kKinds[] = {
    // The gate's own pins.
    {"ICG * has its own gated clock * on its *", "gate output on its own input"},
    {"ICG * has * on its * pin *, not a net", "gate pin not a plain net"},
    {"ICG * has an unconnected enable/output pin", "enable or output pin unconnected"},
    {"ICG * has an unconnected clock pin", "clock pin unconnected"},
    {"ICG enable pin * is unconnected", "enable pin unconnected"},
    {"test pin of * is tied high*", "test pin tied high"},
    {"test pin of * is driven by the live net *", "live test pin (-live-test-pin skip)"},
    {"test pin * is live and *", "no OR2 cell for a live test pin"},
    // What hangs on the gated clock.
    {"the gated clock only drives *", "no register on the gated clock"},
    {"no register is clocked through the gate*", "no register on the gated clock"},
    {"the gated clock * feeds hierarchical instance *", "gated clock feeds a sub-module"},
    {"the gated clock also drives *", "gated clock also drives other legs"},
    {"* is not the clock pin of *", "gated clock on a register's data pin"},
    {"* loads the gated clock * but is not a register or clock buffer*", "gated clock loads other logic"},
    {"* connects the gated clock * by position*", "gated clock connected by position"},
    {"* is on the gated clock * but * is neither a library cell nor a module", "unknown cell on the gated clock"},
    {"* is on the gated clock * but * has no pin *", "unknown pin on the gated clock"},
    {"* is on the gated clock * written as *", "gated clock written in another form"},
    // The registers.
    {"*: D or Q is unconnected", "register D or Q unconnected"},
    {"*: cannot build a feedback mux*", "register D or Q not a plain net"},
    {"*: gate input * is unconnected", "compound register input unconnected"},
    {"*: gate input * is *, not a plain net", "compound register input not a plain net"},
    {"*: pin * has no counterpart on *", "compound register cannot be split"},
    {"*has no single D pin*", "register without a single D pin"},
    {"no clock pin on *", "compound register cannot be split"},
    {"*cell * has neither a Q nor an inverted output", "register without an output"},
    {"*cell * has no ff group", "register without an ff group"},
    // Cells the conversion needs.
    {"mux cell * not found in the libraries", "no usable MUX2 cell"},
    {"cell * is not a non-inverting 2:1 mux*", "no usable MUX2 cell"},
    {"no cell in the library computes a non-inverting 2:1 mux*", "no usable MUX2 cell"},
    {"no * cell found in the libraries*", "cell missing from the libraries"},
    {"no 2 input * cell in the libraries", "cell missing from the libraries"},
    {"cell * is not in the loaded libraries", "cell not in the libraries"},
    {"wrapper instantiates * which is not in the loaded libraries", "cell not in the libraries"},
    // Wrappers.
    {"ICG enable * is inverted inside the wrapper*", "enable inverted inside the wrapper"},
    {"ICG enable * is driven by *", "enable not reachable from the parent"},
    {"ICG test pin * is driven by * inside the wrapper*", "test pin not reachable from the parent"},
    {"ICG clock pin * is not a module port*", "wrapper clock not a port"},
    {"net * inside the wrapper is also loaded by *", "wrapper net with other loads"},
    {"clock cell * inside the wrapper has no output", "wrapper clock cell without output"},
    {"clock cell * inside the wrapper * the gated clock*", "wrapper clock cell changes the edge"},
    {"wrapper drives more than one port through the gate*", "wrapper drives several ports"},
    {"no wrapper port is driven through the clock cells after the ICG", "wrapper drives no port"},
    {"instance * of * does not connect *", "wrapper port unconnected"},
    {"* integrated clock gates in one wrapper*", "several gates in one wrapper"},
    {"wrapper is instantiated * times*", "wrapper instantiated more than once"},
    {"wrapper also instantiates *", "wrapper holds other logic"},
    // The gate cell itself.
    {"cell * is not a usable clock gate", "clock-gate cell not convertible"},
    {"cell * has no clock gating attributes", "clock-gate cell not convertible"},
    {"cell * lacks clock/enable/output clock-gate pins", "clock-gate cell not convertible"},
    {"no function attribute*", "clock-gate cell not convertible"},
    {"cell *: *", "clock-gate cell not convertible"},
};

}  // namespace

// Rules are tried in table order and the first match returns, so a specific pattern must come
// before any general one that would also match it, such as the final "cell *: *".
std::string reasonKind(std::string_view reason) {
  for (const kindRule& r : kKinds) {
    if (wild(r.Pattern, reason)) return std::string(r.Kind);
  }
  // With none of those bytes, cut is npos and the whole reason is kept; "some new reason (with
  // detail)" becomes "some new reason" after trimming.
  size_t cut = reason.find_first_of(":;(");
  return std::string(tarsil::text::TrimSpace(reason.substr(0, cut)));
}

std::string unchangedSummary(const transform::Plan& plan, bool listed) {
  // Both planner rejects and deselected gates count as left unchanged; each Note stands for one
  // gate.
  size_t left = plan.Skipped.size() + plan.Notes.size();
  if (left == 0) return "";
  struct tally {
    std::string Kind;
    size_t N = 0;
  };
  std::vector<tally> kinds;
  // The linear search keeps kinds in order of first appearance, which the stable sort below relies
  // on for ties.
  auto count = [&](std::string kind) {
    for (tally& t : kinds) {
      if (t.Kind == kind) {
        ++t.N;
        return;
      }
    }
    kinds.push_back(tally{std::move(kind), 1});
  };
  // Names hold no blank, so the path ends at the first ": ".
  for (const std::string& line : plan.Skipped) {
    // "top/a: ICG a has ..." yields the reason "ICG a has ..."; a line without ": " is classified
    // whole.
    size_t at = line.find(": ");
    count(reasonKind(at == std::string::npos ? std::string_view(line) : std::string_view(line).substr(at + 2)));
  }
  // Notes are not parsed: each counts as one "not selected" gate.
  for (size_t i = 0; i < plan.Notes.size(); ++i) count("not selected");
  // Stable, so kinds with equal counts keep the order in which they first appeared.
  std::stable_sort(kinds.begin(), kinds.end(), [](const tally& a, const tally& b) { return a.N > b.N; });
  std::vector<std::string> parts;
  for (const tally& t : kinds) parts.push_back(Format("%d %s", t.N, t.Kind));
  // Converted gates are the plan's groups, so 2 groups and 3 left give "3 of 5".
  size_t total = plan.Groups().size() + left;
  // The plural follows the total: "1 of 1 clock gate".
  std::string line = Format("%d of %d clock gate%s left unchanged: %s", left, total, total == 1 ? "" : "s",
                            tarsil::text::Join(parts, ", "));
  // The hint is added only when the verbose report has not already listed the gates.
  if (!listed) line += "; -report -verbose lists them";
  return line;
}

namespace {

// isSupplyNet: a net named like a supply pin, or a constant.
bool isSupplyNet(std::string_view net) {
  if (libanalysis::isSupplyPin(net)) return true;
  // Beyond what isSupplyPin accepts, a few fixed supply names and the one-bit constants also count
  // as supplies.
  for (std::string_view s : {"VPWR", "VGND", "1'b0", "1'b1", "1'h0", "1'h1"}) {
    if (tarsil::text::EqualFold(net, s)) return true;
  }
  return false;
}

// dropSupplies takes out of nets those that m declares supply0 or
// supply1 and those that an instance connects to a supply pin (pg_pin) of
// its library cell. It stops once nets is empty: in a powered netlist the
// first few instances name every supply.
void dropSupplies(const verilog::Module& m, const liberty::DB& db, std::unordered_set<std::string_view>& nets) {
  // First pass: every name that m declares supply0 or supply1 is removed, whatever the instances
  // connect.
  for (const verilog::Decl& dc : m.Decls) {
    if (dc.Dir.view() != "supply0" && dc.Dir.view() != "supply1") continue;
    for (const auto& name : dc.Names) nets.erase(name.view());
  }
  for (const verilog::Inst* in : m.Insts) {
    // Once every candidate net is known to be a supply, the remaining instances need not be looked
    // at.
    if (nets.empty()) return;
    const liberty::Cell* c = db.Cell(in->Cell);
    // Instances of modules, or of cells missing from db, have no pg pins to consult.
    if (c == nullptr) continue;
    for (const liberty::PGPin& pg : c->PGPins) {
      // Only a non-empty net connected to a pg pin is removed.
      if (std::string_view net = in->Conn(pg.Name); !net.empty()) nets.erase(net);
    }
  }
}

// Joins at most five names and counts the rest: seven names give "a, b, c, d, e (+2 more)".
std::string firstNames(const std::vector<std::string>& names) {
  constexpr size_t kShown = 5;
  // min keeps the end iterator within names when there are five or fewer.
  std::vector<std::string_view> first(names.begin(), names.begin() + std::min(names.size(), kShown));
  std::string list = tarsil::text::Join(first, ", ");
  if (names.size() > kShown) list += Format(" (+%d more)", names.size() - kShown);
  return list;
}

}  // namespace

UnknownCells unknownCells(const verilog::Design& d, const liberty::DB& db) {
  // The sets hold string_views of names owned by d; out copies them into strings before it is
  // returned.
  std::unordered_set<std::string_view> seen, logic, unknown;
  UnknownCells out;
  for (const auto& m : d.Modules) {
    for (const verilog::Inst* in : m->Insts) {
      std::string_view cell = in->Cell;
      // Each cell type is judged once, so Known counts distinct library cell types, not instances.
      if (!seen.insert(cell).second) continue;
      if (db.Cell(cell) != nullptr) {
        ++out.Known;
      } else if (d.Module(cell) == nullptr) {
        unknown.insert(cell);
      }
    }
  }
  // Only the nets that such cells connect are looked up, and only in
  // their modules: most runs have none.
  for (const auto& m : d.Modules) {
    // unknown is not changed in this loop, so this only skips the pass when the first loop found
    // no unknown type.
    if (unknown.empty()) break;
    // nets holds, for this module only, the candidate non-supply nets that its unknown instances
    // connect.
    std::unordered_set<std::string_view> nets;
    bool any = false;
    for (const verilog::Inst* in : m->Insts) {
      if (!unknown.contains(in->Cell.view())) continue;
      any = true;
      for (const verilog::PinConn& c : in->Pins) {
        // Unconnected pins, and nets named like supplies or constants, are not candidates.
        if (!c.Net.empty() && !isSupplyNet(c.Net)) nets.insert(c.Net.view());
      }
    }
    // Modules without an unknown instance need no supply lookup.
    if (!any) continue;
    // Candidates that this module declares as supplies, or wires to a library cell's pg pin, are
    // dropped here.
    dropSupplies(*m, db, nets);
    for (const verilog::Inst* in : m->Insts) {
      // With no candidate left, no unknown instance in this module can make its type Logic.
      if (nets.empty()) break;
      if (!unknown.contains(in->Cell.view())) continue;
      for (const verilog::PinConn& c : in->Pins) {
        // One instance touching one remaining net, in any module, makes the whole cell type Logic.
        if (nets.contains(c.Net.view())) logic.insert(in->Cell);
      }
    }
  }
  // Unknown types never marked connect only supplies or nothing and go to Physical; the set's
  // iteration order is unspecified, hence the sorts.
  for (std::string_view cell : unknown) (logic.contains(cell) ? out.Logic : out.Physical).emplace_back(cell);
  std::sort(out.Logic.begin(), out.Logic.end());
  std::sort(out.Physical.begin(), out.Physical.end());
  return out;
}

std::string unknownCellsNote(const UnknownCells& cells) {
  const std::vector<std::string>& names = cells.Logic;
  if (names.empty()) return "";
  // Cells of another library leave few of the netlist's cell types known.
  const char* ask = names.size() > cells.Known ? "wrong library?" : "is a -lib missing?";
  if (names.size() == 1) {
    return Format("1 cell type in the netlist is neither a library cell nor a module (%s): %s", ask,
                  firstNames(names));
  }
  return Format("%d cell types in the netlist are neither library cells nor modules (%s): %s", names.size(), ask,
                firstNames(names));
}

std::string physicalCellsNote(const UnknownCells& cells) {
  const std::vector<std::string>& names = cells.Physical;
  if (names.empty()) return "";
  // Noun and verbs agree with the count: "1 cell type ... connects ... is", "2 cell types ...
  // connect ... are".
  return Format("%d cell %s without a library model %s only supply nets (fill, tap, decap) and %s left alone: %s",
                names.size(), names.size() == 1 ? "type" : "types", names.size() == 1 ? "connects" : "connect",
                names.size() == 1 ? "is" : "are", firstNames(names));
}

std::string noGateNote(const liberty::DB& db) {
  std::vector<std::string_view> gates;
  // Walking db.Order lists the gates in that order; names with no cell in db are skipped.
  for (const std::string& name : db.Order) {
    const liberty::Cell* c = db.Cell(name);
    if (c != nullptr && c->IsICG()) gates.push_back(name);
  }
  // With no clock-gate cell at all, the note points at the libraries rather than the netlist.
  if (gates.empty()) {
    return "no cell of the libraries is an integrated clock gate (none has clock_gating_integrated_cell or a "
           "clock_gate_out_pin)";
  }
  // Same five-name cap and "(+N more)" tail as firstNames.
  constexpr size_t kShown = 5;
  std::string list = tarsil::text::Join(
      std::vector<std::string_view>(gates.begin(), gates.begin() + std::min(gates.size(), kShown)), ", ");
  if (gates.size() > kShown) list += Format(" (+%d more)", gates.size() - kShown);
  return Format("the netlist instantiates none of the %d integrated clock-gate cell%s of the libraries: %s",
                gates.size(), gates.size() == 1 ? "" : "s", list);
}

std::string shellQuote(std::string_view s) {
  auto plain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("@%+=:,./_-").find(c) != std::string_view::npos;
  };
  // The empty string is never plain, so it becomes '' and stays one word.
  if (!s.empty() && std::all_of(s.begin(), s.end(), plain)) return std::string(s);
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') {
      // A single quote cannot appear inside single quotes: close, emit an escaped quote, reopen;
      // "it's.v" becomes 'it'\''s.v'.
      out += "'\\''";
    } else {
      out.push_back(c);
    }
  }
  out += "'";
  return out;
}

std::string applyCommand(const std::vector<std::string>& libs, const std::string& netlist, const std::string& eco,
                         const std::string& out, const std::string& top) {
  std::string cmd = "kelvane apply";
  // Every library is repeated as its own -lib flag, in order, each argument quoted separately.
  for (const std::string& lib : libs) cmd += " -lib " + shellQuote(lib);
  cmd += " -netlist " + shellQuote(netlist);
  cmd += " -eco " + shellQuote(eco);
  cmd += " -out " + shellQuote(out);
  // An empty top leaves the flag out.
  if (!top.empty()) cmd += " -top " + shellQuote(top);
  return cmd;
}

std::string verifyCommandLine(const std::vector<std::string>& libs, const std::string& netlist,
                              const std::string& out, const std::string& top) {
  std::string cmd = "kelvane verify";
  for (const std::string& lib : libs) cmd += " -lib " + shellQuote(lib);
  // The original netlist is the golden side and apply's output the revised side.
  cmd += " -golden " + shellQuote(netlist);
  cmd += " -revised " + shellQuote(out);
  if (!top.empty()) cmd += " -top " + shellQuote(top);
  return cmd;
}

}  // namespace kelvane
