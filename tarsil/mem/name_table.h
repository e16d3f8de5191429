// The tables of names that millions of netlist records are found by.
#ifndef TARSIL_MEM_NAME_TABLE_H_
#define TARSIL_MEM_NAME_TABLE_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

#include "tarsil/mem/assert.h"
#include "tarsil/mem/prefetch.h"

namespace tarsil::mem {

// SameName is a == b for short names: lengths first, then the bytes,
// without the three-way comparison operator== goes through (which the
// compiler calls out of line in the hottest loops).
inline bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

namespace hashing {
inline uint64_t load64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}
inline uint64_t load32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline uint64_t fold(uint64_t a, uint64_t b) {
  unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
  return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
}
constexpr uint64_t kA = 0xa0761d6478bd642full;
constexpr uint64_t kB = 0xe7037ed1a0b428dbull;
constexpr uint64_t kC = 0x8ebc6af09c88c6e3ull;
}  // namespace hashing

// HashName hashes a netlist or library name, for NameTable and for any
// other table of names. Names are mostly
// short (10 to 40 bytes) and a large ECO hashes tens of millions of them, so
// it reads 8 bytes at a time and folds 128-bit products: a few cycles where
// the byte-wise general-purpose hash takes tens. High and low bits are both
// well mixed: tables take slots from the one and tags from the other.
inline size_t HashName(std::string_view s) {
  using namespace hashing;
  const char* p = s.data();
  size_t n = s.size();
  uint64_t seed = kA ^ (static_cast<uint64_t>(n) * kC);
  while (n > 16) {
    seed = fold(load64(p) ^ kB, load64(p + 8) ^ seed);
    p += 16;
    n -= 16;
  }
  uint64_t a = 0, b = 0;
  if (n >= 8) {
    a = load64(p);
    b = load64(p + n - 8);
  } else if (n >= 4) {
    a = load32(p);
    b = load32(p + n - 4);
  } else if (n > 0) {
    auto u = [&](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])); };
    a = (u(0) << 16) | (u(n >> 1) << 8) | u(n - 1);
  }
  return fold(fold(a ^ kB, b ^ seed) ^ kC, seed ^ kA);
}

// NameTable is an open-addressing hash table of small trivially copyable
// entries found by a name that KeyOf reads from the entry. It keeps 9 bytes a
// slot (the entry and a tag byte) and any number of slots up to 1.25 per
// entry, which matters with millions of names. With
// Multi, several entries may share a key. Iteration order is the slot order:
// never let it reach an output.
template <class Entry, class KeyOf, bool Multi = false>
class NameTable {
  static_assert(std::is_trivially_copyable_v<Entry>);

 public:
  NameTable() = default;
  NameTable(const NameTable&) = delete;
  NameTable& operator=(const NameTable&) = delete;
  ~NameTable() { release(); }

  size_t size() const { return size_; }

  void clear() {
    release();
    size_ = 0;
    dead_ = 0;
    cap_ = 0;
  }

  void reserve(size_t n) {
    size_t cap = n + n / 4 + 16;
    if (cap > cap_) rehash(cap);
  }

  // find returns the entry stored under key, or nullptr. With Multi, any one
  // of them.
  const Entry* find(std::string_view key) const {
    if (size_ == 0) return nullptr;
    size_t h = HashName(key);
    uint8_t tag = tagOf(h);
    for (size_t i = home(h);; i = next(i)) {
      uint8_t t = tags_[i];
      if (t == 0) return nullptr;
      if (t == tag && SameName(KeyOf()(slots_[i]), key)) return &slots_[i];
    }
  }

  // find for a table the caller may change: the entry's key must stay as it is.
  Entry* find(std::string_view key) { return const_cast<Entry*>(std::as_const(*this).find(key)); }

  // forEachMatch calls f on a copy of every entry stored under key.
  template <class F>
  void forEachMatch(std::string_view key, F f) const {
    if (size_ == 0) return;
    size_t h = HashName(key);
    uint8_t tag = tagOf(h);
    for (size_t i = home(h);; i = next(i)) {
      uint8_t t = tags_[i];
      if (t == 0) return;
      if (t == tag && SameName(KeyOf()(slots_[i]), key)) f(slots_[i]);
    }
  }

  // prefetchKey asks for the memory that a lookup of key will read first,
  // so that a caller who knows its next lookups can overlap their misses.
  void prefetchKey(std::string_view key) const { prefetch(HashName(key)); }
  // prefetchHash is prefetchKey for a key whose hash the caller has.
  void prefetchHash(size_t h) const { prefetch(h); }

  // get returns the entry stored under key, whose hash is h, adding make()
  // (an entry with that key) when there is none. Without Multi only. The
  // pointer is good until the next insertion.
  template <class Make>
  Entry* get(std::string_view key, size_t h, Make make) {
    static_assert(!Multi);
    uint8_t tag = tagOf(h);
    bool found = false;
    size_t i = slotFor(key, h, tag, found);
    if (!found) fill(i, tag, make());
    return &slots_[i];
  }

