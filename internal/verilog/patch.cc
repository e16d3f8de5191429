// Writing an edited design as the smallest patch of its source text.
#include "internal/verilog/patch.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "internal/verilog/emit.h"
#include "tarsil/mem/name_table.h"
#include "tarsil/text/file.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace verilog {

using tarsil::text::Errorf;
using tarsil::text::Fail;
using tarsil::text::Result;

size_t lineStart(std::string_view src, size_t off) {
  off = std::min(off, src.size());
  while (off > 0 && src[off - 1] != '\n') --off;
  return off;
}

size_t lineEnd(std::string_view src, size_t off) {
  off = std::min(off, src.size());
  while (off < src.size() && src[off] != '\n') ++off;
  if (off < src.size()) ++off;
  if (off < src.size() && src[off] == '\n') ++off;
  return off;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// leadClean: only blanks stand between the start of off's line and off.
// It looks back from off and stops at the first other byte: a netlist
// written on one line must not cost a pass over the line per edit.
bool leadClean(std::string_view src, size_t off) {
  off = std::min(off, src.size());
  while (off > 0 && isBlank(src[off - 1])) --off;
  return off == 0 || src[off - 1] == '\n';
}

// trailClean: from off to the end of its line there are only blanks, or
// blanks and then a line comment.
bool trailClean(std::string_view src, size_t off) {
  size_t i = off;
  while (i < src.size() && isBlank(src[i])) ++i;
  return i >= src.size() || src[i] == '\n' || src.substr(i, 2) == "//";
}

size_t skipBlanks(std::string_view src, size_t off) {
  while (off < src.size() && (src[off] == ' ' || src[off] == '\t')) ++off;
  return off;
}

// deletion removes the source text [s, e) of a statement or module. When
// the text has its lines to itself, whole lines go, as does one empty line
// after them (a trailing line comment goes with it). Otherwise only the
// text and the blanks after it go, so that whatever shares its first or
// last line stays: another statement, a module header, the end of a block
// comment, or the start of one.
Edit deletion(std::string_view src, size_t s, size_t e) {
  if (leadClean(src, s) && trailClean(src, e)) {
    return Edit{lineStart(src, s), lineEnd(src, e), {}};
  }
  return Edit{s, skipBlanks(src, e), {}};
}

std::string joinPorts(const Module& m) { return tarsil::text::Join(m.Ports, ","); }

// writer renders names and net texts of the patch. New nets whose names are
// not Verilog identifiers (w[1] added where no w is declared) are written
// escaped, in their declarations and wherever a connection names them, so
// that they read back as the one net they are and never as an array.
struct writer {
  const std::unordered_set<std::string_view>* escaped = nullptr;

  // asIs reports whether net writes text as it stands.
  bool asIs(std::string_view text) const {
    return (escaped == nullptr || !escaped->contains(text)) && !netNeedsBlank(text);
  }

  void net(std::string& out, std::string_view text) const {
    if (escaped != nullptr && escaped->contains(text)) {
      out.push_back('\\');
      out.append(text);
      out.push_back(' ');
      return;
    }
    appendNet(out, text);
  }

  void inst(std::string& out, const Inst& in) const {
    appendId(out, in.Cell);
    out.push_back(' ');
    appendId(out, in.Name);
    if (in.Pins.empty()) {
      out.append(" ();");
      return;
    }
    out.append(" (");
    bool first = true;
    for (const PinConn& c : in.Pins) {
      if (!first) out.append(", ");
      first = false;
      if (c.Pin.empty()) {
        net(out, c.Net);
        continue;
      }
      out.push_back('.');
      out.append(c.Pin);
      out.push_back('(');
      if (!c.Net.empty()) net(out, c.Net);
      out.push_back(')');
    }
    out.append(");");
  }
};

using byName = std::unordered_map<std::string_view, const Module*>;

byName indexModules(const Design& d) {
  byName out;
  out.reserve(d.Modules.size());
  for (const auto& m : d.Modules) out[m->Name.view()] = m.get();
  return out;
}

// nameSet is a set of names that the caller keeps alive.
class nameSet {
 public:
  explicit nameSet(size_t n) { short_.reserve(n); }
  // insert reports whether name was new.
  bool insert(std::string_view name) {
    if (tarsil::mem::PackedName::fits(name)) return short_.insert(tarsil::mem::PackedName::of(name));
    return long_.insert(name).second;
  }

 private:
  tarsil::mem::NameTable<tarsil::mem::PackedName, tarsil::mem::PackedNameKey> short_;
  std::unordered_set<std::string_view> long_;
};

}  // namespace

