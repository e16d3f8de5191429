#include "internal/verilog/patch.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "internal/verilog/emit.h"
#include "internal/verilog/table.h"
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

bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// plainIdent: a simple Verilog identifier, which reads back as itself.
bool plainIdent(std::string_view s) {
  if (s.empty()) return false;
  auto c0 = static_cast<unsigned char>(s[0]);
  if (!isLetter(c0) && c0 != '_') return false;
  for (char ch : s.substr(1)) {
    auto c = static_cast<unsigned char>(ch);
    if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '_' && c != '$') return false;
  }
  return true;
}

// leadClean: only blanks stand between the start of off's line and off.
bool leadClean(std::string_view src, size_t off) {
  for (size_t i = lineStart(src, off); i < off; ++i) {
    if (!isBlank(src[i])) return false;
  }
  return true;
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
edit deletion(std::string_view src, size_t s, size_t e) {
  if (leadClean(src, s) && trailClean(src, e)) {
    return edit{static_cast<uint32_t>(lineStart(src, s)), static_cast<uint32_t>(lineEnd(src, e)), {}};
  }
  return edit{static_cast<uint32_t>(s), static_cast<uint32_t>(skipBlanks(src, e)), {}};
}

std::string joinPorts(const Module& m) { return tarsil::text::Join(m.Ports, ","); }

// writer renders names and net texts of the patch. New nets whose names are
// not Verilog identifiers (w[1] added where no w is declared) are written
// escaped, in their declarations and wherever a connection names them, so
// that they read back as the one net they are and never as an array.
struct writer {
  const std::unordered_set<std::string_view>* escaped = nullptr;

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

// survivor is work's instance that is orig's instance oi: the same name,
// and not one that the program created under that name after deleting oi.
const Inst* survivor(const Module& wm, const Inst& oi) {
  const Inst* wi = wm.Inst(oi.Name);
  if (wi == nullptr || wi->Synthesized || wi->Span != oi.Span) return nullptr;
  return wi;
}

// sameStatements reports whether work's statements are orig's, member by
// member (work is orig edited, orig a clone taken before the edits); then
// each member's survivor is found at the same place, without a lookup.
bool sameStatements(const Module& om, const Module& wm) {
  if (om.Stmts.size() != wm.Stmts.size()) return false;
  for (size_t k = 0; k < om.Stmts.size(); ++k) {
    const Stmt& os = om.Stmts[k];
    const Stmt& ws = wm.Stmts[k];
    if (os.Insts.size() != ws.Insts.size()) return false;
    for (size_t j = 0; j < os.Insts.size(); ++j) {
      if (os.Insts[j]->Span != ws.Insts[j]->Span) return false;
    }
  }
  return true;
}

// nameSet is a set of names that the caller keeps alive.
class nameSet {
 public:
  explicit nameSet(size_t n) { short_.reserve(n); }
  // insert reports whether name was new.
  bool insert(std::string_view name) {
    if (detail::PackedName::fits(name)) return short_.insert(detail::PackedName::of(name));
    return long_.insert(name).second;
  }

 private:
  detail::NameTable<detail::PackedName, detail::PackedNameKey> short_;
  std::unordered_set<std::string_view> long_;
};

tarsil::text::Status moduleEdits(std::string_view src, const Module& om, const Module& wm, std::vector<edit>& out) {
  if (joinPorts(om) != joinPorts(wm)) return Errorf("module %s has a different port list", wm.Name);
  if (om.Assigns.size() != wm.Assigns.size()) {
    return Errorf("module %s has a different number of assign statements", wm.Name);
  }
  for (size_t i = 0; i < om.Assigns.size(); ++i) {
    if (om.Assigns[i].Lhs != wm.Assigns[i].Lhs.view() || om.Assigns[i].Rhs != wm.Assigns[i].Rhs.view()) {
      return Errorf("module %s changed an assign statement", wm.Name);
    }
  }

  // New nets first: a connection below may name one that must be escaped.
  size_t names = 0;
  for (const Decl& d : wm.Decls) names += d.Names.size();
  nameSet declared(names);
  for (const Decl& d : om.Decls) {
    for (const Str& n : d.Names) declared.insert(n.view());
  }
  std::vector<std::string_view> newNets;
  std::unordered_set<std::string_view> escaped;
  for (const Decl& d : wm.Decls) {
    for (const Str& n : d.Names) {
      if (!declared.insert(n.view())) continue;
      newNets.push_back(n.view());
      if (!n.starts_with('\\') && !plainIdent(n)) escaped.insert(n.view());
    }
  }
  writer w{escaped.empty() ? nullptr : &escaped};

  size_t firstUse = wm.BodyEnd;
  std::vector<char> removed(om.Stmts.size(), 0);
  auto compare = [&](const Inst& oi, const Inst* wi) -> tarsil::text::Status {
    if (wi == nullptr) {
      if (oi.Stmt >= 0 && static_cast<size_t>(oi.Stmt) < removed.size()) removed[oi.Stmt] = 1;
      return {};
    }
    if (oi.Pins.size() != wi->Pins.size()) return Errorf("instance %s has a different pin count", oi.Name);
    if (oi.Stmt >= 0 && static_cast<size_t>(oi.Stmt) < om.Stmts.size()) {
      firstUse = std::min<size_t>(firstUse, om.Stmts[oi.Stmt].Span.Start);
    }
    for (size_t k = 0; k < oi.Pins.size(); ++k) {
      const PinConn& oc = oi.Pins[k];
      const PinConn& wc = wi->Pins[k];
      if (oc.Pin != wc.Pin.view()) return Errorf("instance %s has a different pin order", oi.Name);
      if (oc.Net == wc.Net.view()) continue;
      if (oc.Span.IsZero()) return Errorf("instance %s pin %s has no source span", oi.Name, oc.Pin);
      edit& e = out.emplace_back();
      e.start = oc.Span.Start;
      e.end = oc.Span.End;
      w.net(e.text, wc.Net);
    }
    return {};
  };
  // Orig's instances in their order: the parsed ones statement by statement,
  // then any the program had created before orig was taken.
  const bool parallel = sameStatements(om, wm);
  for (size_t k = 0; k < om.Stmts.size(); ++k) {
    const Stmt& os = om.Stmts[k];
    for (size_t j = 0; j < os.Insts.size(); ++j) {
      const Inst* oi = os.Insts[j];
      if (!oi->Live() || oi->Stmt != static_cast<int32_t>(k)) continue;
      const Inst* wi;
      if (parallel) {
        wi = wm.Stmts[k].Insts[j];
        if (!wi->Live() || wi->Synthesized || wi->Name != oi->Name.view()) wi = nullptr;
      } else {
        wi = survivor(wm, *oi);
      }
      if (auto st = compare(*oi, wi); !st) return st;
    }
  }
  for (const Inst* oi : om.Insts) {
    if (oi->Stmt >= 0) continue;
    if (auto st = compare(*oi, survivor(wm, *oi)); !st) return st;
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
    const Stmt& st = om.Stmts[si];
    for (size_t j = 0; j < st.Insts.size(); ++j) {
      const Inst* member = st.Insts[j];
      const Inst* kept = parallel ? wm.Stmts[si].Insts[j] : survivor(wm, *member);
      if (kept != nullptr && kept->Live() && !kept->Synthesized && kept->Name == member->Name.view()) {
        return Errorf("statement %s partially removed", st.Cell);
      }
    }
    firstUse = std::min<size_t>(firstUse, st.Span.Start);
    if (inRun && st.Span.Start >= runEnd &&
        std::all_of(src.begin() + runEnd, src.begin() + st.Span.Start, [](char c) { return c == ' ' || c == '\t'; })) {
      runEnd = st.Span.End;
      continue;
    }
    flush();
    runStart = st.Span.Start;
    runEnd = st.Span.End;
    inRun = true;
  }
  flush();

  size_t added = 0;
  for (const Inst* in : wm.Insts) added += in->Synthesized ? 1 : 0;
  if (newNets.empty() && added == 0) return {};
  // The block goes on lines of its own before the first statement (or
  // endmodule). When that line starts with other text (the module header,
  // the end of a block comment), the block starts a new line right there.
  std::string block;
  block.reserve(newNets.size() * 32 + added * 96 + 32);
  size_t at = firstUse;
  if (leadClean(src, firstUse)) {
    at = lineStart(src, firstUse);
  } else {
    block.push_back('\n');
  }
  block.append("   // kelvane ECO\n");
  for (std::string_view n : newNets) {
    block.append("   wire ");
    if (escaped.contains(n)) {
      w.net(block, n);
    } else {
      appendId(block, n);
    }
    block.append(";\n");
  }
  for (const Inst* in : wm.Insts) {
    if (!in->Synthesized) continue;
    block.append("   ");
    w.inst(block, *in);
    block.push_back('\n');
  }
  out.push_back(edit{static_cast<uint32_t>(at), static_cast<uint32_t>(at), std::move(block)});
  return {};
}

// ordered returns the order in which to apply edits: by start, then end,
// stably (so equal edits keep theirs), after checking that they neither
// overlap nor leave the source; it counts them into st. Sorting positions
// rather than the edits moves no text.
Result<std::vector<uint32_t>> ordered(std::string_view src, const std::vector<edit>& edits, PatchStats& st) {
  std::vector<uint32_t> order(edits.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  auto less = [&](uint32_t a, uint32_t b) {
    const edit& x = edits[a];
    const edit& y = edits[b];
    return x.start != y.start ? x.start < y.start : x.end < y.end;
  };
  if (!std::is_sorted(order.begin(), order.end(), less)) std::stable_sort(order.begin(), order.end(), less);
  size_t prev = 0;
  for (uint32_t i : order) {
    const edit& e = edits[i];
    if (e.start < prev || e.end < e.start || e.end > src.size()) {
      return Errorf("overlapping or out of range edit at %d", e.start);
    }
    ++st.Regions;
    st.Added += static_cast<int>(std::count(e.text.begin(), e.text.end(), '\n'));
    st.Removed += static_cast<int>(std::count(src.begin() + e.start, src.begin() + e.end, '\n'));
    prev = e.end;
  }
  return order;
}

// emit writes src with the edits applied in the given order.
template <class Sink>
void emit(std::string_view src, const std::vector<edit>& edits, const std::vector<uint32_t>& order, Sink& sink) {
  size_t prev = 0;
  for (uint32_t i : order) {
    const edit& e = edits[i];
    sink(src.substr(prev, e.start - prev));
    sink(e.text);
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

Result<std::vector<edit>> patchEdits(const Design& orig, const Design& work) {
  std::string_view src = orig.Text();
  if (src.empty()) return Fail("original source text is not available");
  byName origBy = indexModules(orig);
  byName workBy = indexModules(work);
  std::vector<edit> out;
  for (const auto& om : orig.Modules) {
    if (workBy.contains(om->Name.view())) continue;
    if (om->Span.IsZero()) return Errorf("module %s has no source span", om->Name);
    out.push_back(deletion(src, om->Span.Start, om->Span.End));
  }
  for (const auto& wm : work.Modules) {
    auto it = origBy.find(wm->Name.view());
    if (it == origBy.end()) return Errorf("module %s is new", wm->Name);
    if (auto st = moduleEdits(src, *it->second, *wm, out); !st) return std::unexpected(st.error());
  }
  return out;
}

Result<patched> applyEdits(std::string_view src, std::vector<edit> edits) {
  patched p;
  auto order = ordered(src, edits, p.Stats);
  if (!order) return std::unexpected(order.error());
  p.Text.reserve(src.size());
  auto sink = [&](std::string_view s) { p.Text.append(s); };
  emit(src, edits, *order, sink);
  return p;
}

Result<PatchStats> WritePatched(const std::string& path, const Design& orig, const Design& work,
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
      emit(src, *edits, *order, sink);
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
