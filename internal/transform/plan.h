#ifndef INTERNAL_TRANSFORM_PLAN_H_
#define INTERNAL_TRANSFORM_PLAN_H_

// The ECO plan: one record per integrated clock gate that will be replaced
// by data gating, with every net, instance and pin change its conversion
// needs, and the lines about the gates left alone. Build makes it from a
// parsed netlist and the cell database; the writers turn it into an Innovus
// ECO script and a report. Planning only reads the netlist and the database.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/verilog/design.h"
#include "tarsil/mem/arena.h"
#include "tarsil/text/error.h"
#include "tarsil/text/file.h"

namespace transform {

namespace detail {

// PlanAlloc is the allocator of the plan's lists: from Arena when it has
// one, else from the ordinary heap (lists made outside Build). The lists
// share the arena, as they outlive the planner that fills them: a plan of
// a million registers on the heap faults in every page of its records.
// Only the plan's own types and the planner hold such lists; the plan shows
// them as spans.
template <class T>
struct PlanAlloc {
  using value_type = T;
  using propagate_on_container_copy_assignment = std::true_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  std::shared_ptr<tarsil::mem::Arena> Arena;

  PlanAlloc() = default;
  explicit PlanAlloc(std::shared_ptr<tarsil::mem::Arena> a) : Arena(std::move(a)) {}
  template <class U>
  PlanAlloc(const PlanAlloc<U>& o) : Arena(o.Arena) {}

  T* allocate(size_t n) {
    if (!Arena) return std::allocator<T>().allocate(n);
    return static_cast<T*>(Arena->Allocate(n * sizeof(T), alignof(T)));
  }
  void deallocate(T* p, size_t n) {
    if (!Arena) {
      std::allocator<T>().deallocate(p, n);
    } else {
      Arena->Deallocate(p);
    }
  }
  template <class U>
  friend bool operator==(const PlanAlloc& a, const PlanAlloc<U>& b) {
    return a.Arena == b.Arena;
  }
};

// PlanVector is a list of the plan that may hold millions of records.
template <class T>
using PlanVector = std::vector<T, PlanAlloc<T>>;

}  // namespace detail

struct Group;

// PlanText holds the bytes that the names of the plan's register records
// view: a plan of a million registers would otherwise hold several million
// strings, most of them heap blocks of their own. Its blocks come from the
// arena when it has one, else from the heap, and all go with the store.
class PlanText {
 public:
  explicit PlanText(std::shared_ptr<tarsil::mem::Arena> arena = nullptr) : arena_(std::move(arena)) {}
  PlanText(const PlanText&) = delete;
  PlanText& operator=(const PlanText&) = delete;
  ~PlanText();

  // Keep copies s and returns the copy, valid as long as the store.
  std::string_view Keep(std::string_view s);
  // Room returns n writable bytes at the end of the store; Take then keeps
  // the first len (at most n) of them. Nothing else may be kept in between.
  char* Room(size_t n);
  std::string_view Take(size_t len);