namespace {

// pinPrint fingerprints the pin names of an instance in order. It reads
// where each name lies, not its bytes: names are never rewritten, only
// moved about with their connections. Four bytes an instance are kept, not
// eight: a reordering goes unseen with a chance of one in four billion.
uint32_t pinPrint(const Inst& in) {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  for (const PinConn& c : in.Pins) {
    h ^= reinterpret_cast<uintptr_t>(c.Pin.data()) + (uint64_t{c.Pin.size()} << 48);
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  }
  return static_cast<uint32_t>(h ^ (h >> 32));
}

// spanText is the source text at a connection's span.
std::string_view spanText(std::string_view src, const PinConn& c) {
  const Span sp = c.Span;
  if (sp.End > src.size()) return {};
  return src.substr(sp.Start, sp.End - sp.Start);
}

}  // namespace

// NewBlock: the new nets, in declaration order, then the instances the
// program created, in order, one a line.
struct NewBlock {
  std::vector<std::string_view> Nets;
  std::unordered_set<std::string_view> Escaped;  // new nets written escaped
  std::vector<const Inst*> Insts;                // live, made by the program

  // render hands the lines to sink in pieces of some kilobytes and counts
  // their newlines into lines.
  template <class Sink>
  void render(Sink& sink, int& lines) const {
    writer w{Escaped.empty() ? nullptr : &Escaped};
    std::string buf;
    buf.reserve(kPiece + 4096);
    auto flush = [&] {
      lines += static_cast<int>(std::count(buf.begin(), buf.end(), '\n'));
      sink(std::string_view(buf));
      buf.clear();
    };
    for (std::string_view n : Nets) {
      buf.append("   wire ");
      if (Escaped.contains(n)) {
        w.net(buf, n);
      } else {
        appendId(buf, n);
      }
      buf.append(";\n");
      if (buf.size() >= kPiece) flush();
    }
    for (const Inst* in : Insts) {
      buf.append("   ");
      w.inst(buf, *in);
      buf.push_back('\n');
      if (buf.size() >= kPiece) flush();
    }
    flush();
  }

  static constexpr size_t kPiece = size_t{64} << 10;
};

Baseline::Baseline(const Design& d) : source_(d.Source) {
  const std::string_view src = Text();
  modules_.reserve(d.Modules.size());
  for (const auto& mp : d.Modules) {
    const Module& m = *mp;
    module& b = modules_.emplace_back();
    b.M = mp;
    b.Name = m.Name.str();
    b.Span = m.Span;
    b.Ports = joinPorts(m);
    b.Assigns.reserve(m.Assigns.size());
    for (const Assign& a : m.Assigns) b.Assigns.emplace_back(a.Lhs.str(), a.Rhs.str());
    b.DeclSlots = m.Decls.Slots();
    b.Removals = m.Removals().size();
    const auto& recs = m.InstRecords();
    b.Pins.reserve(recs.size());
    b.PinPrint.reserve(recs.size());
    uint32_t n = 0;
    for (const Inst& in : recs) {
      const uint8_t live = in.Live() ? kLive : 0;
      if (in.Pins.size() < kWide) {
        b.Pins.push_back(static_cast<uint8_t>(in.Pins.size()) | live);
      } else {
        b.Pins.push_back(kWide | live);
        b.Wide.emplace_back(static_cast<uint32_t>(b.Pins.size() - 1), static_cast<uint32_t>(in.Pins.size()));
      }
      b.PinPrint.push_back(pinPrint(in));
      for (const PinConn& c : in.Pins) {
        if ((n & 63) == 0) b.AtSpan.push_back(0);
        std::string_view at = spanText(src, c);
        if (!c.Net.empty() && c.Net.data() == at.data() && c.Net.size() == at.size()) {
          b.AtSpan.back() |= uint64_t{1} << (n & 63);
        } else {
          b.Other.emplace_back(n, c.Net);
        }
        ++n;
      }
    }
    b.Conns = n;
  }
}

// patcher works out the edits from a baseline; a friend of it.
class patcher {
 public:
  static Result<std::vector<Edit>> edits(const Baseline& orig, const Design& work);

 private:
  static tarsil::text::Status moduleEdits(std::string_view src, const Baseline::module& om, const Module& wm,
                                          std::vector<Edit>& out);
  static std::vector<std::string_view> newNets(const Baseline::module& om, const Module& wm);
  static NewBlock collectNew(const Baseline::module& om, const Module& wm);
};

