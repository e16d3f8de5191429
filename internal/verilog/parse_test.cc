/*
 * Exercises the netlist tokenizer and parser through their public calls: tokenize is checked token
 * by token (kind, text, line, byte offsets), and ParseSource is checked against the model it
 * builds: modules, ports, declarations, assignments, instances, pins and the source spans that
 * point back into Design::Text(). Error cases compare whole message strings, so any change to
 * wording, line choice or the "; " joining of two messages must be made here too. The later tests
 * cover size and nesting limits, the lookup helpers on Design, Module and Inst, and a parse,
 * Write, parse round trip over real netlists.
 */
#include "internal/verilog/parse.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "internal/verilog/emit.h"

namespace verilog {
namespace {

// cat joins two texts (GCC 12 warns falsely about "literal" + std::string at -O3).
std::string cat(std::string_view a, std::string_view b) {
  std::string s(a);
  s.append(b);
  return s;
}

// Expected form of one token. Text is an owning copy so the table does not depend on the source's
// lifetime; offsets are left out here and checked separately.
struct tokWant {
  TokKind kind;
  std::string text;
  size_t line;
};

// Turns tokenizer output into comparable values in the same order, the final tokEOF included,
// copying each view into a string.
std::vector<tokWant> kinds(const std::vector<Token>& toks) {
  std::vector<tokWant> out;
  for (const Token& t : toks) out.push_back({t.kind, std::string(t.text), t.line});
  return out;
}

// Compares kind, text and line only, which is what EXPECT_EQ on the vectors needs; it sits in the
// same namespace as tokWant so lookup finds it.
bool operator==(const tokWant& a, const tokWant& b) {
  return a.kind == b.kind && a.text == b.text && a.line == b.line;
}

void PrintTo(const tokWant& t, std::ostream* os) { *os << int(t.kind) << ":" << t.text << "@" << t.line; }

TEST(Tokenize, Kinds) {
  struct tc {
    std::string name, src;
    std::vector<tokWant> want;
  };
  std::vector<tc> cases = {
      {"empty", "", {{tokEOF, "", 1}}},
      {"escaped ends at blank",
       "\\bus[3] )",
       {{tokIdent, "\\bus[3]", 1}, {tokPunct, ")", 1}, {tokEOF, "", 1}}},
      {"escaped keeps vertical tab and form feed",
       "\\a\v\fb\tc",
       {{tokIdent, "\\a\v\fb", 1}, {tokIdent, "c", 1}, {tokEOF, "", 1}}},
      {"numbers", "4'hF 1'b0 12.5e3 ' x",
       {{tokNumber, "4'hF", 1}, {tokNumber, "1'b0", 1}, {tokNumber, "12.5e3", 1}, {tokPunct, "'", 1},
        {tokIdent, "x", 1}, {tokEOF, "", 1}}},
      {"identifier characters", "a.b$c\\d $x _y",
       {{tokIdent, "a.b$c\\d", 1}, {tokPunct, "$", 1}, {tokIdent, "x", 1}, {tokIdent, "_y", 1}, {tokEOF, "", 1}}},
      {"comments and lines", "a // c\n/* x\n\ny */ b\r\n/ c",
       {{tokIdent, "a", 1}, {tokIdent, "b", 4}, {tokPunct, "/", 5}, {tokIdent, "c", 5}, {tokEOF, "", 5}}},
      {"string ends on its last line", "\"a\nb\\\"\" x",
       {{tokString, "\"a\nb\\\"\"", 2}, {tokIdent, "x", 2}, {tokEOF, "", 2}}},
      {"directive", "`timescale 1ns/1ps\n`ifdef X",
       {{tokDirective, "`timescale", 1}, {tokNumber, "1ns", 1}, {tokPunct, "/", 1}, {tokNumber, "1ps", 1},
        {tokDirective, "`ifdef", 2}, {tokIdent, "X", 2}, {tokEOF, "", 2}}},
      {"high byte is punctuation", "a\xe9", {{tokIdent, "a", 1}, {tokPunct, "\xe9", 1}, {tokEOF, "", 1}}},
      {"no final newline", "a\nb", {{tokIdent, "a", 1}, {tokIdent, "b", 2}, {tokEOF, "", 2}}},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = tokenize(c.src);
    ASSERT_TRUE(got) << got.error().Msg;
    EXPECT_EQ(kinds(*got), c.want);
    // The end marker sits at the source's length with zero width, for every case, including the
    // empty source where both are 0.
    EXPECT_EQ(got->back().off, c.src.size());
    EXPECT_EQ(got->back().end, c.src.size());
  }
}

TEST(Tokenize, Offsets) {
  // Expected: ab covers 0 to 2, the escaped \c covers 4 to 6 with its backslash and stops before
  // the blank, d covers 7 to 8; the fourth token is tokEOF.
  auto got = tokenize("ab  \\c d");
  ASSERT_TRUE(got);
  ASSERT_EQ(got->size(), 4u);
  EXPECT_EQ((*got)[0].off, 0u);
  EXPECT_EQ((*got)[0].end, 2u);
  EXPECT_EQ((*got)[1].off, 4u);
  EXPECT_EQ((*got)[1].end, 6u);
  EXPECT_EQ((*got)[2].off, 7u);
  EXPECT_EQ((*got)[2].end, 8u);
}

TEST(Tokenize, Errors) {
  struct tc {
    std::string name, src, want;
  };
  std::vector<tc> cases = {
      {"block comment reports where it began", "a\n/* x\n\n", "line 2: unterminated block comment"},
      {"slash star slash does not close", "/*/", "line 1: unterminated block comment"},
      {"string reports the line at the end", "a\n\"x\ny\nz", "line 4: unterminated string"},
      {"trailing backslash in string", "\"x\\", "line 1: unterminated string"},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = tokenize(c.src);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().Msg, c.want);
  }
}

// Records a failed parse as a test failure but still returns an empty Design, then moves the
// parsed design out of the result.
Design mustParse(const std::string& src) {
  auto d = ParseSource("t.v", src);
  EXPECT_TRUE(d) << (d ? "" : d.error().Msg);
  if (!d) return Design();
  return std::move(*d);
}

// Maps a Span of byte offsets in the design's text back to the source bytes; End is exclusive.
std::string_view slice(const Design& d, Span s) { return d.Text().substr(s.Start, s.End - s.Start); }

TEST(Parse, ModuleAndDeclarations) {
  // One module mixing the statements the parser must accept: an empty port slot, an escaped port,
  // unpacked arrays, every net kind, parameters, defparam, specify, generate and the accepted
  // directives.
  Design d = mustParse(R"(`timescale 1ns/1ps
module top #(parameter W = 4) (a, , b, y, \esc[0] );
  input [3:0] a, b;
  output y;
  output \esc[0] ;
  wire w [0:3];
  wire [1:0] v [0:3];
  reg q;
  tri t1; wand t2; wor t3;
  supply1 vdd;
  supply0 gnd;
  parameter P = 1;
  localparam L = (2);
  defparam u.X = 3;
`celldefine
  specify
    (a => y) = 1.0;
  endspecify
`endcelldefine `default_nettype none
  generate
  endgenerate
endmodule
)");
  // Only one module results; the timescale and celldefine directives produce no model entries.
  ASSERT_EQ(d.Modules.size(), 1u);
  const Module& m = *d.Modules[0];
  EXPECT_EQ(m.Name, "top");
  std::vector<std::string> ports;
  for (const Str& p : m.Ports) ports.push_back(p.str());
  // The empty slot between a and b is dropped, and the escaped port keeps its backslash but not
  // its terminating blank.
  EXPECT_EQ(ports, (std::vector<std::string>{"a", "b", "y", "\\esc[0]"}));
  // The module span starts at the module keyword, not at the directive before it, and ends with
  // endmodule; BodyEnd is the offset of that keyword.
  EXPECT_EQ(slice(d, m.Span).substr(0, 10), "module top");
  EXPECT_TRUE(slice(d, m.Span).ends_with("endmodule"));
  EXPECT_EQ(d.Text().substr(m.BodyEnd, 9), "endmodule");

  struct want {
    std::string dir, range, names, text;
  };
  // Plain net kinds leave Dir empty while supply0 and supply1 are kept as Dir. Range takes the
  // packed range when there is one (v gives "[1:0]") and otherwise the unpacked one (w gives
  // "[0:3]"). Parameters, defparam, specify and generate add no Decl, so eleven remain.
  std::vector<want> wants = {
      {"input", "[3:0]", "a,b", "input [3:0] a, b;"},
      {"output", "", "y", "output y;"},
      {"output", "", "\\esc[0]", "output \\esc[0] ;"},
      {"", "[0:3]", "w", "wire w [0:3];"},
      {"", "[1:0]", "v", "wire [1:0] v [0:3];"},
      {"", "", "q", "reg q;"},
      {"", "", "t1", "tri t1;"},
      {"", "", "t2", "wand t2;"},
      {"", "", "t3", "wor t3;"},
      {"supply1", "", "vdd", "supply1 vdd;"},
      {"supply0", "", "gnd", "supply0 gnd;"},
  };
  ASSERT_EQ(m.Decls.size(), wants.size());
  size_t i = 0;
  for (const Decl& dc : m.Decls) {
    SCOPED_TRACE(wants[i].text);
    EXPECT_EQ(dc.Dir, wants[i].dir);
    EXPECT_EQ(dc.Range, wants[i].range);
    std::string names;
    for (const Str& n : dc.Names) names += cat(names.empty() ? "" : ",", n);
    EXPECT_EQ(names, wants[i].names);
    // Each declaration's span runs from its keyword through its semicolon.
    EXPECT_EQ(slice(d, dc.Span), wants[i].text);
    EXPECT_FALSE(dc.Synthesized);
    ++i;
  }
  EXPECT_TRUE(m.Insts.empty());
  EXPECT_TRUE(m.HasNet("a"));
  EXPECT_TRUE(m.HasNet("vdd"));
  EXPECT_TRUE(m.HasNet("\\esc[0]"));
}

TEST(Parse, RangeWithBlanksIsCompacted) {
  // Blanks inside the brackets are removed from Range.
  Design d = mustParse("module m (a);\n input [ 7 : 0 ] a;\nendmodule\n");
  EXPECT_EQ(d.Modules[0]->Decls.begin()->Range, "[7:0]");
}

TEST(Parse, Assignments) {
  // Assignments whose targets are undeclared, declared later, a concatenation, a bit select, and a
  // continuous assign with a second target after a comma.
  Design d = mustParse(R"(module m (a, b, y);
  input a, b;
  output y;
  assign y = a & ~ b;
  assign n1 = a;
  assign {co, s} = a + b;
  assign late = 1'b0;
  wire late;
  assign x = a, z = b;
  assign bus[2] = a;
endmodule
)");
  const Module& m = *d.Modules[0];
  std::vector<std::pair<std::string, std::string>> got;
  for (const Assign& a : m.Assigns) got.push_back({a.Lhs.str(), a.Rhs.str()});
  // Both sides are kept with blanks dropped; the right side runs to the semicolon, so the second
  // target after the comma stays inside x's Rhs.
  std::vector<std::pair<std::string, std::string>> want = {
      {"y", "a&~b"}, {"n1", "a"}, {"{co,s}", "a+b"}, {"late", "1'b0"}, {"x", "a,z=b"}, {"bus[2]", "a"}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(slice(d, m.Assigns[0].Span), "assign y = a & ~ b;");

  // Implicit nets: n1, late (declared only later, so both declarations stay),
  // x and bus[2]; {co, s} is not a plain name.
  std::vector<std::string> decls;
  // Encodes each declaration as its first name, a star when Synthesized and a 0 when its span is
  // zero; "n1*0" is a declaration made from an assignment with no source text of its own.
  // Declarations keep the order of the statements that made them, so late*0 comes before the real
  // wire late.
  for (const Decl& dc : m.Decls) {
    decls.push_back(dc.Names[0].str() + (dc.Synthesized ? "*" : "") + (dc.Span.IsZero() ? "0" : ""));
  }
  EXPECT_EQ(decls, (std::vector<std::string>{"a", "y", "n1*0", "late*0", "late", "x*0", "bus[2]*0"}));
  // A concatenation on the left side creates no net for its parts.
  EXPECT_FALSE(m.HasNet("co"));
}

TEST(Parse, Instances) {
  // Covers a statement holding two instances, a parameter override, positional pins, a
  // concatenation, an empty connection, escaped nets, an empty slot between named pins, no pins at
  // all and an empty positional slot.
  std::string src = R"(module m (a, y);
  input a;
  output y;
  wire [3:0] bus;
  BUF u1 (.A(a), .Y(n1)), u2 (.A( n1 ), .Y(y));
  AND2 #(.W(2)) u3 (y, a, bus[1]);
  DFF u4 (.D({x, bus [ 1 ]}), .Q(), .QN(\n[1] ), .CK(\clk ));
  AO u5 (.A(a), , .B(b));
  NOPINS u6 ();
  X u7 (a, , \b );
endmodule
)";
  Design d = mustParse(src);
  const Module& m = *d.Modules[0];
  // Seven instances come from six statements because u1 and u2 share one.
  ASSERT_EQ(m.Insts.size(), 7u);
  ASSERT_EQ(m.Stmts.size(), 6u);

  const Stmt& s0 = m.Stmts[0];
  EXPECT_EQ(s0.Cell(), "BUF");
  ASSERT_EQ(s0.Insts.size(), 2u);
  EXPECT_EQ(s0.Insts[0], m.Inst("u1"));
  EXPECT_EQ(s0.Insts[1], m.Inst("u2"));
  EXPECT_EQ(slice(d, s0.Span), "BUF u1 (.A(a), .Y(n1)), u2 (.A( n1 ), .Y(y));");
  // Stmt is the index of the instance's statement in m.Stmts, and a pin span covers the connection
  // text without the blanks around it.
  EXPECT_EQ(m.Inst("u2")->Stmt, 0);
  EXPECT_EQ(slice(d, m.Inst("u2")->Span), "u2 (.A( n1 ), .Y(y))");
  EXPECT_EQ(slice(d, m.Inst("u2")->Pins[0].Span), "n1");

  struct want {
    std::string pin, net, spanText;
  };
  // Checks one instance's statement index, that it came from source, and each pin's name,
  // normalised net and span; an empty spanText means the pin has no text, as for .Q(), whose span
  // is zero.
  auto check = [&](const char* name, int stmt, std::vector<want> wants) {
    SCOPED_TRACE(name);
    const Inst* in = m.Inst(name);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->Stmt, stmt);
    EXPECT_FALSE(in->Synthesized);
    EXPECT_TRUE(in->Live());
    ASSERT_EQ(in->Pins.size(), wants.size());
    for (size_t i = 0; i < wants.size(); ++i) {
      EXPECT_EQ(in->Pins[i].Pin, wants[i].pin);
      EXPECT_EQ(in->Pins[i].Net, wants[i].net);
      if (wants[i].spanText.empty()) {
        EXPECT_TRUE(in->Pins[i].Span.IsZero());
      } else {
        EXPECT_EQ(slice(d, in->Pins[i].Span), wants[i].spanText);
      }
    }
  };
  // Positional connections have an empty pin name.
  check("u3", 1, {{"", "y", "y"}, {"", "a", "a"}, {"", "bus[1]", "bus[1]"}});
  check("u4", 2,
        {{"D", "{x,bus[1]}", "{x, bus [ 1 ]}"}, {"Q", "", ""}, {"QN", "\\n[1]", "\\n[1]"}, {"CK", "\\clk", "\\clk"}});
  // The empty slot between .A and .B is dropped rather than kept as an unnamed pin; u7 likewise
  // keeps two pins.
  check("u5", 3, {{"A", "a", "a"}, {"B", "b", "b"}});
  check("u6", 4, {});
  check("u7", 5, {{"", "a", "a"}, {"", "\\b", "\\b"}});
  EXPECT_EQ(slice(d, m.Inst("u4")->Span).substr(0, 4), "u4 (");

  // Insts keeps source order across statements.
  std::vector<std::string> order;
  for (const Inst* in : m.Insts) order.push_back(in->Name.str());
  EXPECT_EQ(order, (std::vector<std::string>{"u1", "u2", "u3", "u4", "u5", "u6", "u7"}));
}

TEST(Parse, NormalisedText) {
  struct tc {
    std::string conn, want;
  };
  // Blanks are dropped except where two tokens would otherwise merge, as in "a 1" and two strings,
  // and a comment counts as a blank. An escaped name keeps its terminating blank when another
  // token follows inside the expression ("{\\x , y}" gives "{\\x ,y}") but loses it at the end
  // ("\\x " gives "\\x"). A size and its based digits join, so "1 'b0" gives "1'b0".
  std::vector<tc> cases = {
      {"{ a , b [ 3 ] }", "{a,b[3]}"},
      {"a & ~ b", "a&~b"},
      {"\\x ", "\\x"},
      {"{\\x , y}", "{\\x ,y}"},
      {"{ \\x }", "{\\x }"},
      {"1 'b0", "1'b0"},
      {"a 1", "a 1"},
      {"\"s\" \"t\"", "\"s\" \"t\""},
      {"a /* c */ b", "a b"},
      {"f(a, (b)), c", "f(a,(b)),c"},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.conn);
    Design d = mustParse("module m ();\n X u (.A(" + c.conn + "));\nendmodule\n");
    ASSERT_EQ(d.Modules.size(), 1u);
    EXPECT_EQ(d.Modules[0]->Inst("u")->Pins[0].Net, c.want);
  }
}

TEST(Parse, Errors) {
  struct tc {
    std::string name, src, want;
  };
  // Messages read "t.v:LINE: text". When a construct runs to the end of file, a second message
  // joined by "; " names the line where it opened. A duplicate instance is reported at the
  // semicolon ending its statement, and errors come in source order, so the earlier of a duplicate
  // and a syntax error wins. A tokenizer error wins wherever it sits. The end-of-file token has
  // empty text, hence the empty quotes in "declaration not ended". Escaped and plain spellings of
  // one name count as the same module, port or pin.
  std::vector<tc> cases = {
      {"no port list", "module m;\nendmodule\n", "t.v:1: expected \"(\", got \";\""},
      {"ansi header", "module m (\n input a);\nendmodule\n",
       "t.v:2: ANSI style module header is not supported (module m)"},
      {"bad port token", "module m (a.b, [);\nendmodule\n", "t.v:1: unexpected token \"[\" in port list"},
      {"top level", "\nwire x;\n", "t.v:2: unexpected token \"wire\" at top level"},
      {"module name", "module (a);\n", "t.v:1: expected module name, got \"(\""},
      {"eof in module", "module m ();\n wire a;\n", "t.v:3: unexpected end of file in module m; t.v:1: module m: no endmodule"},
      {"empty declaration", "module m ();\n wire\n ;\nendmodule\n", "t.v:2: empty declaration"},
      {"output not a port", "module m (a);\n input a;\n\n output x;\nendmodule\n",
       "t.v:4: declaration of \"x\" which is not in the port list of module m"},
      {"net type after direction", "module m (a);\n input wire a;\nendmodule\n",
       "t.v:2: declaration of \"wire\" which is not in the port list of module m"},
      {"declaration token", "module m ();\n wire a = b;\nendmodule\n",
       "t.v:2: unexpected token \"=\" in declaration"},
      {"eof in range", "module m ();\n wire [3:0", "t.v:2: unexpected end of file in range; t.v:2: range: \"[\" not closed"},
      {"eof in expression", "module m ();\n assign a = (b;", "t.v:2: unexpected end of file; t.v:2: assign: no \";\""},
      {"eof in skip", "module m ();\n parameter X = 1\n", "t.v:3: unexpected end of file; t.v:2: parameter: no \";\""},
      {"specify without end", "module m ();\n specify\n", "t.v:3: unexpected end of file, looking for \"endspecify\"; t.v:2: specify: no endspecify"},
      {"parameter group", "module m #5 ();\nendmodule\n", "t.v:1: expected \"(\""},
      {"always block", "module m ();\n always @(posedge clk) q <= d;\nendmodule\n",
       "t.v:2: expected instance name, got \"@\""},
      {"cell name", "module m ();\n (a);\nendmodule\n", "t.v:2: expected cell name, got \"(\""},
      {"pin name", "module m ();\n X u (.(a));\nendmodule\n", "t.v:2: expected pin name, got \"(\""},
      {"missing semicolon", "module m ();\n X u (a)\nendmodule\n", "t.v:3: expected \";\", got \"endmodule\""},
      {"duplicate instance", "module m ();\n X u (a);\n X u (b)\n\n ;\nendmodule\n",
       "t.v:5: instance \"u\" already exists in module m"},
      {"duplicate before a later syntax error", "module m ();\n X u (a);\n X u (b)\n;\n wire = ;\nendmodule\n",
       "t.v:4: instance \"u\" already exists in module m"},
      {"duplicate reported before the next module", "module m ();\n X u (a), u (b);\nendmodule\nmodule 1\n",
       "t.v:2: instance \"u\" already exists in module m"},
      {"syntax error before a duplicate", "module m ();\n X u (a);\n wire = ;\n X u (b);\nendmodule\n",
       "t.v:3: unexpected token \"=\" in declaration"},
      {"tokenizer error wins over a duplicate", "module m ();\n X u (a);\n X u (b);\nendmodule\n\"",
       "t.v: line 5: unterminated string"},
      {"unbalanced parameter group", "module m ();\n X #(.W((1)) u (a);\nendmodule\n",
       "t.v:4: unexpected end of file; t.v:2: parameters of X: \"(\" not closed"},
      // A missing closing bracket runs to the end of the file: the message
      // also points at the line where the construct opened.
      {"pin not closed", "module m ();\n X u1 (.A(a), .Y(y;\n X u2 (.A(b), .Y(c));\nendmodule\n",
       "t.v:5: unexpected end of file; t.v:2: instance u1 pin Y: \"(\" not closed"},
      {"instance not closed", "module m ();\n X u1\n (.A(a), .Y(y);\n wire w;\n X u2 (.A(b), .Y(c));\nendmodule\n",
       "t.v:7: unexpected end of file; t.v:3: instance u1: \"(\" not closed"},
      {"declaration not ended", "module m (a);\n input [1:0]\n  a\n", "t.v:4: unexpected token \"\" in declaration; t.v:2: input: no \";\""},
      {"module parameters not closed", "module m #(parameter W = (1) ();\n", "t.v:2: unexpected end of file; t.v:1: parameters of m: \"(\" not closed"},
      {"high byte quoted as a character", "module m ();\n X u (.A(a)) \xe9\nendmodule\n",
       "t.v:2: expected \";\", got \"\xc3\xa9\""},
      {"tokenizer error wins over an earlier syntax error", "module m;\n\"open\n",
       "t.v: line 3: unterminated string"},
      {"block comment", "module m ();\n/*\n", "t.v: line 2: unterminated block comment"},
      {"conditional at top level", "`ifdef SIM\nmodule m ();\nendmodule\n`endif\n",
       "t.v:1: compiler directive `ifdef is not supported; preprocess the netlist first"},
      {"else inside a module", "module m ();\n X u (a);\n`else\n X u (b);\nendmodule\n",
       "t.v:3: compiler directive `else is not supported; preprocess the netlist first"},
      {"include", "module m ();\n`include \"cells.v\"\nendmodule\n",
       "t.v:2: compiler directive `include is not supported; preprocess the netlist first"},
      {"define", "`define W 4\nmodule m ();\nendmodule\n",
       "t.v:1: compiler directive `define is not supported; preprocess the netlist first"},
      {"macro in a connection", "module m ();\n X u (.A(`NET));\nendmodule\n",
       "t.v:2: compiler directive `NET is not supported; preprocess the netlist first"},
      {"macro in a range", "module m ();\n wire [`W-1:0] a;\nendmodule\n",
       "t.v:2: compiler directive `W is not supported; preprocess the netlist first"},
      {"directive after an accepted one on its line", "`timescale 1ns/1ps `ifdef X\n",
       "t.v:1: compiler directive `ifdef is not supported; preprocess the netlist first"},
      {"timescale without precision", "`timescale 1ns\nmodule m ();\nendmodule\n",
       "t.v:1: expected \"/\" in `timescale"},
      {"timescale without unit", "`timescale 1 / 1ps\nmodule m ();\nendmodule\n",
       "t.v:1: expected a time unit after `timescale"},
      {"default_nettype without type", "`default_nettype\n;\n", "t.v:1: expected a net type after `default_nettype"},
      {"tokenizer error wins over a directive", "`ifdef X\n\"", "t.v: line 2: unterminated string"},
      {"module defined twice", "module a ();\nendmodule\nmodule b ();\nendmodule\n\nmodule a (p);\n input p;\nendmodule\n",
       "t.v:6: module a is defined twice (first at line 1)"},
      {"module defined twice, once escaped", "module top ();\nendmodule\nmodule \\top ();\nendmodule\n",
       "t.v:3: module \\top is defined twice (first at line 1)"},
      {"pin connected twice, once escaped", "module m ();\n X u (.\\A (a), .B(b), .A(c));\nendmodule\n",
       "t.v:2: pin A of instance u is connected twice (first at line 2)"},
      {"port listed twice, once escaped", "module m (a, \\a );\nendmodule\n",
       "t.v:1: port \\a is listed twice in module m"},
      {"port listed twice", "module m (a, b,\n a);\n input a, b;\nendmodule\n",
       "t.v:2: port a is listed twice in module m"},
      {"pin connected twice", "module m ();\n X u1 (.A(a), .B(b));\n X u2 (.A(a),\n  .B(b), .A(c));\nendmodule\n",
       "t.v:4: pin A of instance u2 is connected twice (first at line 3)"},
      {"pin connected twice, once empty", "module m ();\n X u (.A(), .A(a));\nendmodule\n",
       "t.v:2: pin A of instance u is connected twice (first at line 2)"},
      {"pin connected twice in a later instance of a statement",
       "module m ();\n X u1 (.A(a)), u2 (.B(b),\n .B(b));\nendmodule\n",
       "t.v:3: pin B of instance u2 is connected twice (first at line 2)"},
  };
  // Every case must fail, and the whole message must match.
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = ParseSource("t.v", c.src);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().Msg, c.want);
  }
}