 private:
  friend struct Group;
  std::shared_ptr<tarsil::mem::Arena> arena_;
  std::vector<char*> blocks_;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

// The register records below hold names as views: into the PlanText of
// the group that holds them (Group::Text), or into static text. Whoever
// fills one with other text keeps those bytes alive as long as the record.

// DecPlan splits a register whose next state is a two-input AND or OR into
// a plain flop and a gate that computes the old next state; the group's mux
// then sits between the gate output and the new flop's D pin.
struct DecPlan {
  std::string_view OldInst;     // the compound register, deleted at the end
  std::string_view DffCell;     // the plain flop cell that replaces it
  std::string_view DffInst;     // the new flop ("ECO_DFF_" name)
  std::string_view DPin;        // the new flop's D pin
  std::string_view ClockPin;    // the new flop's clock pin
  std::string_view ClockNet;    // the old register's clock net, first given to the new flop
  std::string_view QPin;        // the new flop's output (Q, or QN when it has only that)
  std::string_view QNet;        // the old register's net on a pin named QPin; moves to the new flop
  std::vector<std::string_view> KeepPin;  // further pins that move under the same name...
  std::vector<std::string_view> KeepNet;  // ...with their nets, pairwise
  std::string_view GateCell;    // the AND2 or OR2 cell
  std::string_view GateInst;    // the new gate ("ECO_AND2_" / "ECO_OR2_" name)
  std::array<std::string_view, 2> GateInPin;  // the gate's two input pins
  std::array<std::string_view, 2> GateInNet;  // the old operand nets, in operand order
  std::string_view GateOutPin;  // the gate's output pin
  std::string_view GateOutNet;  // the new net from the gate to mux A1 ("ECO_A_" name)
};

// Rewire is one pin to move from OldNet to the net implied by the list that
// holds it.
struct Rewire {
  std::string_view Inst;
  std::string_view Pin;
  std::string_view OldNet;
};

// Flop is one register that gets a feedback mux: D' = S ? DNet : hold.
struct Flop {
  std::string_view Inst;      // the register instance
  std::string_view Cell;      // its cell
  std::string_view DPin;      // the data pin the mux drives (a split register: the new flop's)
  std::string_view QPin;      // the output used as hold value (Q, or QN when QInvert)
  std::string_view ClockPin;  // the register's clock pin
  std::string_view DNet;      // the net that fed DPin; goes to mux A1
  std::string_view QNet;      // the net on QPin; goes to mux A0; empty when QInvert
  std::string_view NewNet;    // mux output to DPin ("ECO_D_" name)
  std::string_view NewInst;   // the mux ("ECO_MUX_" name)
  bool QInvert = false;       // only an inverted output: an inverter restores Q for A0
  std::string_view QSrc;      // with QInvert: the net on the inverted output
  std::string_view QInvNet;   // with QInvert: the inverter output ("ECO_Q_" name)
  std::string_view InvInst;   // with QInvert: the inverter ("ECO_INV_" name)
  std::string_view SelNet;    // the mux select when buffered; empty: the group's SelectNet
  std::shared_ptr<DecPlan> Dec;  // the split of a compound register, or null
};

// SelBuf is one buffer of a select tree: In drives it, it drives Out.
struct SelBuf {
  std::string Inst;  // "ECO_SELBUF_" name
  std::string In;
  std::string Out;   // "ECO_SELN_" name
};

// Group is the conversion of one clock gate. Direct: the gate is an instance
// in Parent. Wrapper: the gate sits in a module that Parent instantiates
// once, and either the wrapper instance goes like a gate or the gate is
// removed inside it (BypassInside).
struct Group {
  std::string Parent;   // the module every command (bypass aside) acts in
  std::string Wrapper;  // the instance in Parent deleted at the end
  std::vector<std::string> Paths;  // hierarchical paths of Wrapper from the top (at most 8)
  std::string Top;          // the run's top module
  std::string WrapperCell;  // the cell of Wrapper
  std::string ICGCell;      // the clock gate's library cell
  std::string Root;         // the ungated clock
  std::string Enable;       // the enable net in Parent
  std::string Gated;        // the gated clock net in Parent
  std::string TestNet;      // the net on the gate's test pin, or empty
  std::string SelectNet;    // what drives every mux select: Enable or OrNet
  std::string OrCell;       // the OR2 for enable|test; empty when not needed
  std::string OrInst;       // "ECO_OR_" name
  std::string OrNet;        // "ECO_SEL_" name
  std::array<std::string, 3> OrPins;  // OR2 pins: gets Enable, gets TestNet, drives OrNet
  std::string MuxCell;
  std::string MuxA0;  // selected when S is 0: the hold value
  std::string MuxA1;  // selected when S is 1: the old D
  std::string MuxS;
  std::string MuxX;
  std::string InvCell;  // inverter for registers with only QN; empty when none
  std::string InvIn;
  std::string InvOut;
  std::string BufCell;  // bypass with buffer, or KeepTree: the buffer replacing the gate
  std::string BufIn;
  std::string BufOut;
  std::string BufInst;  // "ECO_BYPASS_" name, or "ECO_CKBUF_" with KeepTree
  // KeepTree: Wrapper is replaced by the buffer BufInst from Root to Gated,
  // and the registers and the clock tree under it keep their nets.
  bool KeepTree = false;
  std::string GatedPin;  // KeepTree: the pin of Wrapper on Gated
  // The clock buffers that move to Root and are left driving nothing, since
  // every load of theirs moves too.
  std::vector<std::string> DeadBuffers;
  // -max-select-fanout: the buffers that spread the select over the muxes,
  // each after the one that drives it; their cell and pins.
  std::vector<SelBuf> SelBufs;
  std::string SelBufCell, SelBufIn, SelBufOut;
  // The most mux selects one net drives for this group after the ECO (with
  // the other groups on the same select).
  int SelectFanout = 0;
  std::vector<std::string> Diodes;     // ignored loads on Gated, deleted with the gate
  bool KeepGate = false;               // partial: some legs keep the gate
  std::vector<std::string> Escapes;    // one description per leg that keeps the gate
  bool BypassInside = false;
  std::string IcgInst;      // the gate instance (in InnerModule)
  std::string InnerModule;  // the module holding the gate
  std::string InnerClock;   // bypass: the gate's clock net inside the wrapper
  std::string InnerOut;     // bypass: the gate's output net inside the wrapper
  std::vector<Rewire> InnerPins;  // bypass without buffer: moved to InnerClock
  std::string BufferPort;   // bypass with buffer: the port the buffer drives
  // The bytes that the names of Flops, ClockPins and InnerPins view, when
  // they are not static text; copies of the group share them.
  std::shared_ptr<PlanText> Text;

