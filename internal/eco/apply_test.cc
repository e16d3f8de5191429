/*
 * Tests of Apply, Applier and VerilogName on small netlists built over a fixed library of five
 * cells. Most cases parse netlist text, split and parse an ECO script, run Apply with "top" as the
 * default module, and then compare the error message, the report's warnings, counts and Applied
 * entries, or the edited model and its written text. Because Apply edits the design in place, the
 * applyScript helper returns the design together with the result, so checks can inspect what
 * earlier operations changed. The last test drives an Applier one operation at a time with random
 * edits and checks its warnings against a plain scan of the module.
 */
#include "internal/eco/apply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "internal/verilog/emit.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/format.h"

namespace eco {
namespace {

using tarsil::text::Format;

// Builds a library cell from pairs of pin name and direction, with the direction given as text
// ("input", "output", "inout").
liberty::Cell cell(std::string name, std::vector<std::pair<std::string, std::string>> pins) {
  liberty::Cell c;
  c.Name = std::move(name);
  for (auto& [pin, dir] : pins) c.Pins.push_back(liberty::Pin{.Name = pin, .Direction = dir});
  return c;
}

// The module sub in kTop is deliberately absent here, so addInst of a netlist module fails like an
// unknown cell. PAD_X1's inout pin IO is what the Validation case uses to show that an inout pin
// counts as a driver.
liberty::DB testDB() {
  liberty::DB db = liberty::NewDB();
  db.Add(cell("BUF_X1", {{"A", "input"}, {"Z", "output"}}));
  db.Add(cell("INV_X1", {{"A", "input"}, {"ZN", "output"}}));
  db.Add(cell("MUX2_X1", {{"A", "input"}, {"B", "input"}, {"S", "input"}, {"Z", "output"}}));
  db.Add(cell("DFF_X1", {{"D", "input"}, {"CK", "input"}, {"Q", "output"}}));
  db.Add(cell("PAD_X1", {{"IO", "inout"}, {"A", "input"}}));
  return db;
}

// kTop is the netlist most cases work on: a sub-module, buffers on a
// chain n1 -> n2, a register driving an output port, an assignment, a bus.
const char kTop[] = R"(module sub (a, y);
  input a;
  output y;
  BUF_X1 b0 (.A(a), .Z(y));
endmodule

module top (clk, din, dout, bus, q2, q3);
  input clk, din;
  output dout, q2, q3;
  input [3:0] bus;
  wire n1, n2, n10, a1, a10, spare;
  assign q2 = a10;
  BUF_X1 u1 (.A(din), .Z(n1));
  BUF_X1 u2 (.A(n1), .Z(n2));
  INV_X1 u3 (.A(n1), .ZN(n10));
  DFF_X1 r1 (.D(n2), .CK(clk), .Q(dout));
  sub s1 (.a(n1), .y());
  sub s2 (.a(n2), .y(q3));
  BUF_X1 p1 (din, );
endmodule
)";

// The design stays next to the result because Apply changes it in place, and tests read it after
// success or after a failed run.
struct run {
  verilog::Design d;
  tarsil::text::Result<Report> r;
};

// The file name "test.v" is the one that appears in "module ... not found in test.v" messages.
verilog::Design parse(const std::string& text) {
  auto d = verilog::ParseSource("test.v", text);
  EXPECT_TRUE(d.has_value()) << d.error().Msg;
  return std::move(*d);
}

// applyScript parses text as a netlist and script as an ECO and applies it.
run applyScript(const std::string& text, const std::string& script, const std::string& top = "top") {
  // The netlist is parsed before the script, and r starts out holding an empty Report until Apply
  // replaces it.
  run out{parse(text), Report{}};
  // Split breaks the script into commands and Parse turns them into operations carrying the script
  // line numbers that every "line %d" prefix quotes.
  auto cmds = tcl::Split(script);
  EXPECT_TRUE(cmds.has_value()) << cmds.error().Msg;
  auto ops = Parse(*cmds);
  EXPECT_TRUE(ops.has_value()) << ops.error().Msg;
  // The static library is built once and shared by every call, since Apply only reads it.
  static const liberty::DB db = testDB();
  out.r = Apply(out.d, db, *ops, top);
  return out;
}

// Written text lets tests compare two designs, or look for an exact spelling, without walking the
// model.
std::string written(const verilog::Design& d) {
  std::string s;
  verilog::Write(s, d, {});
  return s;
}

// A plain name finds the escaped spelling of the same identifier, in a
// module whose own names are escaped.
TEST(ApplyTest, PlainNamesFindEscapedOnes) {
  // The module declares \w2 and \e1 in escaped form, while the scripts below use the plain
  // spellings.
  const char net[] = "module top (a);\n  input a;\n  wire \\w2 ;\n  BUF_X1 \\e1  (.A(a));\nendmodule\n";
  run got = applyScript(net, "attachTerm e1 Z w2\n");
  ASSERT_TRUE(got.r.has_value()) << got.r.error().Msg;
  // The stored connection keeps the module's own escaped spelling, backslash included.
  EXPECT_EQ(got.d.Module("top")->Inst("\\e1")->Conn("Z"), "\\w2");
  run dup = applyScript(net, "addInst -cell BUF_X1 -inst e1\naddNet w2\n");
  ASSERT_FALSE(dup.r.has_value());
  EXPECT_EQ(dup.r.error().Msg, "line 1: addInst: instance \"e1\" already exists in module top");
  run net2 = applyScript(net, "addNet w2\n");
  ASSERT_FALSE(net2.r.has_value());
  EXPECT_EQ(net2.r.error().Msg, "line 1: addNet: net \"w2\" already exists in module top");
}

// A bit of an escaped bus is written with a blank before its select, as
// Verilog requires, and is found whichever way the bus is spelled.
TEST(ApplyTest, BitsOfEscapedBuses) {
  // One wire statement declares both an escaped bus \s.b and a plain bus w, each two bits wide.
  const char net[] = "module top (a);\n  input a;\n  wire [1:0] \\s.b , w;\n  BUF_X1 u1 (.A(a));\n"
                     "  BUF_X1 u2 (.A(\\s.b [0]));\nendmodule\n";
  struct tc {
    std::string script, conn;
  };
  // The cases are an escaped bus bit, the escaped spelling of the plain bus w (which is stored
  // plain as w[1]), and a bit detached from one pin and attached to another.
  for (const tc& c : std::vector<tc>{{"attachTerm u1 Z {\\s.b [1]}", "\\s.b [1]"},
                                     {"attachTerm u1 Z {\\w [1]}", "w[1]"},
                                     {"detachTerm u2 A {\\s.b [0]}\nattachTerm u1 Z {\\s.b [0]}", "\\s.b [0]"}}) {
    SCOPED_TRACE(c.script);
    run got = applyScript(net, c.script);
    ASSERT_TRUE(got.r.has_value()) << got.r.error().Msg;
    EXPECT_EQ(got.d.Module("top")->Inst("u1")->Conn("Z"), c.conn);
    // The written text is checked as well as the model, so that the blank before an escaped name's
    // select survives writing.
    EXPECT_NE(written(got.d).find(".Z(" + c.conn + ")"), std::string::npos) << written(got.d);
  }
  // A select that is not a number fails even though the bus \s.b itself is declared.
  run bad = applyScript(net, "attachTerm u1 Z {\\s.b [x]}");
  ASSERT_FALSE(bad.r.has_value());
  EXPECT_EQ(bad.r.error().Msg,
            "line 1: attachTerm: net \"\\\\s.b [x]\": a bus select must be a number or a range of numbers");
  // \s.c is not declared, so the bus select alone does not make the name acceptable.
  run other = applyScript(net, "attachTerm u1 Z {\\s.c [0]}");
  ASSERT_FALSE(other.r.has_value());
  EXPECT_EQ(other.r.error().Msg,
            "line 1: attachTerm: net \"\\\\s.c [0]\" is not declared in module top (add it with addNet first)");
}

// Every case must fail, and with exactly the expected message; names in messages are quoted with
// escapes, so a backslash shows doubled.
TEST(ApplyTest, CheckFailures) {
  struct Case {
    std::string name, script, wantErr;
  };
  const Case cases[] = {
      {"module not found", "addNet x -moduleBased nomod", "line 1: module \"nomod\" not found in test.v"},
      {"module not found even when optional", "\ncatch {addNet x -moduleBased nomod}",
       "line 2: module \"nomod\" not found in test.v"},
      {"addInst of a cell no library has", "addInst -cell NOPE -inst x",
       "line 1: addInst: cell \"NOPE\" is not in the loaded libraries"},
      {"addInst of a netlist module", "addInst -cell sub -inst x",
       "line 1: addInst: cell \"sub\" is not in the loaded libraries"},
      {"addInst of a name in use", "addInst -cell BUF_X1 -inst u2",
       "line 1: addInst: instance \"u2\" already exists in module top"},
      {"addInst of a name that is the escaped form of one in use", "addInst -cell BUF_X1 -inst {\\u2}",
       "line 1: addInst: instance \"\\\\u2\" already exists in module top"},
      {"addInst of a name Verilog cannot write", "addInst -cell BUF_X1 -inst {a b}",
       "line 1: addInst: name \"a b\" cannot be written as a Verilog identifier"},
      {"addNet of a declared net", "addNet n1", "line 1: addNet: net \"n1\" already exists in module top"},
      {"addNet of a port", "addNet din", "line 1: addNet: net \"din\" already exists in module top"},
      {"addNet of a bit of a declared bus", "addNet {bus[2]}",
       "line 1: addNet: net \"bus[2]\" already exists in module top"},
      {"addNet of the other spelling of a declared net", "addNet {\\spare}",
       "line 1: addNet: net \"\\\\spare\" already exists in module top"},
      {"attachTerm to a missing instance", "attachTerm nope A n1",
       "line 1: attachTerm: instance \"nope\" not found in module top"},
      {"attachTerm with an empty pin", "attachTerm u1 {} n1", "line 1: attachTerm: empty term name"},
      {"attachTerm to a pin the cell lacks, before the net check", "attachTerm u1 Q undeclared",
       "line 1: attachTerm: cell BUF_X1 has no pin \"Q\" (instance u1)"},
      {"attachTerm to a bit of a declared bus whose select is not a number", "attachTerm s1 y {bus[`]}",
       "line 1: attachTerm: net \"bus[`]\": a bus select must be a number or a range of numbers"},
      {"attachTerm to a part of a declared bus with a select that is not a number", "attachTerm s1 y {bus[1:x]}",
       "line 1: attachTerm: net \"bus[1:x]\": a bus select must be a number or a range of numbers"},
      {"attachTerm to an undeclared net", "attachTerm s1 y ghost",
       "line 1: attachTerm: net \"ghost\" is not declared in module top (add it with addNet first)"},
      {"attachTerm to the net already there", "attachTerm u1 A din",
       "line 1: attachTerm: pin A of u1 is already connected to \"din\""},
      {"attachTerm over another net", "attachTerm u1 A spare",
       "line 1: attachTerm: pin A of u1 is already connected to \"din\" (detach it first)"},
      {"attachTerm of a named pin to an instance connected by position", "attachTerm p1 Z n1",
       "line 1: attachTerm: pin Z of p1 cannot be added: the instance connects its pins by position"},
      {"detachTerm of a missing instance", "detachTerm nope A", "line 1: detachTerm: instance \"nope\" not found in module top"},
      {"detachTerm of an empty pin name, which would pick a positional connection", "detachTerm p1 {}",
       "line 1: detachTerm: empty term name"},
      {"detachTerm of an unlisted pin", "detachTerm u1 B", "line 1: detachTerm: instance u1 has no pin \"B\""},
      {"detachTerm of an empty pin", "detachTerm s1 y", "line 1: detachTerm: pin y of s1 is already unconnected"},
      {"detachTerm twice", "detachTerm u1 A\ndetachTerm u1 A", "line 2: detachTerm: pin A of u1 is already unconnected"},
      {"detachTerm naming the wrong net", "detachTerm u1 A n1",
       "line 1: detachTerm: pin A of u1 is connected to \"din\", not \"n1\""},
      {"attachTerm to a port the module lacks", "attachTerm s1 extra {bus[2]}",
       "line 1: attachTerm: module sub has no port \"extra\" (instance s1)"},
      {"deleteInst of a missing instance", "deleteInst nope", "line 1: deleteInst: instance \"nope\" not found in module top"},
      {"deleteInst twice", "deleteInst u3\ndeleteInst u3", "line 2: deleteInst: instance \"u3\" not found in module top"},
      {"deleteNet of an unknown net", "deleteNet ghost", "line 1: deleteNet: net \"ghost\" not found in module top"},
      {"deleteNet of a port", "deleteNet dout", "line 1: deleteNet: net \"dout\" is a port of module top"},
      {"deleteNet of a connected net names the first connection", "deleteNet n1",
       "line 1: deleteNet: net \"n1\" is still connected to u1/Z"},
      {"deleteNet names the first connection left after edits",
       "detachTerm u1 Z\ndetachTerm u2 A\naddInst -cell BUF_X1 -inst x1\nattachTerm x1 A n1\ndeleteNet n1",
       "line 5: deleteNet: net \"n1\" is still connected to u3/A"},
      {"deleteNet of a net an assignment uses", "deleteNet a10",
       "line 1: deleteNet: net \"a10\" is still used by an assign statement"},
      {"deleteNet by substring of an assigned net", "deleteNet a1",
       "line 1: deleteNet: net \"a1\" is still used by an assign statement"},
      {"the first failing operation stops the run", "addNet fresh\ndeleteInst nope\ndeleteInst alsonope",
       "line 2: deleteInst: instance \"nope\" not found in module top"},
  };
  // Each case runs on a freshly parsed kTop, so one case's edits never reach another.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run got = applyScript(kTop, c.script);
    ASSERT_FALSE(got.r.has_value());
    EXPECT_EQ(got.r.error().Msg, c.wantErr);
  }
}

