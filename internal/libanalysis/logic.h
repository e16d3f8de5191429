#ifndef INTERNAL_LIBANALYSIS_LOGIC_H_
#define INTERNAL_LIBANALYSIS_LOGIC_H_

// What library cells compute: buffers, inverters, AND2/OR2 gates and 2:1
// multiplexers recognised from their Boolean functions, the picking of the
// cells that the conversion inserts, and the proof that a clock gate really
// behaves as an enable-controlled gate. Nothing here changes the database.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "tarsil/liberty/logic/logic.h"
#include "tarsil/text/error.h"

namespace libanalysis {

// ---- Cell classification and picking ----

// isSupplyPin is true for a power or ground pin name (VDD, VSS, VCC, GND,
// VPB, VPW, VNB, VNW, VDDA, VSSA, any letter case).
bool isSupplyPin(std::string_view name);

// footprintIn is true when fp equals one entry of list ignoring letter case.
bool footprintIn(std::string_view fp, const std::vector<std::string>& list);
// cellMatches is true when one of patterns equals or glob-matches c's name
// or its footprint (when it has one).
bool cellMatches(const liberty::Cell& c, const std::vector<std::string>& patterns);

// KindInfo is what logicKind found: Kind is "buf", "inv", "and2", "or2" or
// empty (then Ins and Out are empty too); Ins are the non-supply input pins
// in pin order and Out the single output pin.
struct KindInfo {
  std::string Kind;
  std::vector<std::string> Ins;
  std::string Out;
};

// logicKind classifies a cell by evaluating its single output's function.
// Cells with a flop or latch group, several outputs or an unparsable
// function have the empty kind; it never fails.
KindInfo logicKind(const liberty::Cell& c);

// strength reads the drive strength from the digits ending a cell name
// (X4 -> 4, AND2 -> 2); 1 when there are none, they overflow or read 0.
int strength(std::string_view name);

// Fit is the size of a candidate cell against a target: Pen is 1 when the
// cell is larger than the target, Size its area (or name strength).
struct Fit {
  int Pen = 0;
  double Size = 0;
};

// sizeFit measures c against the target: by area when both areas are known
// (a fit up to 1.05 times the target), else by name strength.
Fit sizeFit(const liberty::Cell& c, double targetArea, int targetStrength);

// Picked is a cell chosen for insertion with its input and output pins.
struct Picked {
  const liberty::Cell* Cell = nullptr;
  std::string In;
  std::string Out;
};

// pickLogicCell returns the best cell of the kind in db: footprint hint
// (prefer) first, then size fit, then the larger cell, then the name.
// what names the cell in the error when none has the kind.
tarsil::text::Result<Picked> pickLogicCell(const liberty::DB& db, std::string_view kind, double targetArea,
                                           int targetStrength, const std::vector<std::string>& prefer,
                                           std::string_view what);

// pickInv returns the inverter sized against the mux cell, or cfg.InvCell
// when set (which only needs one input and one output).
tarsil::text::Result<Picked> pickInv(const liberty::DB& db, const liberty::Cell& mux, const Config& cfg);

// pickBuf returns the buffer sized against the clock-gate cell it replaces,
// or cfg.BufCell when set (which only needs one input and one output).
tarsil::text::Result<Picked> pickBuf(const liberty::DB& db, const liberty::Cell& icg, const Config& cfg);

// PickedGate is a two-input gate with its first two inputs and its output.
struct PickedGate {
  const liberty::Cell* Cell = nullptr;
  std::string In1;
  std::string In2;
  std::string Out;
};

// pickGate returns an OR2 when fp is "OR2" (any letter case), else an AND2,
// preferring cells whose footprint contains fp and strength up to 4.
tarsil::text::Result<PickedGate> pickGate(const liberty::DB& db, std::string_view fp, const Config& cfg);

// PinPair is a cell's single input and single output pin.
struct PinPair {
  std::string In;
  std::string Out;
};

// twoPinCell returns the only input and only output of c (supply pins
// count), or an error when c has not exactly one of each.
tarsil::text::Result<PinPair> twoPinCell(const liberty::Cell& c);

// ClockPins is clockCell's answer; In and Out are empty unless Ok.
struct ClockPins {
  std::string In;
  std::string Out;
  bool Ok = false;
};

// clockCell says whether c (may be null) is a clock buffer or inverter: its
// footprint is one of cfg.ClockCells, or its name or footprint matches one
// of cfg.ClockCellPatterns, and it has one input and one output. Its
// function is not examined.
ClockPins clockCell(const liberty::Cell* c, const Config& cfg);

// ---- MUX2 recognition ----

// MuxRoles names a multiplexer's pins by role: X = S ? A1 : A0.
struct MuxRoles {
  std::string A0;
  std::string A1;
  std::string S;
  std::string X;
};

// MuxCand is a cell proved to be a non-inverting 2:1 multiplexer.
struct MuxCand {
  const liberty::Cell* cell = nullptr;
  MuxRoles pins;
};

// isMux2 is true when e equals sel ? d1 : d0 for all eight values of the
// three variables; any other variable of e reads 0.
bool isMux2(const tarsil::liberty::logic::Expr& e, std::string_view d0, std::string_view d1, std::string_view sel);

// isInvertedMux2 is true when e equals the complement of sel ? d1 : d0.
bool isInvertedMux2(const tarsil::liberty::logic::Expr& e, std::string_view d0, std::string_view d1,
                    std::string_view sel);

// detectMux finds the roles of a multiplexer from the first output pin whose
// function (or state function) of 3 or 4 variables is sel ? d1 : d0, trying
// the variables in sorted order; nothing when no pin is one.
std::optional<MuxRoles> detectMux(const liberty::Cell& c);

// muxCandidates returns the multiplexers of db with 3 inputs and 1 output in
// database order. The list is cached by the database's id for the life of
// the process; db must not change after its first search.
std::vector<MuxCand> muxCandidates(const liberty::DB& db);

// findMuxCell returns cfg.MuxCell when set (it must be a multiplexer), else
// the best multiplexer of db sized against ref (may be null), with its roles.
tarsil::text::Result<MuxCand> findMuxCell(const liberty::DB& db, const liberty::Cell* ref, const Config& cfg);

// invertingMuxCount counts the 3-input, 1-output cells of db whose function
// is an inverted 2:1 multiplexer (one match per such cell).
int invertingMuxCount(const liberty::DB& db);

// muxFunction is the function of c's first output pin that has one, or empty.
std::string muxFunction(const liberty::Cell& c);

// ---- Clock-gate semantics ----

// GateRoles are a clock gate's clock, enable and gated-clock output pins.
struct GateRoles {
  std::string Clock;
  std::string Enable;
  std::string Out;
};

// icgRoles names the clock-gate pins of c (a later pin of a role replaces an
// earlier one); an error when one of the three is missing.
tarsil::text::Result<GateRoles> icgRoles(const liberty::Cell& c);

// testPinNames returns the names of c's clock-gate test pins in pin order.
std::vector<std::string> testPinNames(const liberty::Cell& c);

// hasCGOutPin is true when a pin of c is a clock-gate output.
bool hasCGOutPin(const liberty::Cell& c);

// Semantics is gateSemantics' verdict: Reason describes the behaviour when
// Ok, and says why the gate is rejected (beginning "cell NAME") otherwise.
struct Semantics {
  bool Ok = false;
  std::string Reason;
};

// gateSemantics proves from c's gated-clock function that the output
// follows the clock while the enable latch is 1, holds a constant while it
// is 0, and is not changed by the test pins while enabled.
Semantics gateSemantics(const liberty::Cell& c);

// latchNode returns the variable of e (as spelled there) that models the
// enable latch: the state table's output, an internal pin, or the first
// variable that is neither clock nor test pin; empty when none.
std::string latchNode(const tarsil::liberty::logic::Expr& e, const liberty::Cell& c, std::string_view clock,
                      std::string_view enable);

// transparentPhase returns the clock level ("H" or "L") at which c's state
// table changes its output, "N" when no row changes it, or empty when the
// table does not tell.
std::string transparentPhase(const liberty::Cell& c, std::string_view clockPin);

// gateLatchPhase is the phase of a clock gate's enable latch at its clock
// pin; when the state table does not give "L" or "H" it follows the flavour
// (latch_posedge* -> "L", latch_negedge* -> "H"). Empty without the roles.
std::string gateLatchPhase(const liberty::Cell& c);

// flopNegEdge is true when the register c is clocked on the negation of its
// clock (it captures on the falling edge).
bool flopNegEdge(const liberty::Cell& c);

// checkGate succeeds when c is a clock gate whose behaviour gateSemantics
// proves; the error says why not.
tarsil::text::Status checkGate(const liberty::Cell& c);

}  // namespace libanalysis

#endif  // INTERNAL_LIBANALYSIS_LOGIC_H_
