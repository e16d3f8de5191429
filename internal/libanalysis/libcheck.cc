// The library readiness report: whether one library holds everything the conversion needs.
#include "internal/libanalysis/libcheck.h"

#include <algorithm>
#include <string_view>

#include "internal/libanalysis/logic.h"
#include "internal/libanalysis/regs.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace libanalysis {

namespace {

using tarsil::text::Format;
using tarsil::text::Join;
using tarsil::text::ToUpper;

// This key is used for cells that are clock gates only through an output pin and carry no flavour
// attribute, and it groups all such cells into one CGTypeInfo.
constexpr std::string_view kNoFlavour = "(no clock_gating_integrated_cell)";
// These caps limit only the sample and listing vectors. Counts keep growing after a list is full.
constexpr size_t kMaxSample = 3;
constexpr size_t kMaxClock = 6;
constexpr size_t kMaxTies = 4;
constexpr size_t kMaxGates = 4;
constexpr size_t kMaxCompound = 6;

bool contains(std::string_view s, std::string_view sub) { return s.find(sub) != std::string_view::npos; }

std::string cellEntry(const liberty::Cell& c, std::string_view in, std::string_view out) {
  return Format("%s (%s) %s->%s", c.Name, c.Footprint, in, out);
}

// The flavour entry is found by linear search and created the first time a flavour is seen. So
// Supported and Reason come from gateSemantics of the first cell of each flavour, and later cells
// never evaluate them again.
CGTypeInfo& flavourOf(LibReport& r, const liberty::Cell& c) {
  std::string_view key = c.CGType.empty() ? kNoFlavour : std::string_view(c.CGType);
  for (CGTypeInfo& info : r.CG) {
    if (info.Type == key) return info;
  }
  Semantics s = gateSemantics(c);
  CGTypeInfo& info = r.CG.emplace_back();
  info.Type = key;
  info.Supported = s.Ok;
  info.Reason = std::move(s.Reason);
  return info;
}

void addClockGate(LibReport& r, const liberty::Cell& c) {
  CGTypeInfo& info = flavourOf(r, c);
  info.Count++;
  r.CGTota++;
  if (info.Sample.size() < kMaxSample) info.Sample.push_back(c.Name);
  // Each pin goes to the first role whose flag is set, in the order clock, enable, output, test,
  // so a pin with two flags counts once.
  std::vector<std::string_view> roles[4];  // clock, enable, output, test
  for (const liberty::Pin& p : c.Pins) {
    if (p.CGClock) {
      roles[0].push_back(p.Name);
    } else if (p.CGEnable) {
      roles[1].push_back(p.Name);
    } else if (p.CGOut) {
      roles[2].push_back(p.Name);
    } else if (p.CGTest) {
      roles[3].push_back(p.Name);
    }
  }
  std::string* fields[4] = {&info.ClockPins, &info.EnablePins, &info.OutPins, &info.TestPins};
  for (int i = 0; i < 4; i++) {
    // A role's list is overwritten only when this cell has pins for it, so the stored list belongs
    // to the last such cell. Test pins are listed but never required.
    if (!roles[i].empty()) *fields[i] = Join(roles[i], " ");
  }
  static constexpr std::string_view kRoleNames[3] = {"clock", "enable", "output"};
  std::vector<std::string_view> missing;
  for (int i = 0; i < 3; i++) {
    if (roles[i].empty()) missing.push_back(kRoleNames[i]);
  }
  // Missing is set but never cleared. In the full test library, CGN_X1 lacks an enable, and
  // "enable" stays after CGN_X2, which has EN.
  if (!missing.empty()) info.Missing = Join(missing, ",");
}

// The caller passes only kinds with exactly one input, so k.Ins[0] exists.
void addInvBuf(LibReport& r, const liberty::Cell& c, const KindInfo& k) {
  std::string entry = cellEntry(c, k.Ins[0], k.Out);
  std::string up = ToUpper(c.Footprint);
  // Prefer a clock buffer, but a plain inverter: the buffer stands in for a
  // clock gate, the inverter feeds a mux input.
  if (k.Kind == "buf") {
    // A buffer replaces the stored one only when its footprint contains "CK" and the stored entry
    // has no "(CK", meaning its footprint does not start with CK. In the order BUF_X1, CLKBUF_X1,
    // CKBUF_X1, CKBUF_X2: "CLKBUF" has no "CK", CKBUF_X1 replaces BUF_X1, and CKBUF_X2 leaves it.
    if (r.Buf.empty() || (contains(up, "CK") && !contains(r.Buf, "(CK"))) r.Buf = entry;
  } else {
    // The inverter rule is the mirror image: a stored inverter whose footprint starts with CK
    // gives way to one whose footprint lacks CK. With CKINV_X1 first, INV_X1 replaces it, and
    // later inverters change nothing.
    if (r.Inv.empty() || (!contains(up, "CK") && contains(r.Inv, "(CK"))) r.Inv = entry;
  }
  // Every inverter and buffer joins Clock until six are listed, whichever one was chosen above.
  if (r.Clock.size() < kMaxClock) r.Clock.push_back(std::move(entry));
}

void addRegister(LibReport& r, const liberty::DB& db, const liberty::Cell& c) {
  r.Flops.Count++;
  // A register with a usable data output is only counted, by the polarity of that output. Only
  // registers without one get a label.
  auto dq = dataOutPins(c);
  if (dq) {
    if (dq->QInvert) {
      r.Flops.QNOnly++;
    } else {
      r.Flops.WithQ++;
    }
    return;
  }
  // Count has already been incremented, so registers beyond the sixth label are still counted.
  if (r.Flops.Compound.size() >= kMaxCompound) return;
  std::string label = Format("%s next_state=%q", c.Name, nextState(c));
  // A next state that parses as a two-input compound gets a suffix saying whether a plain flop
  // exists to split into. Other forms, such as "(A&B&CK)", keep the bare label.
  if (auto comp = parseCompoundNextState(c)) {
    BaseFlop base = findBaseFlop(db, c);
    if (base.Cell != nullptr) {
      label += Format(" -> splittable (%s %s,%s + %s)", comp->Gate, comp->A, comp->B, base.Cell->Name);
    } else {
      label += " -> no plain flop to split into";
    }
  }
  r.Flops.Compound.push_back(std::move(label));
}

}  // namespace

