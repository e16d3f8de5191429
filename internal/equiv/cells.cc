// Library cell functions compiled once per cell type, so that flattening and the proof never parse
// a function again.
#include "internal/equiv/cells.h"

#include <algorithm>

#include "internal/libanalysis/logic.h"
#include "tarsil/liberty/logic/logic.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace equiv {

namespace {

namespace logic = tarsil::liberty::logic;
using tarsil::text::Format;

// varRef is what a function's variable names: a pin or the cell's state.
struct varRef {
  // ok false means the name is neither a pin nor an allowed state variable; op is then
  // meaningless.
  bool ok = false;
  FnOp op;
};

// Emits postfix ops, children before their operator. For example "A & !B" becomes pin A, pin B,
// not, and, which evalBits runs on a stack.
template <class VarOf>
tarsil::text::Status compile(const logic::Expr& e, VarOf& varOf, Fn& out) {
  if (e.Op == 0) {
    if (e.Num) {
      out.Ops.push_back(FnOp{FnOp::kConst, static_cast<uint16_t>(e.Val != 0)});
      return {};
    }
    varRef r = varOf(e.Name);
    if (!r.ok) return tarsil::text::Errorf("%s is not a pin of the cell", e.Name);
    out.Ops.push_back(r.op);
    return {};
  }
  for (const logic::Expr& k : e.Kids) {
    if (auto st = compile(k, varOf, out); !st) return st;
  }
  // Any operator other than '!', '&' and '|' is emitted as kXor.
  switch (e.Op) {
    case '!': out.Ops.push_back(FnOp{FnOp::kNot, 0}); break;
    case '&': out.Ops.push_back(FnOp{FnOp::kAnd, 0}); break;
    case '|': out.Ops.push_back(FnOp{FnOp::kOr, 0}); break;
    default: out.Ops.push_back(FnOp{FnOp::kXor, 0}); break;
  }
  return {};
}

// compileText parses and compiles a function text; withState lets it read
// the state variables of the cell's ff or latch group.
tarsil::text::Result<Fn> compileText(const liberty::Cell& c, std::string_view text, bool withState,
                                     std::string_view var1 = "IQ", std::string_view var2 = "IQN") {
  Fn f;
  std::string_view t = tarsil::text::TrimSpace(text);
  // These constant spellings are handled before parsing, so the logic parser never sees them.
  if (t == "1'b0" || t == "1'b1") {
    f.Ops.push_back(FnOp{FnOp::kConst, static_cast<uint16_t>(t == "1'b1")});
    return f;
  }
  auto e = logic::Parse(t);
  if (!e) return std::unexpected(e.error());
  // Pins are looked up before the state names, so a pin named like var1 or var2 is read as the
  // pin.
  auto varOf = [&](std::string_view name) {
    int i = PinIndex(c, name);
    if (i >= 0) return varRef{true, FnOp{FnOp::kPin, static_cast<uint16_t>(i)}};
    if (withState && name == var1) return varRef{true, FnOp{FnOp::kState, 0}};
    if (withState && name == var2) return varRef{true, FnOp{FnOp::kState, 1}};
    return varRef{};
  };
  if (auto st = compile(*e, varOf, f); !st) return std::unexpected(st.error());
  return f;
}

// evalBits evaluates f with pin values from the bit mask (bit i: pin i).
bool evalBits(const Fn& f, uint64_t pins, bool state) {
  // Up to 64 ops use a fixed array; the stack can never be deeper than the number of ops.
  bool st[64];
  std::vector<uint8_t> big;
  size_t n = 0;
  bool* s = st;
  if (f.Ops.size() > 64) {
    big.resize(f.Ops.size());
    s = reinterpret_cast<bool*>(big.data());
  }
  for (const FnOp& op : f.Ops) {
    switch (op.K) {
      case FnOp::kPin: s[n++] = op.Arg < 64 && ((pins >> op.Arg) & 1) != 0; break;
      // Arg 0 reads the state as is; Arg 1 reads its complement, because state != true is !state.
      case FnOp::kState: s[n++] = state != (op.Arg != 0); break;
      case FnOp::kConst: s[n++] = op.Arg != 0; break;
      case FnOp::kNot: s[n - 1] = !s[n - 1]; break;
      case FnOp::kAnd: --n; s[n - 1] = s[n - 1] && s[n]; break;
      case FnOp::kOr: --n; s[n - 1] = s[n - 1] || s[n]; break;
      case FnOp::kXor: --n; s[n - 1] = s[n - 1] != s[n]; break;
    }
  }
  // A program that does not leave exactly one value evaluates as false.
  return n == 1 && s[0];
}

// orOf is the OR of the given pins, in order.
Fn orOf(const std::vector<int>& pins) {
  // For pins {3, 5, 7} this gives pin3, pin5, or, pin7, or; an empty list gives an empty Fn, which
  // evalBits reads as false.
  Fn f;
  for (size_t i = 0; i < pins.size(); ++i) {
    f.Ops.push_back(FnOp{FnOp::kPin, static_cast<uint16_t>(pins[i])});
    if (i > 0) f.Ops.push_back(FnOp{FnOp::kOr, 0});
  }
  return f;
}

// gateEnable reads from the state table what the enable latch stores while
// it is open, as a function of the gate's other inputs. Without a table that
// tells (one value for every combination), the latch stores the OR of the
// enable and the test pins, which is what both clock-gate flavours mean.
Fn gateEnable(const liberty::Cell& c, const Model& m) {
  std::vector<int> ins;
  ins.push_back(m.GEnablePin);
  for (int t : m.GTest) ins.push_back(t);
  Fn fallback = orOf(ins);
  // More than six inputs would exceed 64 combinations in the table expansion below.
  if (!c.State || m.Phase.empty() || ins.size() > 6) return fallback;
  const liberty::StateTable& st = *c.State;
  int clk = -1;
  std::vector<int> col(ins.size(), -1);
  // Every table input must be the clock (case-insensitive) or one of the enable and test pins
  // (exact match); any other column forces the fallback.
  for (size_t k = 0; k < st.Inputs.size(); ++k) {
    const std::string& name = st.Inputs[k];
    if (tarsil::text::EqualFold(name, c.Pins[static_cast<size_t>(m.GClock)].Name)) {
      clk = static_cast<int>(k);
      continue;
    }
    bool known = false;
    for (size_t j = 0; j < ins.size(); ++j) {
      if (name == c.Pins[static_cast<size_t>(ins[j])].Name) {
        col[j] = static_cast<int>(k);
        known = true;
      }
    }
    if (!known) return fallback;
  }
  // Without a clock column the open phase cannot be told apart.
  if (clk < 0) return fallback;
  size_t n = ins.size();
  size_t combos = size_t{1} << n;
  std::vector<int> val(combos, -1);
  for (const liberty::TableRow& r : st.Rows) {
    if (r.In.size() != st.Inputs.size()) return fallback;
    std::string ck = tarsil::text::ToUpper(r.In[static_cast<size_t>(clk)]);
    // Only rows for the open phase, or with the clock as don't-care, say what the latch stores.
    if (ck != m.Phase && ck != "-") continue;
    int out;
    if (r.Out == "H") {
      out = 1;
    } else if (r.Out == "L") {
      out = 0;
    } else {
      // Outputs other than H or L are ignored on don't-care clock rows but make an open-phase row
      // unreadable.
      if (ck == "-") continue;
      return fallback;
    }
    // Each row is spread over every input combination: H and L constrain a bit, any other symbol
    // matches both. Two rows that disagree on one combination force the fallback.
    for (size_t x = 0; x < combos; ++x) {
      bool match = true;
      for (size_t j = 0; j < n && match; ++j) {
        if (col[j] < 0) continue;
        std::string v = tarsil::text::ToUpper(r.In[static_cast<size_t>(col[j])]);
        bool bit = ((x >> j) & 1) != 0;
        if (v == "H") match = bit;
        if (v == "L") match = !bit;
      }
      if (!match) continue;
      if (val[x] >= 0 && val[x] != out) return fallback;
      val[x] = out;
    }
  }
  // isOr holds when only combination 0 is low; with two inputs, [0, 1, 1, 1] is the OR that the
  // fallback already builds.
  bool isOr = true;
  for (size_t x = 0; x < combos; ++x) {
    if (val[x] < 0) return fallback;
    if ((val[x] == 1) != (x != 0)) isOr = false;
  }
  if (isOr) return fallback;
  // Any other enable: its sum of minterms.
  Fn f;
  bool any = false;
  // Bit j of x selects pin ins[j] or its complement. With two inputs and only x = 1 high, this
  // gives pin E, pin T, not, and.
  for (size_t x = 0; x < combos; ++x) {
    if (val[x] != 1) continue;
    for (size_t j = 0; j < n; ++j) {
      f.Ops.push_back(FnOp{FnOp::kPin, static_cast<uint16_t>(ins[j])});
      if (((x >> j) & 1) == 0) f.Ops.push_back(FnOp{FnOp::kNot, 0});
      if (j > 0) f.Ops.push_back(FnOp{FnOp::kAnd, 0});
    }
    if (any) f.Ops.push_back(FnOp{FnOp::kOr, 0});
    any = true;
  }
  // An enable that is never high becomes the constant 0.
  if (!any) f.Ops.push_back(FnOp{FnOp::kConst, 0});
  return f;
}

// outputsOf compiles the output functions of a sequential cell, which read
// its state.
tarsil::text::Status outputsOf(const liberty::Cell& c, Model& m, std::string_view var1, std::string_view var2) {
  // Only driving pins are compiled, and each must have a function, which may read the state
  // through var1 and var2.
  for (size_t i = 0; i < c.Pins.size(); ++i) {
    if (!m.Drives[i]) continue;
    const liberty::Pin& p = c.Pins[i];
    if (p.Function.empty()) return tarsil::text::Errorf("cell %s: output %s has no function", c.Name, p.Name);
    auto f = compileText(c, p.Function, true, var1, var2);
    if (!f) return tarsil::text::Errorf("cell %s: function %q of %s: %s", c.Name, p.Function, p.Name, f.error().Msg);
    m.Out[i] = std::move(*f);
  }
  return {};
}

// clockOf reads a clocked_on or enable that is one pin or its complement.
bool clockOf(const liberty::Cell& c, std::string_view text, int& pin, bool& neg) {
  // Accepts exactly "P" or "!P"; any larger expression, such as "CK & EN", is rejected.
  auto f = compileText(c, text, false);
  if (!f) return false;
  const std::vector<FnOp>& ops = f->Ops;
  if (ops.size() == 1 && ops[0].K == FnOp::kPin) {
    pin = ops[0].Arg;
    neg = false;
    return true;
  }
  if (ops.size() == 2 && ops[0].K == FnOp::kPin && ops[1].K == FnOp::kNot) {
    pin = ops[0].Arg;
    neg = true;
    return true;
  }
  return false;
}

std::unique_ptr<Model> build1(const liberty::Cell& c);

// OutPins is filled for failed models too, since build1 sizes Out to the pin count before it can
// fail.
std::unique_ptr<Model> build(const liberty::Cell& c) {
  std::unique_ptr<Model> m = build1(c);
  m->OutPins.resize(m->Out.size());
  for (size_t i = 0; i < m->Out.size(); ++i) m->OutPins[i] = m->Out[i].Pins();
  return m;
}

std::unique_ptr<Model> build1(const liberty::Cell& c) {
  auto m = std::make_unique<Model>();
  m->Cell = &c;
  size_t n = c.Pins.size();
  m->Drives.assign(n, 0);
  m->Out.resize(n);
  // Only pins with direction "output" are driving; the rest are treated as inputs.
  for (size_t i = 0; i < n; ++i) m->Drives[i] = c.Pins[i].Direction == "output";

  // Gates are checked first, so an ICG that also has a latch group is modelled as a gate.
  if (c.IsICG()) {
    if (auto st = libanalysis::checkGate(c); !st) {
      m->K = Kind::kBadGate;
      m->Why = st.error().Msg;
      return m;
    }
    auto roles = libanalysis::icgRoles(c);
    if (!roles) {
      m->K = Kind::kBadGate;
      m->Why = roles.error().Msg;
      return m;
    }
    m->GClock = PinIndex(c, roles->Clock);
    m->GEnablePin = PinIndex(c, roles->Enable);
    m->GOut = PinIndex(c, roles->Out);
    for (const std::string& t : libanalysis::testPinNames(c)) m->GTest.push_back(PinIndex(c, t));
    m->Phase = libanalysis::gateLatchPhase(c);
    const liberty::Pin& out = c.Pins[static_cast<size_t>(m->GOut)];
    std::string_view text = tarsil::text::TrimSpace(out.StateFunction);
    if (text.empty()) text = tarsil::text::TrimSpace(out.Function);
    if (!text.empty()) {
      if (auto e = logic::Parse(text)) {
        // With the stored enable at 1, OutInverted is set only when the output is 1 at clock 0 and
        // 0 at clock 1.
        std::string latch = libanalysis::latchNode(*e, c, roles->Clock, roles->Enable);
        logic::Values v{{latch, 1}, {roles->Clock, 0}};
        int f0 = e->Eval(v);
        v[roles->Clock] = 1;
        int f1 = e->Eval(v);
        m->OutInverted = f0 == 1 && f1 == 0;
      }
    }
    m->GEnable = gateEnable(c, *m);
    m->K = Kind::kGate;
    return m;
  }
  if (c.Flop) {
    m->K = Kind::kFlop;
    const liberty::Flop& ff = *c.Flop;
    // fail marks the model kBroken with the reason and hands m out as the return value, so callers
    // still get a model.
    auto fail = [&](std::string why) {
      m->K = Kind::kBroken;
      m->Why = std::move(why);
      return std::move(m);
    };
    if (tarsil::text::TrimSpace(ff.NextState).empty()) return fail(Format("cell %s has no next_state", c.Name));
    auto next = compileText(c, ff.NextState, true, ff.Var1, ff.Var2);
    if (!next) return fail(Format("cell %s: next_state %q: %s", c.Name, ff.NextState, next.error().Msg));
    m->Next = std::move(*next);
    if (!clockOf(c, ff.ClockedOn, m->ClockPin, m->NegEdge)) {
      return fail(Format("cell %s: clocked_on %q is not a clock pin or its complement", c.Name, ff.ClockedOn));
    }
    // Preset and clear cannot read the state; when empty they stay as empty Fn, which evaluates to
    // false.
    for (auto [text, dst, what] : {std::tuple{&ff.Preset, &m->Preset, "preset"}, {&ff.Clear, &m->Clear, "clear"}}) {
      if (tarsil::text::TrimSpace(*text).empty()) continue;
      auto f = compileText(c, *text, false);
      if (!f) return fail(Format("cell %s: %s %q: %s", c.Name, what, *text, f.error().Msg));
      *dst = std::move(*f);
    }
    if (auto st = outputsOf(c, *m, ff.Var1, ff.Var2); !st) return fail(st.error().Msg);
    return m;
  }
  if (c.Latch) {
    m->K = Kind::kLatch;
    auto fail = [&](std::string why) {
      m->K = Kind::kBroken;
      m->Why = std::move(why);
      return std::move(m);
    };
    auto en = compileText(c, c.Latch->Enable, false);
    if (!en) return fail(Format("cell %s: latch enable %q: %s", c.Name, c.Latch->Enable, en.error().Msg));
    auto data = compileText(c, c.Latch->DataIn, true, c.Latch->Var1, c.Latch->Var2);
    if (!data) return fail(Format("cell %s: latch data_in %q: %s", c.Name, c.Latch->DataIn, data.error().Msg));
    m->Enable = std::move(*en);
    m->Data = std::move(*data);
    if (auto st = outputsOf(c, *m, c.Latch->Var1, c.Latch->Var2); !st) return fail(st.error().Msg);
    return m;
  }
  // K is left at its default; only Why tells callers the reason.
  if (c.State) {
    m->Why = Format("cell %s has a state table but neither an ff nor a latch group", c.Name);
    return m;
  }
  int outs = 0, last = -1;
  for (size_t i = 0; i < n; ++i) {
    if (!m->Drives[i]) continue;
    const liberty::Pin& p = c.Pins[i];
    // A three-state or function-less output stops the build with Why set, before K becomes kComb.
    if (!p.ThreeState.empty()) {
      m->Why = Format("cell %s: output %s is three-state", c.Name, p.Name);
      return m;
    }
    if (p.Function.empty()) {
      m->Why = Format("cell %s: output %s has no function", c.Name, p.Name);
      return m;
    }
    auto f = compileText(c, p.Function, false);
    if (!f) {
      m->Why = Format("cell %s: function %q of %s: %s", c.Name, p.Function, p.Name, f.error().Msg);
      return m;
    }
    m->Out[i] = std::move(*f);
    ++outs;
    last = static_cast<int>(i);
  }
  m->K = Kind::kComb;
  // A single output reading one pin is checked as a buffer or inverter by evaluating it with that
  // pin at 0 and at 1.
  if (outs == 1) {
    std::vector<uint16_t> used = m->Out[static_cast<size_t>(last)].Pins();
    if (used.size() == 1 && used[0] < 64) {
      const Fn& f = m->Out[static_cast<size_t>(last)];
      // For "!A", v0 is 1 and v1 is 0, so BufInv is true; a function whose value does not change
      // with the pin is not marked.
      bool v0 = evalBits(f, 0, false), v1 = evalBits(f, uint64_t{1} << used[0], false);
      if (v0 != v1) {
        m->BufIn = used[0];
        m->BufInv = v0;
      }
    }
  }
  return m;
}

}  // namespace