// A script deletes a net per gate: the fortieth deleteNet must judge the
// assignment texts as the first one does, plain substrings included.
TEST(ApplyTest, ManyDeleteNetsJudgeAssignmentsAlike) {
  // alpha1 is a plain substring of alpha10, the only net the assignment reads, while n10 and beta
  // are used by nothing.
  const char netlist[] = R"(module top (q);
  output q;
  wire n10, alpha1, alpha10, beta;
  assign q = alpha10;
endmodule
)";
  std::string script;
  for (int i = 0; i < 40; ++i) {
    std::string n = "x" + std::to_string(i);
    script += "addNet " + n + "\ndeleteNet " + n + "\ncatch { deleteNet alpha10 }\n";
  }
  script += "deleteNet n10\ndeleteNet beta\ndeleteNet alpha1\n";
  run got = applyScript(netlist, script);
  ASSERT_FALSE(got.r.has_value());
  EXPECT_EQ(got.r.error().Msg, "line 123: deleteNet: net \"alpha1\" is still used by an assign statement");
}

// A failed check leaves the design as it was before that operation.
TEST(ApplyTest, FailedOperationChangesNothing) {
  // A separately parsed copy gives the reference text that each failed operation must leave
  // unchanged.
  verilog::Design before = parse(kTop);
  for (const char* script : {"attachTerm u1 A spare", "detachTerm u1 A n1", "deleteNet n1", "addNet n1",
                             "addInst -cell BUF_X1 -inst u1", "attachTerm u1 Q n1"}) {
    SCOPED_TRACE(script);
    // Wrapping the command in catch makes it optional, so Apply succeeds and records the failure
    // as a skipped entry instead of an error.
    run got = applyScript(kTop, std::string("catch {") + script + "}");
    ASSERT_TRUE(got.r.has_value()) << got.r.error().Msg;
    EXPECT_EQ(written(got.d), written(before));
    ASSERT_EQ(got.r->Applied.size(), 1u);
    EXPECT_TRUE(got.r->Applied[0].Skipped);
    // No kind is counted, because a kind appears in Counts only after one of its operations
    // succeeds.
    EXPECT_TRUE(got.r->Counts.empty());
  }
}

