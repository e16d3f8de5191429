// The lines gen adds on standard error: reason kinds and the summary of
// unchanged gates, the notes about the inputs, and the command shown next.
#include "cmd/kelvane/guidance.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// Reasons as the planner words them, with the names a real run puts in.
TEST(ReasonKind, PlannerReasons) {
  // Each case runs one real reason through the rules. Several show a trailing '*' absorbing
  // detail: the two-clause "u_lat ... loads the gated clock" reason still falls to one kind, and
  // "cell ICG_X1: ..." reaches only the final "cell *: *" rule.
  struct Case {
    std::string reason, want;
  };
  const Case cases[] = {
      {"ICG u_cg0 has an unconnected enable/output pin", "enable or output pin unconnected"},
      {"ICG cg has an unconnected clock pin", "clock pin unconnected"},
      {"ICG enable pin E is unconnected", "enable pin unconnected"},
      {"test pin of u_cg1 is tied high: the clock is never gated, data gating would stop the registers",
       "test pin tied high"},
      {"test pin of cg is driven by the live net se: the gate gates on (enable|test) so the mux select needs an OR "
       "gate; -live-test-pin skip asked to leave such gates alone",
       "live test pin (-live-test-pin skip)"},
      {"test pin se is live and no OR2 cell found in the libraries (no cell with a \"A|B\" function); cannot build "
       "the select enable|test",
       "no OR2 cell for a live test pin"},
      {"the gated clock only drives u_lat (LATCH); gate left untouched", "no register on the gated clock"},
      {"no register is clocked through the gate; gate left untouched", "no register on the gated clock"},
      {"the gated clock g0 feeds hierarchical instance u_sub.clk; cannot un-gate it for the sub-block",
       "gated clock feeds a sub-module"},
      {"the gated clock also drives u_sub.clk; bypassing the gate would un-gate that leg",
       "gated clock also drives other legs"},
      {"r0.D is not the clock pin of DFF_X1", "gated clock on a register's data pin"},
      {"u_lat (DLH_X1).G loads the gated clock g0 but is not a register or clock buffer; u_and (AND2_X1).A1 loads "
       "the gated clock g0 but is not a register or clock buffer",
       "gated clock loads other logic"},
      {"r3: D or Q is unconnected", "register D or Q unconnected"},
      {"r3: cannot build a feedback mux (D=\"{a,b}\" Q=\"q\")", "register D or Q not a plain net"},
      {"r3: gate input A is unconnected", "compound register input unconnected"},
      {"r3: gate input A is \"x[0] & y\", not a plain net", "compound register input not a plain net"},
      {"r3: pin SE has no counterpart on DFF_X1", "compound register cannot be split"},
      {"r3: cell SDFF_X1 has no single D pin (next_state is \"(D&SE)|x\"); only \"(A&B)\" / \"(A|B)\" compounds "
       "are split",
       "register without a single D pin"},
      {"mux cell \"MUX9\" not found in the libraries", "no usable MUX2 cell"},
      {"cell AND2_X1 is not a non-inverting 2:1 mux (function \"A1&A2\")", "no usable MUX2 cell"},
      {"no cell in the library computes a non-inverting 2:1 mux (a0,a1,s -> x) over 3 inputs; set -mux-cell to "
       "pick one explicitly",
       "no usable MUX2 cell"},
      {"cell CLKGATE_X9 is not in the loaded libraries", "cell not in the libraries"},
      {"ICG enable \"en_n\" is inverted inside the wrapper (u_ei); the parent side needs an inverted select",
       "enable inverted inside the wrapper"},
      {"ICG enable \"e\" is driven by logic inside the wrapper; cannot reach the enable from the parent",
       "enable not reachable from the parent"},
      {"wrapper is instantiated 2 times; a module based ECO cannot split it", "wrapper instantiated more than once"},
      {"2 integrated clock gates in one wrapper; only one is supported", "several gates in one wrapper"},
      {"wrapper also instantiates u_and (EX_AND2_X1); removing it would drop logic", "wrapper holds other logic"},
      {"wrapper drives more than one port through the gate (gck, gck2); ambiguous", "wrapper drives several ports"},
      {"instance u_w of wrap does not connect enable port en", "wrapper port unconnected"},
      {"cell ICG_X1: with the enable latch high the output of \"CK&IQ\" is 0, not the clock",
       "clock-gate cell not convertible"},
      // A reason of no known kind: its text up to the first ':', ';' or '('.
      {"some new reason (with detail)", "some new reason"},
      {"first part; second part", "first part"},
  };
  // SCOPED_TRACE names the failing reason in the test output.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(reasonKind(c.reason), c.want);
  }
}

// Builds a plan whose converted gates are empty groups, since the summary only counts groups;
// skipped lines carry "path: reason" and each note is one deselected gate.
transform::Plan planOf(size_t converted, std::vector<std::string> skipped, std::vector<std::string> notes) {
  transform::Plan p;
  for (size_t i = 0; i < converted; ++i) p.AddGroup({});
  p.Skipped = std::move(skipped);
  p.Notes = std::move(notes);
  return p;
}

