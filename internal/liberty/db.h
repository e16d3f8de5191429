#ifndef INTERNAL_LIBERTY_DB_H_
#define INTERNAL_LIBERTY_DB_H_

// The cell libraries of a run as the program reads them: cells, pins and their functions, indexed
// by name for the planner, the checks and the proof.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tarsil/liberty/cell.h"
#include "tarsil/liberty/parse.h"
#include "tarsil/text/error.h"

namespace liberty {

// Pin is one pin of a library cell.
struct Pin {
  std::string Name{};
  std::string Direction{};  // trimmed and lower-cased: "input", "output", ...
  std::string Function{};   // trimmed Boolean function text, or empty
  bool IsClock = false;
  std::string StateFunction{};
  bool CGClock = false;   // clock_gate_clock_pin
  bool CGOut = false;     // clock_gate_out_pin
  bool CGEnable = false;  // clock_gate_enable_pin
  bool CGTest = false;    // clock_gate_test_pin
  std::string ThreeState{};  // three_state: when the output floats, or empty
};

// Latch is a cell's latch group.
struct Latch {
  std::string DataIn{};
  std::string Enable{};
  std::string Var1 = "IQ";  // the group's state-variable names, as for Flop
  std::string Var2 = "IQN";
};

// Flop is a cell's ff group. Var1 and Var2 are the group's two state-variable
// names (the state and its complement), "IQ" and "IQN" when not written.
// Preset and Clear are the asynchronous set and clear functions, or empty.
struct Flop {
  std::string ClockedOn{};
  std::string NextState{};
  std::string Var1 = "IQ";
  std::string Var2 = "IQN";
  std::string Preset{};
  std::string Clear{};
};

// TableRow is one state-table row, as the library reader gives it: input
// column values and the upper-cased next-state value.
using TableRow = tarsil::liberty::TableRow;

// StateTable is a cell's statetable group.
struct StateTable {
  std::vector<std::string> Inputs{};
  std::string Out{};
  std::vector<TableRow> Rows{};
};

// Cell is one library cell, holding only what analysis and planning need.
// PGPin is one supply pin of a cell (a pg_pin group).
struct PGPin {
  std::string Name{};
  std::string Type{};  // trimmed pg_type ("primary_power", "primary_ground", ...), or empty
};

struct Cell {
  std::string Name{};
  std::string Footprint{};
  double Area = 0;
  std::string CGType{};  // clock_gating_integrated_cell, empty when none
  std::vector<liberty::Pin> Pins{};  // in the order of the cell's pin groups
  std::optional<liberty::Latch> Latch{};
  std::optional<liberty::Flop> Flop{};
  std::optional<liberty::StateTable> State{};
  // The supply pins, in the order of the cell's pg_pin groups. They are
  // kept apart from Pins, so that nothing that counts or walks the logic
  // pins of a cell sees them.
  std::vector<liberty::PGPin> PGPins{};

  // Pin returns the first pin of exactly that name (case-sensitive), or null.
  const liberty::Pin* Pin(std::string_view name) const;
  // IsICG: the cell has a clock-gating flavour or a clock-gate output pin.
  bool IsICG() const;
  // IsFlop: the cell has an ff group.
  bool IsFlop() const;
  // IsConstantSource: the cell has output pins and each of them drives a
  // constant ("0", "1", "1'b0" or "1'b1"): a tie cell.
  bool IsConstantSource() const;
};

// StringHash lets maps keyed by std::string be searched with a string_view.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// DBId is a number no other database of the process has had. It moves with
// a database's records; the database moved from gets a fresh one. A cache
// of what was found in a database is keyed by it, so that a database built
// later, at whatever address, is never taken for one that has gone.
class DBId {
 public:
  DBId() : v_(next()) {}
  DBId(DBId&& o) noexcept : v_(o.v_) { o.v_ = next(); }
  DBId& operator=(DBId&& o) noexcept {
    if (this != &o) {
      v_ = o.v_;
      o.v_ = next();
    }
    return *this;
  }
  DBId(const DBId&) = delete;
  DBId& operator=(const DBId&) = delete;
  uint64_t Value() const { return v_; }

 private:
  static uint64_t next();
  uint64_t v_;
};

// DB is the cell database. It owns its records; a record's address stays
// the same for the database's life, even when a later Add or Load replaces
// the record's contents under the same name.
struct DB {
  // Cells has no order of its own; walk Order for anything repeatable.
  std::unordered_map<std::string, std::unique_ptr<liberty::Cell>, StringHash, std::equal_to<>> Cells{};
  std::vector<std::string> Order{};  // cell names in order of first sight
  std::vector<std::string> Files{};  // loaded paths, in load order
  std::unique_ptr<tarsil::liberty::Group> Root{};  // tree of the last file loaded
  // Where Load met each cell last: an index into Files and the line of its
  // cell group.
  std::unordered_map<std::string, std::pair<size_t, int>, StringHash, std::equal_to<>> Origins{};
  // One line per loaded file that defines again cells of an earlier file,
  // naming both places of the first such cell; for the caller to show.
  std::vector<std::string> Warnings{};
  DBId Id{};

  // Load parses the Liberty file at path and adds every cell of its library
  // groups. A file that defines a cell, or a pin of a cell, twice fails
  // with "PATH:LINE: cell %s is defined twice (first at line %d)" (or "pin
  // %s of cell %s ..."); on that and on a read or parse error the database
  // is left unchanged. Cells an earlier file defined are replaced, with one
  // line added to Warnings.
  tarsil::text::Status Load(const std::string& path);
  // Add stores cell under its name, replacing an earlier record of that name;
  // a new name is appended to Order.
  void Add(liberty::Cell cell);
  // Cell returns the record of exactly that name, or null.
  const liberty::Cell* Cell(std::string_view name) const;
};

// NewDB returns an empty database.
DB NewDB();

}  // namespace liberty

#endif  // INTERNAL_LIBERTY_DB_H_
