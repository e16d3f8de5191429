/*
 * Builders that assemble liberty::Pin and liberty::Cell values field by field for tests. Pins come
 * from In, Out, Internal or StateOut, optionally wrapped by the marker functions. MakeCell
 * collects them, and WithFlop, WithLatch, WithTable and WithType attach groups. Each builder takes
 * its argument by value and returns the changed copy, so calls nest inside one another. TestDB
 * owns a liberty::DB filled in the order given.
 */
#ifndef INTERNAL_LIBANALYSIS_TEST_CELLS_H_
#define INTERNAL_LIBANALYSIS_TEST_CELLS_H_

// Small builders of library cells for the tests of library analysis, so that
// each case reads like the Liberty text it stands for.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/libanalysis/logic.h"

namespace libanalysis::testcells {

// The direction is stored in lower case, the spelling that library code compares against.
inline liberty::Pin In(std::string name) {
  liberty::Pin p;
  p.Name = std::move(name);
  p.Direction = "input";
  return p;
}

// An empty function means the output has none.
inline liberty::Pin Out(std::string name, std::string function = "") {
  liberty::Pin p;
  p.Name = std::move(name);
  p.Direction = "output";
  p.Function = std::move(function);
  return p;
}

inline liberty::Pin Internal(std::string name) {
  liberty::Pin p;
  p.Name = std::move(name);
  p.Direction = "internal";
  return p;
}

// StateOut is an output described by a state_function only.
inline liberty::Pin StateOut(std::string name, std::string stateFunction) {
  liberty::Pin p = Out(std::move(name));
  p.StateFunction = std::move(stateFunction);
  return p;
}

// Takes the pin by value, so it wraps In(...) or Out(...) directly; Clock(Out(...)) builds an
// output marked as clock.
inline liberty::Pin Clock(liberty::Pin p) {
  p.IsClock = true;
  return p;
}

// Clock-gate role markers.
inline liberty::Pin CGClock(liberty::Pin p) {
  p.CGClock = true;
  return p;
}
inline liberty::Pin CGEnable(liberty::Pin p) {
  p.CGEnable = true;
  return p;
}
inline liberty::Pin CGOut(liberty::Pin p) {
  p.CGOut = true;
  return p;
}
inline liberty::Pin CGTest(liberty::Pin p) {
  p.CGTest = true;
  return p;
}

inline liberty::Cell MakeCell(std::string name, std::string footprint, std::vector<liberty::Pin> pins,
                              double area = 0) {
  liberty::Cell c;
  c.Name = std::move(name);
  c.Footprint = std::move(footprint);
  c.Area = area;
  c.Pins = std::move(pins);
  return c;
}

inline liberty::Cell WithFlop(liberty::Cell c, std::string clockedOn, std::string nextState,
                              std::string var1 = "IQ", std::string var2 = "IQN") {
  liberty::Flop f;
  f.ClockedOn = std::move(clockedOn);
  f.NextState = std::move(nextState);
  f.Var1 = std::move(var1);
  f.Var2 = std::move(var2);
  c.Flop = std::move(f);
  return c;
}

inline liberty::Cell WithLatch(liberty::Cell c) {
  // The latch always captures D while G enables it, whatever pins the cell has.
  c.Latch = liberty::Latch{.DataIn = "D", .Enable = "G"};
  return c;
}

// WithTable adds a state table: rows are {input values..., next state}.
inline liberty::Cell WithTable(liberty::Cell c, std::vector<std::string> inputs, std::string out,
                               std::vector<std::vector<std::string>> rows) {
  liberty::StateTable st;
  st.Inputs = std::move(inputs);
  st.Out = std::move(out);
  // rows is a local copy, so popping each row's last value as its next state leaves the caller's
  // data alone. For example, {"0", "1", "H"} becomes inputs {"0", "1"} and next state "H".
  for (auto& r : rows) {
    liberty::TableRow row;
    row.Out = r.back();
    r.pop_back();
    row.In = std::move(r);
    st.Rows.push_back(std::move(row));
  }
  c.State = std::move(st);
  return c;
}

inline liberty::Cell WithType(liberty::Cell c, std::string cgType) {
  c.CGType = std::move(cgType);
  return c;
}

// TestDB is a database of hand-built cells.
struct TestDB {
  liberty::DB DB = liberty::NewDB();

  // Cells are added through DB::Add in vector order, so a later cell with an earlier name replaces
  // that one in place.
  TestDB(std::vector<liberty::Cell> cells, std::vector<std::string> files = {}) {
    for (liberty::Cell& c : cells) DB.Add(std::move(c));
    DB.Files = std::move(files);
  }
  // Copying is refused, so each reference from operator[] points into this object's database.
  TestDB(const TestDB&) = delete;
  TestDB& operator=(const TestDB&) = delete;

  // The result is dereferenced without a check, so name must be in the database.
  const liberty::Cell& operator[](std::string_view name) const { return *DB.Cell(name); }
};

}  // namespace libanalysis::testcells

#endif  // INTERNAL_LIBANALYSIS_TEST_CELLS_H_
