// The OpenSTA script writer, checked against golden scripts of hand-made
// plans, line by line for each form a name needs, and for the groups it
// must leave out. The real sta runs on these forms in tests/opensta_test.cc.
#include "internal/transform/opensta.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/transform/plan.h"
#include "internal/transform/test_plans.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/strings.h"

namespace transform {
namespace {

using testplans::ExpectGolden;

std::string script(const Plan& p, const verilog::Design& d, StaOutcome* outcome = nullptr) {
  std::string out;
  StaOutcome o = WriteOpenSTA(p, d, out);
  if (outcome != nullptr) *outcome = o;
  return out;
}

verilog::Design parse(const std::string& text) {
  auto d = verilog::ParseSource("t.v", text);
  EXPECT_TRUE(d) << d.error().Msg;
  return d ? std::move(*d) : verilog::Design{};
}

// The hierarchy of the Wrappers plan: core instantiated three times below
// soc, each instance holding the three wrappers.
const char kSoc[] = R"(module soc (clk);
  input clk;
  core u_core0 (.clk(clk));
  core u_core1 (.clk(clk));
  core u_core2 (.clk(clk));
endmodule
module core (clk);
  input clk;
  cg_wrap u_cgw (.ck(clk));
  cg_buf u_cgb (.ck(clk));
  cg_nobuf u_cgn (.ck(clk));
endmodule
module cg_wrap (ck);
  input ck;
endmodule
module cg_buf (ck);
  input ck;
endmodule
module cg_nobuf (ck);
  input ck;
endmodule
)";

TEST(WriteOpenSTA, EverySection) {
  StaOutcome o;
  ExpectGolden("opensta_mixed.tcl", script(testplans::Mixed(), verilog::Design{}, &o));
  EXPECT_EQ(o.Groups, 5u);
  EXPECT_EQ(o.Registers, 6u);
  EXPECT_TRUE(o.LeftOut.empty());
}

// Every edit of core is written once per instance of core; a bypass edits
// the wrapper below each of them.
TEST(WriteOpenSTA, OncePerInstancePath) {
  verilog::Design d = parse(kSoc);
  StaOutcome o;
  ExpectGolden("opensta_wrappers.tcl", script(testplans::Wrappers(), d, &o));
  EXPECT_EQ(o.Groups, 3u);
  EXPECT_TRUE(o.LeftOut.empty());
}

TEST(WriteOpenSTA, NoGroups) {
  Plan p;
  p.Source = "empty.v";
  StaOutcome o;
  std::string s = script(p, verilog::Design{}, &o);
  EXPECT_NE(s.find("# Groups         : 0\n# Registers      : 0\n"), std::string::npos) << s;
  EXPECT_TRUE(s.ends_with("# " + std::string(75, '-') + "\n\n")) << s;
  EXPECT_EQ(o.Groups, 0u);
}

// oneRegister is a direct group in top whose register, nets and new names
// are given.
Plan oneRegister(const std::string& reg, const std::string& d, const std::string& q, const std::string& newNet,
                 const std::string& newInst) {
  Plan p;
  p.Source = "t.v";
  Group g = testplans::Direct("top", "u_cg", "clk", "en", "gck");
  g.AddFlop(testplans::Register(g, reg, d, q));
  g.Flops().back().NewNet = testplans::Keep(g, newNet);
  g.Flops().back().NewInst = testplans::Keep(g, newInst);
  g.AddClockPin({testplans::Keep(g, reg), "CK", "gck"});
  p.AddGroup(std::move(g));
  return p;
}

// Each name reaches OpenSTA in the form its command reads: make_net doubles
// backslashes itself, connect_pin splits only paths of plain names and is
// given any other pin as the object sta::find_pin finds, the find lookups
// read an escaped divider as part of a name, and a name that is no single
// Tcl list element is handed over as an object too.
TEST(WriteOpenSTA, NameForms) {
  struct {
    std::string name, reg, d, q, newNet, newInst;
    std::vector<std::string> want;
  } cases[] = {
      {"plain names and a bus bit", "r0_reg", "d[3]", "q[3]", "ECO_D_r0_reg", "ECO_MUX_r0_reg",
       {"make_net ECO_D_r0_reg\n", "make_instance ECO_MUX_r0_reg MUX2_X1\n",
        "connect_pin {q[3]} ECO_MUX_r0_reg/A\n", "disconnect_pin {d[3]} r0_reg/D\n",
        "connect_pin ECO_D_r0_reg r0_reg/D\n", "disconnect_pin gck r0_reg/CK\n", "connect_pin clk r0_reg/CK\n"}},
      {"an escaped name that reads as a bus bit", "\\r[0]", "d", "q", "\\ECO_D_r[0]", "\\ECO_MUX_r[0]",
       {"make_net {ECO_D_r[0]}\n", "make_instance {ECO_MUX_r[0]} MUX2_X1\n", "connect_pin q {ECO_MUX_r[0]/A}\n",
        "disconnect_pin d {r[0]/D}\n", "connect_pin {ECO_D_r[0]} {r[0]/D}\n"}},
      {"a dollar and a bracket inside", "\\r[0]$_DFF_P_", "\\d$1", "q", "\\ECO_D_r[0]$_DFF_P_",
       "\\ECO_MUX_r[0]$_DFF_P_",
       {"make_net {ECO_D_r[0]$_DFF_P_}\n", "make_instance {ECO_MUX_r[0]$_DFF_P_} MUX2_X1\n",
        "connect_pin {d$1} [sta::find_pin {ECO_MUX_r[0]$_DFF_P_/B}]\n", "disconnect_pin {d$1} {r[0]$_DFF_P_/D}\n",
        "connect_pin {ECO_D_r[0]$_DFF_P_} [sta::find_pin {r[0]$_DFF_P_/D}]\n"}},
      {"braces", "\\r}1", "\\d{1", "q", "\\ECO_D_r}1", "\\ECO_MUX_r}1",
       {"make_net \"ECO_D_r}1\"\n", "make_instance \"ECO_MUX_r}1\" MUX2_X1\n",
        "connect_pin \"d{1\" [sta::find_pin \"ECO_MUX_r}1/B\"]\n", "disconnect_pin \"d{1\" \"r}1/D\"\n"}},
      {"backslashes", "\\b\\c", "\\d\\1", "q", "\\ECO_D_b\\c", "\\ECO_MUX_b\\c",
       {"make_net {ECO_D_b\\c}\n", "make_instance {ECO_MUX_b\\\\c} MUX2_X1\n",
        "connect_pin {d\\\\1} [sta::find_pin {ECO_MUX_b\\\\c/B}]\n", "disconnect_pin {d\\\\1} {b\\\\c/D}\n",
        "connect_pin {ECO_D_b\\\\c} [sta::find_pin {b\\\\c/D}]\n"}},
      {"bits of escaped buses", "r0", "\\a.d [3]", "\\b\\q [0]", "ECO_D_r0", "ECO_MUX_r0",
       {"connect_pin {b\\\\q[0]} ECO_MUX_r0/A\n", "connect_pin {a.d[3]} ECO_MUX_r0/B\n", "disconnect_pin {a.d[3]} r0/D\n"}},
      {"a divider inside existing names", "r0", "\\d/1", "\\q/1", "ECO_D_r0", "ECO_MUX_r0",
       {"connect_pin {q\\/1} ECO_MUX_r0/A\n", "disconnect_pin {d\\/1} r0/D\n"}},
      {"names that are no single list element", "r0", "\\{d", "\\\"q", "ECO_D_r0", "ECO_MUX_r0",
       {"connect_pin [sta::find_net {\"q}] ECO_MUX_r0/A\n", "connect_pin [sta::find_net \"{d\"] ECO_MUX_r0/B\n",
        "disconnect_pin [sta::find_net \"{d\"] r0/D\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StaOutcome o;
    std::string s = script(oneRegister(c.reg, c.d, c.q, c.newNet, c.newInst), verilog::Design{}, &o);
    EXPECT_TRUE(o.LeftOut.empty()) << o.LeftOut.front();
    for (const std::string& w : c.want) EXPECT_NE(s.find("\n" + w), std::string::npos) << w << "\n" << s;
  }
}

// A library cell name that make_instance would read as library/cell, or
// that is no single list element, is handed over as the cell object.
TEST(WriteOpenSTA, CellNameForms) {
  struct {
    std::string cell, want;
  } cases[] = {
      {"MUX2_X1", "make_instance ECO_MUX_r0 MUX2_X1\n"},
      {"mux2$1", "make_instance ECO_MUX_r0 {mux2$1}\n"},
      {"lib/MUX2", "make_instance ECO_MUX_r0 [sta::find_liberty_cell lib/MUX2]\n"},
      {"MUX 2", "make_instance ECO_MUX_r0 [sta::find_liberty_cell {MUX 2}]\n"},
      {"{MUX2", "make_instance ECO_MUX_r0 [sta::find_liberty_cell \"{MUX2\"]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    Plan p = oneRegister("r0", "d", "q", "ECO_D_r0", "ECO_MUX_r0");
    p.Groups().front().MuxCell = c.cell;
    std::string s = script(p, verilog::Design{});
    EXPECT_NE(s.find("\n" + c.want), std::string::npos) << s;
  }
}

// A group whose edits the commands cannot make is left out whole, with its
// reason in the banner and in the outcome; the groups around it stay.
TEST(WriteOpenSTA, GroupsLeftOut) {
  const char kHier[] = R"(module top (clk);
  input clk;
  sub \u$1  (.clk(clk));
  sub2 \u_ok[0]  (.clk(clk));
endmodule
module sub2 (clk);
  input clk;
endmodule
module sub (clk);
  input clk;
endmodule
module lone (clk);
  input clk;
endmodule
)";
  struct {
    std::string name;
    std::string parent, reg, newNet, newInst;
    std::string want;
  } cases[] = {
      {"a new net with a divider", "top", "\\a/b", "\\ECO_D_a/b", "\\ECO_MUX_a/b",
       "top/u_cg: make_net would read the new net \\ECO_D_a/b as a hierarchical path"},
      {"a new instance with a divider", "top", "\\a/b", "ECO_D_ab", "\\ECO_MUX_a/b",
       "top/u_cg: make_instance would read the new instance \\ECO_MUX_a/b as a hierarchical path"},
      {"a new net below an escaped instance", "sub", "r0", "ECO_D_r0", "ECO_MUX_r0",
       "\\u$1/u_cg: make_net cannot make the net ECO_D_r0 inside \\u$1: it splits only paths of letters, "
       "digits, '_' and a final [n]"},
      {"a new name that is not plain below the top", "sub2", "\\r$0", "\\ECO_D_r$0", "\\ECO_MUX_r$0",
       "\\u_ok[0]/u_cg: make_net cannot make the net \\ECO_D_r$0 inside \\u_ok[0]: it splits only paths of "
       "letters, digits, '_' and a final [n]"},
      {"a module the top does not reach", "lone", "r0", "ECO_D_r0", "ECO_MUX_r0",
       "lone/u_cg: module lone is not instantiated below the top module top, which is all that OpenSTA links"},
      {"a register name that is not UTF-8", "top", "\\r\xe9_reg", "\\ECO_D_r\xe9_reg", "\\ECO_MUX_r\xe9_reg",
       "top/u_cg: the name \"r\\xe9_reg/CK\" is not UTF-8 text, and OpenSTA reads its script as UTF-8: the "
       "commands would not find it"},
  };
  verilog::Design d = parse(kHier);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan p = oneRegister(c.reg, "d", "q", c.newNet, c.newInst);
    p.Groups().front().Parent = c.parent;
    p.Groups().front().Top = "top";
    if (c.parent == "sub") p.Groups().front().Paths = {"\\u$1/u_cg"};
    if (c.parent == "sub2") p.Groups().front().Paths = {"\\u_ok[0]/u_cg"};
    Plan kept = oneRegister("r9", "d9", "q9", "ECO_D_r9", "ECO_MUX_r9");
    kept.Groups().front().Top = "top";
    p.AddGroup(kept.Groups().front());
    StaOutcome o;
    std::string s = script(p, d, &o);
    ASSERT_EQ(o.LeftOut.size(), 1u);
    EXPECT_EQ(o.LeftOut.front(), c.want);
    EXPECT_EQ(o.Groups, 1u);
    EXPECT_EQ(o.Registers, 1u);
    EXPECT_NE(s.find("# Left out       : 1 (these commands cannot express them; the Innovus\n"
                     "#                  script of the same plan still converts them)\n#   " +
                     c.want + "\n"),
              std::string::npos)
        << s;
    EXPECT_EQ(s.find("ECO_MUX_r0"), std::string::npos) << s;
    EXPECT_NE(s.find("# ==== [1/1] top : u_cg "), std::string::npos) << s;
    EXPECT_NE(s.find("connect_pin ECO_D_r9 r9/D\n"), std::string::npos) << s;
  }
}

// A gate whose own name is not UTF-8 is left out too, and the banner
// names it with the bytes escaped: the script stays UTF-8 throughout.
TEST(WriteOpenSTA, GateNameNotUTF8) {
  Plan p = oneRegister("r0", "d", "q", "ECO_D_r0", "ECO_MUX_r0");
  p.Groups().front().Wrapper = "\\u_c\xe9g";
  StaOutcome o;
  std::string s = script(p, verilog::Design{}, &o);
  ASSERT_EQ(o.LeftOut.size(), 1u);
  EXPECT_EQ(o.LeftOut.front(),
            "top/\\u_c\xe9g: the name \"u_c\\xe9g\" is not UTF-8 text, and OpenSTA reads its script as UTF-8: the "
            "commands would not find it");
  EXPECT_EQ(o.Groups, 0u);
  EXPECT_TRUE(tarsil::text::ValidUTF8(s));
  EXPECT_NE(s.find("\n#   \"top/\\\\u_c\\xe9g: the name \\\"u_c\\\\xe9g\\\" is not UTF-8 text,"), std::string::npos) << s;
}

// The buffer of a bypass is made inside the wrapper instance, which
// make_instance cannot reach below an escaped name.
TEST(WriteOpenSTA, BypassBufferBelowAnEscapedInstance) {
  Plan p = oneRegister("r0", "d", "q", "ECO_D_r0", "ECO_MUX_r0");
  Group& g = p.Groups().front();
  g.Wrapper = "\\w$1";
  g.BypassInside = true;
  g.IcgInst = "icg";
  g.InnerModule = "cg_buf";
  g.InnerClock = "ck";
  g.BufCell = "CLKBUF_X1";
  g.BufIn = "A";
  g.BufOut = "Z";
  g.BufInst = "ECO_BYPASS_icg";
  g.BufferPort = "gck";
  StaOutcome o;
  script(p, verilog::Design{}, &o);
  ASSERT_EQ(o.LeftOut.size(), 1u);
  EXPECT_EQ(o.LeftOut.front(),
            "top/\\w$1: make_instance cannot make the instance ECO_BYPASS_icg inside \\w$1: it splits only paths of "
            "letters, digits, '_' and a final [n]");
}

}  // namespace
}  // namespace transform
