// The cell patterns of gen (-clock-cell, -ignore-cell): their check against the libraries, and the hint.
#include "internal/transform/cellopts.h"

#include <algorithm>
#include <string_view>

#include "internal/libanalysis/glob.h"
#include "internal/libanalysis/logic.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {

using libanalysis::cellMatches;
using libanalysis::Config;
using libanalysis::GlobMatch;
using libanalysis::KindInfo;
using libanalysis::logicKind;
using tarsil::text::Format;

namespace {

// pinCounts counts the input and output pins as clockCell does.
std::pair<int, int> pinCounts(const liberty::Cell& c) {
  int in = 0, out = 0;
  for (const liberty::Pin& p : c.Pins) {
    if (p.Direction == "input") ++in;
    if (p.Direction == "output") ++out;
  }
  return {in, out};
}

// escapeGlob makes a cell name a pattern that matches only itself.
std::string escapeGlob(std::string_view name) {
  std::string out;
  for (char ch : name) {
    if (ch == '*' || ch == '?' || ch == '[' || ch == ']' || ch == '\\') out.push_back('\\');
    out.push_back(ch);
  }
  return out;
}

// heldKind tells a plain buffer (1), a cell without outputs (2), or
// anything else (0), as the planner sees the cells it holds back by.
int heldKind(const liberty::Cell& c) {
  auto [in, out] = pinCounts(c);
  if (out == 0) return 2;
  if (in != 1 || out != 1 || c.Flop || c.Latch) return 0;
  KindInfo k = logicKind(c);
  return k.Kind == "buf" ? 1 : 0;
}

// patternFor proposes the pattern of a cell's family: its name without the
// drive strength at the end, as in sky130_fd_sc_hd__clkbuf_16 or
// CLKBUF_X2, when every library cell that it matches is of the same kind;
// else the name itself.
std::string patternFor(const liberty::DB& db, const std::string& name, int kind) {
  size_t end = name.size();
  while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
  if (end == name.size() || end == 0) return escapeGlob(name);
  std::string pat = escapeGlob(name.substr(0, end)) + "*";
  for (const std::string& n : db.Order) {
    const liberty::Cell* c = db.Cell(n);
    if (c == nullptr) continue;
    bool hit = GlobMatch(pat, c->Name) || (!c->Footprint.empty() && GlobMatch(pat, c->Footprint));
    if (hit && heldKind(*c) != kind) return escapeGlob(name);
  }
  return pat;
}

}  // namespace

std::vector<std::string> CellPatternWarnings(const liberty::DB& db, const Config& cfg) {
  std::vector<std::string> out;
  std::vector<char> clockUsed(cfg.ClockCellPatterns.size(), 0), ignoreUsed(cfg.IgnoreCellPatterns.size(), 0);
  for (const std::string& n : db.Order) {
    const liberty::Cell* c = db.Cell(n);
    if (c == nullptr) continue;
    bool clock = false;
    for (size_t i = 0; i < cfg.ClockCellPatterns.size(); ++i) {
      if (cellMatches(*c, {cfg.ClockCellPatterns[i]})) clockUsed[i] = clock = true;
    }
    for (size_t i = 0; i < cfg.IgnoreCellPatterns.size(); ++i) {
      if (cellMatches(*c, {cfg.IgnoreCellPatterns[i]})) ignoreUsed[i] = 1;
    }
    if (!clock) continue;
    auto [in, outs] = pinCounts(*c);
    if (in != 1 || outs != 1) {
      out.push_back(Format("%s matches -clock-cell but has %d inputs and %d outputs; not used as a clock cell", c->Name,
                           in, outs));
    }
  }
  for (size_t i = 0; i < cfg.ClockCellPatterns.size(); ++i) {
    if (!clockUsed[i]) out.push_back(Format("-clock-cell %q matches no cell of the loaded libraries", cfg.ClockCellPatterns[i]));
  }
  for (size_t i = 0; i < cfg.IgnoreCellPatterns.size(); ++i) {
    if (!ignoreUsed[i]) {
      out.push_back(Format("-ignore-cell %q matches no cell of the loaded libraries", cfg.IgnoreCellPatterns[i]));
    }
  }
  return out;
}

std::string HintLine(const Plan& plan, const liberty::DB& db) {
  if (plan.HeldGates == 0 || plan.Held.empty()) return "";
  std::vector<std::string> cells, clockPats, ignorePats;
  for (const HeldCell& h : plan.Held) {
    cells.push_back(Format("%s (%s, %d %s)", h.Cell, h.Buffer ? "a buffer" : "no output", h.Gates,
                           h.Gates == 1 ? "gate" : "gates"));
    std::string pat = patternFor(db, h.Cell, h.Buffer ? 1 : 2);
    std::vector<std::string>& list = h.Buffer ? clockPats : ignorePats;
    if (std::find(list.begin(), list.end(), pat) == list.end()) list.push_back(pat);
  }
  std::sort(clockPats.begin(), clockPats.end());
  std::sort(ignorePats.begin(), ignorePats.end());
  std::vector<std::string> opts;
  for (const std::string& p : clockPats) opts.push_back("-clock-cell '" + p + "'");
  for (const std::string& p : ignorePats) opts.push_back("-ignore-cell '" + p + "'");
  // Gates freed by -clock-cell have clock buffers under them, which the
  // default conversion leaves driving nothing.
  std::string tree = clockPats.empty() || plan.KeepClockTree ? "" : "; -keep-clock-tree then keeps their clock trees";
  return Format("hint: %d clock %s kept because %s clock %s cells that are neither clock cells nor ignored loads: "
                "%s; %s lets them pass%s",
                plan.HeldGates, plan.HeldGates == 1 ? "gate is" : "gates are",
                plan.HeldGates == 1 ? "its" : "their", plan.HeldGates == 1 ? "tree reaches" : "trees reach",
                tarsil::text::Join(cells, ", "), tarsil::text::Join(opts, " "), tree);
}

}  // namespace transform
