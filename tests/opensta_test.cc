// Whole-command tests of gen -format opensta with the real OpenSTA: the
// script is sourced by sta on the linked input netlist, with every network
// edit command checked as it runs, and the design that sta then holds (and
// the netlist it writes) must be the one that apply makes from the Innovus
// script of the same plan. Each name form that Tcl or OpenSTA reads in its
// own way gets a run, and so does a group the commands cannot express.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "internal/verilog/design.h"
#include "internal/verilog/nettext.h"
#include "internal/verilog/parse.h"
#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

bool haveSta() {
  static const bool have = std::system("command -v sta >/dev/null 2>&1") == 0;
  return have;
}

// kStrict runs after the design is linked. Each edit command is wrapped so
// that a step OpenSTA would pass over quietly (a pin it did not find, a
// make command that returned nothing, a net deleted with pins on it, a
// pin disconnected from a net it is not on) stops the run; then the script
// is sourced, the design is written, and every instance with its cell and
// every connected pin with its net is listed.
const char kStrict[] = R"(
proc obj {x finder} { if {[sta::is_object $x]} { return $x }; return [sta::$finder $x] }
rename make_net _make_net
proc make_net {path} {
  set r [_make_net $path]
  if {$r eq "0" || $r eq "NULL" || $r eq ""} { error "make_net $path failed" }
  return $r
}
rename make_instance _make_instance
proc make_instance {path cell} {
  set r [_make_instance $path $cell]
  if {$r eq "0" || $r eq "NULL" || $r eq ""} { error "make_instance $path $cell failed" }
  return $r
}
rename connect_pin _connect_pin
proc connect_pin {net pin} {
  if {[_connect_pin $net $pin] != 1} { error "connect_pin $net $pin failed" }
  return 1
}
rename disconnect_pin _disconnect_pin
proc disconnect_pin {net pin} {
  set p [obj $pin find_pin]
  set n [obj $net find_net]
  if {$p eq "NULL" || $n eq "NULL" || [$p net] ne $n} { error "disconnect_pin: $pin is not on $net" }
  if {[_disconnect_pin $net $pin] != 1} { error "disconnect_pin $net $pin failed" }
  return 1
}
rename delete_instance _delete_instance
proc delete_instance {inst} {
  if {[obj $inst find_instance] eq "NULL"} { error "delete_instance: no instance $inst" }
  _delete_instance $inst
}
rename delete_net _delete_net
proc delete_net {net} {
  set n [obj $net find_net]
  if {$n eq "NULL"} { error "delete_net: no net $net" }
  set it [$n pin_iterator]
  set busy [$it has_next]
  $it finish
  if {$busy} { error "delete_net: $net still has pins" }
  _delete_net $net
}
if {[catch {source $script} msg]} {
  puts "SCRIPT FAILED: $msg"
  exit
}
write_verilog $out
)";

// kDump lists the linked design, one line per instance and per connected
// pin, in OpenSTA's own names.
const char kDump[] = R"(
set f [open $dump w]
fconfigure $f -translation binary
foreach inst [get_cells -hierarchical *] {
  puts $f "I [get_full_name $inst] [get_name [$inst cell]]"
  set it [$inst pin_iterator]
  while {[$it has_next]} {
    set pin [$it next]
    set net [$pin net]
    if {$net ne "NULL"} { puts $f "P [get_full_name $pin] [get_full_name $net]" }
  }
  $it finish
}
close $f
puts "DUMPED"
)";

std::string tclList(const std::vector<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += (s.empty() ? "{" : " {") + w + "}";
  return s;
}

// runSta links netlist in sta, sources script (when given, through the
// strict wrappers, writing the netlist to written) and dumps the design to
// dump. It returns sta's log.
std::string runSta(const std::string& dir, const std::vector<std::string>& libs, const std::string& netlist,
                   const std::string& top, const std::string& script, const std::string& written,
                   const std::string& dump) {
  std::string tcl = "set libs [list " + tclList(libs) + "]\nset netlist {" + netlist + "}\nset top {" + top +
                    "}\nset script {" + script + "}\nset out {" + written + "}\nset dump {" + dump + "}\n";
  tcl += "foreach l $libs { read_liberty $l }\nread_verilog $netlist\nlink_design $top\n";
  if (!script.empty()) tcl += kStrict;
  tcl += kDump;
  WriteText(dir + "/run.tcl", tcl);
  std::string cmd = "cd '" + dir + "' && sta -no_init -no_splash -exit run.tcl >sta.log 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  return ReadText(dir + "/sta.log");
}

std::vector<std::string> sortedLines(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t nl = text.find('\n', at);
    if (nl == std::string::npos) nl = text.size();
    out.push_back(text.substr(at, nl - at));
    at = nl + 1;
  }
  std::sort(out.begin(), out.end());
  return out;
}

