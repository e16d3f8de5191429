// Selection of planned groups by pattern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/transform/plan.h"
#include "tarsil/text/strings.h"

namespace transform {
namespace {

using tarsil::text::Join;

// Builds a group whose gate sits directly in parent: the given cell is both its wrapper cell and
// its gate cell, it has no paths, and its top is set to top.
Group direct(std::string parent, std::string inst, std::string gated, std::string cell) {
  Group g;
  g.Parent = std::move(parent);
  g.Wrapper = std::move(inst);
  g.WrapperCell = cell;
  g.ICGCell = std::move(cell);
  g.Gated = std::move(gated);
  g.Top = "top";
  return g;
}

// wrapped is a wrapper group whose instance cgw sits in module core,
// reached from the top along each of paths.
Group wrapped(std::vector<std::string> paths) {
  // The gate cell ICGT_X1 differs from the wrapper module cgwrap, so a pattern can match either
  // one alone.
  Group g = direct("core", "cg0", "gclk_w", "ICGT_X1");
  g.WrapperCell = "cgwrap";
  g.Paths = std::move(paths);
  return g;
}

TEST(GroupMatches, Candidates) {
  const Group top = direct("top", "cg0", "gclk0", "ICG_X1");
  const Group core = wrapped({"u_a/cg0", "u_b/u_c/cg0"});
  struct tc {
    const char* name;
    std::string pattern;
    bool top, core;
  };
  const tc cases[] = {
      {"instance name in every module", "cg0", true, true},
      {"module/instance", "core/cg0", false, true},
      {"module/instance of the top", "top/cg0", true, false},
      {"module", "core", false, true},
      {"gated net", "gclk0", true, false},
      {"wrapper module", "cgwrap", false, true},
      {"gate cell", "ICGT_X1", false, true},
      {"cell glob", "ICG*", true, true},
      {"path", "u_a/cg0", false, true},
      {"second path", "u_b/u_c/cg0", false, true},
      {"path behind the top", "top/u_b/u_c/cg0", false, true},
      {"path tail", "u_c/cg0", false, true},
      {"path tail with star", "*/cg0", true, true},
      {"path tail glob", "u_?/cg*", false, true},
      {"star does not cross levels", "u_b/*", false, false},
      {"too long for any path", "x/u_b/u_c/cg0", false, false},
      {"case matters", "CG0", false, false},
      {"malformed bracket", "cg[0", false, false},
      {"nothing", "cg1", false, false},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(groupMatches(top, c.pattern), c.top);
    EXPECT_EQ(groupMatches(core, c.pattern), c.core);
  }
}

// The exact spelling selects through equality; with a star added, the pattern is neither equal to
// the name nor a glob match for it.
TEST(GroupMatches, MalformedPatternSelectsOnlyItsOwnSpelling) {
  const Group g = direct("top", "cg[0", "n", "ICG_X1");
  EXPECT_TRUE(groupMatches(g, "cg[0"));
  EXPECT_FALSE(groupMatches(g, "cg[0*"));
}

// Unlike groupMatches, pathTailMatch has no equality fallback, so [ab/c does not match a path
// holding that very spelling.
TEST(PathTailMatch, Components) {
  struct tc {
    std::string pattern, path;
    bool want;
  };
  const tc cases[] = {
      {"c", "a/b/c", true},        {"b/c", "a/b/c", true},     {"a/b/c", "a/b/c", true},
      {"x/a/b/c", "a/b/c", false}, {"*/c", "a/b/c", true},     {"a/*", "a/b/c", false},
      {"[ab]/c", "a/b/c", true},   {"[ab/c", "a/[ab/c", false}, {"b", "a/b/c", false},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.pattern + " ~ " + c.path);
    EXPECT_EQ(pathTailMatch(c.pattern, c.path), c.want);
  }
}

// top/cg0, top/cg1 and top/cg2 are each matched by some pattern and stay in the order they were
// added. The wrapper group in core matches none and only gets a note. With no held gates passed,
// nomatch and x[ each warn of no match, while top/cg0 matched a group and warns of nothing.
TEST(SelectGroups, NotesWarningsAndOrder) {
  Plan p;
  p.AddGroup(direct("top", "cg0", "g0", "ICG_X1"));
  p.AddGroup(direct("top", "cg1", "g1", "ICG_X1"));
  p.AddGroup(wrapped({"u_a/cg0", "u_b/cg0"}));
  p.AddGroup(direct("top", "cg2", "g2", "ICG_X1"));
  p.selectGroups({"cg2", "g0", "top/cg?", "nomatch", "x[", "top/cg0"});
  std::vector<std::string> kept;
  for (const Group& g : p.Groups()) kept.push_back(g.pinPath());
  EXPECT_EQ(Join(kept, " "), "top/cg0 top/cg1 top/cg2");
  EXPECT_EQ(Join(p.Notes, "\n"), "not selected: u_a/cg0 (+1 more) (gated clock gclk_w)");
  EXPECT_EQ(Join(p.Warnings, "\n"),
            "selection \"nomatch\" matched no clock gate\nselection \"x[\" matched no clock gate");
}

// With every group dropped the list ends empty, and the warning shows the pattern quoted with its
// tab escaped.
TEST(SelectGroups, EveryGroupDropped) {
  Plan p;
  p.AddGroup(direct("top", "cg0", "g0", "ICG_X1"));
  p.selectGroups({"cg\t9"});
  EXPECT_TRUE(p.Groups().empty());
  EXPECT_EQ(Join(p.Notes, "\n"), "not selected: top/cg0 (gated clock g0)");
  EXPECT_EQ(Join(p.Warnings, "\n"), "selection \"cg\\t9\" matched no clock gate");
}

// A pattern that names only gates left unchanged gives their reasons, the
// first ten of them, and each such gate counts once.
TEST(SelectGroups, GatesLeftUnchanged) {
  // Twelve held gates, each recording the index of its own Skipped line; the one group, cg0,
  // matches no pattern and is dropped.
  Plan p;
  p.AddGroup(direct("top", "cg0", "g0", "ICG_X1"));
  std::vector<HeldGate> held;
  for (int i = 1; i <= 12; ++i) {
    std::string name = "held" + std::to_string(i);
    held.push_back(
        HeldGate{.Key = direct("top", name, "n" + std::to_string(i), "ICG_X2"), .Skipped = p.Skipped.size()});
    p.Skipped.push_back("top/" + name + ": reason " + std::to_string(i));
  }
  p.selectGroups({"held1", "ICG_X2", "none"}, held);
  EXPECT_TRUE(p.Groups().empty());
  // held1 is matched by two patterns but counted once, so the total is 12 and not 13.
  EXPECT_EQ(p.HeldSelected, 12);
  std::string want = "selection \"held1\" matched top/held1, which cannot be converted: reason 1\n";
  for (int i = 1; i <= 10; ++i) {
    want += "selection \"ICG_X2\" matched top/held" + std::to_string(i) + ", which cannot be converted: reason " +
            std::to_string(i) + "\n";
  }
  want += "selection \"ICG_X2\" matched 2 more clock gates that cannot be converted (listed as unchanged)\n"
          "selection \"none\" matched no clock gate";
  EXPECT_EQ(Join(p.Warnings, "\n"), want);
}

}  // namespace
}  // namespace transform