// newNets lists the names that wm declares and did not declare when om was
// taken, in declaration order, each once.
std::vector<std::string_view> patcher::newNets(const Baseline::module& om, const Module& wm) {
  std::vector<std::string_view> out;
  const size_t slots = wm.Decls.Slots();
  // Declarations are only ever appended, and names only ever taken out of
  // them. So a name of a later declaration was declared before only if it
  // was taken out of an earlier declaration since; and names that AddNet
  // declared are unknown to the module when declared, hence distinct.
  std::unordered_set<std::string_view> back;
  const auto& removals = wm.Removals();
  for (size_t k = om.Removals; k < removals.size(); ++k) {
    if (removals[k].Slot < om.DeclSlots) back.insert(removals[k].Name);
  }
  bool byAddNet = true;
  size_t added = 0;
  for (size_t k = om.DeclSlots; k < slots; ++k) {
    byAddNet = byAddNet && wm.Decls.Slot(k).Synthesized;
    added += wm.Decls.Slot(k).Names.size();
  }
  out.reserve(added);
  if (byAddNet) {
    for (size_t k = om.DeclSlots; k < slots; ++k) {
      for (const Str& n : wm.Decls.Slot(k).Names) {
        if (back.empty() || !back.contains(n.view())) out.push_back(n.view());
      }
    }
    return out;
  }
  // Declarations appended some other way may repeat any name: compare with
  // every name declared before.
  size_t names = back.size();
  for (size_t k = 0; k < slots; ++k) names += wm.Decls.Slot(k).Names.size();
  nameSet declared(names);
  for (std::string_view n : back) declared.insert(n);
  for (size_t k = 0; k < om.DeclSlots && k < slots; ++k) {
    for (const Str& n : wm.Decls.Slot(k).Names) declared.insert(n.view());
  }
  for (size_t k = om.DeclSlots; k < slots; ++k) {
    for (const Str& n : wm.Decls.Slot(k).Names) {
      if (declared.insert(n.view())) out.push_back(n.view());
    }
  }
  return out;
}

// collectNew gathers what the block of new nets and instances holds.
NewBlock patcher::collectNew(const Baseline::module& om, const Module& wm) {
  NewBlock b;
  b.Nets = newNets(om, wm);
  for (std::string_view n : b.Nets) {
    if (!n.starts_with('\\') && !PlainIdent(n)) b.Escaped.insert(n);
  }
  for (const Inst* in : wm.Insts) {
    if (in->Synthesized) b.Insts.push_back(in);
  }
  return b;
}