// Escaped names that are not simple identifiers stay distinct.
TEST(Parse, EscapedNamesThatDiffer) {
  // The escaped names here contain characters a plain identifier may not, or differ in other ways,
  // so none collide with a plain name and the parse succeeds.
  Design d = mustParse(
      "module m (a, \\a.b , \\a\\ );\n X u (.\\A.1 (x), .A(y), .\\1A (z), .\\A$ (w), .B(v));\nendmodule\n"
      "module \\m.x ();\nendmodule\n");
  EXPECT_EQ(d.Modules.size(), 2u);
}

TEST(Parse, AcceptedDirectivesKeepTheRestOfTheirLine) {
  // Accepted directives may share a line with code; the timescale may have blanks between number
  // and unit, and resetall is accepted.
  Design d = mustParse(
      "`timescale 1 ns / 10 ps module a (); `celldefine X u (.A(n)); `endcelldefine endmodule\n"
      "`resetall `timescale 100ps/1fs\nmodule b (); endmodule\n");
  ASSERT_EQ(d.Modules.size(), 2u);
  EXPECT_EQ(d.Modules[0]->Name, "a");
  ASSERT_NE(d.Modules[0]->Inst("u"), nullptr);
  EXPECT_EQ(d.Modules[0]->Inst("u")->Conn("A"), "n");
  EXPECT_EQ(d.Modules[1]->Name, "b");
}

