#ifndef INTERNAL_EQUIV_FLAT_H_
#define INTERNAL_EQUIV_FLAT_H_

// The flattening view: every library-cell instance below the top module, by
// hierarchical path, with its pins on nets that span the hierarchy. Module
// ports join the nets of both sides of an instance by name, bit by bit;
// assign statements join nets or tie them to a constant.
//
// A Flat needs nothing of the design it was built from: it keeps copies of
// the names it holds (instance and net names, a few bytes each) rather than
// the whole netlist text, which is several times their size. So a caller
// can free the parsed model, text and all, as soon as the view is built,
// and hold only what the proof needs.

#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/verilog/design.h"
#include "tarsil/mem/name_table.h"
#include "tarsil/text/error.h"

namespace equiv {

inline constexpr uint32_t kNoNet = 0xFFFFFFFFu;
inline constexpr uint32_t kConst0 = 0;  // the net of every constant-0 bit
inline constexpr uint32_t kConst1 = 1;  // the net of every constant-1 bit
inline constexpr uint32_t kNoDriver = 0xFFFFFFFFu;
inline constexpr uint32_t kPrimaryInput = 0xFFFFFFFEu;
inline constexpr uint32_t kBus = 0xFFFFFFFDu;  // driven by more than one three-state output

// NameStore keeps the bytes of many small names in large blocks, so that a
// name costs its length and no heap block of its own.
class NameStore {
 public:
  // Add copies name and returns the copy, which lives as long as the store
  // (moving the store keeps it).
  std::string_view Add(std::string_view name);

 private:
  static constexpr size_t kBlock = size_t{1} << 20;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* at_ = nullptr;
  size_t left_ = 0;
};

// Flat is one netlist flattened from its top module.
struct Flat {
  // Scope is one module instance; the top is scope 0 with no parent.
  struct Scope {
    uint32_t Parent = 0;
    std::string_view Inst;  // instance name in the parent (empty for the top)
  };
  // Leaf is one library-cell instance. Its pins' nets are Slots[First ...
  // First + pin count), in the cell's pin order; its cell is Cells[Cell] and
  // its scope found from LeafScopes: 16 bytes a leaf.
  struct Leaf {
    tarsil::mem::PackedName Name;  // instance name in its scope
    uint32_t Cell = 0;
    uint32_t First = 0;
  };
  // ScopeRun starts a run of nets, or of leaves, of one scope: those from
  // First up to the First of the next run. Both are made scope by scope, so
  // there are few runs, and a net's or a leaf's scope costs no bytes of its
  // own.
  struct ScopeRun {
    uint32_t First = 0;
    uint32_t Scope = 0;
  };
  // BusRun is the bits of one bus, made together on the bus's first use:
  // net First + k is bit Lo + k.
  struct BusRun {
    uint32_t First = 0;
    uint32_t Width = 0;
    int32_t Lo = 0;
  };
  // BusDriver is one three-state output on a net that has several.
  struct BusDriver {
    uint32_t Net = kNoNet;
    uint32_t Leaf = 0;
    uint16_t Pin = 0;
  };
  // Port is one bit of a top-module port.
  struct Port {
    std::string Name;
    uint32_t Net = kNoNet;
  };

  std::vector<Scope> Scopes;
  std::vector<Leaf> Leaves;
  std::vector<const liberty::Cell*> Cells;  // the cells of the leaves; each black box has its own
  std::vector<ScopeRun> LeafScopes;         // by First
  std::vector<uint32_t> Slots;      // net of each leaf pin, kNoNet when unconnected
  // Names are per net: the first name it was given, in its scope; for a
  // bit of a bus, the bus's name.
  std::vector<tarsil::mem::PackedName> Names;
  std::vector<ScopeRun> NetScopes;  // by First
  std::vector<BusRun> BusBits;      // by First
  std::vector<uint32_t> Driver;     // per net: the driving leaf, kNoDriver, kPrimaryInput or kBus
  std::vector<BusDriver> Buses;     // the drivers of kBus nets, by net, then in leaf order
  std::vector<uint16_t> DriverPin;  // per net: the pin of the driving leaf
  std::vector<Port> Inputs;        // top input bits, in port order
  std::vector<Port> Outputs;       // top output bits, in port order
  NameStore Text;                  // the bytes of every name above
  // Boxes are the cells in no library, one per instance, with the pins it
  // connects; a pin is an output when nothing else drives its net. A deque,
  // so that the leaves' pointers hold while it grows and when it moves.
  std::deque<liberty::Cell> Boxes;

  const liberty::Cell& CellOf(uint32_t leaf) const { return *Cells[Leaves[leaf].Cell]; }
  uint32_t ScopeOf(uint32_t leaf) const;
  // Path is a leaf's hierarchical instance path ("u_sub/u_reg").
  std::string Path(uint32_t leaf) const;
  // NetPath is a net's name with the path of its scope in front.
  std::string NetPath(uint32_t net) const;
  std::string ScopePath(uint32_t scope) const;
};

// Flatten builds the view of d below the module top. Library cells win over
// modules of the same name; a cell that is neither is a black box (Boxes).
// Errors name the instance and what is wrong: a pin the cell lacks, a net
// with two drivers, a bus where a pin takes one bit, a connection text it
// cannot read, a bus too wide to model.
tarsil::text::Result<Flat> Flatten(const verilog::Design& d, const liberty::DB& db, std::string_view top);

}  // namespace equiv

#endif  // INTERNAL_EQUIV_FLAT_H_