// connections describes each module that top reaches, in a netlist read by
// the tool's own parser: one entry per instance with its cell and its
// connected pins, sorted, so that two writers' orders and layouts compare
// equal. Escaped names are compared by their text; supplyPins are left out.
std::map<std::string, std::multiset<std::string>> connections(const std::string& path, const std::string& top,
                                                             const std::vector<std::string>& supplyPins) {
  std::map<std::string, std::multiset<std::string>> out;
  auto d = verilog::Parse(path);
  EXPECT_TRUE(d) << d.error().Msg;
  if (!d) return out;
  auto plain = [](std::string_view n) { return std::string(n.starts_with("\\") ? n.substr(1) : n); };
  // A bit of a bus is its base and select, however each writer spaces them.
  auto net = [&plain](std::string_view n) {
    verilog::NetRef r = verilog::RefOf(n);
    return r.Ok ? plain(r.Base) + std::string(r.Sel) : plain(n);
  };
  std::vector<std::string> todo = {top};
  while (!todo.empty()) {
    std::string name = todo.back();
    todo.pop_back();
    const verilog::Module* m = d->Module(name);
    if (m == nullptr || out.contains(name)) continue;
    auto& set = out[name];
    for (const verilog::Inst* in : m->Insts) {
      std::vector<std::string> pins;
      for (const auto& pc : in->Pins) {
        if (pc.Net.empty()) continue;
        if (std::find(supplyPins.begin(), supplyPins.end(), pc.Pin.view()) != supplyPins.end()) continue;
        pins.push_back(plain(pc.Pin) + "=" + net(pc.Net));
      }
      std::sort(pins.begin(), pins.end());
      std::string e = plain(in->Name) + " " + std::string(in->Cell.view());
      for (const std::string& p : pins) e += " " + p;
      set.insert(e);
      if (d->Module(in->Cell) != nullptr) todo.push_back(std::string(in->Cell.view()));
    }
  }
  return out;
}

// A run of one design: gen writes both scripts, apply runs the Innovus one,
// sta runs the OpenSTA one.
struct designRun {
  std::string dir;
  std::vector<std::string> libs;
  std::string netlist, top;
  std::vector<std::string> genArgs;  // more gen options, such as -icg
  std::vector<std::string> innovusArgs;  // more options for the Innovus script only
  std::vector<std::string> supplyPins;   // pins left out of the comparison
  // Verify the netlist sta writes after the script against the one it
  // writes of the unchanged design, not against the input: for designs
  // whose input holds what sta's writer leaves out.
  bool againstStaWrite = false;
  Outcome gen;                       // gen -format opensta
  std::string log;                   // sta's log of the OpenSTA script
};

// expectSameDesign checks that sta, after the OpenSTA script, holds the
// design that apply writes from the Innovus script; with written set the
// netlist that sta writes is compared too, and verify proves it equivalent
// to the input.
void expectSameDesign(designRun& r, bool written) {
  std::vector<std::string> base = {"gen"};
  for (const std::string& l : r.libs) {
    base.push_back("-lib");
    base.push_back(l);
  }
  base.insert(base.end(), {"-netlist", r.netlist, "-top", r.top});
  base.insert(base.end(), r.genArgs.begin(), r.genArgs.end());
  std::vector<std::string> innovus = base;
  innovus.insert(innovus.end(), r.innovusArgs.begin(), r.innovusArgs.end());
  innovus.insert(innovus.end(), {"-out", "eco.tcl"});
  Outcome gi = RunKelvane(innovus, r.dir);
  ASSERT_EQ(gi.Status, 0) << gi.Err;
  std::vector<std::string> sta = base;
  sta.insert(sta.end(), {"-out", "sta.tcl", "-format", "opensta"});
  r.gen = RunKelvane(sta, r.dir);
  ASSERT_EQ(r.gen.Status, 0) << r.gen.Err;

  std::vector<std::string> apply = {"apply"};
  for (const std::string& l : r.libs) {
    apply.push_back("-lib");
    apply.push_back(l);
  }
  apply.insert(apply.end(), {"-netlist", r.netlist, "-top", r.top, "-eco", "eco.tcl", "-out", "applied.v"});
  Outcome a = RunKelvane(apply, r.dir);
  ASSERT_EQ(a.Status, 0) << a.Err;

  r.log = runSta(r.dir, r.libs, r.netlist, r.top, "sta.tcl", "sta.v", "sta.dump");
  ASSERT_NE(r.log.find("DUMPED"), std::string::npos) << r.log;
  ASSERT_EQ(r.log.find("SCRIPT FAILED"), std::string::npos) << r.log;
  std::string ref = runSta(r.dir, r.libs, "applied.v", r.top, "", "", "applied.dump");
  ASSERT_NE(ref.find("DUMPED"), std::string::npos) << ref;
  ASSERT_EQ(ref.find("Error: run.tcl"), std::string::npos) << ref;
  ASSERT_EQ(r.log.find("Error: run.tcl"), std::string::npos) << r.log;
  // The OpenSTA script leaves supply pins to the flow's global connection
  // rules, so they are not compared.
  auto listing = [&r](const std::string& file) {
    std::vector<std::string> lines = sortedLines(ReadText(r.dir + "/" + file));
    std::erase_if(lines, [&r](const std::string& l) {
      for (const std::string& p : r.supplyPins) {
        if (l.starts_with("P ") && l.find("/" + p + " ") != std::string::npos) return true;
      }
      return false;
    });
    return lines;
  };
  std::vector<std::string> got = listing("sta.dump");
  EXPECT_EQ(got, listing("applied.dump"));
  EXPECT_FALSE(got.empty());
  if (written) {
    EXPECT_EQ(connections(r.dir + "/sta.v", r.top, r.supplyPins),
              connections(r.dir + "/applied.v", r.top, r.supplyPins));
    // The netlist sta writes must also prove equivalent to the input on its
    // own, by the verify command, as apply's output does.
    std::string golden = r.netlist;
    if (r.againstStaWrite) {
      WriteText(r.dir + "/nothing.tcl", "");
      std::string log = runSta(r.dir, r.libs, r.netlist, r.top, "nothing.tcl", "unchanged.v", "unchanged.dump");
      ASSERT_NE(log.find("DUMPED"), std::string::npos) << log;
      golden = "unchanged.v";
    }
    std::vector<std::string> verify = {"verify"};
    for (const std::string& l : r.libs) {
      verify.push_back("-lib");
      verify.push_back(l);
    }
    verify.insert(verify.end(), {"-golden", golden, "-revised", "sta.v", "-top", r.top});
    Outcome v = RunKelvane(verify, r.dir);
    EXPECT_EQ(v.Status, 0) << v.Out << v.Err;
    EXPECT_TRUE(v.Out.starts_with("equivalent: ")) << v.Out;
    EXPECT_EQ(v.Err, "");
  }
}