// An instance with many pins is checked by sorting: the repeat reported is
// the first one in the source, against the pin's first connection.
TEST(Parse, PinConnectedTwiceAmongMany) {
  struct tc {
    std::string name;
    std::vector<int> pins;  // pin numbers in connection order, one a line
    std::string want;
  };
  std::vector<int> many;
  // Forty distinct pins; the cases need enough pins to use the sorting check.
  for (int i = 0; i < 40; ++i) many.push_back(i);
  std::vector<tc> cases = {
      {"distinct", many, ""},
      {"repeat at the end", [&] { auto v = many; v.push_back(3); return v; }(),
       "t.v:43: pin P3 of instance u is connected twice (first at line 6)"},
      {"earliest repeat wins over a later one of a smaller name",
       [&] { auto v = many; v.insert(v.begin() + 20, 30); v.push_back(1); return v; }(),
       "t.v:34: pin P30 of instance u is connected twice (first at line 23)"},
      {"three connections report the second",
       [&] { auto v = many; v.push_back(7); v.push_back(7); return v; }(),
       "t.v:43: pin P7 of instance u is connected twice (first at line 10)"},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    std::string src = "module m ();\n X u (\n";
    // One connection per line with a unique net per connection, so only pin names can repeat.
    for (size_t i = 0; i < c.pins.size(); ++i) {
      src += (i ? ", .P" : "  .P") + std::to_string(c.pins[i]) + "(n" + std::to_string(i) + ")\n";
    }
    src += ");\nendmodule\n";
    auto got = ParseSource("t.v", src);
    if (c.want.empty()) {
      EXPECT_TRUE(got) << got.error().Msg;
    } else {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().Msg, c.want);
    }
  }
}

