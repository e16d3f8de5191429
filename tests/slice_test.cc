// Whole-command tests of slice: which modules are written, in which order,
// and that real netlists survive a slice unchanged in content.
#include <gtest/gtest.h>

#include <filesystem>

#include "internal/verilog/parse.h"
#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

// Leaf comes before the modules that use it, and unused is instantiated by nothing, so without
// -top both unused and top are roots; the tests check which root slice takes and that the output
// follows file order, not instantiation depth.
const char kHier[] = R"(// leaf comes first in the file but is instantiated below mid
module leaf (a, y);
  input a;
  output y;
  INV u (.A(a), .ZN(y));
endmodule

module unused ();
endmodule

module mid (a, y);
  input a;
  output y;
  wire t1, t2;
  leaf l1 (.a(a), .y(t1));
  leaf l2 (.a(t1), .y(t2));
  leaf l3 (.a(t2), .y(y));
endmodule

module top (a, y);
  input a;
  output y;
  wire m;
  mid u_mid (.a(a), .y(m));
  leaf u_leaf (.a(m), .y(y));
endmodule
)";

class SliceTest : public ::testing::Test {
 protected:
  // Every test starts from a fresh directory with kHier written as hier.v, so outputs never clash
  // between tests.
  void SetUp() override {
    dir = TempDir();
    netlist = dir + "/hier.v";
    WriteText(netlist, kHier);
  }
  std::string dir, netlist;
};

TEST_F(SliceTest, WritesReachedModulesOnceInFileOrder) {
  std::string out = dir + "/top.v";
  Outcome o = RunKelvane({"slice", "-netlist", netlist, "-out", out});
  ASSERT_EQ(o.Status, 0) << o.Err;
  // Of the two roots, unused comes first in the file and is taken, so only that empty module is
  // written.
  EXPECT_EQ(o.Err, "note: 2 uninstantiated modules (unused, top); using unused as top, pass -top to override\n");
  EXPECT_EQ(o.Out, "wrote " + out + ": 1 module(s)\n");

  // Rooted at top, slice reaches leaf, mid and top; leaf is written once although four instances
  // use it, and before mid, as in the file.
  o = RunKelvane({"slice", "-netlist", netlist, "-top", "top", "-out", out});
  ASSERT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err, "");
  EXPECT_EQ(o.Out, "wrote " + out + ": 3 module(s)\n");
  // The writer's exact layout is expected, tabs and all; leaf gets no Internal wires block because
  // it declares no wires.
  EXPECT_EQ(ReadText(out), "// slice of " + netlist + R"( rooted at top
module leaf (
	a,
	y);
   input a;
   output y;


   INV u (.A(a),
	.ZN(y));
endmodule

module mid (
	a,
	y);
   input a;
   output y;

   // Internal wires
   wire t1, t2;

   leaf l1 (.a(a),
	.y(t1));
   leaf l2 (.a(t1),
	.y(t2));
   leaf l3 (.a(t2),
	.y(y));
endmodule

module top (
	a,
	y);
   input a;
   output y;

   // Internal wires
   wire m;

   mid u_mid (.a(a),
	.y(m));
   leaf u_leaf (.a(m),
	.y(y));
endmodule
)");
}

TEST_F(SliceTest, LeafModule) {
  std::string out = dir + "/leaf.v";
  Outcome o = RunKelvane({"slice", "-netlist", netlist, "-top", "leaf", "-out", out});
  ASSERT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Out, "wrote " + out + ": 1 module(s)\n");
  // Parsing the output back shows that only leaf was written, none of the modules above it.
  auto d = verilog::Parse(out);
  ASSERT_TRUE(d) << d.error().Msg;
  ASSERT_EQ(d->Modules.size(), 1u);
  EXPECT_EQ(std::string_view(d->Modules[0]->Name), "leaf");
}

TEST_F(SliceTest, Failures) {
  std::string out = dir + "/none.v";
  // An unknown -top fails with status 1, prints nothing on standard output and leaves no output
  // file behind.
  Outcome o = RunKelvane({"slice", "-netlist", netlist, "-top", "nosuch", "-out", out});
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, "error: module \"nosuch\" not found\n");
  EXPECT_EQ(o.Out, "");
  EXPECT_FALSE(std::filesystem::exists(out));

  // The missing directory is reported as the parent of the -out path.
  o = RunKelvane({"slice", "-netlist", netlist, "-top", "top", "-out", dir + "/no/such/dir/x.v"});
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, "error: -out " + dir + "/no/such/dir/x.v: directory " + dir + "/no/such/dir does not exist\n");
}

// summary lists what a design holds, in order, so two designs can be compared
// whatever their layout.
std::string summary(const verilog::Design& d) {
  std::string s;
  // Modules, and in each its ports, declarations, assigns and instances, are listed in parse
  // order, so the comparison sees any dropped, added or reordered item but no change of spacing.
  for (const auto& m : d.Modules) {
    s += "module " + std::string(m->Name) + " ports";
    for (const auto& p : m->Ports) s += " " + std::string(p);
    s += "\n";
    for (const auto& decl : m->Decls) {
      s += "  decl " + std::string(decl.Dir) + " " + std::string(decl.Range);
      for (const auto& n : decl.Names) s += " " + std::string(n);
      s += "\n";
    }
    for (const auto& a : m->Assigns) s += "  assign " + std::string(a.Lhs) + " = " + std::string(a.Rhs) + "\n";
    for (const verilog::Inst* in : m->Insts) {
      s += "  inst " + std::string(in->Cell) + " " + std::string(in->Name);
      for (const auto& pc : in->Pins) s += " ." + std::string(pc.Pin) + "(" + std::string(pc.Net) + ")";
      s += "\n";
    }
  }
  return s;
}

TEST(SliceRealTest, RealNetlistsSurviveASlice) {
  std::string shared = SharedDir();
  if (shared.empty()) GTEST_SKIP() << "shared data absent";
  std::string dir = TempDir();
  int seen = 0;
  // Each .v file is sliced with no -top, so every module of a real netlist must be reached from
  // the root that slice picks for the two summaries to match.
  for (const auto& entry : std::filesystem::directory_iterator(shared + "/data/netlists")) {
    if (entry.path().extension() != ".v") continue;
    seen++;
    std::string in = entry.path().string();
    SCOPED_TRACE(in);
    auto orig = verilog::Parse(in);
    ASSERT_TRUE(orig) << orig.error().Msg;
    std::string out = dir + "/" + entry.path().filename().string();
    Outcome o = RunKelvane({"slice", "-netlist", in, "-out", out});
    ASSERT_EQ(o.Status, 0) << o.Err;
    auto back = verilog::Parse(out);
    ASSERT_TRUE(back) << back.error().Msg;
    EXPECT_EQ(summary(*back), summary(*orig));
  }
  // seen keeps an empty netlist directory from passing with nothing checked.
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace kelvane::testing
