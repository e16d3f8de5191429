#ifndef TARSIL_LIBERTY_CELL_H_
#define TARSIL_LIBERTY_CELL_H_

// Cell-level views of a parsed Liberty library, read from the tree on demand rather than copied
// into a model.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarsil/liberty/parse.h"

namespace tarsil::liberty {

// Views over a parsed tree. They refer to groups and texts of the tree
// without owning them: the tree must outlive every view taken from it.
// Every property is read on demand from the group's attributes.

// Pin views a pin group.
struct Pin {
  std::string_view Name{};  // first argument; further arguments are ignored
  const Group* G = nullptr;

  // Direction is the trimmed "direction", lower-cased.
  std::string Direction() const;
  std::string_view Function() const;
  std::string_view StateFunction() const;
  bool IsClock() const;
  bool CGClock() const;
  bool CGOut() const;
  bool CGEnable() const;
  bool CGTest() const;
};

// FF views a cell's ff group. Var1 and Var2 are its two state-variable names
// (its arguments), "IQ" and "IQN" when the group does not name them.
struct FF {
  std::string_view ClockedOn{};
  std::string_view NextState{};
  std::string_view Preset{};
  std::string_view Clear{};
  std::string_view Var1 = "IQ";
  std::string_view Var2 = "IQN";
  const Group* G = nullptr;
};

// Latch views a cell's latch group.
struct Latch {
  std::string_view DataIn{};
  std::string_view Enable{};
  const Group* G = nullptr;
};

// TableRow is one row of a state table: the input column values and the
// next-state value, upper-cased and cut at its first blank.
struct TableRow {
  std::vector<std::string> In{};
  std::string Out{};
};

// StateTable views a cell's statetable group.
struct StateTable {
  std::vector<std::string> Inputs{};
  std::string Out{};
  std::vector<TableRow> Rows{};
  const Group* G = nullptr;
};

// Cell views a cell group.
struct Cell {
  std::string_view Name{};  // first argument, or empty
  const Group* G = nullptr;

  // Pins returns the cell's own pin groups in order; pins nested in bus or
  // bundle groups are not seen.
  std::vector<Pin> Pins() const;
  std::string_view Footprint() const;
  // Area is "area", 0 when absent or not a number.
  double Area() const;
  std::string_view CGType() const;
  // FF, Latch and StateTable view the first group of their type; nullopt
  // when the cell has none.
  std::optional<tarsil::liberty::FF> FF() const;
  std::optional<tarsil::liberty::Latch> Latch() const;
  std::optional<tarsil::liberty::StateTable> StateTable() const;
};

// Library views a library group.
struct Library {
  std::string_view Name{};  // first argument, or empty
  const Group* G = nullptr;

  // Cells returns one view per cell group of the library, in order.
  std::vector<Cell> Cells() const;
};

// Libraries returns one view per "library" group directly under root, in
// file order.
std::vector<Library> Libraries(const Group& root);

// ParseTableRows reads the rows of a state table's "table" value: rows
// separated by ",", columns by ":". Rows without a colon, without inputs or
// with a blank next state are dropped; order is kept.
std::vector<TableRow> ParseTableRows(std::string_view text);

}  // namespace tarsil::liberty

#endif  // TARSIL_LIBERTY_CELL_H_
