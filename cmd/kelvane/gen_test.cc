// The helpers of gen: the revised netlist's path and the register count.
#include "cmd/kelvane/gen.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// Each case traces the ending rule or the cleaning: "a.sv.v" loses ".v" and then ".sv", but
// "a.v.sv" keeps its ".v" because that ending is tried before ".sv"; "./x.v" and "a//b/./c/../d.v"
// come back cleaned.
TEST(EcoNetlistPath, Cases) {
  struct Case {
    std::string in, want;
  };
  const Case cases[] = {
      {"work/design.v", "work/design.eco.v"},
      {"chip.sv", "chip.eco.v"},
      {"netlist", "netlist.eco.v"},
      {"top.gl", "top.gl.eco.v"},
      {"a.sv.v", "a.eco.v"},
      {"a.v.sv", "a.v.eco.v"},
      {"./x.v", "x.eco.v"},
      {"a//b/./c/../d.v", "a/b/d.eco.v"},
      {"/abs/dir/n.v", "/abs/dir/n.eco.v"},
      {"/n.v", "/n.eco.v"},
      {"../up/n.v", "../up/n.eco.v"},
      {"../../n.v", "../../n.eco.v"},
      {"my dir/my design.v", "my dir/my design.eco.v"},
      {".v", ".eco.v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(ecoNetlistPath(c.in), c.want);
  }
}

// An empty plan counts 0, and three groups of 2, 5 and 1 registers sum to 8.
TEST(CountFlops, SumsEveryGroup) {
  transform::Plan p;
  EXPECT_EQ(countFlops(p), 0u);
  for (size_t n : {2, 5, 1}) {
    transform::Group g;
    for (size_t i = 0; i < n; ++i) g.AddFlop();
    p.AddGroup(g);
  }
  EXPECT_EQ(p.Groups().size(), 3u);
  EXPECT_EQ(countFlops(p), 8u);
}

}  // namespace
}  // namespace kelvane