// A register whose next state is the AND of two inputs, which gen splits
// into a plain flop and a gate.
const char kExtraLib[] = R"lib(library (extra) {
  delay_model : table_lookup;
  time_unit : "1ns";
  capacitive_load_unit (1, pf);
  cell (EX_ADFF_X1) {
    cell_footprint : ADFF;
    area : 5.0;
    ff (IQ, IQN) { next_state : "(A&B)"; clocked_on : "CK"; }
    pin (A) { direction : input; }
    pin (B) { direction : input; }
    pin (CK) { direction : input; clock : true; }
    pin (Q) { direction : output; function : "IQ"; }
  }
}
)lib";

class OpenSTATest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveSta()) GTEST_SKIP() << "sta not installed";
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
    WriteText(dir + "/extra.lib", kExtraLib);
  }
  designRun run(const std::string& netlist, const std::string& top = "top") {
    designRun r;
    r.dir = dir;
    r.libs = {"example.lib", "extra.lib"};
    r.netlist = netlist;
    r.top = top;
    return r;
  }
  std::string dir;
};

TEST_F(OpenSTATest, Example) {
  fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.v", dir + "/example.v");
  designRun r = run("example.v");
  r.libs = {"example.lib"};
  expectSameDesign(r, true);
  EXPECT_EQ(r.gen.Out, "wrote ECO script: sta.tcl (3 groups, 6 registers)\n");
  // Without -format the Innovus script is written, as before.
  EXPECT_EQ(ReadText(dir + "/eco.tcl"), Golden("gen/example_eco.tcl"));
}

// The banner names the OpenSTA release the commands were checked with; a
// different sta needs the forms checked again before the banner changes.
TEST_F(OpenSTATest, BannerNamesTheInstalledRelease) {
  std::string cmd = "sta -version >'" + dir + "/version.txt' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string version = ReadText(dir + "/version.txt");
  while (!version.empty() && (version.back() == '\n' || version.back() == '\r')) version.pop_back();
  fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.v", dir + "/example.v");
  Outcome o = RunKelvane({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "sta.tcl", "-format",
                          "opensta"},
                         dir);
  ASSERT_EQ(o.Status, 0) << o.Err;
  EXPECT_NE(ReadText(dir + "/sta.tcl").find("\n# OpenSTA " + version + " ("), std::string::npos)
      << "installed sta is " << version;
}

