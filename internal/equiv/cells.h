#ifndef INTERNAL_EQUIV_CELLS_H_
#define INTERNAL_EQUIV_CELLS_H_

// What the proof needs to know of each library cell: its output functions
// compiled over pin positions, and for sequential cells their state, next
// state, clock and asynchronous functions; for clock gates their pins, the
// enable their latch stores and the phase in which it latches.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "internal/equiv/aig.h"
#include "internal/liberty/db.h"
#include "tarsil/text/error.h"

namespace equiv {

// FnOp is one step of a compiled function, in postfix order.
struct FnOp {
  enum Kind : uint8_t { kPin, kState, kConst, kNot, kAnd, kOr, kXor };
  Kind K = kConst;
  uint16_t Arg = 0;  // pin position, state polarity (1: complement) or constant
};

// Fn is a Boolean function of a cell's pins (and of its state, for the
// outputs and next state of sequential cells). An empty Fn has no function.
struct Fn {
  std::vector<FnOp> Ops;
  bool Empty() const { return Ops.empty(); }
  // Pins lists the pin positions the function reads, ascending, once each.
  std::vector<uint16_t> Pins() const;
  bool UsesState() const;
};

// EvalFn builds f in the graph; pinLit(position) gives each pin's literal and
// state is the cell's state literal.
template <class PinLit>
Lit EvalFn(Aig& g, const Fn& f, PinLit&& pinLit, Lit state) {
  Lit stack[64];
  std::vector<Lit> big;
  Lit* st = stack;
  if (f.Ops.size() > 64) {
    big.resize(f.Ops.size());
    st = big.data();
  }
  size_t n = 0;
  for (const FnOp& op : f.Ops) {
    switch (op.K) {
      case FnOp::kPin: st[n++] = pinLit(op.Arg); break;
      case FnOp::kState: st[n++] = NotIf(state, op.Arg != 0); break;
      case FnOp::kConst: st[n++] = op.Arg != 0 ? kTrue : kFalse; break;
      case FnOp::kNot: st[n - 1] = Not(st[n - 1]); break;
      case FnOp::kAnd: --n; st[n - 1] = g.And(st[n - 1], st[n]); break;
      case FnOp::kOr: --n; st[n - 1] = g.Or(st[n - 1], st[n]); break;
      case FnOp::kXor: --n; st[n - 1] = g.Xor(st[n - 1], st[n]); break;
    }
  }
  return n == 1 ? st[0] : kFalse;
}

// Kind is what a cell is to the proof.
enum class Kind : uint8_t {
  kComb,      // every output has a function of the inputs (tie cells too)
  kFlop,      // ff group: a register
  kLatch,     // latch group, not a clock gate
  kGate,      // a clock gate whose behaviour the library analysis proves
  kBadGate,   // a clock gate that it does not prove (Why says why)
  kBlackBox,  // no usable function: outputs are free, inputs are compared
  kBroken,    // a sequential cell the proof cannot read (Why says why)
};

// Model is one cell as the proof sees it. Pin positions index Cell->Pins.
struct Model {
  Kind K = Kind::kBlackBox;
  const liberty::Cell* Cell = nullptr;
  std::string Why;
  std::vector<uint8_t> Drives;  // per pin: an output that drives its net
  std::vector<Fn> Out;          // per pin: the output's function, or empty
  std::vector<std::vector<uint16_t>> OutPins;  // per pin: the pins Out reads
  int BufIn = -1;               // a buffer or inverter: its input pin
  bool BufInv = false;          // ... and whether it inverts
  // Registers and latches.
  int ClockPin = -1;
  bool NegEdge = false;
  Fn Next, Preset, Clear;  // flop
  Fn Enable, Data;         // latch
  // Clock gates.
  int GClock = -1, GEnablePin = -1, GOut = -1;
  std::vector<int> GTest;
  Fn GEnable;         // what the enable latch stores, over the enable and test pins
  std::string Phase;  // "L" or "H": the clock level in which the latch is open
  bool OutInverted = false;  // the gated clock follows the inverted clock
};

// Models builds the model of each cell once, on first use.
class Models {
 public:
  // Of is asked for every gate of both netlists, of a few hundred cells:
  // their addresses, in a small open-addressed table, answer from the cache.
  const Model& Of(const liberty::Cell& c) {
    if (!index_.empty()) {
      for (size_t i = home(&c);; i = (i + 1) & (index_.size() - 1)) {
        if (index_[i].cell == &c) return *index_[i].model;
        if (index_[i].cell == nullptr) break;
      }
    }
    return add(c);
  }

 private:
  struct entry {
    const liberty::Cell* cell = nullptr;
    const Model* model = nullptr;
  };
  size_t home(const liberty::Cell* c) const {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(c) >> 4) * 0x9E3779B97F4A7C15ull) & (index_.size() - 1);
  }
  const Model& add(const liberty::Cell& c);
  void place(const liberty::Cell* c, const Model* m);

  std::vector<entry> index_;  // a power of two long, at most half full
  std::vector<std::unique_ptr<Model>> models_;
};

// PinIndex is the position of the pin named exactly name in c, or -1.
int PinIndex(const liberty::Cell& c, std::string_view name);

}  // namespace equiv

#endif  // INTERNAL_EQUIV_CELLS_H_
