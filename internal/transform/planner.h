#ifndef INTERNAL_TRANSFORM_PLANNER_H_
#define INTERNAL_TRANSFORM_PLANNER_H_

// The planner's working state and the steps that the units of the planner
// share: the tables built once per run (loads, names and tie cells per
// module, facts per library cell) and the conversion of one clock gate.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/libanalysis/logic.h"
#include "internal/transform/plan.h"
#include "internal/libanalysis/regs.h"
#include "internal/verilog/design.h"
#include "tarsil/mem/name_table.h"
#include "tarsil/text/error.h"

namespace transform {

using libanalysis::BaseFlop;
using libanalysis::ClockPins;
using libanalysis::Config;
using libanalysis::DataOut;
using libanalysis::GateRoles;
using libanalysis::MuxCand;
using libanalysis::Picked;
using libanalysis::PickedGate;
using libanalysis::ScanSelect;

class Planner;

// NameHash hashes names with tarsil::mem::HashName, also for lookups by
// string_view.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return tarsil::mem::HashName(s); }
};

// Load is one input pin of an instance: Pin indexes Inst->Pins.
struct Load {
  const verilog::Inst* Inst = nullptr;
  uint32_t Pin = 0;

  std::string_view pin() const { return Inst->Pins[Pin].Pin; }
};

// LoadTable maps a net to its loads, in instance order and then pin order.
// It is first built for the nets a clock can travel on in its module (the
// outputs of clock gates, every pin of a sub-module instance that is not one
// of its inputs, and what clock cells drive from those); the first question
// about any other net makes it index every net of the module.
class LoadTable {
 public:
  // Of returns the loads of net (empty when none). The span stays valid as
  // long as the table.
  std::span<const Load> Of(std::string_view net) const;

 private:
  friend class Planner;
  // find returns net's id, or -1; add returns it, giving a new net the
  // next id.
  int64_t find(std::string_view net) const;
  uint32_t add(std::string_view net);

  Planner* owner_ = nullptr;
  const verilog::Module* module_ = nullptr;
  bool full_ = false;  // every net of the module is indexed
  uint32_t gen_ = 0;   // how many times the table was built
  tarsil::mem::NameIndex ids_;  // net -> id
  detail::PlanVector<uint32_t> begin_;  // per id, its first load; one more entry at the end
  detail::PlanVector<Load> loads_;
  detail::PlanVector<Load> retired_;  // the loads of the first table, once it is replaced
};

// ConnWhy says how the planner sees one connection of an instance.
enum class ConnWhy : uint8_t {
  kNamed,        // a named pin of a library cell or a port of a module
  kPosition,     // connected by position
  kUnknownCell,  // the cell is neither in the libraries nor a module
  kUnknownPin,   // the cell or module has no pin of that name
};

// AliasUse is a connection that may reach a clock net without being one of
// the net's loads in the load table.
struct AliasUse {
  const verilog::Inst* Inst = nullptr;
  uint32_t Pin = 0;
  ConnWhy Why = ConnWhy::kNamed;
};

// ClockPass says how a clock cell passes the clock on.
enum class ClockPass : uint8_t {
  kNone,     // not a clock cell
  kBuffer,   // a clock buffer: the walk passes through it
  kInverts,  // inverts the clock: the legs behind it keep the gate
  kOther,    // a clock cell whose function is no buffer
};

// CellFacts is what planning asks about one library cell, worked out once.
struct CellFacts {
  const liberty::Cell* Cell = nullptr;
  ClockPins Clock;  // clockCell
  ClockPass Pass = ClockPass::kNone;
  bool Flop = false;    // isFlop
  bool Ignore = false;  // footprint in IgnoreLoad
  int Outputs = 0;      // output pins
  // A cell that is neither a clock cell nor an ignored load but would pass
  // as one: a plain buffer, or a cell without outputs.
  enum class hold : uint8_t { kNone, kBuffer, kNoOutput };
  hold Holds = hold::kNone;
  std::string HeldIn, HeldOut;  // kBuffer: its input and output pins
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
  // The names that register records take from the cell, kept once in the
  // plan's text: the cell name as instances spell it, the clock pin, the
  // data pins, and the clock-cell input.
  std::string_view NameText, ClockPinText, DText, QText, ClockInText;
};

