/*
 * Tests StandsFor on prefixed names and ConnectSupplies on parsed one-module designs. The helpers
 * build a small library whose supply pins differ in name and pg_type, and render an instance's
 * supply connections as text. Added instances are checked for supply nets taken from the instance
 * they stand for, from one the ECO deleted, and from the module's agreed nets. A netlist with no
 * supply connections must get none.
 */
#include "internal/eco/supply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/verilog/parse.h"
#include "tarsil/text/strings.h"

namespace eco {
namespace {

// Every ordinary pin is made an input, since ConnectSupplies reads only the cell's PGPins.
liberty::Cell supplied(std::string name, std::vector<std::string> pins,
                       std::vector<std::pair<std::string, std::string>> supplies) {
  liberty::Cell c;
  c.Name = std::move(name);
  for (std::string& p : pins) c.Pins.push_back(liberty::Pin{.Name = std::move(p), .Direction = "input"});
  for (auto& [n, t] : supplies) c.PGPins.push_back(liberty::PGPin{.Name = n, .Type = t});
  return c;
}

liberty::DB supplyDB() {
  liberty::DB db = liberty::NewDB();
  // VBB has an empty pg_type, so it can only be matched by name, never through the pg_type search.
  db.Add(supplied("DFF", {"D", "CK", "Q"}, {{"VDD", "primary_power"}, {"VSS", "primary_ground"}, {"VBB", ""}}));
  db.Add(supplied("ICG", {"CK", "E", "GCK"}, {{"VDD", "primary_power"}, {"VSS", "primary_ground"}}));
  // Named unlike the register's supplies: matched by pg_type.
  db.Add(supplied("MUX2", {"A", "B", "S", "Z"}, {{"VPWR", "primary_power"}, {"VGND", "primary_ground"}}));
  db.Add(supplied("OR2", {"A", "B", "Z"}, {{"VDD", "primary_power"}, {"VSS", "primary_ground"}}));
  db.Add(supplied("INV", {"A", "ZN"}, {{"VDD", "primary_power"}, {"VSS", "primary_ground"}, {"VBB", ""}}));
  return db;
}

// supplies lists an instance's connections to its cell's supply pins.
std::string supplies(const verilog::Module& m, const liberty::DB& db, std::string_view inst) {
  const verilog::Inst* in = m.Inst(inst);
  if (in == nullptr) return "(none)";
  std::vector<std::string> out;
  for (const liberty::PGPin& pg : db.Cell(in->Cell)->PGPins) {
    std::string_view net = in->Conn(pg.Name);
    // Open supply pins are skipped, so an unconnected pin simply does not appear in the result.
    if (!net.empty()) out.push_back(pg.Name + "=" + std::string(net));
  }
  return tarsil::text::Join(out, " ");
}

TEST(StandsFor, NamesBehindThePrefixes) {
  struct Case {
    std::string name, want;
  };
  // "ECO_OR2_r1_2" shows ECO_OR2_ winning over ECO_OR_, and "ECO_DFF_7" yields only "7" because a
  // "_N" suffix is dropped only when something is left before the underscore.
  const Case cases[] = {
      {"ECO_MUX_r1", "r1"},
      {"ECO_OR2_r1_2", "r1_2 r1"},
      {"ECO_OR_u_cg", "u_cg"},
      {"ECO_BYPASS_cg_1", "cg_1 cg"},
      {"\\ECO_INV_q[3]", "\\q[3]"},
      {"ECO_DFF_7", "7"},
      {"u_mux", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tarsil::text::Join(StandsFor(c.name), " "), c.want);
  }
}

// ECO_MUX_r1 finds r1, which has no VPWR, so the primary_power pin VDD gives vdd_a. ECO_INV_r2_1
// finds no r2_1 and falls back to r2, taking VBB=b2. ECO_INV_nobody finds no instance: the deleted
// u_cg no longer votes, r1 and r2 agree on vdd_a and gnd, and VBB splits between b1 and b2.
TEST(ConnectSupplies, LikeTheInstanceServedOrTheModule) {
  const liberty::DB db = supplyDB();
  auto d = verilog::ParseSource("t.v", R"(module top (clk, en, d, q, q2, vdd_a, vdd_b, gnd, b1, b2);
  input clk, en, d, vdd_a, vdd_b, gnd, b1, b2;
  output q, q2;
  wire g;
  ICG u_cg (.CK(clk), .E(en), .GCK(g), .VDD(vdd_b), .VSS(gnd));
  DFF r1 (.D(d), .CK(g), .Q(q), .VDD(vdd_a), .VSS(gnd), .VBB(b1));
  DFF r2 (.D(d), .CK(g), .Q(q2), .VDD(vdd_a), .VSS(gnd), .VBB(b2));
endmodule
)");
  ASSERT_TRUE(d.has_value()) << d.error().Msg;
  verilog::Module& m = *d->Modules[0];
  for (auto [cell, name] : std::vector<std::pair<std::string, std::string>>{
           {"MUX2", "ECO_MUX_r1"}, {"OR2", "ECO_OR_u_cg"}, {"INV", "ECO_INV_r2_1"}, {"INV", "ECO_INV_nobody"}}) {
    verilog::Inst in;
    in.Cell = m.Text(cell);
    in.Name = m.Text(name);
    ASSERT_TRUE(m.AddInst(std::move(in)).has_value());
  }
  // The gate goes, as the conversion deletes it; its OR2 still finds it.
  ASSERT_TRUE(m.DeleteInst("u_cg").has_value());
  SupplyStats s = ConnectSupplies(*d, db);
  EXPECT_TRUE(s.Powered);
  EXPECT_EQ(s.Added, 4u);
  EXPECT_EQ(s.Connected, 4u);
  EXPECT_EQ(supplies(m, db, "ECO_MUX_r1"), "VPWR=vdd_a VGND=gnd");
  EXPECT_EQ(supplies(m, db, "ECO_OR_u_cg"), "VDD=vdd_b VSS=gnd");
  EXPECT_EQ(supplies(m, db, "ECO_INV_r2_1"), "VDD=vdd_a VSS=gnd VBB=b2");
  // Nothing stands behind it: the module agrees on VDD and VSS only.
  EXPECT_EQ(supplies(m, db, "ECO_INV_nobody"), "VDD=vdd_a VSS=gnd");
}

TEST(ConnectSupplies, NoneInAnUnpoweredNetlist) {
  const liberty::DB db = supplyDB();
  auto d = verilog::ParseSource("t.v", R"(module top (clk, d, q);
  input clk, d;
  output q;
  DFF r1 (.D(d), .CK(clk), .Q(q));
endmodule
)");
  ASSERT_TRUE(d.has_value()) << d.error().Msg;
  verilog::Module& m = *d->Modules[0];
  verilog::Inst in;
  in.Cell = m.Text("MUX2");
  in.Name = m.Text("ECO_MUX_r1");
  ASSERT_TRUE(m.AddInst(std::move(in)).has_value());
  // r1 connects no supply pin, so Powered stays false and the module has no agreed net to fall
  // back on.
  SupplyStats s = ConnectSupplies(*d, db);
  EXPECT_FALSE(s.Powered);
  EXPECT_EQ(s.Connected, 0u);
  EXPECT_EQ(m.Inst("ECO_MUX_r1")->Pins.size(), 0u);
}

}  // namespace
}  // namespace eco