  // Flops are the registers that get a mux, by instance name in byte order;
  // ClockPins the pins moved to Root, by instance name in byte order.
  std::span<const transform::Flop> Flops() const { return {flops_.data(), flops_.size()}; }
  std::span<transform::Flop> Flops() { return {flops_.data(), flops_.size()}; }
  std::span<const Rewire> ClockPins() const { return {clockPins_.data(), clockPins_.size()}; }
  std::span<Rewire> ClockPins() { return {clockPins_.data(), clockPins_.size()}; }
  // AddFlop and AddClockPin append a record and return it; the records
  // returned and the spans above stay valid until the next addition.
  transform::Flop& AddFlop(transform::Flop f = {});
  Rewire& AddClockPin(Rewire r);
  void ClearClockPins() { clockPins_.clear(); }
  // Reserve makes room for flops and clockPins more records.
  void Reserve(size_t flops, size_t clockPins);

  // pinPath is the group's one-line display name: Parent/Wrapper without
  // paths, the path with one, "PATH (+N more)" with more.
  std::string pinPath() const;

 private:
  // place gives an empty list the memory of Text's arena, when Text has
  // one, so that the records of a large plan fault in few pages.
  template <class T>
  void place(detail::PlanVector<T>& v) const;
  detail::PlanVector<transform::Flop> flops_;
  detail::PlanVector<Rewire> clockPins_;
};

// HeldCell is a library cell whose loads alone kept gates from converting:
// a plain buffer that is not a clock cell (Buffer), or a cell without
// outputs that is not an ignored load.
struct HeldCell {
  std::string Cell;
  bool Buffer = false;
  int Gates = 0;  // the gates it held back
};

// HeldGate is a gate that Build left unchanged, with the names a selection
// pattern may match (the planned fields stay empty), and the
// index of its line in Plan::Skipped.
struct HeldGate {
  Group Key;
  size_t Skipped = 0;
};

// Plan is the result of Build.
struct Plan {
  // Groups are the conversions, one per gate to convert, in planning order;
  // the span stays valid until the next AddGroup.
  std::span<const Group> Groups() const { return {groups_.data(), groups_.size()}; }
  std::span<Group> Groups() { return {groups_.data(), groups_.size()}; }
  Group& AddGroup(Group g);
  std::vector<std::string> Skipped;   // one line per gate or wrapper left alone
  std::vector<std::string> Notes;     // one line per group the selection dropped
  std::vector<std::string> Warnings;  // one line per pattern that matched nothing
  // One line per cell that a cell option matched but that planning had to
  // treat otherwise (an ignored cell that drives logic).
  std::vector<std::string> CellWarnings;
  std::string Source;                 // the netlist path
  std::vector<std::string> Libs;      // the library paths, in load order
  std::vector<std::string> Selection; // the selection patterns, when any
  std::vector<HeldCell> Held;         // in the order first met
  int HeldGates = 0;                  // the gates that only Held cells kept back
  bool KeepClockTree = false;         // planned with -keep-clock-tree