// wrappers returns three one-gate wrapper modules named prefix + "rem"
// (removed with its instance), prefix + "buf" (bypassed by a new buffer)
// and prefix + "chain" (bypassed through its clock buffers), and the text
// that instantiates each once in a module of clock ck, with enables e0..e2
// and a register behind each (D on d0..d2, Q or QN on q0..q2).
std::pair<std::string, std::string> wrappers(const std::string& prefix, const std::string& ck,
                                             const std::vector<std::string>& e, const std::vector<std::string>& d,
                                             const std::vector<std::string>& q) {
  std::string mods = "module " + prefix + R"(rem (ck, e, gck);
  input ck, e;
  output gck;
  wire lo;
  EX_TIELO_X1 u_tie (.ZN(lo));
  EX_ICGT_X1 u_cg (.CK(ck), .E(e), .SE(lo), .GCK(gck));
endmodule
module )" + prefix + R"(buf (ck, e, gck);
  input ck, e;
  output gck;
  wire ckb;
  EX_CLKBUF_X1 u_cb (.A(ck), .Z(ckb));
  EX_ICG_X1 u_cg (.CK(ckb), .E(e), .GCK(gck));
endmodule
module )" + prefix + R"(chain (ck, e, gck);
  input ck, e;
  output gck;
  wire n1, n2;
  EX_ICG_X1 u_cg (.CK(ck), .E(e), .GCK(n1));
  EX_CLKBUF_X1 u_b1 (.A(n1), .Z(n2));
  EX_CLKBUF_X1 u_b2 (.A(n2), .Z(gck));
endmodule
)";
  const std::string g = prefix + "g";
  std::string body = "  wire " + g + "0, " + g + "1, " + g + "2;\n";
  body += "  " + prefix + "rem u_rem (.ck(" + ck + "), .e(" + e[0] + "), .gck(" + g + "0));\n";
  body += "  " + prefix + "buf u_buf (.ck(" + ck + "), .e(" + e[1] + "), .gck(" + g + "1));\n";
  body += "  " + prefix + "chain u_chain (.ck(" + ck + "), .e(" + e[2] + "), .gck(" + g + "2));\n";
  body += "  EX_DFF_X1 " + prefix + "rr (.D(" + d[0] + "), .CK(" + g + "0), .Q(" + q[0] + "));\n";
  body += "  EX_DFF_X1 " + prefix + "rb (.D(" + d[1] + "), .CK(" + g + "1), .Q(" + q[1] + "));\n";
  body += "  EX_DFFQN_X1 " + prefix + "rc (.D(" + d[2] + "), .CK(" + g + "2), .QN(" + q[2] + "));\n";
  return {mods, body};
}

