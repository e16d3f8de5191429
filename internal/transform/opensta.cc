// The OpenSTA script writer: a plan becomes network edit commands that
// OpenSTA and OpenROAD run on the linked design. The block of a group keeps
// the order of the Innovus script (nets exist before anything joins them, a
// pin leaves its net before it joins another, a net goes only when nothing
// is on it), and is repeated for every instance path of the module it edits.
#include "internal/transform/opensta.h"

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "internal/tcl/tcl.h"
#include "internal/transform/banner.h"
#include "internal/verilog/nettext.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {

namespace {

using tarsil::text::Format;

// unescapedBody is an escaped name's text between its backslash and the
// blank that ends it; other names are returned as they are.
std::string unescapedBody(std::string_view v) {
  if (v.empty() || v[0] != '\\') return std::string(v);
  v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\n' || v.back() == '\r')) {
    v.remove_suffix(1);
  }
  return std::string(v);
}

// staName is the name OpenSTA's Verilog reader gives a netlist name: the
// body of an escaped identifier with each backslash doubled, and a select
// after its blank joined to it (\a.b [0] is a.b[0]). Lookups and
// make_instance take that form; make_net doubles the backslashes itself.
std::string staName(std::string_view v) {
  if (v.empty() || v[0] != '\\') return std::string(v);
  std::string_view sel;
  if (verilog::NetRef r = verilog::RefOf(v); r.Ok && !r.Sel.empty()) {
    size_t end = 0;
    v = verilog::NameAt(v, end).Name;
    sel = r.Sel;
  }
  std::string out;
  for (char c : unescapedBody(v)) {
    if (c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  out.append(sel);
  return out;
}

bool asciiWord(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// plainLevel reports whether make_net, make_instance and connect_pin take
// name as one level of a path: their pattern admits only letters, digits
// and "_", with one "[digits]" at the end. A path with any other level is
// not split by them at all.
bool plainLevel(std::string_view name) {
  size_t i = 0;
  while (i < name.size() && asciiWord(name[i])) ++i;
  if (i == 0) return false;
  if (i == name.size()) return true;
  if (name[i] != '[') return false;
  size_t j = i + 1;
  while (j < name.size() && name[j] >= '0' && name[j] <= '9') ++j;
  return j > i + 1 && j + 1 == name.size() && name[j] == ']';
}

// readAsPath reports whether make_net or make_instance would split name
// into a parent path and a last level.
bool readAsPath(std::string_view name) {
  if (name.find('/') == std::string_view::npos) return false;
  for (std::string_view level : tarsil::text::Split(name, "/")) {
    if (!plainLevel(level)) return false;
  }
  return true;
}

// listSafe reports whether name reaches connect_pin and disconnect_pin
// whole: both first check that a name argument is a single Tcl list
// element, which a name beginning with a brace or a quote is not.
bool listSafe(std::string_view name) {
  if (name.empty() || name.front() == '{' || name.front() == '"') return false;
  for (char c : name) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return false;
  }
  return true;
}


// staScript collects the commands of one group at one instance path. A
// name that the commands cannot reach sets Err, and the group is left out.
struct staScript {
  std::string out;
  std::string err;
  // Once out passes 64 KB between registers it goes to sink, so a group of
  // a million registers is never held whole; the pass that only looks for
  // errors sets discard and drops it.
  tarsil::text::Writer* sink = nullptr;
  bool discard = false;
  void spill() {
    if (out.size() < (size_t{1} << 16) || (sink == nullptr && !discard)) return;
    if (sink != nullptr) sink->Write(out);
    out.clear();
  }
  // The instance path being edited: OpenSTA names of its levels, and the
  // netlist names for the comments.
  std::vector<std::string> levels;
  bool levelsPlain = true;
  std::string pathText;

  void setPath(const std::vector<std::string>& netlistPath) {
    levels.clear();
    levelsPlain = true;
    pathText = tarsil::text::Join(netlistPath, "/");
    for (const std::string& n : netlistPath) {
      levels.push_back(staName(n));
      if (!plainLevel(levels.back())) levelsPlain = false;
    }
  }

  void fail(std::string why) {
    if (err.empty()) err = std::move(why);
  }

  // OpenSTA's Tcl reads the script as UTF-8: a name with other bytes
  // reaches it as other characters, so find_pin and connect_pin find
  // nothing and do nothing, without an error.
  void utf8(std::string_view name) {
    if (!tarsil::text::ValidUTF8(name)) {
      fail(Format("the name %q is not UTF-8 text, and OpenSTA reads its script as UTF-8: the commands would not "
                  "find it",
                  name));
    }
  }

  // Tcl continues a comment that ends in a backslash onto the next line.
  void line(std::string_view s) { AppendLine(out, s); }
  void word(std::string_view w) {
    utf8(w);
    out.push_back(' ');
    tcl::AppendQuoted(out, w);
  }
  void found(std::string_view finder, std::string_view path) {
    utf8(path);
    out.append(" [sta::");
    out.append(finder);
    out.push_back(' ');
    out.append(tcl::Quote(path));
    out.push_back(']');
  }

  // lookup is the path of name below the current instance path in the form
  // that OpenSTA's find commands read: a divider inside a level is escaped.
  std::string lookup(std::string_view name, std::string_view pin = {}) const {
    std::string out;
    auto add = [&out](std::string_view level) {
      if (!out.empty()) out.push_back('/');
      for (char c : level) {
        if (c == '/') out.push_back('\\');
        out.push_back(c);
      }
    };
    for (const std::string& l : levels) add(l);
    add(staName(name));
    if (!pin.empty()) add(pin);
    return out;
  }
  // joined is the path of name as make_net, make_instance and connect_pin
  // split it: levels joined by "/" (only for plain levels).
  std::string joined(std::string_view staLevel, std::string_view pin = {}) const {
    std::string out;
    for (const std::string& l : levels) {
      out.append(l);
      out.push_back('/');
    }
    out.append(staLevel);
    if (!pin.empty()) {
      out.push_back('/');
      out.append(pin);
    }
    return out;
  }

  void netArg(std::string_view net) {
    std::string p = lookup(net);
    if (listSafe(p)) {
      word(p);
    } else {
      found("find_net", p);
    }
  }

  void makeNet(std::string_view net) {
    std::string n = staName(net);
    out.append("make_net");
    if (levels.empty()) {
      if (readAsPath(n)) fail(Format("make_net would read the new net %s as a hierarchical path", net));
      word(unescapedBody(net));
    } else {
      if (!levelsPlain || !plainLevel(n)) {
        fail(Format("make_net cannot make the net %s inside %s: it splits only paths of letters, digits, '_' and a "
                    "final [n]",
                    net, pathText));
      }
      word(joined(n));
    }
    out.push_back('\n');
  }
  void makeInst(std::string_view cell, std::string_view inst) {
    std::string n = staName(inst);
    out.append("make_instance");
    if (levels.empty()) {
      if (readAsPath(n)) fail(Format("make_instance would read the new instance %s as a hierarchical path", inst));
      word(n);
    } else {
      if (!levelsPlain || !plainLevel(n)) {
        fail(Format("make_instance cannot make the instance %s inside %s: it splits only paths of letters, digits, "
                    "'_' and a final [n]",
                    inst, pathText));
      }
      word(joined(n));
    }
    // make_instance reads a cell name with "/" as library/cell and checks
    // that the name is one list element; any such cell goes as the object.
    if (listSafe(cell) && cell.find('/') == std::string_view::npos) {
      word(cell);
    } else {
      found("find_liberty_cell", cell);
    }
    out.push_back('\n');
  }
  void connect(std::string_view inst, std::string_view pin, std::string_view net) {
    out.append("connect_pin");
    netArg(net);
    std::string n = staName(inst);
    // connect_pin splits a path of plain levels itself; any other pin is
    // handed to it as the object that OpenSTA's exact lookup finds.
    if (levelsPlain && plainLevel(n) && plainLevel(pin)) {
      word(joined(n, pin));
    } else {
      found("find_pin", lookup(inst, pin));
    }
    out.push_back('\n');
  }
  void disconnect(std::string_view inst, std::string_view pin, std::string_view net) {
    out.append("disconnect_pin");
    netArg(net);
    std::string p = lookup(inst, pin);
    if (listSafe(p)) {
      word(p);
    } else {
      found("find_pin", p);
    }
    out.push_back('\n');
  }
  void deleteInst(std::string_view inst) {
    out.append("delete_instance");
    word(lookup(inst));
    out.push_back('\n');
  }
  void deleteNet(std::string_view net) {
    out.append("delete_net");
    word(lookup(net));
    out.push_back('\n');
  }
};

// The commands of the bypass inside the wrapper instance at the current
// path.
void writeBypass(staScript& s, const Group& g) {
  if (!g.BufferPort.empty()) {
    s.deleteInst(g.IcgInst);
    s.makeInst(g.BufCell, g.BufInst);
    s.connect(g.BufInst, g.BufIn, g.InnerClock);
    s.connect(g.BufInst, g.BufOut, g.BufferPort);
    return;
  }
  for (const Rewire& r : g.InnerPins) {
    s.disconnect(r.Inst, r.Pin, r.OldNet);
    s.connect(r.Inst, r.Pin, g.InnerClock);
  }
  s.deleteInst(g.IcgInst);
  s.deleteNet(g.InnerOut);
}

// The commands of the group in its Parent at the current path.
void writeParent(staScript& s, const Group& g) {
  for (const Flop& f : g.Flops()) {
    if (!f.Dec) continue;
    const DecPlan& d = *f.Dec;
    s.makeNet(d.GateOutNet);
    s.makeInst(d.GateCell, d.GateInst);
    s.connect(d.GateInst, d.GateInPin[0], d.GateInNet[0]);
    s.connect(d.GateInst, d.GateInPin[1], d.GateInNet[1]);
    s.connect(d.GateInst, d.GateOutPin, d.GateOutNet);
    s.makeInst(d.DffCell, d.DffInst);
    s.connect(d.DffInst, d.ClockPin, d.ClockNet);
    for (size_t k = 0; k < d.KeepPin.size() && k < d.KeepNet.size(); ++k) {
      s.connect(d.DffInst, d.KeepPin[k], d.KeepNet[k]);
    }
    s.disconnect(d.OldInst, d.QPin, d.QNet);
    s.connect(d.DffInst, d.QPin, d.QNet);
    s.deleteInst(d.OldInst);
    s.spill();
  }
  for (const Rewire& r : g.ClockPins()) {
    s.disconnect(r.Inst, r.Pin, r.OldNet);
    s.connect(r.Inst, r.Pin, g.Root);
    s.spill();
  }
  if (!g.OrCell.empty()) {
    s.makeNet(g.OrNet);
    s.makeInst(g.OrCell, g.OrInst);
    s.connect(g.OrInst, g.OrPins[0], g.Enable);
    s.connect(g.OrInst, g.OrPins[1], g.TestNet);
    s.connect(g.OrInst, g.OrPins[2], g.OrNet);
  }
  for (const SelBuf& b : g.SelBufs) {
    s.makeNet(b.Out);
    s.makeInst(g.SelBufCell, b.Inst);
    s.connect(b.Inst, g.SelBufIn, b.In);
    s.connect(b.Inst, g.SelBufOut, b.Out);
  }
  for (const Flop& f : g.Flops()) {
    std::string_view hold = f.QNet;
    if (f.QInvert) {
      s.makeNet(f.QInvNet);
      s.makeInst(g.InvCell, f.InvInst);
      s.connect(f.InvInst, g.InvIn, f.QSrc);
      s.connect(f.InvInst, g.InvOut, f.QInvNet);
      hold = f.QInvNet;
    }
    std::string_view target = f.Dec ? f.Dec->DffInst : f.Inst;
    s.makeNet(f.NewNet);
    s.makeInst(g.MuxCell, f.NewInst);
    s.connect(f.NewInst, g.MuxA0, hold);
    s.connect(f.NewInst, g.MuxA1, f.DNet);
    s.connect(f.NewInst, g.MuxS, f.SelNet.empty() ? std::string_view(g.SelectNet) : f.SelNet);
    s.connect(f.NewInst, g.MuxX, f.NewNet);
    if (!f.Dec) s.disconnect(target, f.DPin, f.DNet);
    s.connect(target, f.DPin, f.NewNet);
    s.spill();
  }
  if (g.BypassInside || g.KeepGate) return;
  if (g.KeepTree) {
    // The gate lets go of the gated clock before the buffer drives it.
    s.disconnect(g.Wrapper, g.GatedPin, g.Gated);
    s.makeInst(g.BufCell, g.BufInst);
    s.connect(g.BufInst, g.BufIn, g.Root);
    s.connect(g.BufInst, g.BufOut, g.Gated);
    s.deleteInst(g.Wrapper);
    return;
  }
  for (const std::string& d : g.Diodes) s.deleteInst(d);
  s.deleteInst(g.Wrapper);
  s.deleteNet(g.Gated);
}

// pathTable lists every instance path from the top to each module below
// it (netlist names, top first). Unlike the plan's paths it is not cut
// short: each instance of a module is edited on its own.
using pathTable = std::map<std::string, std::vector<std::vector<std::string>>, std::less<>>;

void walkPaths(const verilog::Design& d, const Instantiations& inst, const verilog::Module& m,
               std::vector<std::string>& prefix, pathTable& out, int depth) {
  if (depth > 64) return;
  auto it = inst.Children.find(&m);
  if (it == inst.Children.end()) return;
  for (const verilog::Inst* in : it->second) {
    const verilog::Module* child = d.Module(in->Cell);
    if (child == nullptr) continue;
    prefix.push_back(in->Name.str());
    auto& list = out[child->Name.str()];
    list.push_back(prefix);
    walkPaths(d, inst, *child, prefix, out, depth + 1);
    prefix.pop_back();
  }
}

// parentPaths returns the instance paths at which g's Parent is edited: the
// top itself, or every instance path of the module; none when the top does
// not reach it.
std::vector<std::vector<std::string>> parentPaths(const Group& g, const pathTable& paths) {
  if (g.Parent == g.Top) return {{}};
  auto it = paths.find(g.Parent);
  if (it == paths.end()) return {};
  return it->second;
}

// writeGroup writes g's block at every instance path into s.out; s.err
// says why it cannot be written.
void writeGroup(staScript& s, const Group& g, const pathTable& paths, size_t num, size_t total) {
  for (const std::string& l : GroupHeader(g, num, total)) s.line(l);
  std::vector<std::vector<std::string>> at = parentPaths(g, paths);
  if (at.empty()) {
    s.fail(Format("module %s is not instantiated below the top module %s, which is all that OpenSTA links",
                  g.Parent, g.Top));
  }
  for (const std::vector<std::string>& p : at) {
    if (!p.empty()) s.line(Format("#   at %s", ShownJoined(p, "/")));
    if (g.BypassInside) {
      std::vector<std::string> inner = p;
      inner.push_back(g.Wrapper);
      s.setPath(inner);
      s.line(Format("#   bypass: the gate is removed inside %s, registers keep their clock net",
                    ShownJoined(inner, "/")));
      writeBypass(s, g);
    }
    s.setPath(p);
    writeParent(s, g);
  }
  if (!g.BypassInside && g.KeepGate) s.line(Format("# the gate stays: %s", ShownJoined(g.Escapes, "; ")));
  s.line("");
}

void writeBanner(staScript& s, const Plan& p, const std::vector<bool>& written, const StaOutcome& o) {
  for (const std::string& l : BannerIntro(p)) s.line(l);
  for (const std::string& l : BannerCounts(p, written)) s.line(l);
  if (!o.LeftOut.empty()) {
    s.line(Format("# Left out       : %d (these commands cannot express them; the Innovus", o.LeftOut.size()));
    s.line("#                  script of the same plan still converts them)");
    for (const std::string& l : o.LeftOut) {
      s.line("#   " + (tarsil::text::ValidUTF8(l) ? Shown(l) : Format("%q", l)));
    }
  }
  s.line("#");
  s.line("# OpenSTA / OpenROAD network edit commands, checked with");
  s.line(Format("# %s.", kCheckedOpenSTA));
  if (p.Groups().empty()) {
    s.line("# Usage (after read_liberty, read_verilog and link_design):");
  } else {
    s.line(Format("# Usage (after read_liberty, read_verilog and link_design %s):", p.Groups().front().Top));
  }
  s.line("#     source this_file.tcl");
  s.line("#     write_verilog eco.v");
  s.line("#");
  s.line("# Instances and nets are named by their path from the top instance; the");
  s.line("# edits of a module that is instantiated more than once are written once");
  s.line("# per instance path. Where a command cannot take a name as text (connect_pin");
  s.line("# splits only paths of letters, digits, '_' and a final [n]; a name must be");
  s.line("# one Tcl list element), the object that sta::find_pin, sta::find_net or");
  s.line("# sta::find_liberty_cell finds is passed instead. Supply pins of the new");
  s.line("# cells are left to the flow's global connection rules, as for the Innovus");
  s.line("# script.");
  s.line(kBannerRule);
  s.line("");
}

void put(std::string& out, std::string_view s) { out.append(s); }
void put(tarsil::text::Writer& w, std::string_view s) { w.Write(s); }

template <class Out>
StaOutcome writeOpenSTA(const Plan& plan, const verilog::Design& design, Out& w) {
  StaOutcome o;
  pathTable paths;
  if (!plan.Groups().empty()) {
    const verilog::Module* top = design.Module(plan.Groups().front().Top);
    if (top != nullptr) {
      Instantiations inst = instantiations(design);
      std::vector<std::string> prefix;
      walkPaths(design, inst, *top, prefix, paths, 0);
    }
  }

  // A first pass finds the groups that can be written, so the banner can
  // count them and name the others.
  std::vector<bool> written(plan.Groups().size(), false);
  staScript probe;
  probe.discard = true;
  for (size_t i = 0; i < plan.Groups().size(); ++i) {
    const Group& g = plan.Groups()[i];
    probe.out.clear();
    probe.err.clear();
    writeGroup(probe, g, paths, 0, 0);
    if (!probe.err.empty()) {
      o.LeftOut.push_back(g.pinPath() + ": " + probe.err);
      continue;
    }
    written[i] = true;
    ++o.Groups;
    o.Registers += g.Flops().size();
  }

  staScript s;
  if constexpr (std::is_same_v<Out, tarsil::text::Writer>) s.sink = &w;
  writeBanner(s, plan, written, o);
  size_t num = 0;
  for (size_t i = 0; i < plan.Groups().size(); ++i) {
    if (!written[i]) continue;
    writeGroup(s, plan.Groups()[i], paths, ++num, o.Groups);
    s.spill();
  }
  put(w, s.out);
  return o;
}

}  // namespace

StaOutcome WriteOpenSTA(const Plan& plan, const verilog::Design& design, std::string& out) {
  return writeOpenSTA(plan, design, out);
}

StaOutcome WriteOpenSTA(const Plan& plan, const verilog::Design& design, tarsil::text::Writer& w) {
  return writeOpenSTA(plan, design, w);
}

}  // namespace transform
