#ifndef INTERNAL_TRANSFORM_PLANNER_H_
#define INTERNAL_TRANSFORM_PLANNER_H_

// The planner's working state and the steps that the units of the planner
// share: the tables built once per run (loads, names and tie cells per
// module, facts per library cell) and the conversion of one clock gate.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/transform/config.h"
#include "internal/transform/logic.h"
#include "internal/transform/plan.h"
#include "internal/transform/regs.h"
#include "internal/verilog/design.h"
#include "tarsil/text/error.h"

namespace transform {

// Load is one input pin of an instance: Pin indexes Inst->Pins.
struct Load {
  const verilog::Inst* Inst = nullptr;
  uint32_t Pin = 0;

  std::string_view pin() const { return Inst->Pins[Pin].Pin; }
};

// LoadTable maps a net to its loads, in instance order and then pin order.
class LoadTable {
 public:
  // Of returns the loads of net (empty when none).
  std::span<const Load> Of(std::string_view net) const;

 private:
  friend class Planner;
  // Slot is one net of the open-addressing index; Ptr is null when empty.
  struct Slot {
    const char* Ptr = nullptr;
    size_t Len = 0;
    uint32_t Id = 0;
  };
  // find returns net's id, or -1; add returns it, giving a new net the
  // next id.
  int64_t find(std::string_view net) const;
  uint32_t add(std::string_view net);
  void grow();

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t nets_ = 0;
  std::vector<uint32_t> begin_;  // per id, its first load; one more entry at the end
  std::vector<Load> loads_;
};

// clockPass says how a clock cell passes the clock on.
enum class clockPass : uint8_t {
  kNone,     // not a clock cell
  kBuffer,   // a clock buffer: the walk passes through it
  kInverts,  // inverts the clock: the legs behind it keep the gate
  kOther,    // a clock cell whose function is no buffer
};

// cellFacts is what planning asks about one library cell, worked out once.
struct cellFacts {
  const liberty::Cell* Cell = nullptr;
  ClockPins Clock;  // clockCell
  clockPass Pass = clockPass::kNone;
  bool Flop = false;    // isFlop
  bool Ignore = false;  // footprint in IgnoreLoad
  // Registers only.
  bool NegEdge = false;
  std::string ClockPin;  // clockPinOf
  ScanSelect Scan;       // muxedFlopInfo
  tarsil::text::Result<DataOut> Data = DataOut{};  // dataOutPins
  // Tie cells: outputs whose function is "0" or "1", in pin order.
  std::vector<std::pair<std::string, int>> Ties;
  // Clock gates only.
  bool ICG = false;
  tarsil::text::Status Check;                            // checkGate
  tarsil::text::Result<GateRoles> Roles = GateRoles{};   // icgRoles
  std::string TestPin;  // the first clock-gate test pin, or empty
  std::string Phase;    // gateLatchPhase
};

// moduleFacts is what planning reads about one module, built on first use.
struct moduleFacts {
  const verilog::Module* Module = nullptr;
  bool LoadsBuilt = false;
  LoadTable Loads;
  bool TiesBuilt = false;
  std::unordered_map<std::string_view, int> Ties;  // net -> value of its first tie-cell output
  bool InputsBuilt = false;
  std::unordered_set<std::string_view> Inputs;  // names of input and inout declarations
  bool AssignsBuilt = false;
  std::unordered_set<std::string_view> AssignNames;  // identifiers used by assignments
  NameSet Names;
};

// Planner holds the tables of one planning run. design and db must outlive
// it and not change while it lives.
class Planner {
 public:
  Planner(const verilog::Design& design, const liberty::DB& db, const Config& cfg);

  const verilog::Design& Design;
  const liberty::DB& DB;
  const Config& Cfg;
  // The instantiation table (a design's parents), built with the planner.
  Instantiations Parents;

  // cell returns the facts of the library cell named name, or null.
  const cellFacts* cell(std::string_view name);
  // inputLoads returns m's load table.
  const LoadTable& inputLoads(const verilog::Module& m);
  // names returns m's name set; names created in it stay for the run.
  NameSet& names(const verilog::Module& m);
  // tieOf returns the value of the first tie-cell output on net in m.
  std::optional<int> tieOf(const verilog::Module& m, std::string_view net);
  // usedByAssign reports whether net (or the bus it selects from) appears in
  // an assignment of m.
  bool usedByAssign(const verilog::Module& m, std::string_view net);
  // isInputOf reports whether module m declares name as input or inout.
  bool isInputOf(const verilog::Module& m, std::string_view name);

