// The ECO script writer, checked against golden scripts of hand-made plans
// and read back with the Tcl word splitter.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/tcl/tcl.h"
#include "internal/transform/plan.h"
#include "internal/transform/test_plans.h"

namespace transform {
namespace {

using testplans::ExpectGolden;

std::string script(const Plan& p) {
  std::string out;
  p.WriteTCL(out);
  return out;
}

// commands splits a script the way the ECO reader does: a guarded command's
// braced body is itself split.
std::vector<std::vector<std::string>> commands(const std::string& text) {
  std::vector<std::vector<std::string>> out;
  auto cmds = tcl::Split(text);
  EXPECT_TRUE(cmds) << cmds.error().Msg;
  if (!cmds) return out;
  for (const tcl::Command& c : *cmds) {
    if (c.Words.size() == 2 && c.Words[0] == "catch") {
      for (auto& inner : commands(c.Words[1])) out.push_back(inner);
    } else {
      out.push_back(c.Words);
    }
  }
  return out;
}

TEST(WriteTCL, OneDirectRegister) { ExpectGolden("script_one.tcl", script(testplans::OneRegister())); }

TEST(WriteTCL, EverySection) { ExpectGolden("script_mixed.tcl", script(testplans::Mixed())); }

TEST(WriteTCL, WrapperForms) { ExpectGolden("script_wrappers.tcl", script(testplans::Wrappers())); }

TEST(WriteTCL, NoGroups) {
  Plan p;
  p.Source = "empty.v";
  ExpectGolden("script_empty.tcl", script(p));
}

// The words of every command come back exactly as the plan holds them,
// whatever quoting form each name needed.
TEST(WriteTCL, NamesReadBackExactly) {
  std::vector<std::vector<std::string>> got = commands(script(testplans::Mixed()));
  auto has = [&got](const std::vector<std::string>& want) {
    for (const auto& c : got) {
      if (c == want) return true;
    }
    return false;
  };
  const std::vector<std::vector<std::string>> want = {
      {"setEcoMode", "-honorDontTouch", "false", "-LEQCheck", "false", "-refinePlace", "false", "-updateTiming",
       "false"},
      {"detachTerm", "\\r[0]$_DFF_P_", "CK", "\\gclk{4", "-moduleBased", "top"},
      {"attachTerm", "\\r[0]$_DFF_P_", "CK", "clk", "-moduleBased", "top"},
      {"addNet", "\\ECO_D_r[0]$_DFF_P_", "-moduleBased", "top"},
      {"addInst", "-cell", "MUX2_X1", "-inst", "\\ECO_MUX_r[0]$_DFF_P_", "-moduleBased", "top"},
      {"attachTerm", "\\ECO_MUX_r[0]$_DFF_P_", "A", "\\q\"x\"[0]", "-moduleBased", "top"},
      {"attachTerm", "\\ECO_MUX_r[0]$_DFF_P_", "B", "\\d\\[0]", "-moduleBased", "top"},
      {"attachTerm", "\\ECO_MUX_r[0]$_DFF_P_", "S", "\\en$4", "-moduleBased", "top"},
      {"detachTerm", "\\r[0]$_DFF_P_", "D", "\\d\\[0]", "-moduleBased", "top"},
      {"deleteInst", "\\cg$4[0]", "-moduleBased", "top"},
      {"deleteNet", "\\gclk{4", "-moduleBased", "top"},
      {"attachTerm", "r2_reg", "D", "ECO_D_r2_reg", "-moduleBased", "top"},
      {"attachTerm", "ECO_MUX_r2_reg", "B", "din[2]", "-moduleBased", "top"},
  };
  for (const auto& w : want) {
    SCOPED_TRACE(testing::PrintToString(w));
    EXPECT_TRUE(has(w));
  }
}

// Every mux of a group with a live test pin takes its select from the OR.
TEST(WriteTCL, OrSelectFeedsEveryMux) {
  Plan p;
  p.AddGroup(testplans::Mixed().Groups()[0]);
  int selects = 0;
  for (const auto& c : commands(script(p))) {
    if (c.size() == 6 && c[0] == "attachTerm" && c[2] == "S") {
      EXPECT_EQ(c[3], "ECO_SEL_u_cg1");
      ++selects;
    }
  }
  EXPECT_EQ(selects, 2);
}

// A name at the end of a comment may end in a backslash (an escaped Verilog
// identifier can); the comment must not run on into the next command.
TEST(WriteTCL, NoLineEndsInBackslash) {
  Plan p;
  p.Source = "dir\\";
  Group g = testplans::Direct("top", "u_cg0", "clk\\", "en\\", "gclk\\");
  g.MuxCell = "MUX\\";
  g.KeepGate = true;
  g.Escapes = {"output port gclk\\ on gclk\\"};
  g.AddFlop(testplans::Register(g, "r0", "d\\", "q\\"));
  g.AddClockPin({"r0", "CK", "gclk\\"});
  p.AddGroup(g);
  std::string text = script(p);
  EXPECT_EQ(text.find("\\\n"), std::string::npos) << text;
  EXPECT_NE(text.find("#   partial: the gate stays for output port gclk\\ on gclk\\ \ndetachTerm r0 CK"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace transform