// The cases trace the arithmetic: "two kinds" has 2 groups plus 3 skipped, so 3 of 5, and the two
// enable/output reasons merge into the count 2 listed first; "deselected too" has 1 group, 1
// skipped and 2 notes, so 3 of 4 with the notes' 2 first, and listed true drops the -report hint.
TEST(UnchangedSummary, CountsByKind) {
  struct Case {
    std::string name;
    transform::Plan plan;
    bool listed;
    std::string want;
  };
  // "all converted" gives the empty string: nothing is left, whatever listed says.
  const Case cases[] = {
      {"all converted", planOf(3, {}, {}), false, ""},
      // Reasons that differ only in their names fall together; the larger
      // count comes first.
      {"two kinds",
       planOf(2,
              {"top/a: ICG a has an unconnected enable/output pin", "top/b: test pin of b is tied high: never gated",
               "top/c: ICG c has an unconnected enable/output pin"},
              {}),
       false,
       "3 of 5 clock gates left unchanged: 2 enable or output pin unconnected, 1 test pin tied high; -report -verbose "
       "lists them"},
      {"deselected too", planOf(1, {"u_w: wrapper is instantiated 2 times; a module based ECO cannot split it"},
                                {"not selected: top/x (gated clock g)", "not selected: top/y (gated clock h)"}),
       true, "3 of 4 clock gates left unchanged: 2 not selected, 1 wrapper instantiated more than once"},
      {"one gate", planOf(0, {}, {"not selected: top/x (gated clock g)"}), true,
       "1 of 1 clock gate left unchanged: 1 not selected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(unchangedSummary(c.plan, c.listed), c.want);
  }
}

// Both notes are checked on each case, since one UnknownCells feeds both. Designated initializers
// leave the other fields at their defaults, so "none" has Known 0 and both notes empty. FILL1
// under Logic shows that the note goes by the list, not by the name.
TEST(UnknownCellsNote, FirstNamesAndCount) {
  struct Case {
    std::string name;
    UnknownCells cells;
    std::string want;
    std::string wantPhysical;
  };
  // "first five named" has 7 unknown against 7 known, which is not more, so it asks about a
  // missing -lib and names five with "(+2 more)".
  const std::vector<Case> cases = {
      {"none", {}, "", ""},
      {"one missing", {.Logic = {"FILL1"}, .Known = 3},
       "1 cell type in the netlist is neither a library cell nor a module (is a -lib missing?): FILL1", ""},
      {"first five named", {.Logic = {"a", "b", "c", "d", "e", "f", "g"}, .Known = 7},
       "7 cell types in the netlist are neither library cells nor modules (is a -lib missing?): a, b, c, d, e "
       "(+2 more)",
       ""},
      // More unknown types than known ones: another library's netlist.
      {"most unknown", {.Logic = {"a", "b"}, .Known = 1},
       "2 cell types in the netlist are neither library cells nor modules (wrong library?): a, b", ""},
      {"physical only", {.Physical = {"FILL1", "TAP"}, .Known = 1}, "",
       "2 cell types without a library model connect only supply nets (fill, tap, decap) and are left alone: FILL1, "
       "TAP"},
      {"one physical", {.Logic = {"X"}, .Physical = {"FILL1"}, .Known = 1},
       "1 cell type in the netlist is neither a library cell nor a module (is a -lib missing?): X",
       "1 cell type without a library model connects only supply nets (fill, tap, decap) and is left alone: FILL1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(unknownCellsNote(c.cells), c.want);
    EXPECT_EQ(physicalCellsNote(c.cells), c.wantPhysical);
  }
}

// Only letters, digits and @%+=:,./_- pass unquoted; a space, a quote, '$', '*', '~' and a newline
// each force quoting, and the newline is kept as it is inside the quotes.
TEST(ShellQuote, Cases) {
  struct Case {
    std::string in, want;
  };
  // An empty input gives '' rather than nothing, so the argument is not lost.
  const Case cases[] = {
      {"libs/nangate45/x.lib", "libs/nangate45/x.lib"},
      {"a-b_c.v", "a-b_c.v"},
      {"", "''"},
      {"my dir/x.v", "'my dir/x.v'"},
      {"it's.v", "'it'\\''s.v'"},
      {"$HOME/x.v", "'$HOME/x.v'"},
      {"*.lib", "'*.lib'"},
      {"~/x.v", "'~/x.v'"},
      {"a\nb", "'a\nb'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(shellQuote(c.in), c.want);
  }
}

// The first call checks that each library gets its own -lib, that only the spaced one is quoted
// and that an empty top drops -top; the second checks that a non-empty top is appended last.
TEST(ApplyCommand, EveryLibraryAndTop) {
  EXPECT_EQ(applyCommand({"a.lib", "b c.lib"}, "n.v", "eco.tcl", "n.eco.v", ""),
            "kelvane apply -lib a.lib -lib 'b c.lib' -netlist n.v -eco eco.tcl -out n.eco.v");
  EXPECT_EQ(applyCommand({"a.lib"}, "n.v", "e.tcl", "o.v", "core"),
            "kelvane apply -lib a.lib -netlist n.v -eco e.tcl -out o.v -top core");
}

}  // namespace
}  // namespace kelvane