// ModuleFacts is what planning reads about one module. One pass over its
// instances, when the module is first asked about, finds its clock gates,
// tie-cell outputs and clock nets; the rest is built on first use.
struct ModuleFacts {
  const verilog::Module* Module = nullptr;
  std::vector<const verilog::Inst*> Gates;  // clock-gate instances, in order
  std::unordered_map<std::string_view, int, NameHash> Ties;  // net -> value of its first tie-cell output
  // The first load table covers ClockNets (the outputs of clock gates and
  // the non-input pins of sub-module instances) and every net reached from
  // them through the clock cells of ClockCells.
  detail::PlanVector<std::string_view> ClockNets;
  detail::PlanVector<std::pair<const verilog::Inst*, const CellFacts*>> ClockCells;
  bool LoadsBuilt = false;
  LoadTable Loads;
  bool AssignsBuilt = false;
  std::unordered_set<std::string_view, NameHash> AssignNames;  // identifiers used by assignments
  std::unique_ptr<NameSet> Names;
  // The connections on the clock nets of the load table, or on another
  // spelling of them, that the load table does not hold: Whole by the
  // net's name, Bits the plain bit selects of a net that is also a clock
  // net whole.
  // They are found in the pass that counts Uses, with the load table as
  // it stands then (generation AliasesGen), and found again if the table
  // has grown by the time they are first asked about.
  bool AliasesBuilt = false;
  bool AliasesAsked = false;
  uint32_t AliasesGen = 0;
  std::unordered_map<std::string_view, std::vector<AliasUse>, NameHash> AliasWhole, AliasBits;
  // How many connections of any instance name a net, by NetRef base (the
  // count in Index); built when a load is first asked whether it is a
  // dummy. Counting every net of a large module would cost more than the
  // rest of planning, so at first only the nets that can be asked about
  // are counted: the outputs of the loads in the load table. A question
  // about any other net counts them all (UsesAll).
  bool UsesBuilt = false;
  bool UsesAll = false;
  tarsil::mem::NameIndex Uses;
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
  // Where the plan's long lists live, and the planner's own large tables.
  std::shared_ptr<tarsil::mem::Arena> Arena = std::make_shared<tarsil::mem::Arena>();
  std::shared_ptr<tarsil::mem::Arena> Scratch = std::make_shared<tarsil::mem::Arena>();
  // The bytes that the names of the plan's records view.
  std::shared_ptr<PlanText> Text = std::make_shared<PlanText>(Arena);

  // cell returns the facts of the library cell named name, or null.
  const CellFacts* cell(std::string_view name);
  // gates returns m's clock-gate instances in instance order.
  const std::vector<const verilog::Inst*>& gates(const verilog::Module& m);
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
  // portOf reports whether net is a port of m or a part of one, whatever
  // its spelling.
  bool portOf(const verilog::Module& m, std::string_view net);
  // aliasProblems appends a line for every connection in m that reaches
  // the clock net net (or a part of it) but is no load of it in the load
  // table: another spelling, a connection by position, an unknown cell or
  // pin. Connections of skip are passed over.
  void aliasProblems(const verilog::Module& m, std::string_view net, const verilog::Inst* skip,
                     std::vector<std::string>& problems);
  // isDummy reports whether instance in of cell c computes nothing: it has
  // an output pin, and every output pin is open or on a net that nothing
  // else in m connects to, no port and no assignment.
  bool isDummy(const verilog::Module& m, const verilog::Inst& in, const CellFacts& c);
  // passiveIgnored reports whether instance in of an ignored cell c hangs
  // on its nets without computing anything: c has no output, or in is a
  // dummy. An ignored cell that drives logic is the load it is, never
  // deleted; the first such instance of each cell adds a line to
  // CellWarnings.
  bool passiveIgnored(const verilog::Module& m, const verilog::Inst& in, const CellFacts& c);
  std::vector<std::string> CellWarnings;

