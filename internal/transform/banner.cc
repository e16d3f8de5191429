// Comment lines and the banner opening shared by the ECO script writers.
#include "internal/transform/banner.h"

#include "tarsil/text/format.h"

namespace transform {

using tarsil::text::Format;

// "# " followed by 75 dashes, 77 characters in all.
const std::string kBannerRule = "# " + std::string(75, '-');

// A value with any control byte other than tab, or with DEL, goes whole through Format's %q.
// Anything else, including tabs and non-ASCII bytes, is returned as written.
std::string Shown(std::string_view v) {
  for (char c : v) {
    auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u == 0x7f) return Format("%q", v);
  }
  return std::string(v);
}

// Each value goes through Shown and the results are joined by sep; an empty list gives an empty
// string.
std::string ShownJoined(const std::vector<std::string>& vs, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < vs.size(); ++i) {
    if (i > 0) out.append(sep);
    out.append(Shown(vs[i]));
  }
  return out;
}

void AppendLine(std::string& out, std::string_view s) {
  for (char c : s) {
    if (c == '\n') {
      out.append("\\n");
    } else if (c == '\r') {
      out.append("\\r");
    } else {
      out.push_back(c);
    }
  }
  if (!s.empty() && out.back() == '\\') out.push_back(' ');
  out.push_back('\n');
}

// The Libraries and Selection lines appear only when their lists are non-empty.
std::vector<std::string> BannerIntro(const Plan& p) {
  std::vector<std::string> lines = {
      kBannerRule,
      "# KELVANE: replace integrated clock gates by data gating (MUX2 on the D pin)",
      "#",
      "# For every integrated clock gate (liberty clock_gating_integrated_cell) the",
      "# gate in front of the clock is removed, every register it clocked is moved",
      "# to the ungated clock and its D pin is fed through a MUX2:",
      "#",
      "#     D' = EN ? D : Q          (S = EN, A1 = D, A0 = Q)",
      "#",
      "# Behaviour is unchanged: a register only captures D on the active clock",
      "# edge when EN is high, otherwise it holds Q.",
      "#",
      Format("# Source netlist : %s", Shown(p.Source)),
  };
  if (!p.Libs.empty()) lines.push_back(Format("# Libraries      : %s", ShownJoined(p.Libs, ", ")));
  if (!p.Selection.empty()) lines.push_back(Format("# Selection      : %s", ShownJoined(p.Selection, " ")));
  return lines;
}

// An empty written counts every group. Otherwise only groups whose flag is true are counted, so a
// non-empty written must cover every index of Groups(). The QN, split and partial lines appear
// only when their count is above zero.
std::vector<std::string> BannerCounts(const Plan& p, const std::vector<bool>& written) {
  size_t groups = 0, regs = 0, qn = 0, split = 0, partial = 0;
  for (size_t i = 0; i < p.Groups().size(); ++i) {
    if (!written.empty() && !written[i]) continue;
    const Group& g = p.Groups()[i];
    ++groups;
    regs += g.Flops().size();
    if (g.KeepGate) ++partial;
    for (const Flop& f : g.Flops()) {
      if (f.QInvert) ++qn;
      if (f.Dec) ++split;
    }
  }
  std::vector<std::string> out;
  out.push_back(Format("# Groups         : %d", groups));
  out.push_back(Format("# Registers      : %d", regs));
  if (qn > 0) out.push_back(Format("# QN only regs   : %d (an inverter per register feeds mux A0)", qn));
  if (split > 0) out.push_back(Format("# Split regs     : %d (compound cell split into flop + gate)", split));
  if (partial > 0) {
    out.push_back(Format("# Partial groups : %d (the gated clock also drives a sub-block or a port,", partial));
    out.push_back("#                  the gate is kept for those legs and only the registers");
    out.push_back("#                  that can be separated from them are converted)");
  }
  return out;
}

// num and total are printed as given, for example "[2/5]". The title is padded with 36 '='.
std::vector<std::string> GroupHeader(const Group& g, size_t num, size_t total) {
  std::vector<std::string> lines = {
      Format("# ==== [%d/%d] %s : %s ", num, total, Shown(g.Parent), Shown(g.Wrapper)) + std::string(36, '='),
      Format("#   ICG cell    : %s (%s)", Shown(g.WrapperCell), Shown(g.ICGCell)),
      Format("#   clock       : %s", Shown(g.Root)),
      Format("#   enable      : %s", Shown(g.Enable)),
      Format("#   gated clock : %s", Shown(g.Gated)),
      Format("#   registers   : %d   mux cell: %s", g.Flops().size(), Shown(g.MuxCell)),
  };
  // A kept gate lists its Escapes joined by "; ".
  if (g.KeepGate) lines.push_back(Format("#   partial: the gate stays for %s", ShownJoined(g.Escapes, "; ")));
  return lines;
}

}  // namespace transform
