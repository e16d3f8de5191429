#include "tarsil/mem/name_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct counted {
  tarsil::mem::PackedName Name;
  uint32_t N = 0;
};
struct countedKey {
  std::string_view operator()(const counted& c) const { return c.Name.view(); }
};
using table = tarsil::mem::NameTable<counted, countedKey>;

// get finds a name's entry or adds one, through growth from an empty table
// (every rehash moves thousands of entries through its pipeline) and over
// the marks that erasing leaves; forEach then sees each entry once.
TEST(NameTable, GetAddsOnceAndForEachSeesEach) {
  std::vector<std::string> names;
  for (int i = 0; i < 5000; ++i) names.push_back("n" + std::to_string(i * 7919));
  table t;
  for (int round = 0; round < 2; ++round) {
    for (const std::string& n : names) {
      counted* c = t.get(n, tarsil::mem::HashName(n), [&] { return counted{tarsil::mem::PackedName::of(n), 0}; });
      ASSERT_EQ(c->Name.view(), n);
      ++c->N;
    }
  }
  EXPECT_EQ(t.size(), names.size());
  EXPECT_EQ(t.erase(names[0]), 1u);
  EXPECT_EQ(t.find(names[0]), nullptr);
  counted* again = t.get(names[0], tarsil::mem::HashName(names[0]),
                         [&] { return counted{tarsil::mem::PackedName::of(names[0]), 10}; });
  EXPECT_EQ(again->N, 10u);
  size_t seen = 0, total = 0;
  t.forEach([&](const counted& c) {
    ++seen;
    total += c.N;
  });
  EXPECT_EQ(seen, names.size());
  EXPECT_EQ(total, 2 * (names.size() - 1) + 10);
}

}  // namespace