  // Cached picks, each an error value when the library has none.
  const tarsil::text::Result<MuxCand>& mux(const liberty::Cell& gate);
  const tarsil::text::Result<PickedGate>& gate(std::string_view kind);
  const tarsil::text::Result<Picked>& inv(const liberty::Cell& mux);
  // baseFlop is findBaseFlop of a compound register cell, searched once.
  const BaseFlop& baseFlop(const liberty::Cell& compound);

  // The library cells whose loads alone kept the gate planned last from
  // converting (CellFacts::Holds), in the order met; empty when anything
  // else kept it, or nothing did. fillGroup sets it for Build, which reads
  // it when the gate fails.
  std::vector<const CellFacts*> Held;

  // ConstMemo caches the port traces of constOfNet by module, net and depth.
  std::unordered_map<std::string, std::optional<int>> ConstMemo;

 private:
  friend class LoadTable;
  ModuleFacts& facts(const verilog::Module& m);
  void scan(ModuleFacts& f);
  // fillLoads builds t for module m: for every net when full, else for
  // the clock nets of m.
  void fillLoads(LoadTable& t, const verilog::Module& m, bool full);
  // scanConnections reads every connection of f's module once to fill
  // f.Uses (for the outputs of the loads in the load table, or for every
  // net) and, with aliases, f.AliasWhole and f.AliasBits.
  enum class Count : uint8_t { kNone, kLoadOutputs, kAll };
  void scanConnections(ModuleFacts& f, Count uses, bool aliases);
  ConnWhy whyOf(const verilog::Inst& in, uint32_t pin);

  std::unordered_map<const verilog::Module*, std::unique_ptr<ModuleFacts>> modules_;
  // Library cells by name, null for a name the database does not hold.
  // It is asked once per instance, about a few hundred names.
  std::unordered_map<std::string, std::unique_ptr<CellFacts>, NameHash, std::equal_to<>> cells_;
  std::unordered_map<const liberty::Cell*, tarsil::text::Result<MuxCand>> mux_;
  std::unordered_map<std::string, tarsil::text::Result<PickedGate>> gates_;
  std::unordered_map<const liberty::Cell*, tarsil::text::Result<Picked>> inv_;
  std::unordered_map<const liberty::Cell*, BaseFlop> base_;
  std::vector<const CellFacts*> ignoredDrivers_;  // cells with a CellWarnings line
  // Per module, the names of its input and inout declarations.
  std::unordered_map<const verilog::Module*, std::unordered_set<std::string_view, NameHash>> inputs_;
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
// without escapes is returned: its gate drives only ignored loads. On an
// error the names it reserved in m are given back. test,
// when given, is the net in m that the gate's test pin sees (see fillGroup).
tarsil::text::Result<Group> makeGroup(Planner& p, const verilog::Module& m, const verilog::Inst& driver,
                                      const liberty::Cell& gate, std::string_view root, std::string_view enable,
                                      std::string_view gated, const std::string* test = nullptr);

// fillGroup classifies the loads of g.Gated and fills g with the clock-pin
// moves, the kept legs, the select, the mux and one Flop per register.
// With bypass the registers keep their clock net. Names it creates in m
// stay taken even when it fails; the caller rolls them back. The test net
// is driver's pin named like the gate's test pin, or test when given (a
// gate inside a wrapper, whose test net was traced out to m).
tarsil::text::Status fillGroup(Planner& p, Group& g, const verilog::Module& m, const verilog::Inst& driver,
                               const liberty::Cell& gate, bool bypass, const std::string* test = nullptr);

// constOfNet returns 0 or 1 when net in m is a literal constant, a tie-cell
// output, or (up to depth 3) a port that every instantiation ties alike.
std::optional<int> constOfNet(Planner& p, const verilog::Module& m, std::string_view net, int depth);

// scanSelectSafe: a register's scan select is harmless, being tied low or
// being the gate's own test net (the same net, in any spelling).
bool scanSelectSafe(std::string_view selNet, std::string_view testNet);

// bufferSelects sets every group's SelectFanout and gives every group whose
// select (with the others on the same net of the module) would drive more
// muxes than the configured fanout a tree of buffers.
tarsil::text::Status bufferSelects(Planner& p, Plan& plan);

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
