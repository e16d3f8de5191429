#include "tarsil/mem/name_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <deque>
#include <map>
#include <string>

namespace tarsil::mem {
namespace {

// cat joins two texts (GCC 12 warns falsely about "literal" + std::string at -O3).
std::string cat(std::string_view a, std::string_view b) {
  std::string s(a);
  s.append(b);
  return s;
}

struct KeyOfString {
  std::string_view operator()(const std::string* s) const { return *s; }
};

// Random inserts and erases against a reference map, with many keys in
// long probe chains: lookups must survive erase markers and growth.
TEST(NameTable, MatchesReference) {
  std::deque<std::string> store;
  NameTable<const std::string*, KeyOfString, true> multi;
  NameTable<const std::string*, KeyOfString> single;
  std::map<std::string, int> ref;
  uint64_t s = 12345;
  auto rnd = [&]() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  };
  for (int step = 0; step < 200000; ++step) {
    std::string k = cat("n", std::to_string(rnd() % 3000));
    if (rnd() % 3 != 0) {
      store.push_back(k);
      multi.insert(&store.back());
      bool fresh = ref[k]++ == 0;
      EXPECT_EQ(single.insert(&store.back()), fresh);
    } else {
      size_t want = ref.contains(k) ? static_cast<size_t>(ref[k]) : 0;
      ASSERT_EQ(multi.erase(k), want) << k;
      EXPECT_EQ(single.erase(k), want > 0 ? 1u : 0u);
      ref.erase(k);
    }
    if (step % 1000 == 0) {
      size_t total = 0;
      for (int i = 0; i < 3000; ++i) {
        std::string q = cat("n", std::to_string(i));
        size_t n = 0;
        multi.forEachMatch(q, [&](const std::string* v) {
          EXPECT_EQ(*v, q);
          ++n;
        });
        size_t want = ref.contains(q) ? static_cast<size_t>(ref[q]) : 0;
        ASSERT_EQ(n, want) << q;
        EXPECT_EQ(single.find(q) != nullptr, want > 0);
        total += want;
      }
      EXPECT_EQ(multi.size(), total);
    }
  }
}

// Netlist names differ in a few digits or a suffix. Whatever bits a table
// takes for slots (low) or tags (high) must spread them, or probing turns
// quadratic on a large module.
TEST(HashName, SpreadsLikeNames) {
  const char* shapes[] = {"u_core/u_alu/r_reg_%d_", "n%d", "w[%d]", "\\bus[%d] ", "%dx", "g%d_clk_gate_cg_xxxxxxxxxxxxxxxxxx"};
  constexpr int kNames = 1 << 16;
  constexpr int kBuckets = 1 << 10;
  for (const char* shape : shapes) {
    std::vector<int> low(kBuckets), high(kBuckets);
    for (int i = 0; i < kNames; ++i) {
      char buf[80];
      int n = std::snprintf(buf, sizeof buf, shape, i);
      size_t h = HashName(std::string_view(buf, static_cast<size_t>(n)));
      ++low[h % kBuckets];
      ++high[h >> 54];
    }
    // 64 a bucket on average; a fair spread stays well under twice that.
    EXPECT_LT(*std::max_element(low.begin(), low.end()), 128) << shape;
    EXPECT_LT(*std::max_element(high.begin(), high.end()), 128) << shape;
    EXPECT_GT(*std::min_element(low.begin(), low.end()), 16) << shape;
  }
  // The hash is of the bytes, wherever they are.
  std::string a = "u_core/u_alu/r_reg_7_", b = "xu_core/u_alu/r_reg_7_";
  EXPECT_EQ(HashName(a), HashName(std::string_view(b).substr(1)));
  EXPECT_NE(HashName("ab"), HashName("ba"));
  EXPECT_NE(HashName(""), HashName(std::string_view("\0", 1)));
}

}  // namespace
}  // namespace tarsil::mem
