#ifndef INTERNAL_EQUIV_AIG_H_
#define INTERNAL_EQUIV_AIG_H_

// An and-inverter graph with structural hashing: one flat array of nodes,
// edges carry a complement bit, and an AND of two given edges is made only
// once, so equal logic built twice (once per netlist) is one node.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace equiv {

// Lit is an edge: node index times two, plus one when complemented. Node 0
// is the constant false, so kFalse is 0 and kTrue is 1.
using Lit = uint32_t;
inline constexpr Lit kFalse = 0;
inline constexpr Lit kTrue = 1;

inline Lit Not(Lit a) { return a ^ 1u; }
inline Lit NotIf(Lit a, bool c) { return a ^ static_cast<Lit>(c); }
inline uint32_t NodeOf(Lit a) { return a >> 1; }
inline bool IsNeg(Lit a) { return (a & 1u) != 0; }

// Aig is the graph. Inputs are nodes without fanins; every other node but
// the constant is an AND of its two fanins (smaller literal first).
class Aig {
 public:
  Aig();

  // Input makes a new free variable.
  Lit Input();
  // And returns a AND b, folding constants, equal and complementary fanins,
  // and returning the existing node when the same AND was made before.
  Lit And(Lit a, Lit b);
  Lit Or(Lit a, Lit b) { return Not(And(Not(a), Not(b))); }
  Lit Xor(Lit a, Lit b) { return Or(And(a, Not(b)), And(Not(a), b)); }
  // Mux is s ? one : zero.
  Lit Mux(Lit s, Lit one, Lit zero) { return Or(And(s, one), And(Not(s), zero)); }

  // Reserve makes room for n nodes, so that building them copies nothing.
  void Reserve(size_t n);

  size_t Nodes() const { return f0_.size(); }
  bool IsInput(uint32_t node) const { return node != 0 && f0_[node] == kNoFanin; }
  bool IsAnd(uint32_t node) const { return node != 0 && f0_[node] != kNoFanin; }
  Lit Fanin0(uint32_t node) const { return f0_[node]; }
  Lit Fanin1(uint32_t node) const { return f1_[node]; }

 private:
  static constexpr Lit kNoFanin = 0xFFFFFFFFu;
  void rehash(size_t size);

  std::vector<Lit> f0_;
  std::vector<Lit> f1_;
  std::vector<uint32_t> table_;  // open addressing over AND nodes; 0 is empty
  size_t used_ = 0;
};

}  // namespace equiv

#endif  // INTERNAL_EQUIV_AIG_H_