// Returns each pin index once, in ascending order, however often the function reads it.
std::vector<uint16_t> Fn::Pins() const {
  std::vector<uint16_t> out;
  for (const FnOp& op : Ops) {
    if (op.K == FnOp::kPin) out.push_back(op.Arg);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool Fn::UsesState() const {
  return std::any_of(Ops.begin(), Ops.end(), [](const FnOp& op) { return op.K == FnOp::kState; });
}

// Exact, case-sensitive linear search; -1 when the cell has no such pin.
int PinIndex(const liberty::Cell& c, std::string_view name) {
  for (size_t i = 0; i < c.Pins.size(); ++i) {
    if (c.Pins[i].Name == name) return static_cast<int>(i);
  }
  return -1;
}

// The index is kept at most half full. The first add makes 64 slots; the 33rd makes 66 > 64,
// doubles the index to 128 and places every model again.
const Model& Models::add(const liberty::Cell& c) {
  models_.push_back(build(c));
  if (models_.size() * 2 > index_.size()) {
    index_.assign(std::max<size_t>(64, index_.size() * 2), entry{});
    for (const std::unique_ptr<Model>& m : models_) place(m->Cell, m.get());
  } else {
    place(&c, models_.back().get());
  }
  return *models_.back();
}

// Linear probing from the slot that home gives; it ends only because add keeps free slots and the
// size a power of two.
void Models::place(const liberty::Cell* c, const Model* m) {
  size_t i = home(c);
  while (index_[i].cell != nullptr) i = (i + 1) & (index_.size() - 1);
  index_[i] = entry{c, m};
}

}  // namespace equiv