TEST(ApplyTest, ReportAndWarnings) {
  run got = applyScript(kTop, R"(setEcoMode -refinePlace false
catch { addInst -cell NOPE -inst x }
addNet m1
addInst -cell MUX2_X1 -inst mx
attachTerm mx A n1
attachTerm mx Z m1
deleteInst u1
catch { deleteNet n1 }
deleteInst r1
deleteInst s2
refinePlace
)");
  ASSERT_TRUE(got.r.has_value()) << got.r.error().Msg;
  const Report& r = *got.r;
  std::vector<std::string> want{
      "line 2: optional addInst skipped: cell \"NOPE\" is not in the loaded libraries",
      "deleteInst top/u1 leaves net \"n1\" undriven (4 remaining load(s))",
      "line 8: optional deleteNet skipped: net \"n1\" is still connected to u2/A",
      "module top: output port \"dout\" lost its driver in the ECO",
      "module top: output port \"q3\" lost its driver in the ECO",
      "2 pin(s) left unconnected by the ECO: top/mx.B, top/mx.S",
  };
  EXPECT_EQ(r.Warnings, want);
  // Counts is copied into an ordered map for comparison, because its own iteration order is
  // unspecified.
  std::map<std::string, int> counts(r.Counts.begin(), r.Counts.end());
  // deleteInst counts u1, r1 and s2; the skipped NOPE leaves addInst at only the mx instance.
  EXPECT_EQ(counts, (std::map<std::string, int>{{"addInst", 1}, {"addNet", 1}, {"attachTerm", 2}, {"deleteInst", 3}}));
  ASSERT_EQ(r.Applied.size(), 9u);
  EXPECT_EQ(r.Applied[0].Op.Line, 2);
  EXPECT_TRUE(r.Applied[0].Skipped);
  EXPECT_EQ(r.Applied[0].Note, "cell \"NOPE\" is not in the loaded libraries");
  EXPECT_FALSE(r.Applied[1].Skipped);
  EXPECT_EQ(r.Applied[1].Op.Kind, KindAddNet);
  EXPECT_TRUE(r.Applied[1].Note.empty());
  // Raw keeps the operation's command text as it appeared in the script.
  EXPECT_EQ(r.Applied[8].Op.Raw, "deleteInst s2");
}