TEST(Parse, DeepNestingDoesNotCrash) {
  std::string deep(1 << 20, '(');
  auto got = ParseSource("t.v", "module m ();\n X u (.A(" + deep + "));\nendmodule\n");
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Msg, "t.v:4: unexpected end of file; t.v:2: instance u pin A: \"(\" not closed");
  // Balanced braces nested 100000 deep parse, and with no blanks the normalised net keeps all
  // 200000 bytes.
  Design d = mustParse("module m ();\n X u (.A(" + std::string(100000, '{') + std::string(100000, '}') + "));\nendmodule\n");
  EXPECT_EQ(d.Modules[0]->Inst("u")->Pins[0].Net.size(), 200000u);
}

// An instance and a statement keep their text's place in 8 bytes, which
// holds 16 MiB of text; a longer one is refused rather than misplaced.
TEST(Parse, InstanceTextOver16MiB) {
  // Each piece is 9 MiB: one fits under the 16 MiB limit but two in one instance, 18 MiB, do not.
  // In the statement case each instance fits alone, yet the statement spanning both is too long.
  const std::string big(9 << 20, 'n');
  struct tc {
    std::string name, body, want;
  };
  const std::vector<tc> cases = {
      {"one connection", " X u (.A(" + big + big + "));\n", "t.v:2: instance u is longer than 16 MiB"},
      {"connections", " X u (.A(" + big + "),\n .B(" + big + "));\n", "t.v:2: instance u is longer than 16 MiB"},
      {"positional", " X u (" + big + ", " + big + ");\n", "t.v:2: instance u is longer than 16 MiB"},
      {"statement", " X u1 (.A(" + big + ")),\n u2 (.A(" + big + "));\n",
       "t.v:2: statement of X instances is longer than 16 MiB"},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = ParseSource("t.v", "module m ();\n" + c.body + "endmodule\n");
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().Msg, c.want);
  }
  // A single 9 MiB connection is accepted and kept whole.
  Design d = mustParse("module m ();\n X u (.A(" + big + "));\nendmodule\n");
  EXPECT_EQ(d.Modules[0]->Inst("u")->Pins[0].Net.size(), big.size());
}