  // forEach calls f on every entry, in slot order, which is hash order: a
  // table filled from it must be reserved at its full size first, or the
  // entries pile up in one run at its start and each insertion probes it.
  template <class F>
  void forEach(F f) const {
    for (size_t i = 0; i < cap_; ++i) {
      if (tags_[i] != 0 && tags_[i] != kDead) f(slots_[i]);
    }
  }

  // insert adds e; without Multi it refuses (returns false) when an entry
  // with the same key is present.
  bool insert(Entry e) { return insertHashed(e, HashName(KeyOf()(e))); }

  // Inserter adds entries in order, as insert() would, while prefetching the
  // slots of the entries queued after them: bulk builds of large tables are
  // otherwise bound by one cache miss per entry. Reserve room first.
  class Inserter {
   public:
    // With stop, the first refused entry ends the inserting; without it a
    // refused entry (a key already present) is just skipped.
    explicit Inserter(NameTable& t, bool stop = true) : t_(t), stop_(stop) {}
    // add queues e; once an insertion is refused with stop, nothing more is
    // added.
    void add(Entry e) {
      if (failed_) return;
      size_t h = HashName(KeyOf()(e));
      t_.prefetch(h);
      if (n_ == kAhead) pop();
      size_t at = (head_ + n_) % kAhead;
      q_[at] = e;
      h_[at] = h;
      ++n_;
    }
    // finish inserts what is queued and reports whether every entry went in;
    // otherwise refused() is the first entry that did not.
    bool finish() {
      while (n_ > 0 && !failed_) pop();
      return !failed_;
    }
    Entry refused() const { return refused_; }

   private:
    static constexpr size_t kAhead = 16;
    void pop() {
      Entry e = q_[head_];
      size_t h = h_[head_];
      head_ = (head_ + 1) % kAhead;
      --n_;
      if (!t_.insertHashed(e, h) && stop_) {
        failed_ = true;
        refused_ = e;
      }
    }
    NameTable& t_;
    bool stop_;
    Entry q_[kAhead];
    size_t h_[kAhead];
    size_t head_ = 0;
    size_t n_ = 0;
    bool failed_ = false;
    Entry refused_{};
  };

 private:
  void prefetch(size_t h) const {
    if (cap_ == 0) return;
    size_t i = home(h);
    Prefetch(tags_ + i);
    Prefetch(slots_ + i);
  }

  bool insertHashed(Entry e, size_t h) {
    uint8_t tag = tagOf(h);
    bool found = false;
    size_t i = slotFor(KeyOf()(e), h, tag, found);
    if (found) return false;
    fill(i, tag, e);
    return true;
  }

  // slotFor is the slot for key, growing the table first when an entry more
  // would crowd it: the entry already stored under key (found; never with
  // Multi), or else the slot a new entry goes to, the first emptied one on
  // the way when there is one.
  size_t slotFor(std::string_view key, size_t h, uint8_t tag, bool& found) {
    if ((size_ + dead_ + 1) * 5 > cap_ * 4) rehash(std::max<size_t>(16, (size_ + 1) * 5 / 2));
    // Probes stop at an empty slot: with the new entry one must be left.
    KELVANE_ASSERT(size_ + dead_ + 1 < cap_);
    size_t i = home(h);
    size_t hole = SIZE_MAX;
    for (;; i = next(i)) {
      uint8_t t = tags_[i];
      if (t == 0) break;
      if (t == kDead) {
        if (hole == SIZE_MAX) hole = i;
        if constexpr (Multi) break;
        continue;
      }
      if constexpr (!Multi) {
        if (t == tag && SameName(KeyOf()(slots_[i]), key)) {
          found = true;
          return i;
        }
      }
    }
    return hole != SIZE_MAX ? hole : i;
  }

  void fill(size_t i, uint8_t tag, Entry e) {
    if (tags_[i] == kDead) --dead_;
    tags_[i] = tag;
    slots_[i] = std::move(e);
    ++size_;
  }


 public:
  // eraseIf removes every entry stored under key for which pred is true and
  // reports how many went. Erasing leaves a marker, so it never moves or
  // rehashes other entries.
  template <class Pred>
  size_t eraseIf(std::string_view key, Pred pred) {
    size_t n = 0;
    if (size_ == 0) return 0;
    size_t h = HashName(key);
    uint8_t tag = tagOf(h);
    for (size_t i = home(h); tags_[i] != 0; i = next(i)) {
      if (tags_[i] == tag && SameName(KeyOf()(slots_[i]), key) && pred(slots_[i])) {
        tags_[i] = kDead;
        --size_;
        ++dead_;
        ++n;
      }
    }
    return n;
  }

