/*
 * Checks PruneUnreached against one small netlist, reparsed for each case. Instances of CELL and
 * UNKNOWN name no module, so they lead nowhere; orphan is instantiated by no module.
 */
#include "internal/verilog/reach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/verilog/parse.h"

namespace verilog {
namespace {

TEST(PruneUnreached, KeepsWhatTheTopReaches) {
  const std::string src = R"(module leaf (a);
  input a;
endmodule
module mid (a);
  input a;
  leaf l (.a(a));
  CELL c (.A(a));
endmodule
module orphan (a);
  input a;
  leaf l (.a(a));
endmodule
module top (a);
  input a;
  mid m (.a(a));
  UNKNOWN u (.a(a));
endmodule
)";
  struct Case {
    std::string top;
    int dropped;
    std::vector<std::string> kept;
  };
  // From top, only orphan is dropped (1); from mid, both orphan and top go (2); an unknown top
  // drops nothing.
  const Case cases[] = {
      {"top", 1, {"leaf", "mid", "top"}},
      {"mid", 2, {"leaf", "mid"}},
      {"nosuch", 0, {"leaf", "mid", "orphan", "top"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    // Parsed again each time because pruning replaces the design in place.
    auto d = ParseSource("t.v", src);
    ASSERT_TRUE(d.has_value()) << d.error().Msg;
    EXPECT_EQ(PruneUnreached(*d, c.top), c.dropped);
    std::vector<std::string> kept;
    for (const auto& m : d->Modules) kept.push_back(m->Name.str());
    EXPECT_EQ(kept, c.kept);
    // Path and source text must carry over into the rebuilt design.
    EXPECT_EQ(d->Path, "t.v");
    EXPECT_FALSE(d->Text().empty());
    // Lookups answer from the pruned list only.
    if (c.dropped > 0) {
      EXPECT_EQ(d->Module("orphan"), nullptr);
    }
  }
}

}  // namespace
}  // namespace verilog
