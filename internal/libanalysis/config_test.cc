/*
 * Checks the defaults DefaultConfig sets, that each call returns lists of its own, and that
 * SkipLiveTestPin accepts only the word "skip" in any letter case.
 */
#include "internal/libanalysis/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace libanalysis {
namespace {

using Strings = std::vector<std::string>;

TEST(ConfigTest, Defaults) {
  const Config c = DefaultConfig();
  EXPECT_EQ(c.Top, "");
  EXPECT_EQ(c.MuxCell, "");
  EXPECT_EQ(c.LiveTestPin, "");
  EXPECT_EQ(c.InvCell, "");
  EXPECT_EQ(c.BufCell, "");
  EXPECT_EQ(c.ClockCells, (Strings{"CLKBUF", "CLKINV", "BUF", "INV"}));
  EXPECT_EQ(c.FlopPrefix, Strings{"DFF"});
  EXPECT_EQ(c.IgnoreLoad, Strings{"ANTENNA"});
  EXPECT_TRUE(c.DecomposeFlops);
  EXPECT_TRUE(c.Select.empty());
}

// Growing one result's lists must leave a later call's lists at their defaults: four clock cells
// and no selection patterns.
TEST(ConfigTest, EachCallIsFresh) {
  Config a = DefaultConfig();
  a.ClockCells.push_back("CKBUF");
  a.Select.push_back("u1/*");
  const Config b = DefaultConfig();
  EXPECT_EQ(b.ClockCells.size(), 4u);
  EXPECT_TRUE(b.Select.empty());
}

TEST(ConfigTest, SkipLiveTestPin) {
  struct Case {
    std::string value;
    bool want;
  };
  // " skip" and "skipped" both fail, so the whole value must match; only letter case is ignored.
  const Case cases[] = {
      {"skip", true}, {"SKIP", true}, {"Skip", true}, {"or", false},
      {"no", false},  {"", false},    {" skip", false}, {"skipped", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Config cfg = DefaultConfig();
    cfg.LiveTestPin = c.value;
    EXPECT_EQ(SkipLiveTestPin(cfg), c.want);
  }
}

}  // namespace
}  // namespace libanalysis
