// Unit tests of the and-inverter graph: constant folding, structural
// hashing across the order of fanins and through OR, and that different
// functions stay apart.
#include "internal/equiv/aig.h"

#include <gtest/gtest.h>

namespace equiv {
namespace {

TEST(AigTest, FoldsAndHashes) {
  Aig g;
  Lit a = g.Input(), b = g.Input(), c = g.Input();
  struct tc {
    const char* name;
    Lit got, want;
  };
  // Each expected value is built through the same graph, so equal literals prove that a node was
  // shared, not merely that the logic is equivalent.
  const tc cases[] = {
      {"a & 0", g.And(a, kFalse), kFalse},
      {"a & 1", g.And(kTrue, a), a},
      {"a & a", g.And(a, a), a},
      {"a & !a", g.And(a, Not(a)), kFalse},
      {"fanin order", g.And(b, a), g.And(a, b)},
      {"or built twice", g.Or(Not(a), c), g.Or(c, Not(a))},
      {"mux of equal data", g.Mux(a, b, b), g.Or(g.And(a, b), g.And(Not(a), b))},
      {"or of complements", g.Or(a, Not(a)), kTrue},
  };
  for (const tc& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.got, t.want);
  }
  // The first mux adds And(c, a), And(!c, b) and the AND of their complements for the OR, so three
  // nodes; the second mux finds all three.
  size_t before = g.Nodes();
  g.Mux(c, a, b);
  g.Mux(c, a, b);
  EXPECT_EQ(g.Nodes(), before + 3) << "the second mux reuses the first one's nodes";
  EXPECT_NE(g.And(a, b), g.And(a, c));
  EXPECT_NE(g.Xor(a, b), g.Or(a, b));
}

// 64 inputs give 2016 distinct ANDs, well over half of the initial 1024 slots, so the table
// rehashes while they are built.
TEST(AigTest, ManyNodesSurviveGrowth) {
  Aig g;
  std::vector<Lit> in;
  for (int i = 0; i < 64; ++i) in.push_back(g.Input());
  std::vector<Lit> first;
  for (int i = 0; i < 64; ++i) {
    for (int j = i + 1; j < 64; ++j) first.push_back(g.And(in[i], Not(in[j])));
  }
  // The second pass swaps the fanins, so each AND must be found through the rehashed table by its
  // ordered key.
  size_t k = 0;
  for (int i = 0; i < 64; ++i) {
    for (int j = i + 1; j < 64; ++j) ASSERT_EQ(g.And(Not(in[j]), in[i]), first[k++]);
  }
}

}  // namespace
}  // namespace equiv