TEST(Parse, ReadFailure) {
  // The failure text is "open PATH: " followed by the platform's message for a missing file.
  auto got = Parse("/nonexistent/x.v");
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Msg, "open /nonexistent/x.v: No such file or directory");
}

TEST(Lookup, ModulesNetsInstances) {
  Design d = mustParse(R"(module a (p);
  input p;
  wire [7:0] data;
  X u1 (.A(undeclared));
endmodule
module b ();
endmodule
)");
  // The parser refuses a second module of a name; a design built otherwise
  // finds the later one.
  Design other = mustParse("module a ();\nendmodule\n");
  d.Modules.push_back(other.Modules[0]);
  ASSERT_EQ(d.Modules.size(), 3u);
  EXPECT_EQ(d.Module("a"), d.Modules[2].get());
  EXPECT_EQ(d.Module("b"), d.Modules[1].get());
  EXPECT_EQ(d.Module("c"), nullptr);
  Module& m = *d.Modules[0];
  EXPECT_TRUE(m.HasNet("p"));
  // HasNet accepts any bit select of a declared name regardless of its declared range or
  // dimensions ("p[0]" on a scalar, "data[99]" on [7:0]), but not a prefix, and a name used only
  // in a connection is not a net.
  EXPECT_TRUE(m.HasNet("p[0]"));
  EXPECT_TRUE(m.HasNet("data[99]"));
  EXPECT_TRUE(m.HasNet("data[3][1]"));
  EXPECT_FALSE(m.HasNet("undeclared"));
  EXPECT_FALSE(m.HasNet("dat"));
  EXPECT_TRUE(m.IsPort("p"));
  EXPECT_FALSE(m.IsPort("data"));
  EXPECT_EQ(m.Inst("u1")->Conn("A"), "undeclared");
  // Conn gives an empty string for a pin the instance does not connect.
  EXPECT_EQ(m.Inst("u1")->Conn("B"), "");
  EXPECT_EQ(m.Inst("u2"), nullptr);

  // AddInst refuses a name already present and leaves Insts unchanged.
  auto dup = m.AddInst(Inst{.Cell = "Y", .Name = "u1"});
  ASSERT_FALSE(dup);
  EXPECT_EQ(dup.error().Msg, "instance \"u1\" already exists in module a");
  EXPECT_EQ(m.Insts.size(), 1u);
  // An added instance is marked Synthesized, its Stmt is reset to -1 whatever was passed, and no
  // statement is added.
  auto added = m.AddInst(Inst{.Cell = "Y", .Name = "u2", .Stmt = 5});
  ASSERT_TRUE(added);
  EXPECT_TRUE((*added)->Synthesized);
  EXPECT_EQ((*added)->Stmt, -1);
  EXPECT_EQ(m.Inst("u2"), *added);
  EXPECT_EQ(m.Insts.size(), 2u);
  EXPECT_EQ(m.Stmts.size(), 1u);

  // Room for pins in the module's arena; connecting more than that still
  // works, and a clone keeps every connection.
  auto roomy = m.AddInst(Inst{.Cell = "Y", .Name = "u3"}, 2);
  ASSERT_TRUE(roomy);
  EXPECT_TRUE((*roomy)->Pins.empty());
  for (std::string_view pin : {"A", "B", "C"}) (*roomy)->SetConn(pin, pin == "A" ? "p" : "undeclared");
  // Clone must carry every connection, the one past the reserved room included.
  Design copy = Clone(d);
  for (const Module* mm : {&m, copy.Modules[0].get()}) {
    const Inst* in = mm->Inst("u3");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(in->Pins.size(), 3u);
    EXPECT_EQ(in->Conn("A"), "p");
    EXPECT_EQ(in->Conn("C"), "undeclared");
  }
}

