#ifndef INTERNAL_VERILOG_TABLE_H_
#define INTERNAL_VERILOG_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <cstring>
#include <utility>

#include "internal/verilog/chunked.h"

namespace verilog::detail {

inline size_t hashName(std::string_view s) { return std::hash<std::string_view>()(s); }

// NameTable is an open-addressing hash table of small trivially copyable
// entries found by a name that KeyOf reads from the entry. It keeps 9 bytes a
// slot (the entry and a tag byte), which matters with millions of names. With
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
    mask_ = 0;
    cap_ = 0;
  }

  void reserve(size_t n) {
    size_t cap = 16;
    while (cap * 4 < n * 5) cap *= 2;
    if (cap > cap_) rehash(cap);
  }

  // find returns the entry stored under key, or nullptr. With Multi, any one
  // of them.
  const Entry* find(std::string_view key) const {
    if (size_ == 0) return nullptr;
    size_t h = hashName(key);
    uint8_t tag = tagOf(h);
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
      uint8_t t = tags_[i];
      if (t == 0) return nullptr;
      if (t == tag && KeyOf()(slots_[i]) == key) return &slots_[i];
    }
  }

  // forEachMatch calls f on a copy of every entry stored under key.
  template <class F>
  void forEachMatch(std::string_view key, F f) const {
    if (size_ == 0) return;
    size_t h = hashName(key);
    uint8_t tag = tagOf(h);
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
      uint8_t t = tags_[i];
      if (t == 0) return;
      if (t == tag && KeyOf()(slots_[i]) == key) f(slots_[i]);
    }
  }

  // insert adds e; without Multi it refuses (returns false) when an entry
  // with the same key is present.
  bool insert(Entry e) {
    if ((size_ + 1) * 5 > cap_ * 4) rehash(cap_ == 0 ? 16 : cap_ * 2);
    std::string_view key = KeyOf()(e);
    size_t h = hashName(key);
    uint8_t tag = tagOf(h);
    size_t i = h & mask_;
    for (;; i = (i + 1) & mask_) {
      uint8_t t = tags_[i];
      if (t == 0) break;
      if constexpr (!Multi) {
        if (t == tag && KeyOf()(slots_[i]) == key) return false;
      }
    }
    tags_[i] = tag;
    slots_[i] = e;
    ++size_;
    return true;
  }

  // eraseIf removes every entry stored under key for which pred is true and
  // reports how many went.
  template <class Pred>
  size_t eraseIf(std::string_view key, Pred pred) {
    size_t n = 0;
    if (size_ == 0) return 0;
    size_t h = hashName(key);
    uint8_t tag = tagOf(h);
    size_t i = h & mask_;
    while (tags_[i] != 0) {
      if (tags_[i] == tag && KeyOf()(slots_[i]) == key && pred(slots_[i])) {
        eraseAt(i);
        ++n;
        continue;  // slot i now holds a shifted entry (or is empty)
      }
      i = (i + 1) & mask_;
    }
    return n;
  }

  size_t erase(std::string_view key) {
    return eraseIf(key, [](const Entry&) { return true; });
  }

  // replace overwrites the first entry under key for which pred holds with e
  // (which must have the same key).
  template <class Pred>
  bool replaceIf(std::string_view key, Pred pred, Entry e) {
    if (size_ == 0) return false;
    size_t h = hashName(key);
    uint8_t tag = tagOf(h);
    for (size_t i = h & mask_; tags_[i] != 0; i = (i + 1) & mask_) {
      if (tags_[i] == tag && KeyOf()(slots_[i]) == key && pred(slots_[i])) {
        slots_[i] = e;
        return true;
      }
    }
    return false;
  }

 private:
  static uint8_t tagOf(size_t h) { return static_cast<uint8_t>((h >> 56) | 1); }

  void rehash(size_t cap) {
    Entry* oldSlots = slots_;
    uint8_t* oldTags = tags_;
    size_t oldCap = cap_;
    slots_ = static_cast<Entry*>(detail::bigAlloc(cap * sizeof(Entry)));
    tags_ = static_cast<uint8_t*>(detail::bigAlloc(cap));
    std::memset(tags_, 0, cap);
    cap_ = cap;
    mask_ = cap - 1;
    for (size_t j = 0; j < oldCap; ++j) {
      if (oldTags[j] == 0) continue;
      size_t h = hashName(KeyOf()(oldSlots[j]));
      size_t i = h & mask_;
      while (tags_[i] != 0) i = (i + 1) & mask_;
      tags_[i] = oldTags[j];
      slots_[i] = oldSlots[j];
    }
    detail::bigFree(oldSlots, oldCap * sizeof(Entry));
    detail::bigFree(oldTags, oldCap);
  }

  void release() {
    detail::bigFree(slots_, cap_ * sizeof(Entry));
    detail::bigFree(tags_, cap_);
    slots_ = nullptr;
    tags_ = nullptr;
  }

  // Backward-shift deletion keeps probe chains whole without tombstones.
  void eraseAt(size_t i) {
    tags_[i] = 0;
    --size_;
    size_t j = i;
    while (true) {
      j = (j + 1) & mask_;
      if (tags_[j] == 0) return;
      size_t home = hashName(KeyOf()(slots_[j])) & mask_;
      // Move j into the hole at i when its home is not in the cyclic range (i, j].
      bool inRange = (i <= j) ? (home > i && home <= j) : (home > i || home <= j);
      if (!inRange) {
        tags_[i] = tags_[j];
        slots_[i] = slots_[j];
        tags_[j] = 0;
        i = j;
      }
    }
  }

  Entry* slots_ = nullptr;
  uint8_t* tags_ = nullptr;
  size_t size_ = 0;
  size_t mask_ = 0;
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
    return PackedName{reinterpret_cast<uintptr_t>(s.data()) | (uint64_t{s.size()} << 48)};
  }
  std::string_view view() const {
    return std::string_view(reinterpret_cast<const char*>(V & ((uint64_t{1} << 48) - 1)), V >> 48);
  }
};

struct PackedNameKey {
  std::string_view operator()(PackedName p) const { return p.view(); }
};

}  // namespace verilog::detail

#endif  // INTERNAL_VERILOG_TABLE_H_