TEST(ApplyTest, Validation) {
  struct Case {
    std::string name, netlist, script, top;
    std::vector<std::string> want;
  };
  // The first case has an empty script, so only validation speaks: ghost and the bare 0 are
  // reported, while the sized constant, the escaped name and the concatenation are not, and cells
  // lacking a model are listed in sorted order.
  const Case cases[] = {
      {"nothing to do gives the unchanged design's warnings, never a lost driver",
       "module top (o, p);\n  output o, p;\n  wire w;\n  B2 x (.A(w), .Z(o));\n  A1 y (.A(ghost), .B(1'b0), .C(\\esc ), "
       ".D(0), .E({w, ghost2}));\nendmodule\n",
       "", "top",
       {"top/y.A references undeclared net \"ghost\"", "top/y.D references undeclared net \"0\"",
        "cells without a library model: A1 B2"}},
      {"a port undriven before the ECO is not reported", "module top (o, p);\n  output o, p;\n  wire w;\n"
       "  BUF_X1 b (.A(w), .Z(o));\nendmodule\n",
       "deleteInst b", "top", {"module top: output port \"o\" lost its driver in the ECO"}},
      {"only whole-name matches drive a port, so a bus is never reported",
       "module top (o);\n  output [1:0] o;\n  wire w;\n  BUF_X1 b (.A(w), .Z(o[0]));\nendmodule\n", "deleteInst b",
       "top", {}},
      {"an inout pin drives, an assignment drives",
       "module top (o, p);\n  output o;\n  inout p;\n  wire w;\n  assign o = w;\n  PAD_X1 pd (.IO(p), .A(w));\nendmodule\n",
       "deleteInst pd", "top", {"module top: output port \"p\" lost its driver in the ECO"}},
      {"operations without a module go to the first module when no top is given",
       "module a (o);\n  output o;\n  wire w;\n  BUF_X1 b (.A(w), .Z(o));\nendmodule\nmodule top (o);\n  output o;\n"
       "  wire w;\n  BUF_X1 b (.A(w), .Z(o));\nendmodule\n",
       "deleteInst b", "", {"module a: output port \"o\" lost its driver in the ECO"}},
      {"an attached undeclared net is found once its bus is deleted",
       "module top (o);\n  output o;\n  wire [1:0] w;\n  BUF_X1 b (.A(w[1]), .Z(o));\nendmodule\n", "deleteNet w",
       "top", {"top/b.A references undeclared net \"w[1]\""}},
      {"an undeclared net stays reported after operations on its module",
       "module top (o);\n  output o;\n  BUF_X1 b (.A(ghost), .Z(o));\nendmodule\n", "addNet n9", "top",
       {"top/b.A references undeclared net \"ghost\""}},
      {"an undeclared net that addNet declares is no longer reported",
       "module top (o);\n  output o;\n  BUF_X1 b (.A(ghost), .Z(o));\nendmodule\n", "addNet ghost", "top", {}},
      {"an undeclared net detached from its last pin is no longer reported",
       "module top (o);\n  output o;\n  BUF_X1 b (.A(ghost), .Z(o));\nendmodule\n", "detachTerm b A", "top",
       {"1 pin(s) left unconnected by the ECO: top/b.A"}},
      {"each bit of an undeclared bus is reported, bits of a declared one are not",
       "module top (o);\n  output o;\n  wire [1:0] w;\n  BUF_X1 b0 (.A(u[0]), .Z(w[0]));\n"
       "  BUF_X1 b1 (.A(u[1]), .Z(w[1]));\n  BUF_X1 b2 (.A(w[0]), .Z(o));\nendmodule\n",
       "addNet n9", "top",
       {"top/b0.A references undeclared net \"u[0]\"", "top/b1.A references undeclared net \"u[1]\""}},
      {"a part of a deleted bus is reported, a deleted net nothing uses is not",
       "module top (o);\n  output o;\n  wire [1:0] w;\n  wire v;\n  BUF_X1 b (.A(w[1:0]), .Z(o));\nendmodule\n",
       "deleteNet v\ndeleteNet w", "top", {"top/b.A references undeclared net \"w[1:0]\""}},
  };
  // Each case parses its own netlist and may name a different top, or none.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run got = applyScript(c.netlist, c.script, c.top);
    ASSERT_TRUE(got.r.has_value()) << got.r.error().Msg;
    EXPECT_EQ(got.r->Warnings, c.want);
  }
}

