// The plan report: counts, one line per converted gate, and in verbose form
// each gate's nets and registers and the gates left alone.
#include <string>
#include <vector>

#include "internal/transform/plan.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {

using tarsil::text::Format;

// Appends to out without clearing it. A first pass over every group gathers the totals, so the
// summary can be written before the per-group lines. Warnings are listed in both forms, while
// skipped gates and deselection notes are listed only when verbose is set.
void Plan::WriteReport(std::string& out, bool verbose) const {
  // A flop with Dec counts as split and one with QInvert counts as qn-only, so a flop with both
  // counts in each; partial and bypass count groups, not flops.
  size_t regs = 0, split = 0, qn = 0, partial = 0, bypass = 0;
  for (const Group& g : groups_) {
    regs += g.Flops().size();
    if (g.KeepGate) ++partial;
    if (g.BypassInside) ++bypass;
    for (const Flop& f : g.Flops()) {
      if (f.Dec) ++split;
      if (f.QInvert) ++qn;
    }
  }

  auto line = [&out](const std::string& s) {
    out += s;
    out += '\n';
  };
  line(Format("source        : %s", Source));
  if (!Selection.empty()) line(Format("selection     : %s", tarsil::text::Join(Selection, " ")));
  if (KeepClockTree) line("clock tree    : kept (a clock buffer takes each removed gate's place)");
  line(Format("icg modified  : %d", groups_.size()));
  std::vector<std::string> extra;
  // Only nonzero counts go inside the parenthesis: with 3 registers, 1 of them split, the line
  // reads dff modified  : 3 (1 split compound cells); when all counts are zero the line ends after
  // the number.
  if (split > 0) extra.push_back(Format("%d split compound cells", split));
  if (qn > 0) extra.push_back(Format("%d qn-only with inverter", qn));
  if (partial > 0) extra.push_back(Format("%d partial (gate kept)", partial));
  if (bypass > 0) extra.push_back(Format("%d bypassed in wrapper", bypass));
  std::string dff = Format("dff modified  : %d", regs);
  if (!extra.empty()) dff += " (" + tarsil::text::Join(extra, ", ") + ")";
  line(dff);
  if (!Skipped.empty()) {
    line(Format("icg unchanged : %d", Skipped.size()) + (verbose ? "" : " (use -verbose to list)"));
  }
  line("");

  for (const Group& g : groups_) {
    // The first true flag wins, in the order KeepGate, BypassInside, KeepTree, so a group with
    // both KeepGate and KeepTree is shown as partial.
    const char* mode = g.KeepGate ? " partial" : g.BypassInside ? " bypass" : g.KeepTree ? " buffer" : "";
    // The %-64s pad only widens a short path; a longer one is written whole and pushes the columns
    // right, and with an empty mode the padding of dff=%-4d still ends the line.
    line(Format("  %-64s %-16s dff=%-4d%s", g.pinPath(), g.ICGCell, g.Flops().size(), mode));
    if (!verbose) continue;
    line(Format("      clock=%s enable=%s gated=%s mux=%s", g.Root, g.Enable, g.Gated, g.MuxCell));
    if (g.KeepTree) line(Format("      clock buffer %s (%s) takes the gate's place", g.BufInst, g.BufCell));
    if (!g.SelBufs.empty()) {
      line(Format("      select fanout %d through %d buffers (%s)", g.SelectFanout, g.SelBufs.size(), g.SelBufCell));
    } else if (g.SelectFanout > 0) {
      line(Format("      select fanout %d", g.SelectFanout));
    }
    if (!g.DeadBuffers.empty()) {
      line(Format("      left driving nothing: %s", tarsil::text::Join(g.DeadBuffers, " ")));
    }
    for (const Flop& f : g.Flops()) {
      std::string name = f.Dec ? Format("%s -> %s", f.Inst, f.Dec->DffInst) : std::string(f.Inst);
      std::string flags = std::string(f.QInvert ? " +inv" : "") + (f.Dec ? " split" : "");
      line(Format("      dff %-52s %-14s%s", name, f.Cell, flags));
    }
  }

  if (verbose && !Skipped.empty()) {
    line("\nunchanged (not converted):");
    for (const std::string& s : Skipped) line("  " + s);
  }
  if (verbose && !Notes.empty()) {
    line("\ndeselected:");
    for (const std::string& n : Notes) line("  " + n);
  }
  if (!Warnings.empty()) {
    line("warnings:");
    for (const std::string& s : Warnings) line("  " + s);
  }
}

}  // namespace transform
