// Splitting a compound register (one whose D is mixed with other logic) into a plain register and
// the logic in front of it.
#include <memory>
#include <string>
#include <string_view>

#include "internal/transform/plan.h"
#include "internal/transform/planner.h"
#include "internal/libanalysis/regs.h"
#include "tarsil/text/format.h"

namespace transform {

using libanalysis::clockPinOf;
using libanalysis::Compound;
using libanalysis::dataOutPins;
using libanalysis::nextState;
using libanalysis::parseCompoundNextState;
using tarsil::text::Errorf;
using tarsil::text::Result;

// Reads the cell's compound next-state expression and finds a plain flop with a matching footprint
// and a gate for its operator. It then fills a DecPlan that names a new flop, a new gate and the
// gate's output net, and returns the first error it meets.
Result<Split> planDecompose(Planner& p, const verilog::Module&, const verilog::Inst& in, const liberty::Cell& c,
                            NameSet& used) {
  Result<Compound> comp = parseCompoundNextState(c);
  if (!comp) return std::unexpected(comp.error());
  const BaseFlop& found = p.baseFlop(c);
  if (found.Cell == nullptr) {
    return Errorf("cell %s has no single D pin (next_state is %q) and no plain flop with a matching footprint was found",
                  c.Name, nextState(c));
  }
  const liberty::Cell& base = *found.Cell;
  Result<DataOut> pins = dataOutPins(base);
  if (!pins) return std::unexpected(pins.error());
  std::string clock = clockPinOf(base);
  if (clock.empty()) return Errorf("no clock pin on %s", base.Name);
  const Result<PickedGate>& gate = p.gate(comp->Gate);
  if (!gate) return std::unexpected(gate.error());

  PlanText& text = *p.Text;
  auto d = std::make_shared<DecPlan>();
  // Each name is built from a prefix and the old instance name and is reserved in used, so
  // decomposing several instances never yields the same name twice.
  d->DffInst = uniqueName(used, text, "ECO_DFF_", in.Name);
  d->GateInst = uniqueName(used, text, "ECO_" + comp->Gate + "_", in.Name);
  d->GateOutNet = uniqueName(used, text, "ECO_A_", in.Name);
  d->OldInst = text.Keep(in.Name);
  d->DffCell = text.Keep(base.Name);
  d->DPin = text.Keep(pins->D);
  d->ClockPin = text.Keep(clock);
  d->QPin = text.Keep(pins->Q);
  d->GateCell = text.Keep(gate->Cell->Name);
  d->GateInPin = {text.Keep(gate->In1), text.Keep(gate->In2)};
  d->GateOutPin = text.Keep(gate->Out);

  // The expression's two operands are pins of the old cell; each must carry a plain net, because
  // that net is wired directly to an input of the new gate.
  const std::string operands[2] = {comp->A, comp->B};
  for (int k = 0; k < 2; ++k) {
    std::string_view net = in.Conn(operands[k]);
    if (net.empty()) return Errorf("%s: gate input %s is unconnected", in.Name, operands[k]);
    if (!verilog::PlainNet(net)) return Errorf("%s: gate input %s is %q, not a plain net", in.Name, operands[k], net);
    d->GateInNet[k] = text.Keep(net);
  }
  std::string ownClock = clockPinOf(c);
  // The clock net is found through the old cell's own clock pin, whose name may differ from the
  // base flop's clock pin.
  d->ClockNet = text.Keep(in.Conn(ownClock));
  d->QNet = text.Keep(in.Conn(d->QPin));
  // Each remaining connected pin moves to the new flop under the same name, so the base flop must
  // have it as a non-output pin. Clock, Q and operand pins are wired separately and are skipped.
  for (const verilog::PinConn& pc : in.Pins) {
    std::string_view pin = pc.Pin;
    if (pin.empty() || pc.Net.empty()) continue;
    if (pin == ownClock || pin == d->QPin || pin == operands[0] || pin == operands[1]) continue;
    const liberty::Pin* bp = base.Pin(pin);
    if (bp == nullptr || bp->Direction == "output") {
      return Errorf("%s: pin %s has no counterpart on %s", in.Name, pin, base.Name);
    }
    d->KeepPin.push_back(text.Keep(pin));
    d->KeepNet.push_back(text.Keep(pc.Net.view()));
  }
  return Split{.Dec = std::move(d), .Pins = std::move(*pins)};
}

}  // namespace transform