// Cells are walked in db.Order, so listings follow the library's order. A cell can land in several
// buckets: OUTONLY is both a clock gate and a buffer. The first clock gate becomes ref, against
// which the MUX2 is sized.
LibReport Analyze(const liberty::DB& db, const Config& cfg) {
  LibReport r;
  r.Lib = Join(db.Files, " ");
  r.Cells = static_cast<int>(db.Cells.size());
  const liberty::Cell* ref = nullptr;
  for (const std::string& name : db.Order) {
    const liberty::Cell* c = db.Cell(name);
    // A name in Order with no cell behind it is skipped.
    if (c == nullptr) continue;
    if (!c->CGType.empty() || hasCGOutPin(*c)) {
      addClockGate(r, *c);
      if (ref == nullptr) ref = c;
    }
    KindInfo k = logicKind(*c);
    if ((k.Kind == "inv" || k.Kind == "buf") && k.Ins.size() == 1) addInvBuf(r, *c, k);
    if (c->IsConstantSource() && r.Ties.size() < kMaxTies) r.Ties.push_back(c->Name);
    if ((k.Kind == "and2" || k.Kind == "or2") && r.Gates.size() < kMaxGates) {
      r.Gates.push_back(Format("%s (%s)", c->Name, k.Kind));
    }
    if (c->Latch) r.Latches++;
    if (isFlop(c, cfg)) addRegister(r, db, *c);
  }

  // Only when a MUX2 is found are the inverter and buffer re-picked by size; otherwise addInvBuf's
  // choices stand. Each line here fills exactly one of Mux and MuxErr.
  if (ref == nullptr) {
    r.MuxErr = "no clock gate to size the mux against";
  } else if (auto mux = findMuxCell(db, ref, cfg); !mux) {
    r.MuxErr = mux.error().Msg;
  } else {
    const liberty::Cell& m = *mux->cell;
    const MuxRoles& p = mux->pins;
    r.Mux = Format("%s (%s) %s/%s/%s/%s", m.Name, m.Footprint, p.A0, p.A1, p.S, p.X);
    // The inverter is sized against the mux and the buffer against the reference gate. A pick that
    // fails leaves the value addInvBuf set.
    if (auto inv = pickLogicCell(db, "inv", m.Area, strength(m.Name), {"INV"}, "inverter")) {
      r.Inv = cellEntry(*inv->Cell, inv->In, inv->Out);
    }
    if (auto buf = pickLogicCell(db, "buf", ref->Area, strength(ref->Name), {"CLKBUF", "CKBUF", "BUF"}, "buffer")) {
      r.Buf = cellEntry(*buf->Cell, buf->In, buf->Out);
    }
  }

  // Sorting by Type puts "(no clock_gating_integrated_cell)" first, since "(" sorts before
  // letters.
  std::stable_sort(r.CG.begin(), r.CG.end(), [](const CGTypeInfo& a, const CGTypeInfo& b) { return a.Type < b.Type; });
  return r;
}