// A script cut short leaves pins open that the whole script would have
// connected; they are reported, the first few by name.
TEST(ApplyTest, PinsLeftUnconnected) {
  // Only pins the ECO leaves open are reported. An added cell's unused output and the pins of
  // deleted instances do not count, and beyond five pins the list ends with "...".
  struct Case {
    std::string name, script;
    std::vector<std::string> want;
  };
  // In the last case the six open pins are the five detached ones in script order, then the added
  // inverter's input i1.A, which is counted but not named.
  const Case cases[] = {
      {"a register's clock pin detached and not attached again", "detachTerm r1 CK clk",
       {"1 pin(s) left unconnected by the ECO: top/r1.CK"}},
      {"attached again elsewhere", "detachTerm r1 CK clk\nattachTerm r1 CK din", {}},
      {"detached twice, counted once", "detachTerm r1 CK\nattachTerm r1 CK din\ndetachTerm r1 CK",
       {"1 pin(s) left unconnected by the ECO: top/r1.CK"}},
      {"an instance deleted after its pin was detached", "detachTerm u3 A\ndeleteInst u3", {}},
      {"an added cell with some inputs left open", "addNet m\naddInst -cell MUX2_X1 -inst mx\nattachTerm mx A n1\n"
       "attachTerm mx Z m",
       {"2 pin(s) left unconnected by the ECO: top/mx.B, top/mx.S"}},
      {"an added cell's unused output is no fault", "addInst -cell BUF_X1 -inst bx\nattachTerm bx A n1", {}},
      {"an added cell deleted again", "addInst -cell MUX2_X1 -inst mx\ndeleteInst mx", {}},
      {"more than five are counted, five named",
       "detachTerm u1 A\ndetachTerm u2 A\ndetachTerm u3 A\ndetachTerm r1 D\ndetachTerm r1 CK\n"
       "addInst -cell INV_X1 -inst i1",
       {"6 pin(s) left unconnected by the ECO: top/u1.A, top/u2.A, top/u3.A, top/r1.D, top/r1.CK, ..."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run got = applyScript(kTop, c.script);
    ASSERT_TRUE(got.r.has_value()) << got.r.error().Msg;
    EXPECT_EQ(got.r->Warnings, c.want);
  }
}

// Script names that are not simple identifiers, w[1] and x[0], become escaped names. u2 is deleted
// and then added again under the same name, as a synthesized INV_X1.
TEST(ApplyTest, EditsReachTheModel) {
  run got = applyScript(kTop, R"(addNet {w[1]}
addNet fresh
addInst -cell BUF_X1 -inst {x[0]}
attachTerm {x[0]} A {w[1]}
attachTerm {x[0]} Z fresh
attachTerm s1 y fresh
detachTerm u3 A
deleteNet spare
deleteInst u2
addInst -cell INV_X1 -inst u2
attachTerm u2 A n1
)");
  // The n2 warning counts two loads, r1.D and s2.a; u3.A stays open because the script detaches it
  // and never attaches it again.
  ASSERT_TRUE(got.r.has_value()) << got.r.error().Msg;
  const verilog::Module* top = got.d.Module("top");
  ASSERT_NE(top, nullptr);
  EXPECT_FALSE(top->HasNet("spare"));
  EXPECT_TRUE(top->HasNet("\\w[1]"));
  const verilog::Inst* x = top->Inst("\\x[0]");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->Conn("A"), "\\w[1]");
  EXPECT_EQ(top->Inst("s1")->Conn("y"), "fresh");
  EXPECT_EQ(top->Inst("u3")->Conn("A"), "");
  const verilog::Inst* u2 = top->Inst("u2");
  ASSERT_NE(u2, nullptr);
  EXPECT_EQ(u2->Cell, "INV_X1");
  EXPECT_TRUE(u2->Synthesized);
  std::string text = written(got.d);
  // Escaped names are written with a blank before the following ";" or ")", and an instance's
  // connections are written one per line, joined by ",\n\t".
  EXPECT_NE(text.find("   wire \\w[1] ;\n"), std::string::npos) << text;
  EXPECT_NE(text.find("   BUF_X1 \\x[0]  (.A(\\w[1] ),\n\t.Z(fresh));\n"), std::string::npos) << text;
  EXPECT_EQ(got.r->Warnings, (std::vector<std::string>{
                                 "deleteInst top/u2 leaves net \"n2\" undriven (2 remaining load(s))",
                                 "1 pin(s) left unconnected by the ECO: top/u3.A",
                             }));
}

// A connection text too long to pack (a huge concatenation) is still
// counted: deleting its driver reports both loads.
TEST(ApplyTest, HugeConnectionText) {
  // 12000 comma-joined names make one concatenation text; the assertion below makes sure it really
  // exceeds 65535 bytes.
  std::string cat = "{";
  std::string decl = "  wire ";
  for (int i = 0; i < 12000; ++i) {
    cat += Format("%sw%d", i ? "," : "", i);
    decl += Format("%sw%d", i ? ", " : "", i);
  }
  cat += "}";
  // The same concatenation is the output of d and the input of x and of y, so deleting d must
  // count both x.A and y.A.
  std::string text = "module top (a);\n  input a;\n" + decl + ";\n  BUF_X1 d (.A(a), .Z(" + cat + "));\n  BUF_X1 x (.A(" +
                     cat + "));\n  BUF_X1 y (.A(" + cat + "));\nendmodule\n";
  ASSERT_GT(cat.size(), size_t{65535});
  run got = applyScript(text, "deleteInst d");
  ASSERT_TRUE(got.r.has_value()) << got.r.error().Msg;
  ASSERT_EQ(got.r->Warnings.size(), 1u);
  // %q gives the quoted form that the warning uses for the net text.
  EXPECT_EQ(got.r->Warnings[0], Format("deleteInst top/d leaves net %q undriven (2 remaining load(s))", cat));
}

TEST(ApplyTest, VerilogName) {
  struct Case {
    std::string in, want, wantErr;
  };
  // Plain identifiers pass unchanged, and already escaped names stay as they are. Names with
  // brackets or dots, or starting with a digit or "$", gain a leading backslash; empty names,
  // names with a blank or tab, and a lone backslash fail.
  const Case cases[] = {
      {"n1", "n1", ""},          {"_a$b", "_a$b", ""},        {"\\a[1] x", "", "name \"\\\\a[1] x\" cannot be written as a Verilog identifier"},
      {"w[1]", "\\w[1]", ""},    {"a.b", "\\a.b", ""},         {"1x", "\\1x", ""},
      {"\\esc[0]", "\\esc[0]", ""}, {"", "", "name \"\" cannot be written as a Verilog identifier"},
      {"\\", "", "name \"\\\\\" cannot be written as a Verilog identifier"},
      {"$x", "\\$x", ""},      {"a\tb", "", "name \"a\\tb\" cannot be written as a Verilog identifier"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    auto got = VerilogName(c.in);
    // A non-empty wantErr marks a case that must fail with exactly that message.
    if (!c.wantErr.empty()) {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(got.error().Msg, c.wantErr);
      continue;
    }
    ASSERT_TRUE(got.has_value()) << got.error().Msg;
    EXPECT_EQ(*got, c.want);
  }
}

// The applier answers deleteInst's load counts and deleteNet's checks from
// an index that it keeps current under every edit. Here random edits run
// against it, and after each one a plain scan of the module says what the
// answers must be.
TEST(ApplyTest, IndexAgreesWithScans) {
  // Twelve buffers wire n0..n11 together: b_i reads n(5i mod 12) and drives n(7i+1 mod 12), so for
  // example b1 reads n5 and drives n8. drv feeds the output o from n3.
  std::string text = "module top (o);\n  output o;\n  wire ";
  for (int i = 0; i < 12; ++i) text += Format("%sn%d", i ? ", " : "", i);
  text += ";\n";
  for (int i = 0; i < 12; ++i) text += Format("  BUF_X1 b%d (.A(n%d), .Z(n%d));\n", i, (i * 5) % 12, (i * 7 + 1) % 12);
  text += "  BUF_X1 drv (.A(n3), .Z(o));\nendmodule\n";
  const liberty::DB db = testDB();
  // The fixed seed makes every run replay the same edits.
  std::mt19937 rng(5);
  for (int round = 0; round < 30; ++round) {
    // Each round starts from a fresh design and a fresh Applier. m refers to the module the
    // applier edits, and the test only reads it.
    verilog::Design d = parse(text);
    verilog::Module& m = *d.Module("top");
    Applier a(d, db, "top");
    // added counts the addInst operations issued so far, which give the names x0 to x(added-1);
    // some of these may have failed or been deleted since.
    int added = 0;
    for (int step = 0; step < 60; ++step) {
      Op op;
      op.Line = step + 1;
      // Every operation is optional, so failed checks turn into warnings and Step still returns a
      // value.
      op.Optional = true;
      // About a quarter of the time, once any exist, an added instance is picked; otherwise one of
      // the original buffers, which may already be gone.
      std::string inst = rng() % 4 == 0 && added > 0 ? Format("x%d", rng() % added) : Format("b%d", rng() % 12);
      std::string net = Format("n%d", rng() % 12);
      // Six outcomes of a random draw choose the kind, and attachTerm takes two of them, so it
      // comes twice as often as each other kind.
      switch (rng() % 6) {
        case 0:
          op.Kind = KindAddInst;
          op.Cell = "BUF_X1";
          op.Inst = Format("x%d", added++);
          break;
        case 1:
        case 2:
          op.Kind = KindAttachTerm;
          op.Inst = inst;
          op.Term = rng() % 2 ? "A" : "Z";
          op.Net = net;
          break;
        case 3:
          op.Kind = KindDetachTerm;
          op.Inst = inst;
          op.Term = rng() % 2 ? "A" : "Z";
          break;
        // The comma operator sets both fields in one statement.
        case 4: op.Kind = KindDeleteInst, op.Inst = inst; break;
        default: op.Kind = KindDeleteNet, op.Net = net; break;
      }
      // What a scan of the module says, before the operation.
      std::string firstUser;
      int loads = -1;
      // The first pin, in instance order and then pin order, whose net text equals the net exactly
      // is the connection deleteNet must name.
      if (op.Kind == KindDeleteNet) {
        for (const verilog::Inst* in : m.Insts) {
          for (const verilog::PinConn& c : in->Pins) {
            if (firstUser.empty() && c.Net == net) firstUser = Format("%s/%s", in->Name, c.Pin);
          }
        }
      }
      // The victim is null for a name never added or already deleted, and then driven stays empty
      // and no load count is made.
      const verilog::Inst* victim = m.Inst(op.Inst);
      std::string driven = victim != nullptr ? std::string(victim->Conn("Z")) : "";
      // Every pin on the driven net counts as a load except the victim's own, output pins of other
      // instances included.
      if (op.Kind == KindDeleteInst && !driven.empty()) {
        loads = 0;
        for (const verilog::Inst* in : m.Insts) {
          if (in == victim) continue;
          for (const verilog::PinConn& c : in->Pins) loads += c.Net == driven ? 1 : 0;
        }
      }
      // Remembering the count lets the test isolate the warnings that this single step adds.
      size_t seen = a.Warnings().size();
      ASSERT_TRUE(a.Step(op).has_value());
      std::vector<std::string> fresh(a.Warnings().begin() + static_cast<std::ptrdiff_t>(seen), a.Warnings().end());
      std::string last = fresh.empty() ? "" : fresh.back();
      // A refused deleteNet has its skip notice as the last warning of the step.
      if (op.Kind == KindDeleteNet && !firstUser.empty()) {
        EXPECT_EQ(last, Format("line %d: optional deleteNet skipped: net %q is still connected to %s", op.Line, net,
                               firstUser));
      }
      // With no user, the net is gone afterwards, whether this step deleted it or an earlier one
      // already had.
      if (op.Kind == KindDeleteNet && firstUser.empty()) {
        EXPECT_FALSE(m.HasNet(net));
      }
      // deleteInst may add several warnings in one step, so the undriven-net warning is searched
      // for among all of them.
      if (loads > 0) {
        bool found = false;
        for (const std::string& w : fresh) {
          found = found || w == Format("deleteInst top/%s leaves net %q undriven (%d remaining load(s))", op.Inst,
                                       driven, loads);
        }
        EXPECT_TRUE(found) << "step " << step << " deleting " << op.Inst;
      }
      // Stopping at the first failure keeps one wrong answer from cascading through later random
      // steps.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace eco