  // WriteTCL appends the plan as an Innovus ECO script to out, or writes
  // it to w group by group, so that a large plan is never held whole; w
  // keeps a write error for its Close.
  void WriteTCL(std::string& out) const;
  void WriteTCL(tarsil::text::Writer& w) const;
  // WriteReport appends the plan summary to out; verbose adds each group's
  // nets and registers and the lists of skipped and deselected gates.
  void WriteReport(std::string& out, bool verbose) const;
  // selectGroups keeps the groups that at least one pattern selects, in
  // order; each dropped group adds a line to Notes and each pattern that
  // selected nothing a line to Warnings. A pattern that selects only gates
  // of held (each with the index of its line in Skipped) says why those
  // cannot be converted instead, and HeldSelected counts such gates.
  void selectGroups(const std::vector<std::string>& patterns, const std::vector<HeldGate>& held = {});
  int HeldSelected = 0;  // the gates left unchanged that a selection pattern named

 private:
  friend tarsil::text::Status Build(const verilog::Design&, const liberty::DB&, const libanalysis::Config&, Plan&);
  detail::PlanVector<Group> groups_;  // from the planner's arena when Build made them
};

// Build plans the conversion of every clock gate of design. plan is reset
// and filled in every case, also when an error is returned: "no integrated
// clock gate could be transformed" when no group was made.
tarsil::text::Status Build(const verilog::Design& design, const liberty::DB& db, const libanalysis::Config& cfg,
                           Plan& plan);

// ---- Selection ----

// groupMatches reports whether pattern selects g: equal to, or glob-matching,
// its instance, Parent/instance, Parent, gated net, cells or paths (also
// behind Top); a pattern with "/" also selects by the tail of a path.
bool groupMatches(const Group& g, std::string_view pattern);

// pathTailMatch reports whether the "/"-separated components of pattern
// glob-match the last components of path, one for one.
bool pathTailMatch(std::string_view pattern, std::string_view path);

// ---- Names ----

// NameSet is the set of names taken in one module: its live instances, its
// ports and declared names, and the names the plan has created there. An
// escaped name and the plain spelling of its body are the same identifier
// and are both looked at. The module is read when the set is made; it must
// outlive the set and not change meanwhile.
class NameSet {
 public:
  NameSet() = default;
  // arena, when given, holds the set's tables.
  explicit NameSet(const verilog::Module* m, std::shared_ptr<tarsil::mem::Arena> arena = nullptr);

  // Has reports whether name (or its other spelling) is taken.
  bool Has(std::string_view name) const;
  // Add takes name.
  void Add(std::string_view name);
  // TryAdd takes name when it is free and reports whether it was.
  bool TryAdd(std::string_view name);
  // Prefetch starts to load where the names made from name by one of the
  // created prefixes would be found, so that a batch of them is looked up
  // without waiting on memory for each.
  void Prefetch(std::string_view name) const;
  // Mark is a point to roll back to; Rollback forgets the names added since.
  // Commit keeps them for good: no later Rollback goes back past mark.
  size_t Mark() const { return log_.size(); }
  void Rollback(size_t mark);
  void Commit(size_t mark);