std::string LibReport::Verdict() const {
  // The checks run in a fixed order: missing gate, mux error, then flavours.
  if (CGTota == 0) return "NOT READY - no integrated clock gate in this library";
  if (!MuxErr.empty()) return "NOT READY - " + MuxErr;
  int supported = 0;
  bool anySupported = false;
  std::vector<std::string_view> rejected, all;
  for (const CGTypeInfo& info : CG) {
    all.push_back(info.Type);
    if (info.Supported) {
      anySupported = true;
      // supported adds up cell counts, not flavours. With flavours a (3 cells, supported) and b
      // (2, rejected) the result is "READY for 3 gate(s); b rejected".
      supported += info.Count;
    } else {
      rejected.push_back(info.Type);
    }
  }
  // A mix of supported and rejected flavours returns READY here, before registers are looked at,
  // as the VerdictTest case "mixed" shows with no registers.
  if (anySupported && !rejected.empty()) {
    return Format("READY for %d gate(s); %s rejected (needs a per-flavour rule)", supported, Join(rejected, ", "));
  }
  // A register is usable when it has a Q or QN output. A library with only compound registers
  // stops here.
  if (anySupported && Flops.WithQ + Flops.QNOnly == 0) return "NOT READY - no usable register cell";
  // Flops.Count includes the compound registers, even though the text calls them register
  // flavours.
  if (anySupported) return Format("READY - %d ICG gate(s), %d register flavour(s)", supported, Flops.Count);
  return Format("NOT READY - none of the ICG flavours (%s) is convertible by D'=EN?D:Q", Join(all, ", "));
}

void LibReport::Write(std::string& out, bool verbose) const {
  out += Format("lib           : %s\n", Lib);
  out += Format("cells         : %d\n", Cells);
  out += Format("ICG cells     : %d\n", CGTota);
  for (const CGTypeInfo& info : CG) {
    std::string state = info.Supported ? "OK" : "REJECTED";
    if (!info.Missing.empty()) state += ", missing " + info.Missing + " pin";
    // The type is padded to 34 columns and the count to 4. The detail lines below indent 3 + 34 +
    // 6 spaces so they start under the state column.
    out += Format("   %-34s %-4d %-10s %s\n", info.Type, info.Count, state, Join(info.Sample, " "));
    // Pin details print only when the clock list is non-empty. Empty lists of other roles still
    // show, as "enable=" does.
    if (!info.ClockPins.empty()) {
      out += Format("   %-34s      clock=%s enable=%s out=%s test=%s\n", "", info.ClockPins, info.EnablePins,
                    info.OutPins, info.TestPins);
    }
    if (!info.Reason.empty()) out += Format("   %-34s      %s\n", "", info.Reason);
  }
  out += Format("MUX2 cell     : %s\n", MuxErr.empty() ? Mux : MuxErr);
  if (!Inv.empty()) out += Format("inverter      : %s\n", Inv);
  if (!Buf.empty()) out += Format("buffer        : %s\n", Buf);
  // The "no single D" figure is the length of Compound, which is capped at six: ten compound
  // registers print as 6.
  out += Format("registers     : %d (Q: %d, QN only: %d, no single D: %d)\n", Flops.Count, Flops.WithQ, Flops.QNOnly,
                Flops.Compound.size());
  if (verbose) {
    for (const std::string& label : Flops.Compound) out += Format("   %s\n", label);
  }
  out += Format("latches       : %d (never converted, reported per group)\n", Latches);
  if (verbose) {
    if (!Clock.empty()) out += Format("clock cells   : %s\n", Join(Clock, ", "));
    if (!Ties.empty()) out += Format("tie cells     : %s\n", Join(Ties, ", "));
    if (!Gates.empty()) out += Format("AND2/OR2      : %s\n", Join(Gates, ", "));
  }
  out += Format("verdict       : %s\n", Verdict());
}

}  // namespace libanalysis