TEST(Lookup, ManyPortsAndNets) {
  // Builds 100 ports, of which only p0 is declared, and 1000 wires.
  std::string src = "module m (";
  for (int i = 0; i < 100; ++i) src.append(i ? ", p" : "p").append(std::to_string(i));
  src += ");\n input p0;\n";
  for (int i = 0; i < 1000; ++i) src.append(" wire w").append(std::to_string(i)).append(";\n");
  src += "endmodule\n";
  Design d = mustParse(src);
  const Module& m = *d.Modules[0];
  // A name is a port when it is in the port list, declared or not.
  EXPECT_TRUE(m.IsPort("p99"));
  EXPECT_FALSE(m.IsPort("p100"));
  EXPECT_FALSE(m.IsPort("w1"));
  EXPECT_TRUE(m.HasNet("w999"));
  // A listed port counts as a net, and so does its bit select, without a declaration.
  EXPECT_TRUE(m.HasNet("p42[1]"));
  EXPECT_FALSE(m.HasNet("w1000"));
}

// Real netlists: parse, write, parse again, and compare what the model holds.
std::string summary(const Design& d) {
  // Flattens what the model holds into text; spans, statements and Synthesized flags are left out,
  // so the round trip compares content, not positions.
  std::string s;
  for (const auto& m : d.Modules) {
    s += "module " + m->Name.str() + "\n";
    for (const Str& p : m->Ports) s += " port " + p.str() + "\n";
    for (const Decl& dc : m->Decls) {
      s += " decl " + dc.Dir.str() + " " + dc.Range.str();
      for (const Str& n : dc.Names) s += cat(" ", n);
      s += "\n";
    }
    for (const Assign& a : m->Assigns) s += " assign " + a.Lhs.str() + " = " + a.Rhs.str() + "\n";
    for (const Inst* in : m->Insts) {
      s += " inst " + in->Cell.str() + " " + in->Name.str();
      for (const PinConn& c : in->Pins) s += " ." + c.Pin.str() + "(" + c.Net.str() + ")";
      s += "\n";
    }
  }
  return s;
}

TEST(Parse, RealNetlistsRoundTrip) {
  // Reads every .v file from a shared netlist directory next to the source tree, skipping the test
  // when the directory is absent.
  std::filesystem::path dir = std::filesystem::path(KELVANE_SOURCE_DIR) / ".." / "shared" / "data" / "netlists";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no shared netlists";
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().extension() != ".v") continue;
    SCOPED_TRACE(e.path().string());
    auto d = Parse(e.path().string());
    ASSERT_TRUE(d) << d.error().Msg;
    EXPECT_FALSE(d->Modules.empty());
    std::string text;
    // Writes the parsed design back to text with a header line, then parses that text under a
    // different file name.
    Write(text, *d, {"round trip"});
    auto again = ParseSource("again.v", text);
    ASSERT_TRUE(again) << again.error().Msg;
    EXPECT_EQ(summary(*again), summary(*d));
    ++n;
  }
  // At least one netlist must have been checked, so an empty directory fails rather than passing.
  EXPECT_GT(n, 0);
}

}  // namespace
}  // namespace verilog