// generated writes a design of gates clock gates in the top, cycling
// through: a gate behind a two-level clock-buffer tree, a live test pin
// (an OR select) with a QN-only register, a tied test pin in front of
// compound registers, a plain gate with a QN-only register. Each gate
// clocks regs registers. The top also holds the three wrapper forms, and
// instantiates twice the module core, which holds them too.
std::string generated(int gates, int regs) {
  std::string s = "module top (clk, scan_en, en, a, b, q);\n  input clk, scan_en;\n";
  const int n = gates * regs;
  s += "  input [" + std::to_string(gates + 8) + ":0] en;\n";
  s += "  input [" + std::to_string(n + 8) + ":0] a, b;\n";
  s += "  output [" + std::to_string(n + 8) + ":0] q;\n  wire lo;\n  EX_TIELO_X1 u_tie (.ZN(lo));\n";
  for (int g = 0; g < gates; ++g) {
    const std::string gi = std::to_string(g), gck = "gck" + gi;
    s += "  wire " + gck + ";\n";
    switch (g % 4) {
      case 0:
        s += "  wire t" + gi + "_0, t" + gi + "_1, t" + gi + "_2;\n";
        s += "  EX_ICG_X1 u_cg" + gi + " (.CK(clk), .E(en[" + gi + "]), .GCK(" + gck + "));\n";
        s += "  EX_CLKBUF_X1 u_cb" + gi + "_0 (.A(" + gck + "), .Z(t" + gi + "_0));\n";
        s += "  EX_CLKBUF_X1 u_cb" + gi + "_1 (.A(t" + gi + "_0), .Z(t" + gi + "_1));\n";
        s += "  EX_CLKBUF_X1 u_cb" + gi + "_2 (.A(t" + gi + "_0), .Z(t" + gi + "_2));\n";
        break;
      case 1:
        s += "  EX_ICGT_X1 u_cg" + gi + " (.CK(clk), .E(en[" + gi + "]), .SE(scan_en), .GCK(" + gck + "));\n";
        break;
      case 2:
        s += "  EX_ICGT_X1 u_cg" + gi + " (.CK(clk), .E(en[" + gi + "]), .SE(lo), .GCK(" + gck + "));\n";
        break;
      default:
        s += "  EX_ICG_X1 u_cg" + gi + " (.CK(clk), .E(en[" + gi + "]), .GCK(" + gck + "));\n";
    }
    for (int k = 0; k < regs; ++k) {
      const std::string bit = std::to_string(g * regs + k), r = "r" + bit + "_reg";
      std::string ck = gck;
      if (g % 4 == 0) ck = "t" + gi + (k % 2 == 0 ? "_1" : "_2");
      if ((g % 4 == 1 || g % 4 == 3) && k == 0) {
        s += "  wire qn" + bit + ";\n";
        s += "  EX_DFFQN_X1 " + r + " (.D(a[" + bit + "]), .CK(" + ck + "), .QN(qn" + bit + "));\n";
        s += "  EX_INV_X1 u_qi" + bit + " (.A(qn" + bit + "), .ZN(q[" + bit + "]));\n";
      } else if (g % 4 == 2) {
        s += "  EX_ADFF_X1 " + r + " (.A(a[" + bit + "]), .B(b[" + bit + "]), .CK(" + ck + "), .Q(q[" + bit +
             "]));\n";
      } else {
        s += "  EX_DFF_X1 " + r + " (.D(a[" + bit + "]), .CK(" + ck + "), .Q(q[" + bit + "]));\n";
      }
    }
  }
  auto bit = [](const char* bus, int i) { return std::string(bus) + "[" + std::to_string(i) + "]"; };
  for (int c = 0; c < 2; ++c) {
    const int e = gates + 3 * c, d = n + 3 * c;
    // The second instance has an escaped name that reads as a bus bit, which
    // the make commands still split as a path.
    s += std::string(c == 0 ? "  core u_core0" : "  core \\u_core[1] ") + " (.ck(clk), .e0(" + bit("en", e) + "), .e1(" + bit("en", e + 1) +
         "), .e2(" + bit("en", e + 2) + "), .d0(" + bit("a", d) + "), .d1(" + bit("a", d + 1) + "), .d2(" +
         bit("a", d + 2) + "), .q0(" + bit("q", d) + "), .q1(" + bit("q", d + 1) + "), .q2(" + bit("q", d + 2) +
         "));\n";
  }
  auto [topMods, topBody] = wrappers("t", "clk", {bit("en", gates + 6), bit("en", gates + 7), bit("en", gates + 8)},
                                     {bit("a", n + 6), bit("a", n + 7), bit("a", n + 8)},
                                     {bit("q", n + 6), bit("q", n + 7), bit("q", n + 8)});
  auto [coreMods, coreBody] = wrappers("w", "ck", {"e0", "e1", "e2"}, {"d0", "d1", "d2"}, {"q0", "q1", "q2"});
  s += topBody + "endmodule\n";
  s += "module core (ck, e0, e1, e2, d0, d1, d2, q0, q1, q2);\n  input ck, e0, e1, e2, d0, d1, d2;\n";
  s += "  output q0, q1, q2;\n" + coreBody + "endmodule\n";
  return s + topMods + coreMods;
}

