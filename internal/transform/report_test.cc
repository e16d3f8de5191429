// The plan report, checked against golden reports of hand-made plans.
#include <string>

#include <gtest/gtest.h>

#include "internal/transform/plan.h"
#include "internal/transform/test_plans.h"

namespace transform {
namespace {

using testplans::ExpectGolden;

std::string report(const Plan& p, bool verbose) {
  std::string out;
  p.WriteReport(out, verbose);
  return out;
}

TEST(WriteReport, ThreePlainRegisters) {
  Plan p;
  p.Source = "top.v";
  Group g = testplans::Direct("top", "u_cg0", "clk", "en", "gclk");
  for (const char* r : {"r0", "r1", "r2"}) g.AddFlop(testplans::Register(g, r, "d", "q"));
  p.AddGroup(g);
  EXPECT_EQ(report(p, false),
            "source        : top.v\n"
            "icg modified  : 1\n"
            "dff modified  : 3\n"
            "\n"
            "  top/u_cg0                                                        CLKGATETST_X1    dff=3   \n");
}

// Skipped gates, notes and warnings on top of every kind of group: the
// short form only counts the skipped gates, the verbose one lists them.
Plan withLeftovers(Plan p) {
  p.Skipped = {"top/u_cgx: ICG u_cgx has an unconnected clock pin", "u_a: wrapper is instantiated 2 times"};
  p.Notes = {"top/u_cg7 (not selected)"};
  p.Warnings = {"pattern \"nomatch*\" matches no clock gate"};
  return p;
}

TEST(WriteReport, Mixed) {
  Plan p = withLeftovers(testplans::Mixed());
  ExpectGolden("report_mixed.txt", report(p, false));
  ExpectGolden("report_mixed_verbose.txt", report(p, true));
}

TEST(WriteReport, Wrappers) {
  Plan p = testplans::Wrappers();
  ExpectGolden("report_wrappers_verbose.txt", report(p, true));
}

TEST(WriteReport, LongPathPushesTheLineRight) {
  Plan p;
  p.Source = "x.v";
  Group g = testplans::Direct("top", "u_cg0", "clk", "en", "gclk");
  g.Paths = {std::string(70, 'p') + "/u_cg0"};
  p.AddGroup(g);
  EXPECT_EQ(report(p, false), "source        : x.v\nicg modified  : 1\ndff modified  : 0\n\n  " +
                                  std::string(70, 'p') + "/u_cg0 CLKGATETST_X1    dff=0   \n");
}

}  // namespace
}  // namespace transform