  // Cached picks, each an error value when the library has none.
  const tarsil::text::Result<muxCand>& mux(const liberty::Cell& gate);
  const tarsil::text::Result<PickedGate>& gate(std::string_view kind);
  const tarsil::text::Result<Picked>& inv(const liberty::Cell& mux);
  // baseFlop is findBaseFlop of a compound register cell, searched once.
  const BaseFlop& baseFlop(const liberty::Cell& compound);

  // ConstMemo caches the port traces of constOfNet by module, net and depth.
  std::unordered_map<std::string, std::optional<int>> ConstMemo;

 private:
  moduleFacts& facts(const verilog::Module& m);
  void buildLoads(moduleFacts& f);
  void buildTies(moduleFacts& f);

  std::unordered_map<const verilog::Module*, std::unique_ptr<moduleFacts>> modules_;
  // Library cells by name; null for a name the database does not hold.
  std::unordered_map<std::string, std::unique_ptr<cellFacts>, liberty::StringHash, std::equal_to<>> cells_;
  std::unordered_map<const liberty::Cell*, tarsil::text::Result<muxCand>> mux_;
  std::unordered_map<std::string, tarsil::text::Result<PickedGate>> gates_;
  std::unordered_map<const liberty::Cell*, tarsil::text::Result<Picked>> inv_;
  std::unordered_map<const liberty::Cell*, BaseFlop> base_;
};

// ---- Conversion of one gate ----

// planDirect converts gate instance icg of module m in place.
tarsil::text::Result<Group> planDirect(Planner& p, const verilog::Module& m, const verilog::Inst& icg);

// planWrapper converts the one gate of wrapper module w through its one
// instantiation; refs are every instance of w.
tarsil::text::Result<Group> planWrapper(Planner& p, const verilog::Module& w,
                                        const std::vector<const verilog::Inst*>& icgs,
                                        const std::vector<Ref>& refs);

// makeGroup checks the gate's nets and fills a group for driver (the gate
// or the instance standing for it) in m. A group without registers and
// without escapes is returned: its gate drives only ignored loads.
tarsil::text::Result<Group> makeGroup(Planner& p, const verilog::Module& m, const verilog::Inst& driver,
                                      const liberty::Cell& gate, std::string_view root, std::string_view enable,
                                      std::string_view gated);

// fillGroup classifies the loads of g.Gated and fills g with the clock-pin
// moves, the kept legs, the select, the mux and one Flop per register.
// With bypass the registers keep their clock net. Names it creates in m
// stay taken even when it fails; the caller rolls them back.
tarsil::text::Status fillGroup(Planner& p, Group& g, const verilog::Module& m, const verilog::Inst& driver,
                               const liberty::Cell& gate, bool bypass);

// constOfNet returns 0 or 1 when net in m is a literal constant, a tie-cell
// output, or (up to depth 3) a port that every instantiation ties alike.
std::optional<int> constOfNet(Planner& p, const verilog::Module& m, std::string_view net, int depth);

// isConstZero: net is empty, 0, 1'b0, 1'd0, 1'h0 or 1'b0; (white space
// around and every "_" dropped, any letter case).
bool isConstZero(std::string_view net);
// isConstOne: net is 1, 1'b1, 1'd1 or 1'h1, normalised the same way.
bool isConstOne(std::string_view net);
// scanSelectSafe: a register's scan select is harmless, being tied low or
// being the gate's own test net (ignoring case).
bool scanSelectSafe(std::string_view selNet, std::string_view testNet);

// plainNet reports whether a connection text names one net a new cell pin
// can be attached to: a plain net with selects, or one escaped identifier.
bool plainNet(std::string_view text);

// Split is planDecompose's answer: the split record and the plain flop's
// data and output pins.
struct Split {
  std::shared_ptr<DecPlan> Dec;
  DataOut Pins;
};

// planDecompose plans the split of compound register in (cell c) of m into
// a plain flop and an AND2 or OR2; its three new names are taken in used.
tarsil::text::Result<Split> planDecompose(Planner& p, const verilog::Module& m, const verilog::Inst& in,
                                          const liberty::Cell& c, NameSet& used);

}  // namespace transform

#endif  // INTERNAL_TRANSFORM_PLANNER_H_
