/*
 * Shared planner-test setup: a Liberty library held as text, which testDB loads once per process
 * into a liberty::DB, and run, which parses a Verilog netlist and passes it, the library and a
 * config to Build. run calls testDB, so the first run also loads the library. Besides the cells
 * its comment lists, the library holds NFICG_X1, a gate cell whose output pin has no function, and
 * BADICG_X1, whose output function is CK | E. Parse and load errors become non-fatal gtest
 * failures, so the test goes on; an error from Build is only recorded in the Outcome for the test
 * to check.
 */
#ifndef INTERNAL_TRANSFORM_TEST_PLAN_FIXTURE_H_
#define INTERNAL_TRANSFORM_TEST_PLAN_FIXTURE_H_

// The library and the Build runner that the planner tests share.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"
#include "internal/verilog/parse.h"

namespace transform::testing {

// A small library: two gate flavours (one with a test pin), a MUX2, plain,
// QN-only, falling-edge, scan and compound registers, clock buffer and
// inverter, an antenna diode, logic and tie cells.
inline constexpr const char* kLib = R"lib(
library (plan_test) {
  cell (INV_X1) {
    cell_footprint : INV; area : 0.5;
    pin (A) { direction : input; }
    pin (ZN) { direction : output; function : "!A"; }
  }
  cell (BUF_X1) {
    cell_footprint : BUF; area : 0.8;
    pin (A) { direction : input; }
    pin (Z) { direction : output; function : "A"; }
  }
  cell (CLKBUF_X1) {
    cell_footprint : CLKBUF; area : 0.8;
    pin (A) { direction : input; }
    pin (Z) { direction : output; function : "A"; }
  }
  cell (CLKINV_X1) {
    cell_footprint : CLKINV; area : 0.4;
    pin (A) { direction : input; }
    pin (ZN) { direction : output; function : "!A"; }
  }
  cell (ANTENNA_X1) {
    cell_footprint : ANTENNA; area : 0.2;
    pin (A) { direction : input; }
  }
  cell (AND2_X1) {
    cell_footprint : AND2; area : 1.0;
    pin (A1) { direction : input; }
    pin (A2) { direction : input; }
    pin (ZN) { direction : output; function : "(A1 & A2)"; }
  }
  cell (OR2_X1) {
    cell_footprint : OR2; area : 1.0;
    pin (A1) { direction : input; }
    pin (A2) { direction : input; }
    pin (ZN) { direction : output; function : "(A1 | A2)"; }
  }
  cell (MUX2_X1) {
    cell_footprint : MUX2; area : 1.9;
    pin (A) { direction : input; }
    pin (B) { direction : input; }
    pin (S) { direction : input; }
    pin (Z) { direction : output; function : "((S & B) | (A & !S))"; }
  }
  cell (DFF_X1) {
    cell_footprint : DFF; area : 4.5;
    ff (IQ, IQN) { next_state : "D"; clocked_on : "CK"; }
    pin (D) { direction : input; }
    pin (CK) { direction : input; clock : true; }
    pin (Q) { direction : output; function : "IQ"; }
    pin (QN) { direction : output; function : "IQN"; }
  }
  cell (DFFQN_X1) {
    cell_footprint : DFFQN; area : 4.2;
    ff (IQ, IQN) { next_state : "D"; clocked_on : "CK"; }
    pin (D) { direction : input; }
    pin (CK) { direction : input; clock : true; }
    pin (QN) { direction : output; function : "IQN"; }
  }
  cell (DFFN_X1) {
    cell_footprint : NEGFF; area : 4.5;
    ff (IQ, IQN) { next_state : "D"; clocked_on : "!CKN"; }
    pin (D) { direction : input; }
    pin (CKN) { direction : input; clock : true; }
    pin (Q) { direction : output; function : "IQ"; }
  }
  cell (SDFF_X1) {
    cell_footprint : SDFF; area : 5.5;
    ff (IQ, IQN) { next_state : "((SE & SI) | (!SE & D))"; clocked_on : "CK"; }
    pin (D) { direction : input; }
    pin (SI) { direction : input; }
    pin (SE) { direction : input; }
    pin (CK) { direction : input; clock : true; }
    pin (Q) { direction : output; function : "IQ"; }
  }
  cell (DFFR_X1) {
    cell_footprint : DFFR; area : 5.0;
    ff (IQ, IQN) { next_state : "D"; clocked_on : "CK"; clear : "!RN"; }
    pin (D) { direction : input; }
    pin (RN) { direction : input; }
    pin (CK) { direction : input; clock : true; }
    pin (Q) { direction : output; function : "IQ"; }
  }
  cell (ADFF_X1) {
    cell_footprint : ADFF; area : 5.5;
    ff (IQ, IQN) { next_state : "(A&B)"; clocked_on : "CK"; }
    pin (A) { direction : input; }
    pin (B) { direction : input; }
    pin (CK) { direction : input; clock : true; }
    pin (Q) { direction : output; function : "IQ"; }
    pin (QN) { direction : output; function : "IQN"; }
  }
  cell (ODFFR_X1) {
    cell_footprint : ODFFR; area : 5.5;
    ff (IQ, IQN) { next_state : "(A|B)"; clocked_on : "CK"; clear : "!RN"; }
    pin (A) { direction : input; }
    pin (B) { direction : input; }
    pin (RN) { direction : input; }
    pin (CK) { direction : input; clock : true; }
    pin (Q) { direction : output; function : "IQ"; }
  }
  cell (ICG_X1) {
    cell_footprint : ICG; area : 3.7;
    clock_gating_integrated_cell : latch_posedge;
    statetable ("CK E", "IQ") {
      table : "L L : - : L, L H : - : H, H - : - : N";
    }
    pin (IQ) { direction : internal; internal_node : IQ; }
    pin (CK) { direction : input; clock : true; clock_gate_clock_pin : true; }
    pin (E) { direction : input; clock_gate_enable_pin : true; }
    pin (GCK) { direction : output; clock_gate_out_pin : true; state_function : "(IQ & CK)"; }
  }
  cell (ICGT_X1) {
    cell_footprint : ICGT; area : 4.0;
    clock_gating_integrated_cell : latch_posedge_precontrol;
    statetable ("CK E SE", "IQ") {
      table : "L L L : - : L, L L H : - : H, L H L : - : H, L H H : - : H, H - - : - : N";
    }
    pin (IQ) { direction : internal; internal_node : IQ; }
    pin (CK) { direction : input; clock : true; clock_gate_clock_pin : true; }
    pin (E) { direction : input; clock_gate_enable_pin : true; }
    pin (SE) { direction : input; clock_gate_test_pin : true; }
    pin (GCK) { direction : output; clock_gate_out_pin : true; state_function : "(IQ & CK)"; }
  }
  cell (NFICG_X1) {
    cell_footprint : ICG; area : 3.7;
    clock_gating_integrated_cell : latch_posedge;
    pin (CK) { direction : input; clock : true; clock_gate_clock_pin : true; }
    pin (E) { direction : input; clock_gate_enable_pin : true; }
    pin (GCK) { direction : output; clock_gate_out_pin : true; }
  }
  cell (BADICG_X1) {
    cell_footprint : ICG; area : 3.7;
    clock_gating_integrated_cell : latch_posedge;
    pin (CK) { direction : input; clock : true; clock_gate_clock_pin : true; }
    pin (E) { direction : input; clock_gate_enable_pin : true; }
    pin (GCK) { direction : output; clock_gate_out_pin : true; function : "(CK | E)"; }
  }
  cell (TIELO_X1) {
    cell_footprint : TIELO; area : 0.5;
    pin (ZN) { direction : output; function : "0"; }
  }
  cell (TIEHI_X1) {
    cell_footprint : TIEHI; area : 0.5;
    pin (Z) { direction : output; function : "1"; }
  }
}
)lib";

