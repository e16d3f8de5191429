// The ECO script writer: a plan becomes module-based Innovus ECO commands.
// The order of the commands inside a group block matters: nets exist before
// anything attaches to them, a split register's new flop exists before its
// clock pin moves, and a pin leaves its net before it joins another.
#include <string>
#include <string_view>
#include <vector>

#include "internal/tcl/tcl.h"
#include "internal/transform/banner.h"
#include "internal/transform/plan.h"
#include "tarsil/text/file.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {

namespace {

using tarsil::text::Format;

// script collects the text of the script; every name in a command goes
// through tcl::Quote, so a bus bit such as d[3] is never taken for command
// substitution.
struct script {
  std::string out;
  // sink takes the text whenever it passes kFlush bytes at the end of a
  // command, so a group of a million registers is never held whole.
  tarsil::text::Writer* sink = nullptr;
  static constexpr size_t kFlush = size_t{1} << 16;
  bool haveModule = false;
  std::string lastModule, lastQuoted;

  // Tcl continues a comment that ends in a backslash onto the next line, so
  // a name at the end of a comment would swallow the command after it; a
  // trailing blank stops that. Values reach comments through shown, so a
  // line break here is never one of theirs; should one slip through all
  // the same, it is written escaped rather than ending the comment.
  void line(std::string_view s) { AppendLine(out, s); }
  void word(std::string_view w) {
    out.push_back(' ');
    tcl::AppendQuoted(out, w);
  }
  // Every command of a block names the same module, so its quoted form is
  // kept rather than made again for each command.
  void moduleBased(std::string_view module) {
    if (!haveModule || module != lastModule) {
      haveModule = true;
      lastModule.assign(module);
      lastQuoted = tcl::Quote(module);
    }
    out.append(" -moduleBased ");
    out.append(lastQuoted);
    out.push_back('\n');
    if (out.size() >= kFlush) flush();
  }
  void flush() {
    if (sink == nullptr) return;
    sink->Write(out);
    out.clear();
  }
  void addNet(std::string_view net, std::string_view module) {
    out.append("addNet");
    word(net);
    moduleBased(module);
  }
  void addInst(std::string_view cell, std::string_view inst, std::string_view module) {
    out.append("addInst -cell");
    word(cell);
    out.append(" -inst");
    word(inst);
    moduleBased(module);
  }
  void attach(std::string_view inst, std::string_view pin, std::string_view net, std::string_view module) {
    out.append("attachTerm");
    word(inst);
    word(pin);
    word(net);
    moduleBased(module);
  }
  void detach(std::string_view inst, std::string_view pin, std::string_view net, std::string_view module) {
    out.append("detachTerm");
    word(inst);
    word(pin);
    word(net);
    moduleBased(module);
  }
  void deleteInst(std::string_view inst, std::string_view module) {
    out.append("deleteInst");
    word(inst);
    moduleBased(module);
  }
  // The net may already be gone when the tool removes nets that lose their
  // last connection, so the deletion must not stop the script.
  void deleteNetGuarded(std::string_view net, std::string_view module) {
    out.append("catch { deleteNet");
    bodyWord(net);
    out.append(" -moduleBased");
    bodyWord(module);
    out.append(" }\n");
  }
  // bodyWord writes a word inside a braced script body. The body ends at the
  // brace that balances its opening one, so a name holding an unbalanced
  // brace (legal in an escaped Verilog identifier) has its braces escaped;
  // inside double quotes an escaped brace still reads as the brace.
  void bodyWord(std::string_view w) {
    std::string q = tcl::Quote(w);
    out.push_back(' ');
    if (q.empty() || q.front() != '"') {
      out.append(q);
      return;
    }
    for (char c : q) {
      if (c == '{' || c == '}') out.push_back('\\');
      out.push_back(c);
    }
  }
};


void writeBanner(script& s, const Plan& p) {
  for (const std::string& l : BannerIntro(p)) s.line(l);
  for (const std::string& l : BannerCounts(p)) s.line(l);
  s.line("#");
  s.line("# Usage in Innovus (after the design and libraries are loaded):");
  s.line("#     source this_file.tcl");
  s.line("#     checkPlace ; refinePlace -eco true ; ecoRoute");
  s.line("#     checkDesign -all ; timeDesign -postRoute");
  s.line("#");
  s.line("# Net names containing '[' or ']' are braced ({net[3]}) on purpose: an");
  s.line("# unbraced [3] would be Tcl command substitution.");
  s.line(kBannerRule);
  s.line("");
  s.line("setEcoMode -honorDontTouch false -LEQCheck false -refinePlace false -updateTiming false");
  s.line("");
}

void writeGroup(script& s, const Group& g, size_t num, size_t total) {
  const std::string& m = g.Parent;

  // Header comments.
  for (const std::string& l : GroupHeader(g, num, total)) s.line(l);

  // Bypass: the gate goes inside the wrapper, whose instances all change.
  if (g.BypassInside) {
    const std::string& w = g.InnerModule;
    s.line(Format("#   bypass: the gate is removed inside %s, registers keep their clock net", Shown(w)));
    if (!g.BufferPort.empty()) {
      s.deleteInst(g.IcgInst, w);
      s.addInst(g.BufCell, g.BufInst, w);
      s.attach(g.BufInst, g.BufIn, g.InnerClock, w);
      s.attach(g.BufInst, g.BufOut, g.BufferPort, w);
    } else {
      for (const Rewire& r : g.InnerPins) {
        s.detach(r.Inst, r.Pin, r.OldNet, w);
        s.attach(r.Inst, r.Pin, g.InnerClock, w);
      }
      s.deleteInst(g.IcgInst, w);
      s.deleteNetGuarded(g.InnerOut, w);
    }
  }

  // Split registers: the gate and the plain flop replace the compound cell.
  for (const Flop& f : g.Flops()) {
    if (!f.Dec) continue;
    const DecPlan& d = *f.Dec;
    s.addNet(d.GateOutNet, m);
    s.addInst(d.GateCell, d.GateInst, m);
    s.attach(d.GateInst, d.GateInPin[0], d.GateInNet[0], m);
    s.attach(d.GateInst, d.GateInPin[1], d.GateInNet[1], m);
    s.attach(d.GateInst, d.GateOutPin, d.GateOutNet, m);
    s.addInst(d.DffCell, d.DffInst, m);
    s.attach(d.DffInst, d.ClockPin, d.ClockNet, m);
    for (size_t k = 0; k < d.KeepPin.size() && k < d.KeepNet.size(); ++k) {
      s.attach(d.DffInst, d.KeepPin[k], d.KeepNet[k], m);
    }
    s.detach(d.OldInst, d.QPin, d.QNet, m);
    s.attach(d.DffInst, d.QPin, d.QNet, m);
    s.deleteInst(d.OldInst, m);
  }

  // Clock pins move to the ungated clock.
  for (const Rewire& r : g.ClockPins()) {
    s.detach(r.Inst, r.Pin, r.OldNet, m);
    s.attach(r.Inst, r.Pin, g.Root, m);
  }

  // Select: enable OR test when the test pin is live.
  if (!g.OrCell.empty()) {
    s.addNet(g.OrNet, m);
    s.addInst(g.OrCell, g.OrInst, m);
    s.attach(g.OrInst, g.OrPins[0], g.Enable, m);
    s.attach(g.OrInst, g.OrPins[1], g.TestNet, m);
    s.attach(g.OrInst, g.OrPins[2], g.OrNet, m);
  }
  for (const SelBuf& b : g.SelBufs) {
    s.addNet(b.Out, m);
    s.addInst(g.SelBufCell, b.Inst, m);
    s.attach(b.Inst, g.SelBufIn, b.In, m);
    s.attach(b.Inst, g.SelBufOut, b.Out, m);
  }

  // Registers: D' = S ? D : hold.
  for (const Flop& f : g.Flops()) {
    std::string_view hold = f.QNet;
    if (f.QInvert) {
      s.addNet(f.QInvNet, m);
      s.addInst(g.InvCell, f.InvInst, m);
      s.attach(f.InvInst, g.InvIn, f.QSrc, m);
      s.attach(f.InvInst, g.InvOut, f.QInvNet, m);
      hold = f.QInvNet;
    }
    std::string_view target = f.Dec ? f.Dec->DffInst : f.Inst;
    s.addNet(f.NewNet, m);
    s.addInst(g.MuxCell, f.NewInst, m);
    s.attach(f.NewInst, g.MuxA0, hold, m);
    s.attach(f.NewInst, g.MuxA1, f.DNet, m);
    s.attach(f.NewInst, g.MuxS, f.SelNet.empty() ? std::string_view(g.SelectNet) : f.SelNet, m);
    s.attach(f.NewInst, g.MuxX, f.NewNet, m);
    // A split register's new flop has an empty D pin.
    if (!f.Dec) s.detach(target, f.DPin, f.DNet, m);
    s.attach(target, f.DPin, f.NewNet, m);
  }

  // End of the block.
  if (g.BypassInside) {
    s.line("");
  } else if (g.KeepTree) {
    // The gate lets go of the gated clock first, so that the net is never
    // without a driver or with two.
    s.line(Format("# keep the clock tree: clock buffer %s takes the gate's place", Shown(g.BufInst)));
    s.detach(g.Wrapper, g.GatedPin, g.Gated, m);
    s.addInst(g.BufCell, g.BufInst, m);
    s.attach(g.BufInst, g.BufIn, g.Root, m);
    s.attach(g.BufInst, g.BufOut, g.Gated, m);
    s.deleteInst(g.Wrapper, m);
    s.line("");
  } else if (g.KeepGate) {
    s.line(Format("# the gate stays: %s", ShownJoined(g.Escapes, "; ")));
    s.line("");
  } else {
    for (const std::string& d : g.Diodes) s.deleteInst(d, m);
    s.deleteInst(g.Wrapper, m);
    s.line("# the gated clock net is unconnected now; ignore the error if Innovus already removed it");
    s.deleteNetGuarded(g.Gated, m);
    s.line("");
  }
}

}  // namespace

void Plan::WriteTCL(std::string& out) const {
  script s;
  writeBanner(s, *this);
  for (size_t i = 0; i < groups_.size(); ++i) writeGroup(s, groups_[i], i + 1, groups_.size());
  out.append(s.out);
}

void Plan::WriteTCL(tarsil::text::Writer& w) const {
  script s;
  s.sink = &w;
  writeBanner(s, *this);
  for (size_t i = 0; i < groups_.size(); ++i) writeGroup(s, groups_[i], i + 1, groups_.size());
  s.flush();
}

}  // namespace transform