tarsil::text::Status patcher::moduleEdits(std::string_view src, const Baseline::module& om, const Module& wm,
                                          std::vector<Edit>& out) {
  if (om.Ports != joinPorts(wm)) return Errorf("module %s has a different port list", wm.Name);
  if (om.Assigns.size() != wm.Assigns.size()) {
    return Errorf("module %s has a different number of assign statements", wm.Name);
  }
  for (size_t i = 0; i < om.Assigns.size(); ++i) {
    if (om.Assigns[i].first != wm.Assigns[i].Lhs.view() || om.Assigns[i].second != wm.Assigns[i].Rhs.view()) {
      return Errorf("module %s changed an assign statement", wm.Name);
    }
  }

  // A connection may name a new net that must be escaped, so the texts of
  // the connection edits are written once the block's new nets are known.
  const size_t firstConnEdit = out.size();

  // The instances live when om was taken, in creation order, which for
  // parsed ones is their order in the source. A record keeps its place, so
  // an instance that is still live is the one om knew; one deleted and
  // added again under its name is another record.
  const auto& recs = wm.InstRecords();
  size_t firstUse = wm.BodyEnd;
  std::vector<char> removed(wm.Stmts.size(), 0);
  size_t other = 0;  // the next of om.Other to look at
  size_t wide = 0;   // the next of om.Wide
  uint32_t next = 0;  // the first connection of the next record
  for (size_t i = 0; i < om.Pins.size() && i < recs.size(); ++i) {
    uint32_t count = om.Pins[i] & Baseline::kWide;
    if (count == Baseline::kWide) count = om.Wide[wide++].second;
    const uint32_t b = next;
    const uint32_t e = b + count;
    next = e;
    if ((om.Pins[i] & Baseline::kLive) == 0) continue;
    const Inst& in = recs[i];
    const bool inStmt = in.Stmt >= 0 && static_cast<size_t>(in.Stmt) < wm.Stmts.size();
    if (!in.Live() || in.Synthesized) {
      if (inStmt) removed[in.Stmt] = 1;
      continue;
    }
    if (e - b != in.Pins.size()) return Errorf("instance %s has a different pin count", in.Name);
    if (om.PinPrint[i] != pinPrint(in)) return Errorf("instance %s has a different pin order", in.Name);
    if (inStmt) firstUse = std::min<size_t>(firstUse, wm.Stmts[in.Stmt].Span.Start());
    for (uint32_t k = 0; k < e - b; ++k) {
      const PinConn& c = in.Pins[k];
      const uint32_t g = b + k;
      std::string_view was;
      if ((om.AtSpan[g >> 6] >> (g & 63)) & 1) {
        was = spanText(src, c);
      } else {
        while (other < om.Other.size() && om.Other[other].first < g) ++other;
        if (other < om.Other.size() && om.Other[other].first == g) was = om.Other[other].second.view();
      }
      std::string_view now = c.Net.view();
      if (was.size() == now.size() && (was.data() == now.data() || was == now)) continue;
      if (c.Span.IsZero()) return Errorf("instance %s pin %s has no source span", in.Name, c.Pin.view());
      out.push_back(Edit{c.Span.Start(), c.Span.End(), Str::View(now)});
    }
  }
  auto block = std::make_shared<NewBlock>(collectNew(om, wm));
  // Each connection edit holds its net text as it stands; most are written
  // as they are.
  writer w{block->Escaped.empty() ? nullptr : &block->Escaped};
  std::string text;
  for (size_t k = firstConnEdit; k < out.size(); ++k) {
    std::string_view net = out[k].text.view();
    if (w.asIs(net)) continue;
    text.clear();
    w.net(text, net);
    out[k].text = Str(text);
  }

  // Runs of removed statements that follow each other on one line go as
  // one deletion; apart they would overlap or leave stray blanks.
  size_t runStart = 0, runEnd = 0;
  bool inRun = false;
  auto flush = [&] {
    if (inRun) out.push_back(deletion(src, runStart, runEnd));
    inRun = false;
  };
  for (size_t si = 0; si < removed.size(); ++si) {
    if (!removed[si]) continue;
    const Stmt& st = wm.Stmts[si];
    for (const Inst* member : st.Insts) {
      if (member->Live() && !member->Synthesized) return Errorf("statement %s partially removed", st.Cell());
    }
    const Span sp = st.Span;
    firstUse = std::min<size_t>(firstUse, sp.Start);
    if (inRun && sp.Start >= runEnd &&
        std::all_of(src.begin() + runEnd, src.begin() + sp.Start, [](char c) { return c == ' ' || c == '\t'; })) {
      runEnd = sp.End;
      continue;
    }
    flush();
    runStart = sp.Start;
    runEnd = sp.End;
    inRun = true;
  }
  flush();

  if (block->Nets.empty() && block->Insts.empty()) return {};
  // The block goes on lines of its own before the first statement (or
  // endmodule). When that line starts with other text (the module header,
  // the end of a block comment), the block starts a new line right there.
  size_t at = firstUse;
  std::string head;
  if (leadClean(src, firstUse)) {
    at = lineStart(src, firstUse);
  } else {
    head.push_back('\n');
  }
  head.append("   // kelvane ECO\n");
  out.push_back(Edit{at, at, Str(head), std::move(block)});
  return {};
}

Result<std::vector<Edit>> patcher::edits(const Baseline& orig, const Design& work) {
  std::string_view src = orig.Text();
  if (src.empty()) return Fail("original source text is not available");
  std::unordered_map<std::string_view, const Baseline::module*> origBy;
  origBy.reserve(orig.modules_.size());
  for (const Baseline::module& om : orig.modules_) origBy[om.Name] = &om;
  byName workBy = indexModules(work);
  // Room for the most edits there can be (one a connection, one a statement
  // or module, a block a module): growing the list by doubling would copy
  // it and fault in fresh pages each time, whereas room never written to
  // costs nothing.
  size_t most = orig.modules_.size();
  for (const auto& wm : work.Modules) most += wm->Stmts.size() + 1;
  for (const Baseline::module& om : orig.modules_) most += om.Conns;
  std::vector<Edit> out;
  out.reserve(most);
  for (const Baseline::module& om : orig.modules_) {
    if (workBy.contains(om.Name)) continue;
    if (om.Span.IsZero()) return Errorf("module %s has no source span", om.Name);
    out.push_back(deletion(src, om.Span.Start, om.Span.End));
  }
  for (const auto& wm : work.Modules) {
    auto it = origBy.find(wm->Name.view());
    if (it == origBy.end() || it->second->M.get() != wm.get()) return Errorf("module %s is new", wm->Name);
    if (auto st = moduleEdits(src, *it->second, *wm, out); !st) return std::unexpected(st.error());
  }
  return out;
}