// testDB is the test library, loaded once.
inline const liberty::DB& testDB() {
  // The lambda runs only on the first call, and the language makes that first initialisation safe
  // against concurrent callers. The DB is allocated on the heap and never deleted, so the
  // reference returned stays valid until the process ends.
  static liberty::DB* db = [] {
    // One file per process: ctest runs the tests of this program in parallel.
    std::string path = ::testing::TempDir() + "/kelvane_plan_fixture_" + std::to_string(::getpid()) + ".lib";
    // The ofstream is a temporary, so it is flushed and closed at the end of this statement,
    // before Load opens the same file.
    std::ofstream(path) << kLib;
    auto* d = new liberty::DB(liberty::NewDB());
    auto st = d->Load(path);
    // A failed load is recorded as a test failure, but the DB is still kept and returned, so every
    // later call gets that same DB without a second attempt.
    if (!st) ADD_FAILURE() << st.error().Msg;
    // The file is removed once Load returns, whether or not it succeeded.
    std::filesystem::remove(path);
    return d;
  }();
  // Every call returns the same DB.
  return *db;
}

// Outcome is a plan and the error Build returned (empty on success).
struct Outcome {
  // Whatever Build wrote; left default when the netlist did not parse.
  Plan plan;
  std::string err;  // empty on success
};

// run parses netlist and plans it against the test library.
inline Outcome run(const std::string& netlist, libanalysis::Config cfg = libanalysis::DefaultConfig()) {
  Outcome o;
  auto d = verilog::ParseSource("t.v", netlist);
  // A parse failure returns before Build runs and leaves err empty, so it shows only as the
  // recorded test failure.
  if (!d) {
    ADD_FAILURE() << d.error().Msg;
    return o;
  }
  // Build gets the parsed design, the shared library and cfg, which defaults to DefaultConfig, and
  // writes into o.plan; that plan is returned even when Build reports an error.
  auto st = Build(*d, testDB(), cfg, o.plan);
  // Only the message of a failed status is kept, so success leaves err empty.
  if (!st) o.err = st.error().Msg;
  return o;
}

}  // namespace transform::testing

#endif  // INTERNAL_TRANSFORM_TEST_PLAN_FIXTURE_H_