 private:
  // A created name is a fixed prefix ("ECO_MUX_", ...), maybe behind a
  // backslash, and a rest (mostly an instance name). The names of one rest
  // share one entry, a bit per prefix and escape, so that the names made
  // for one register are found in one place.
  struct entry {
    const char* Rest = nullptr;  // in text_
    uint32_t Len = 0;
    uint32_t Bits = 0;
    uint32_t Hash = 0;  // lower bits of the rest's hash, its place in slots_
  };
  // split finds name's prefix: its bit (0 when it has none) and its rest.
  static uint32_t split(std::string_view name, std::string_view& rest);
  int64_t find(std::string_view rest, uint64_t hash) const;
  // lookup is find with the entry of the last rest remembered: the names
  // made for one register come one after the other.
  int64_t lookup(std::string_view rest, uint64_t& hash);
  bool hasPrefixed(std::string_view name, uint32_t bit, std::string_view rest, int64_t id) const;
  void addPrefixed(std::string_view rest, uint32_t bit, uint64_t hash, int64_t id);
  void addOther(std::string_view name);
  bool hasOther(std::string_view name) const;
  bool inModule(std::string_view name) const;
  void grow();

  const verilog::Module* module_ = nullptr;
  bool escapes_ = false;  // the module holds escaped names
  // The module's names that begin with "ECO_" or "\ECO_", the only ones a
  // created name can meet; other names are looked up in the module.
  std::unordered_set<std::string_view, liberty::StringHash> eco_;
  PlanText text_;  // the rests of the entries
  detail::PlanVector<entry> entries_;
  // Open addressing: the upper bits of the rest's hash, then entry index
  // + 1 in the lower half; 0 empty. A probe reads no entry unless the hash
  // bits match.
  detail::PlanVector<uint64_t> slots_;
  int64_t last_ = -1;  // the entry lookup found or addPrefixed made last
  uint64_t lastHash_ = 0;
  // Added names without a known prefix.
  std::unordered_set<std::string, liberty::StringHash, std::equal_to<>> other_;
  bool otherEscapes_ = false;  // one of them is escaped
  // What each Add did, for Rollback: (entry, bit), or (index into
  // otherLog_, 0).
  struct change {
    uint32_t Entry = 0;
    uint32_t Bit = 0;
  };
  detail::PlanVector<change> log_;
  std::vector<std::string> otherLog_;
};

// prefixed forms a new name from a prefix and a netlist name; a name made
// from an escaped name stays escaped, the prefix after the backslash.
std::string prefixed(std::string_view prefix, std::string_view name);

// unique returns base, or base + "_1", "_2", ... (inside the escape for an
// escaped base), the first that used does not hold, and adds it to used.
std::string unique(NameSet& used, std::string base);

// uniqueName is unique(used, prefixed(prefix, name)), formed and kept in
// text without a string of its own.
std::string_view uniqueName(NameSet& used, PlanText& text, std::string_view prefix, std::string_view name);

// ---- Hierarchy ----

// Ref is one instance and the module holding it.
struct Ref {
  const verilog::Module* Parent = nullptr;
  const verilog::Inst* Inst = nullptr;
};

// Instantiations maps a module name to every instance of it, over all
// modules in module order and instance order; Children lists, per module,
// its instances of modules of the design in instance order.
struct Instantiations {
  std::map<std::string, std::vector<Ref>, std::less<>> ByCell;
  std::unordered_map<const verilog::Module*, std::vector<const verilog::Inst*>> Children;

  // Of returns the instances of module name (empty when none).
  const std::vector<Ref>& Of(std::string_view name) const;
};

// instantiations scans every module of design once.
Instantiations instantiations(const verilog::Design& design);

// PathTable maps a module name to its first (at most 8) instance paths from
// the top, each a list of instance names, in depth-first order.
using PathTable = std::map<std::string, std::vector<std::vector<std::string>>, std::less<>>;

// instancePaths walks the hierarchy below top (to depth 64); empty when top
// is not a module of design. The top module itself gets no path.
PathTable instancePaths(const verilog::Design& design, std::string_view top, const Instantiations& inst);

// groupPaths returns the paths of g's Wrapper: each path of g.Parent
// followed by Wrapper, joined by "/".
std::vector<std::string> groupPaths(const PathTable& byModule, const Group& g);

}  // namespace transform

#endif  // INTERNAL_TRANSFORM_PLAN_H_