TEST_F(OpenSTATest, GeneratedDesigns) {
  struct {
    int gates, regs;
    std::string wrote;
  } cases[] = {
      {4, 2, "wrote ECO script: sta.tcl (10 groups, 14 registers)\n"},
      {9, 5, "wrote ECO script: sta.tcl (15 groups, 51 registers)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.gates) + " gates of " + std::to_string(c.regs) + " registers");
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
    WriteText(dir + "/extra.lib", kExtraLib);
    WriteText(dir + "/gen.v", generated(c.gates, c.regs));
    designRun r = run("gen.v");
    expectSameDesign(r, true);
    EXPECT_EQ(r.gen.Out, c.wrote);
    std::string script = ReadText(dir + "/sta.tcl");
    // The wrappers below core are edited in both instances of core.
    for (const char* want : {"delete_instance u_core0/u_rem\n", "delete_instance {u_core[1]/u_rem}\n",
                             "make_instance u_core0/u_buf/ECO_BYPASS_u_cg EX_CLKBUF_X1\n",
                             "make_instance {u_core[1]/u_buf/ECO_BYPASS_u_cg} EX_CLKBUF_X1\n",
                             "connect_pin {u_core[1]/u_chain/ck} {u_core[1]/u_chain/u_b1/A}\n",
                             "make_instance {u_core[1]/ECO_INV_wrc} EX_INV_X1\n",
                             "make_instance u_buf/ECO_BYPASS_u_cg EX_CLKBUF_X1\n", "delete_instance u_rem\n"}) {
      EXPECT_NE(script.find(want), std::string::npos) << want;
    }
  }
}

// With -keep-clock-tree each gate that goes becomes a clock buffer on the
// same nets: the OpenSTA script deletes the gate before it makes the
// buffer, and sta ends with the design apply writes.
TEST_F(OpenSTATest, KeepClockTree) {
  WriteText(dir + "/gen.v", generated(9, 5));
  designRun r = run("gen.v");
  r.genArgs = {"-keep-clock-tree"};
  expectSameDesign(r, true);
  std::string script = ReadText(dir + "/sta.tcl");
  EXPECT_NE(script.find("disconnect_pin gck0 u_cg0/GCK\nmake_instance ECO_CKBUF_u_cg0 EX_CLKBUF_X1\n"),
            std::string::npos)
      << script;
  // Buffered selects too.
  r.genArgs = {"-keep-clock-tree", "-max-select-fanout", "2"};
  expectSameDesign(r, true);
  EXPECT_NE(ReadText(dir + "/sta.tcl").find("make_instance ECO_SELBUF_u_cg0_0 "), std::string::npos);
}

// Bits of escaped buses: OpenSTA names \soc.ck [0] soc.ck[0], and sta ends
// with the design that apply writes, with the gates removed or the clock
// tree kept.
TEST_F(OpenSTATest, BitsOfEscapedBuses) {
  fs::copy_file(KELVANE_SOURCE_DIR "/tests/testdata/gen/escaped_bits.v", dir + "/bits.v");
  designRun r = run("bits.v");
  r.libs = {"example.lib"};
  for (const std::vector<std::string>& opts : {std::vector<std::string>{}, {"-keep-clock-tree"}}) {
    SCOPED_TRACE(opts.empty() ? "gates removed" : "clock tree kept");
    r.genArgs = opts;
    expectSameDesign(r, true);
    EXPECT_EQ(r.gen.Out, "wrote ECO script: sta.tcl (2 groups, 3 registers)\n");
    std::string script = ReadText(dir + "/sta.tcl");
    EXPECT_NE(script.find(opts.empty() ? "connect_pin {soc.ck[0]} [sta::find_pin soc.r0_reg/CK]\n"
                                       : "connect_pin {soc.gck[0]} [sta::find_pin ECO_CKBUF_soc.cg/Z]\n"),
              std::string::npos);
    for (const char* want : {"connect_pin {soc.se[0]} [sta::find_pin ECO_OR_soc.cg/A2]\n",
                             "disconnect_pin {soc.pwm.d[2]} r2_reg/D\n"}) {
      EXPECT_NE(script.find(want), std::string::npos) << want;
    }
  }
}

// aes: nine gates in the top module, escaped register names that
// connect_pin cannot split.
TEST_F(OpenSTATest, Aes) {
  std::string data = SharedDir();
  if (data.empty()) GTEST_SKIP() << "shared data absent";
  data += "/data";
  designRun r;
  r.dir = dir;
  r.libs = {data + "/libs/nangate45/nangate45_typ.lib"};
  r.netlist = data + "/netlists/aes_nangate45_gated.v";
  r.top = "aes_cipher_top";
  expectSameDesign(r, true);
  EXPECT_EQ(r.gen.Out, "wrote ECO script: sta.tcl (9 groups, 401 registers)\n");
}

// The 6502 after clock-tree synthesis with sky130: gated clocks through
// clock buffers, every instance with its supply pins. The supply pins are
// left to the flow (and sta writes them only for cells the library does
// not model), so they are not compared. The input ties five outputs to
// constant cells through assign statements, which OpenSTA 2.0.17's
// write_verilog leaves out (with or without the script), so the outputs
// are undriven in every netlist it writes: the netlist written after the
// script is verified against the one sta writes of the unchanged design.
TEST_F(OpenSTATest, PostCtsSky130) {
  std::string data = SharedDir();
  if (data.empty()) GTEST_SKIP() << "shared data absent";
  data += "/data";
  designRun r;
  r.dir = dir;
  r.libs = {data + "/libs/sky130hd/sky130hd_tt.lib"};
  r.netlist = data + "/netlists/tt_um_anders_tt_6502.v";
  r.top = "tt_um_anders_tt_6502";
  r.supplyPins = {"VPWR", "VGND", "VPB", "VNB"};
  r.againstStaWrite = true;
  expectSameDesign(r, true);
  EXPECT_TRUE(r.gen.Out.starts_with("wrote ECO script: sta.tcl (")) << r.gen.Out;
  r.genArgs = {"-keep-clock-tree", "-clock-cell", "sky130_fd_sc_hd__clkbuf_*", "-ignore-cell",
               "sky130_fd_sc_hd__diode_*"};
  expectSameDesign(r, true);
  EXPECT_EQ(r.gen.Out, "wrote ECO script: sta.tcl (90 groups, 397 registers)\n");
}

// A space can stand only in a Liberty cell name (a netlist name ends at
// white space); make_instance gets such a cell as the object sta finds.
// The netlist that apply or sta writes cannot hold that name, so only the
// design sta holds is looked at.
TEST_F(OpenSTATest, CellNameWithASpace) {
  std::string lib = ReadText(dir + "/example.lib");
  size_t at = lib.find("cell (EX_MUX2_X1)");
  ASSERT_NE(at, std::string::npos);
  lib.replace(at, std::string("cell (EX_MUX2_X1)").size(), "cell (\"EX MUX2\")");
  WriteText(dir + "/space.lib", lib);
  fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.v", dir + "/example.v");
  Outcome o = RunKelvane({"gen", "-lib", "space.lib", "-netlist", "example.v", "-out", "sta.tcl", "-format",
                          "opensta"},
                         dir);
  ASSERT_EQ(o.Status, 0) << o.Err;
  std::string log = runSta(dir, {"space.lib"}, "example.v", "top", "sta.tcl", "sta.v", "sta.dump");
  ASSERT_EQ(log.find("SCRIPT FAILED"), std::string::npos) << log;
  std::vector<std::string> dump = sortedLines(ReadText(dir + "/sta.dump"));
  for (const char* want : {"I ECO_MUX_r0_reg EX MUX2", "I ECO_MUX_r5_reg EX MUX2", "P ECO_MUX_r0_reg/Z ECO_D_r0_reg",
                           "P r0_reg/D ECO_D_r0_reg"}) {
    EXPECT_TRUE(std::binary_search(dump.begin(), dump.end(), want)) << want;
  }
}

// -format names the script's command set; the Innovus script stays the
// default, and a value gen does not know is a usage error before any input
// is read.
TEST(GenFormat, Values) {
  struct {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string out, err, script;
  } cases[] = {
      {"innovus named", {"-format", "innovus"}, 0, "wrote ECO script: eco.tcl (3 groups, 6 registers)\n",
       std::string(kExampleDeadBuffer) + "next: kelvane apply -lib example.lib -netlist example.v -eco eco.tcl -out example.eco.v && "
       "kelvane verify -lib example.lib -golden example.v -revised example.eco.v\n",
       Golden("gen/example_eco.tcl")},
      {"unknown", {"-format", "openroad"}, 2, "", "error: -format must be innovus or opensta, not \"openroad\"\n",
       "<missing>"},
      {"empty", {"-format="}, 2, "", "error: -format must be innovus or opensta, not \"\"\n", "<missing>"},
      {"opensta with a report", {"-format", "opensta", "-report"}, 0,
       Golden("gen/example_report.txt") + "wrote ECO script: eco.tcl (3 groups, 6 registers)\n",
       std::string(kExampleDeadBuffer) +
           "next: source eco.tcl in OpenSTA or OpenROAD once the design is linked (link_design top)\n",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.v", dir + "/example.v");
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
    std::vector<std::string> args = {"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Outcome o = RunKelvane(args, dir);
    EXPECT_EQ(o.Status, c.status);
    EXPECT_EQ(o.Out, c.out);
    EXPECT_EQ(o.Err, c.err);
    std::string script = ReadText(dir + "/eco.tcl");
    if (c.script.empty()) {
      EXPECT_TRUE(script.starts_with("# ---")) << script;
      EXPECT_NE(script.find("\nmake_instance ECO_MUX_r0_reg EX_MUX2_X1\n"), std::string::npos) << script;
    } else {
      EXPECT_EQ(script, c.script);
    }
  }
}

// A script that would hold no group is not written: the old file stays,
// each group is named with its reason, and gen fails.
TEST(GenFormat, NothingLeftForOpenSTA) {
  std::string dir = TempDir();
  fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
  WriteText(dir + "/latin1.v", "module top (clk, en, d, q);\n  input clk, en, d;\n  output q;\n  wire g;\n"
                               "  EX_ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));\n"
                               "  EX_DFF_X1 \\r\xe9_reg  (.D(d), .CK(g), .Q(q));\nendmodule\n");
  WriteText(dir + "/sta.tcl", "old\n");
  Outcome o = RunKelvane({"gen", "-lib", "example.lib", "-netlist", "latin1.v", "-out", "sta.tcl", "-format",
                          "opensta", "-lec", "lec.do"},
                         dir);
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Out, "");
  EXPECT_EQ(o.Err,
            "not in the OpenSTA script: top/u_cg: the name \"r\\xe9_reg/CK\" is not UTF-8 text, and OpenSTA reads "
            "its script as UTF-8: the commands would not find it\n"
            "error: sta.tcl: no group can be written as OpenSTA commands\n");
  EXPECT_EQ(ReadText(dir + "/sta.tcl"), "old\n");
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"example.lib", "latin1.v", "sta.tcl"}));
}