  size_t erase(std::string_view key) {
    return eraseIf(key, [](const Entry&) { return true; });
  }

 private:
  // The slot comes from the high bits of the hash, the tag from the low ones;
  // tags are odd, 0 marks an empty slot and kDead an erased one.
  static constexpr uint8_t kDead = 2;
  static uint8_t tagOf(size_t h) { return static_cast<uint8_t>(h | 1); }
  size_t home(size_t h) const { return static_cast<size_t>((static_cast<unsigned __int128>(h) * cap_) >> 64); }
  size_t next(size_t i) const { return i + 1 == cap_ ? 0 : i + 1; }

  void rehash(size_t cap) {
    // Placing stops at an empty slot: every entry must find one.
    KELVANE_ASSERT(cap > size_);
    Entry* oldSlots = slots_;
    uint8_t* oldTags = tags_;
    size_t oldCap = cap_;
    slots_ = static_cast<Entry*>(::operator new(cap * sizeof(Entry)));
    tags_ = static_cast<uint8_t*>(::operator new(cap));
    std::memset(tags_, 0, cap);
    cap_ = cap;
    dead_ = 0;
    // Every entry's key is read to hash it and every entry lands in a random
    // slot: three cache misses an entry, in series, unless a pipeline asks
    // for each early. An entry's key is requested 8 entries after the entry
    // itself, hashed 8 later with its new slot requested, and placed 8 after
    // that.
    constexpr size_t kKeyLag = 8, kHashLag = 16, kPlaceLag = 24, kRing = 32;
    // An entry stays in the ring from its arrival until it is placed.
    static_assert(kRing > kPlaceLag && kPlaceLag > kHashLag && kHashLag > kKeyLag);
    Entry ring[kRing];
    size_t hashes[kRing];
    size_t n = 0;
    auto hashAt = [&](size_t t) {
      size_t h = HashName(KeyOf()(ring[t % kRing]));
      hashes[t % kRing] = h;
      Prefetch(tags_ + home(h));
      Prefetch(slots_ + home(h));
    };
    auto place = [&](size_t t) {
      size_t h = hashes[t % kRing];
      size_t i = home(h);
      while (tags_[i] != 0) i = next(i);
      tags_[i] = tagOf(h);
      slots_[i] = ring[t % kRing];
    };
    for (size_t j = 0; j < oldCap; ++j) {
      if (oldTags[j] == 0 || oldTags[j] == kDead) continue;
      const Entry& e = oldSlots[j];
      if constexpr (requires { KeyOf::hint(e); }) {
        Prefetch(KeyOf::hint(e));
      }
      ring[n % kRing] = e;
      if (n >= kKeyLag) Prefetch(KeyOf()(ring[(n - kKeyLag) % kRing]).data());
      if (n >= kHashLag) hashAt(n - kHashLag);
      if (n >= kPlaceLag) place(n - kPlaceLag);
      ++n;
    }
    for (size_t t = n >= kPlaceLag ? n - kPlaceLag : 0; t < n; ++t) {
      if (t + kHashLag >= n) hashAt(t);
      place(t);
    }
    ::operator delete(oldSlots);
    ::operator delete(oldTags);
  }

  void release() {
    ::operator delete(slots_);
    ::operator delete(tags_);
    slots_ = nullptr;
    tags_ = nullptr;
  }

  Entry* slots_ = nullptr;
  uint8_t* tags_ = nullptr;
  size_t size_ = 0;
  size_t dead_ = 0;
  size_t cap_ = 0;
};

// PackedName is a borrowed name of fewer than 65535 bytes in 8 bytes.
struct PackedName {
  uint64_t V = 0;
  static constexpr size_t kMax = 0xFFFF;
  static bool fits(std::string_view s) {
    return s.size() < kMax && (reinterpret_cast<uintptr_t>(s.data()) >> 48) == 0;
  }
  static PackedName of(std::string_view s) {
    KELVANE_ASSERT(fits(s));
    return PackedName{reinterpret_cast<uintptr_t>(s.data()) | (uint64_t{s.size()} << 48)};
  }
  std::string_view view() const {
    return std::string_view(reinterpret_cast<const char*>(V & ((uint64_t{1} << 48) - 1)), V >> 48);
  }
};

struct PackedNameKey {
  std::string_view operator()(PackedName p) const { return p.view(); }
};

// NameIndex numbers borrowed names, the commonest use of a NameTable.
struct NamedIndex {
  std::string_view Name;
  uint32_t Index = 0;
};
struct NamedIndexKey {
  std::string_view operator()(const NamedIndex& e) const { return e.Name; }
};
using NameIndex = NameTable<NamedIndex, NamedIndexKey>;

}  // namespace tarsil::mem

#endif  // TARSIL_MEM_NAME_TABLE_H_
