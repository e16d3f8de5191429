#ifndef INTERNAL_EQUIV_PROVE_H_
#define INTERNAL_EQUIV_PROVE_H_

// The equivalence proof of two netlists of one design: registers matched by
// instance path (or by the net their output drives), clocks traced through
// buffers, inverters and clock gates to a root whose function is compared,
// and every next state, asynchronous set and clear, primary output and
// black-box input compared as functions of the inputs (by port), the
// register states, the black-box outputs, undriven nets and open input pins,
// each a variable of its own. Black boxes must be the same cell with the same
// pins at the same path.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/equiv/flat.h"
#include "internal/liberty/db.h"
#include "internal/verilog/design.h"
#include "tarsil/text/error.h"

namespace equiv {

// Failure is one point that does not hold: Point names it ("register r3",
// "output dout[2]"), What says what differs, with a counterexample when the
// solver found one.
// Counterexample is an assignment under which a point differs: the inputs,
// register states and free nets of the point's cone, by name, and the
// value of the point on each side under it.
struct Counterexample {
  std::vector<std::pair<std::string, int>> Values{};
  int Golden = -1;  // -1: no counterexample
  int Revised = -1;
};

struct Failure {
  std::string Point;
  std::string What;
  bool Unprovable = false;  // the proof could not decide; What starts "not provable: "
  Counterexample Cex{};     // when the solver found one; What ends with it as text
};

// GatedRegister is a register that the revised netlist clocks through fewer
// clock gates than the golden one, with the enables it now takes as data.
struct GatedRegister {
  std::string Register;
  std::string Enable;
};

// Outcome is what the proof found. Failures are in point order: registers
// by name, then outputs in port order, then black-box inputs by name, then
// the combinational loops of clocks by net.
struct Outcome {
  size_t Registers = 0;  // matched registers and latches
  size_t DataGated = 0;
  size_t GatedInRevised = 0;  // registers behind more clock gates in the revised netlist than in the golden
  size_t Outputs = 0;
  size_t Points = 0;
  size_t ByStructure = 0;
  size_t BySolver = 0;
  size_t OpenPins[2] = {0, 0};  // unconnected input pins, golden and revised
  std::vector<Failure> Failures;
  std::vector<GatedRegister> Gated;  // by register name, when asked for
};

// Prove compares revised against golden, each flattened from its top
// module. An error is a netlist that the proof cannot read (a register
// without the functions it needs, a combinational loop); a difference is no
// error but a Failure. With listGated the outcome lists the data-gated
// registers with their enables.
// ProgressFn, when set, is called now and then while the registers are
// compared, with how many are done and how many there are.
using ProgressFn = std::function<void(size_t done, size_t total)>;

tarsil::text::Result<Outcome> Prove(Flat golden, Flat revised, const liberty::DB& db, bool listGated = false,
                                    const ProgressFn& progress = {});

// Prove flattens both designs below their top modules first; a netlist that
// does not flatten (an unknown cell, a net with two drivers) is an error
// with the side's name in front. A caller that holds one large netlist at a
// time flattens each itself and frees its model before reading the next.
tarsil::text::Result<Outcome> Prove(const verilog::Design& golden, std::string_view goldenTop,
                                    const verilog::Design& revised, std::string_view revisedTop,
                                    const liberty::DB& db, bool listGated = false);

}  // namespace equiv

#endif  // INTERNAL_EQUIV_PROVE_H_