// names fills a small design with the given netlist names (escaped ones
// with their backslash): a gate in the top clocking a plain register and a
// QN-only one, and a second gate of plain names beside it.
struct names {
  std::string gate, en, gck, reg, d, q, reg2, qn;
};

std::string namedDesign(const names& n) {
  auto id = [](const std::string& s) { return s + " "; };
  std::string s = "module top (clk, a, b, y, z, en2, a2, y2);\n  input clk, a, b, en2, a2;\n  output y, z, y2;\n";
  s += "  wire " + id(n.en) + ", " + id(n.gck) + ", " + id(n.d) + ", " + id(n.q) + ", " + id(n.qn) +
       ", g2, q2;\n";
  s += "  EX_BUF_X1 be (.A(b), .Z(" + id(n.en) + "));\n";
  s += "  EX_ICG_X1 " + id(n.gate) + " (.CK(clk), .E(" + id(n.en) + "), .GCK(" + id(n.gck) + "));\n";
  s += "  EX_BUF_X1 bd (.A(a), .Z(" + id(n.d) + "));\n";
  s += "  EX_DFF_X1 " + id(n.reg) + " (.D(" + id(n.d) + "), .CK(" + id(n.gck) + "), .Q(" + id(n.q) + "));\n";
  s += "  EX_BUF_X1 bq (.A(" + id(n.q) + "), .Z(y));\n";
  s += "  EX_DFFQN_X1 " + id(n.reg2) + " (.D(" + id(n.q) + "), .CK(" + id(n.gck) + "), .QN(" + id(n.qn) + "));\n";
  s += "  EX_INV_X1 bn (.A(" + id(n.qn) + "), .ZN(z));\n";
  s += "  EX_ICG_X1 u_plain (.CK(clk), .E(en2), .GCK(g2));\n";
  s += "  EX_DFF_X1 r_plain (.D(a2), .CK(g2), .Q(q2));\n";
  s += "  EX_BUF_X1 bp (.A(q2), .Z(y2));\n";
  s += "endmodule\n";
  return s;
}