namespace {

// ordered returns the order in which to apply edits: by start, then end,
// stably (so equal edits keep theirs), after checking that they neither
// overlap nor leave the source; it counts them into st. Sorting positions
// rather than the edits moves no text.
Result<std::vector<uint32_t>> ordered(std::string_view src, const std::vector<Edit>& edits, PatchStats& st) {
  std::vector<uint32_t> order(edits.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  auto less = [&](uint32_t a, uint32_t b) {
    const Edit& x = edits[a];
    const Edit& y = edits[b];
    return x.start != y.start ? x.start < y.start : x.end < y.end;
  };
  // Connection edits come in source order and the deletions and blocks
  // after them: sort what follows the sorted front and merge the two,
  // which keeps equal edits in their order as a stable sort would.
  auto mid = std::is_sorted_until(order.begin(), order.end(), less);
  if (mid != order.end()) {
    std::stable_sort(mid, order.end(), less);
    std::inplace_merge(order.begin(), mid, order.end(), less);
  }
  size_t prev = 0;
  for (uint32_t i : order) {
    const Edit& e = edits[i];
    if (e.start < prev || e.end < e.start || e.end > src.size()) {
      return Errorf("overlapping or out of range edit at %d", e.start);
    }
    ++st.Regions;
    // A block's newlines are counted as it is written.
    std::string_view text = e.text.view();
    st.Added += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    st.Removed += static_cast<int>(std::count(src.begin() + e.start, src.begin() + e.end, '\n'));
    prev = e.end;
  }
  return order;
}

// emit writes src with the edits applied in the given order, adding the
// newlines of their blocks to st.
// The lines a patch adds end as the netlist's first line does, so that a
// netlist written with CRLF line ends stays so throughout.
template <class Sink>
void emit(std::string_view src, const std::vector<Edit>& edits, const std::vector<uint32_t>& order, Sink& sink,
          PatchStats& st) {
  const size_t nl = src.find('\n');
  const bool crlf = nl != std::string_view::npos && nl > 0 && src[nl - 1] == '\r';
  std::string buf;
  auto added = [&](std::string_view t) {
    if (!crlf || t.find('\n') == std::string_view::npos) {
      sink(t);
      return;
    }
    buf.clear();
    for (size_t k = 0; k < t.size(); ++k) {
      if (t[k] == '\n' && (k == 0 || t[k - 1] != '\r')) buf.push_back('\r');
      buf.push_back(t[k]);
    }
    sink(std::string_view(buf));
  };
  size_t prev = 0;
  for (uint32_t i : order) {
    const Edit& e = edits[i];
    sink(src.substr(prev, e.start - prev));
    added(e.text.view());
    if (e.block) e.block->render(added, st.Added);
    prev = e.end;
  }
  sink(src.substr(prev));
}

}  // namespace

std::string oneLineInst(const Inst& in) {
  std::string out;
  writer{}.inst(out, in);
  return out;
}

Result<std::vector<Edit>> patchEdits(const Baseline& orig, const Design& work) {
  return patcher::edits(orig, work);
}

Result<Patched> applyEdits(std::string_view src, std::vector<Edit> edits) {
  Patched p;
  auto order = ordered(src, edits, p.Stats);
  if (!order) return std::unexpected(order.error());
  p.Text.reserve(src.size());
  auto sink = [&](std::string_view s) { p.Text.append(s); };
  emit(src, edits, *order, sink, p.Stats);
  return p;
}

Result<PatchStats> WritePatched(const std::string& path, const Baseline& orig, const Design& work,
                                const std::vector<std::string>& header) {
  std::string reason;
  auto edits = patchEdits(orig, work);
  if (!edits) {
    reason = edits.error().Msg;
  } else {
    std::string_view src = orig.Text();
    PatchStats st;
    auto order = ordered(src, *edits, st);
    if (!order) {
      reason = order.error().Msg;
    } else {
      auto w = tarsil::text::Writer::Create(path, 0666);
      if (!w) return std::unexpected(w.error());
      auto sink = [&](std::string_view s) { w->Write(s); };
      emit(src, *edits, *order, sink, st);
      if (auto closed = w->Close(); !closed) return std::unexpected(closed.error());
      return st;
    }
  }
  if (auto st = WriteFile(path, work, header); !st) return std::unexpected(st.error());
  PatchStats fb;
  fb.Fallback = std::move(reason);
  return fb;
}

}  // namespace verilog
