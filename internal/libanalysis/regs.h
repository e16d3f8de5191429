#ifndef INTERNAL_LIBANALYSIS_REGS_H_
#define INTERNAL_LIBANALYSIS_REGS_H_

// Register cells: whether a cell is a register, its clock, D and Q pins, the
// select of a built-in scan multiplexer, and how a register whose next state
// is a two-input AND or OR splits into a plain register and a gate.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "tarsil/text/error.h"

namespace libanalysis {

// isFlop is true for a register: a cell (may be null) with an ff group, or
// one without ff and latch groups whose footprint begins with an entry of
// cfg.FlopPrefix (ignoring letter case).
bool isFlop(const liberty::Cell* c, const Config& cfg);

// clockPinOf returns the register's clock pin: its clocked_on when that is a
// plain pin name, else the first input marked as a clock, else the first
// input named CK, CP, CLK, CKN or CLKN; empty when none.
std::string clockPinOf(const liberty::Cell& c);

// isIdentifierName is true when every byte of s is an ASCII letter, digit or
// underscore.
bool isIdentifierName(std::string_view s);

// nextState is the ff group's next_state as stored, empty without one.
std::string nextState(const liberty::Cell& c);

// DataOut is a register's data input and the output that carries its state;
// QInvert is true when Q carries the complement.
struct DataOut {
  std::string D;
  std::string Q;
  bool QInvert = false;
};

// dataOutPins finds the D pin (an input named D or DI) and the first output
// carrying the captured D, else the first carrying its complement. Outputs
// are classified by evaluating their functions after a capture of 1 and of
// 0; when next_state does not decide, the functions IQ and IQN stand for Q
// and QN. Errors when there is no D pin or no such output.
tarsil::text::Result<DataOut> dataOutPins(const liberty::Cell& c);

// ScanSelect is muxedFlopInfo's answer: Pin is empty unless Ok.
struct ScanSelect {
  std::string Pin;
  bool Ok = false;
};

// muxedFlopInfo returns the select pin of a register whose next state uses a
// variable in both polarities (a scan flop's SE), ignoring the clock and D.
ScanSelect muxedFlopInfo(const liberty::Cell& c);

// Compound is a register whose next state is (A&B) or (A|B): the operands in
// written order and the footprint of the gate that computes them.
struct Compound {
  std::string A;
  std::string B;
  std::string Gate;  // "AND2" or "OR2"
};

// parseCompoundNextState matches c's next_state against "( name op name )"
// with op "&" or "|"; an error for any other next state or no ff group.
tarsil::text::Result<Compound> parseCompoundNextState(const liberty::Cell& c);

// BaseFlop is the plain register a compound one splits into; Cell is null
// (and Footprint empty) when there is none.
struct BaseFlop {
  std::string Footprint;
  const liberty::Cell* Cell = nullptr;
};

// findBaseFlop finds the plain register for compound c: by the longest
// DFF*/SFF* footprint that ends c's footprint, else by findBaseFlopGeneric.
BaseFlop findBaseFlop(const liberty::DB& db, const liberty::Cell& c);

// findBaseFlopGeneric finds a register clocked like c, with a D pin, the same
// output polarity and no pin c lacks, whose footprint is fewest (under 5)
// edits away from c's; the first in database order wins ties.
BaseFlop findBaseFlopGeneric(const liberty::DB& db, const liberty::Cell& c);

// outputQInv is true when every output name of c (supply names aside) ends
// in N or B, also when there is none.
bool outputQInv(const liberty::Cell& c);

// levenshtein is the edit distance between a and b counted in code points.
size_t levenshtein(std::string_view a, std::string_view b);

}  // namespace libanalysis

#endif  // INTERNAL_LIBANALYSIS_REGS_H_
