// The and-inverter graph: every AND made through the structural hash table, so that equal logic
// from the two netlists meets in one node.
#include "internal/equiv/aig.h"

#include <utility>

namespace equiv {

namespace {

// Packs both literals into one 64-bit key, multiplies by an odd constant and folds the high bits
// down, so that the masked low bits depend on both fanins.
inline size_t hashPair(Lit a, Lit b) {
  uint64_t k = (static_cast<uint64_t>(a) << 32) | b;
  k *= 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(k ^ (k >> 29));
}

}  // namespace

Aig::Aig() {
  f0_.push_back(kNoFanin);
  f1_.push_back(kNoFanin);
  // The size must stay a power of two, because probing masks with size minus one. Slot value 0 can
  // mean empty only because node 0 is the constant, never an AND.
  table_.assign(1024, 0);
}

Lit Aig::Input() {
  f0_.push_back(kNoFanin);
  f1_.push_back(kNoFanin);
  return static_cast<Lit>((f0_.size() - 1) * 2);
}

void Aig::Reserve(size_t n) {
  f0_.reserve(n);
  f1_.reserve(n);
  // Doubles until the table has at least two slots per node, keeping the load at or below half.
  size_t want = table_.size();
  while (want < n * 2) want *= 2;
  if (want > table_.size()) rehash(want);
}

void Aig::rehash(size_t size) {
  std::vector<uint32_t> old = std::move(table_);
  table_.assign(size, 0);
  size_t mask = table_.size() - 1;
  for (uint32_t n : old) {
    if (n == 0) continue;
    size_t i = hashPair(f0_[n], f1_[n]) & mask;
    while (table_[i] != 0) i = (i + 1) & mask;
    table_[i] = n;
  }
}

// Ordering the fanins first makes And(b, a) hash and compare exactly like And(a, b).
Lit Aig::And(Lit a, Lit b) {
  if (a > b) std::swap(a, b);
  if (a == kFalse) return kFalse;
  if (a == kTrue) return b;
  if (a == b) return a;
  if (a == Not(b)) return kFalse;
  size_t mask = table_.size() - 1;
  size_t i = hashPair(a, b) & mask;
  while (table_[i] != 0) {
    uint32_t n = table_[i];
    if (f0_[n] == a && f1_[n] == b) return n * 2;
    i = (i + 1) & mask;
  }
  uint32_t n = static_cast<uint32_t>(f0_.size());
  f0_.push_back(a);
  f1_.push_back(b);
  table_[i] = n;
  // Growing past half full keeps probe chains short and guarantees that the probe loop always
  // reaches an empty slot.
  if (++used_ * 2 > table_.size()) rehash(table_.size() * 2);
  return n * 2;
}

}  // namespace equiv