// Each name form that Tcl or OpenSTA reads in its own way, run through the
// real sta. OpenSTA 2.0.17 writes a name holding a backslash with the
// backslash doubled (and unescaped outside an escaped name), so for those
// only the design sta holds is compared; the netlist it writes is neither
// compared nor verified. A new
// name with a divider is read by make_net as a path: that gate is left
// out, and the rest of the script must still give apply's design without
// it.
TEST_F(OpenSTATest, NamesOpenSTAReadsItsOwnWay) {
  struct {
    std::string name;
    names n;
    bool written;
    std::string leftOut;  // the gate left out, when one is
  } cases[] = {
      {"brackets", {"\\u_cg[0]", "\\en[1]x", "\\gck[2]", "\\r[0]", "\\d[3]x", "\\q[4][5]", "\\r2[6]$", "\\qn[7]"},
       true, ""},
      {"braces", {"\\u_cg{0}", "\\en}", "\\gck{", "\\r{1}", "\\d}1", "\\q{{", "\\r2}}", "\\qn{x}"}, true, ""},
      {"dollars", {"\\u$cg", "\\en$", "\\$gck", "\\r$0", "\\d$1", "\\q$$", "\\r2$x", "\\qn$"}, true, ""},
      {"backslashes", {"\\u\\cg", "\\en\\", "\\gck\\x", "\\b\\c", "\\d\\1", "\\q\\", "\\r2\\", "\\qn\\n"},
       false, ""},
      {"a divider inside existing names", {"\\u/cg", "\\en/1", "\\gck/2", "r0", "\\d/3", "\\q/4", "r2", "\\qn/5"},
       true, ""},
      {"names that are no single Tcl list element",
       {"u_cg", "\\{en", "\\\"gck", "r0", "\\{d", "\\\"q", "r2", "\\{qn}"}, true, ""},
      {"a divider inside a register name", {"u_cg", "en", "gck", "\\a/b", "d", "q", "r2", "qn"}, true,
       "top/u_cg: make_net would read the new net \\ECO_D_a/b as a hierarchical path"},
      // sta's Tcl reads the script as UTF-8, where this byte is no name.
      {"a Latin-1 byte in a register name", {"u_cg", "en", "gck", "\\r\xe9_reg", "d", "q", "r2", "qn"}, true,
       "top/u_cg: the name \"r\\xe9_reg/CK\" is not UTF-8 text, and OpenSTA reads its script as UTF-8: the "
       "commands would not find it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
    WriteText(dir + "/names.v", namedDesign(c.n));
    designRun r = run("names.v");
    r.libs = {"example.lib"};
    if (!c.leftOut.empty()) r.innovusArgs = {"-icg", "u_plain"};
    expectSameDesign(r, c.written);
    if (c.leftOut.empty()) {
      EXPECT_EQ(r.gen.Out, "wrote ECO script: sta.tcl (2 groups, 3 registers)\n");
    } else {
      EXPECT_EQ(r.gen.Out, "wrote ECO script: sta.tcl (1 groups, 1 registers)\nnot in the OpenSTA script: " +
                               c.leftOut + "\n");
    }
  }
}

}  // namespace
}  // namespace kelvane::testing
