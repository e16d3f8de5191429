// The packed containers of the netlist model (design.h).
//
// A netlist can hold millions of instances, and every byte and every heap
// block that an instance, a connection or a declaration costs is paid that
// many times, in memory and in parse time. So the model's lists are packed.
// The common case lives inline: a declaration mostly names one net and a
// statement mostly declares one instance (SmallList keeps one element
// inline; PtrList is one pointer wide). What is made in bulk comes from
// large blocks owned by the module rather than one heap block each: the
// connections of parsed instances (ListArena) and the names an edit adds
// (TextStore). A list that outgrows its room moves to the heap. And nothing
// moves once made: records sit in a Chunked store and a deleted one is only
// marked, so pointers and slot numbers stay valid for good and deleting
// keeps the order at O(1) (LiveList, SlotList). design.h asserts the sizes
// the records are built on.
#ifndef INTERNAL_VERILOG_PACKED_H_
#define INTERNAL_VERILOG_PACKED_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/verilog/chunked.h"
#include "tarsil/mem/assert.h"
#include "tarsil/mem/oom.h"

namespace verilog {

// SmallList is a vector that keeps one element inline.
template <class T>
class SmallList {
 public:
  SmallList() = default;
  SmallList(std::initializer_list<T> l) {
    for (const T& v : l) push_back(v);
  }
  SmallList(const SmallList& o) {
    reserve(o.n_);
    for (const T& v : o) push_back(v);
  }
  SmallList(SmallList&& o) noexcept { steal(o); }
  SmallList& operator=(const SmallList& o) {
    if (this != &o) {
      SmallList t(o);
      clear();
      steal(t);
    }
    return *this;
  }
  SmallList& operator=(SmallList&& o) noexcept {
    if (this != &o) {
      clear();
      steal(o);
    }
    return *this;
  }
  ~SmallList() { clear(); }

  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  T* begin() { return ptr(); }
  T* end() { return ptr() + n_; }
  const T* begin() const { return ptr(); }
  const T* end() const { return ptr() + n_; }
  T& operator[](size_t i) { return ptr()[i]; }
  const T& operator[](size_t i) const { return ptr()[i]; }
  T& front() { return ptr()[0]; }
  const T& front() const { return ptr()[0]; }
  T& back() { return ptr()[n_ - 1]; }
  const T& back() const { return ptr()[n_ - 1]; }

  void reserve(size_t n) {
    if (n <= cap_) return;
    KELVANE_ASSERT(n <= UINT32_MAX);
    T* fresh = static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
    T* old = ptr();
    for (uint32_t i = 0; i < n_; ++i) {
      new (fresh + i) T(std::move(old[i]));
      old[i].~T();
    }
    freeHeap();
    heapPtr() = fresh;
    cap_ = static_cast<uint32_t>(n);
  }
  void push_back(T v) {
    if (n_ == cap_) reserve(size_t{cap_} * 2);
    new (ptr() + n_) T(std::move(v));
    ++n_;
  }
  // erase removes the element at index i, keeping the order of the rest.
  void erase(size_t i) {
    T* p = ptr();
    for (size_t j = i; j + 1 < n_; ++j) p[j] = std::move(p[j + 1]);
    p[n_ - 1].~T();
    --n_;
  }
  void clear() {
    T* p = ptr();
    for (uint32_t i = 0; i < n_; ++i) p[i].~T();
    n_ = 0;
    freeHeap();
    cap_ = 1;
  }

 private:
  static_assert(sizeof(T) <= sizeof(void*) && alignof(T) <= alignof(void*));
  bool inlined() const { return cap_ == 1; }
  T* ptr() { return inlined() ? reinterpret_cast<T*>(buf_) : heapPtr(); }
  const T* ptr() const { return inlined() ? reinterpret_cast<const T*>(buf_) : heapPtr(); }
  T*& heapPtr() { return *reinterpret_cast<T**>(buf_); }
  T* const& heapPtr() const { return *reinterpret_cast<T* const*>(buf_); }
  void freeHeap() {
    if (!inlined()) ::operator delete(heapPtr(), std::align_val_t(alignof(T)));
  }
  void steal(SmallList& o) {
    if (o.inlined()) {
      cap_ = 1;
      n_ = 0;
      if (o.n_ == 1) {
        new (buf_) T(std::move(*o.ptr()));
        o.ptr()->~T();
        n_ = 1;
      }
    } else {
      heapPtr() = o.heapPtr();
      cap_ = o.cap_;
      n_ = o.n_;
    }
    o.n_ = 0;
    o.cap_ = 1;
  }

  alignas(void*) unsigned char buf_[sizeof(void*)];
  uint32_t n_ = 0;
  uint32_t cap_ = 1;
};

// PtrList is a list of pointers in 8 bytes: nothing, one pointer inline, or
// a tagged pointer to a heap block holding more.
template <class T>
class PtrList {
 public:
  PtrList() = default;
  PtrList(std::initializer_list<T*> l) {
    for (T* v : l) push_back(v);
  }
  PtrList(const PtrList& o) {
    for (T* v : o) push_back(v);
  }
  PtrList(PtrList&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  PtrList& operator=(const PtrList& o) {
    if (this != &o) {
      PtrList t(o);
      std::swap(p_, t.p_);
    }
    return *this;
  }
  PtrList& operator=(PtrList&& o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~PtrList() {
    if (multi()) std::free(blk());
  }

  size_t size() const { return multi() ? blk()->n : (p_ != nullptr ? 1 : 0); }
  bool empty() const { return p_ == nullptr; }
  T* const* begin() const { return multi() ? blk()->items : &p_; }
  T* const* end() const { return begin() + size(); }
  T* operator[](size_t i) const { return begin()[i]; }
  T* front() const { return begin()[0]; }
  T* back() const { return begin()[size() - 1]; }

  void reserve(size_t n) {
    if (n <= 1 || (multi() && blk()->cap >= n)) return;
    block* b;
    while ((b = static_cast<block*>(std::malloc(sizeof(block) + n * sizeof(T*)))) == nullptr) {
      tarsil::mem::OutOfMemory();
    }
    b->n = size();
    b->cap = n;
    for (size_t i = 0; i < b->n; ++i) b->items[i] = begin()[i];
    if (multi()) std::free(blk());
    p_ = reinterpret_cast<T*>(reinterpret_cast<uintptr_t>(b) | 1);
  }
  // push_back appends v, which must not be null.
  void push_back(T* v) {
    if (p_ == nullptr) {
      p_ = v;
      return;
    }
    size_t n = size();
    if (!multi() || blk()->cap == n) reserve(n < 4 ? 4 : n * 2);
    blk()->items[blk()->n++] = v;
  }

 private:
  struct block {
    size_t n;
    size_t cap;
    T* items[];
  };
  bool multi() const { return (reinterpret_cast<uintptr_t>(p_) & 1) != 0; }
  block* blk() const { return reinterpret_cast<block*>(reinterpret_cast<uintptr_t>(p_) & ~uintptr_t{1}); }

  T* p_ = nullptr;
};

template <class T>
class ListArena;

// ArenaList is a list whose array may lie in a block of a ListArena; a list
// that grows moves to the heap.
template <class T>
class ArenaList {
 public:
  ArenaList() = default;
  ArenaList(std::initializer_list<T> l) {
    for (const T& p : l) push_back(p);
  }
  ArenaList(const ArenaList& o) { copyFrom(o); }
  ArenaList(ArenaList&& o) noexcept : p_(o.p_), n_(o.n_), cap_(o.cap_) {
    o.p_ = nullptr;
    o.n_ = o.cap_ = 0;
  }
  ArenaList& operator=(const ArenaList& o) {
    if (this != &o) {
      ArenaList t(o);
      swap(t);
    }
    return *this;
  }
  ArenaList& operator=(ArenaList&& o) noexcept {
    ArenaList t(std::move(o));
    swap(t);
    return *this;
  }
  ~ArenaList() {
    if (onHeap()) delete[] p_;
  }
  void swap(ArenaList& o) noexcept {
    std::swap(p_, o.p_);
    std::swap(n_, o.n_);
    std::swap(cap_, o.cap_);
  }

  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  T* begin() { return p_; }
  T* end() { return p_ + n_; }
  const T* begin() const { return p_; }
  const T* end() const { return p_ + n_; }
  T& operator[](size_t i) { return p_[i]; }
  const T& operator[](size_t i) const { return p_[i]; }
  T& back() { return p_[n_ - 1]; }
  const T& back() const { return p_[n_ - 1]; }

  void push_back(T c) {
    if (n_ == capacity()) grow(capacity() < 4 ? 4 : capacity() * 2);
    p_[n_++] = std::move(c);
  }

 private:
  friend class ListArena<T>;
  static constexpr uint32_t kHeap = 0x80000000u;
  bool onHeap() const { return (cap_ & kHeap) != 0; }
  uint32_t capacity() const { return cap_ & ~kHeap; }
  void grow(uint32_t cap) {
    // The top bit of cap_ is the heap mark.
    KELVANE_ASSERT(cap < kHeap);
    T* fresh = new T[cap];
    for (uint32_t i = 0; i < n_; ++i) fresh[i] = std::move(p_[i]);
    if (onHeap()) delete[] p_;
    p_ = fresh;
    cap_ = cap | kHeap;
  }
  void copyFrom(const ArenaList& o) {
    if (o.n_ == 0) return;
    grow(o.n_);
    for (uint32_t i = 0; i < o.n_; ++i) p_[i] = o.p_[i];
    n_ = o.n_;
  }

  T* p_ = nullptr;
  uint32_t n_ = 0;
  uint32_t cap_ = 0;  // capacity; the top bit marks a heap array this list owns
};

// ListArena hands out the arrays of ArenaLists in large blocks.
template <class T>
class ListArena {
 public:
  ListArena() = default;
  ListArena(const ListArena&) = delete;
  ListArena& operator=(const ListArena&) = delete;
  ~ListArena() {
    for (auto& b : blocks_) {
      for (size_t i = 0; i < b.used; ++i) b.p[i].~T();
      ::operator delete(b.p);
    }
  }

  // take returns an empty list with room for n elements inside the arena;
  // the storage lives as long as the arena.
  ArenaList<T> take(uint32_t n) {
    ArenaList<T> l;
    if (n == 0) return l;
    // A capacity with the heap mark would have the list free arena memory.
    KELVANE_ASSERT(n < ArenaList<T>::kHeap);
    if (blocks_.empty() || blocks_.back().used + n > blocks_.back().cap) {
      size_t cap = blocks_.empty() ? 64 : std::min<size_t>(blocks_.back().cap * 2, kMaxBlock);
      if (cap < n) cap = n;
      blocks_.push_back(block{static_cast<T*>(::operator new(cap * sizeof(T))), 0, cap});
    }
    block& b = blocks_.back();
    l.p_ = b.p + b.used;
    for (uint32_t i = 0; i < n; ++i) new (l.p_ + i) T();
    b.used += n;
    l.cap_ = n;
    return l;
  }

 private:
  struct block {
    T* p;
    size_t used;
    size_t cap;
  };
  static constexpr size_t kMaxBlock = (size_t{16} << 20) / sizeof(T);
  std::vector<block> blocks_;
};

// LiveList is the ordered list of the live records of a module's Chunked
// store (a record is live while its live_ is set), skipping deleted ones;
// iteration yields record pointers. Only the module and the code that builds
// modules add and delete.
template <class T>
class LiveList {
 public:
  class iterator {
   public:
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    iterator(const Chunked<T>* s, size_t i) : s_(s), i_(i) { skip(); }
    T* operator*() const { return const_cast<T*>(&(*s_)[i_]); }
    iterator& operator++() {
      ++i_;
      skip();
      return *this;
    }
    iterator operator++(int) {
      iterator t = *this;
      ++*this;
      return t;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }

   private:
    void skip() {
      while (i_ < s_->size() && !(*s_)[i_].live_) ++i_;
    }
    const Chunked<T>* s_ = nullptr;
    size_t i_ = 0;
  };

  iterator begin() const { return iterator(store_, 0); }
  iterator end() const { return iterator(store_, store_->size()); }
  size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }

 private:
  friend struct Module;
  friend class parser;
  friend class Cloner;
  void push_back(T* in) {
    in->live_ = true;
    ++live_;
  }
  void erase(T* in) {
    in->live_ = false;
    --live_;
  }

  const Chunked<T>* store_ = nullptr;
  size_t live_ = 0;
};

// SlotList is an ordered list of records that each keep their slot for
// good; a record whose Names are all removed drops out of iteration without
// moving the others.
template <class T>
class SlotList {
 public:
  template <class D, class Q>
  class iter {
   public:
    using value_type = D;
    using difference_type = std::ptrdiff_t;
    iter() = default;
    iter(Q* q, size_t i) : q_(q), i_(i) { skip(); }
    D& operator*() const { return (*q_)[i_]; }
    D* operator->() const { return &(*q_)[i_]; }
    iter& operator++() {
      ++i_;
      skip();
      return *this;
    }
    iter operator++(int) {
      iter t = *this;
      ++*this;
      return t;
    }
    friend bool operator==(const iter& a, const iter& b) { return a.i_ == b.i_; }

   private:
    void skip() {
      while (i_ < q_->size() && (*q_)[i_].Names.empty()) ++i_;
    }
    Q* q_ = nullptr;
    size_t i_ = 0;
  };
  using iterator = iter<T, Chunked<T>>;
  using const_iterator = iter<const T, const Chunked<T>>;

  iterator begin() { return iterator(&items_, 0); }
  iterator end() { return iterator(&items_, items_.size()); }
  const_iterator begin() const { return const_iterator(&items_, 0); }
  const_iterator end() const { return const_iterator(&items_, items_.size()); }
  size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }
  // push_back appends a record (one with no names is not kept).
  void push_back(T d);
  // Slots counts every record ever appended, emptied ones included;
  // Slot(i) is the i-th of them. A record keeps its slot for good.
  size_t Slots() const { return items_.size(); }
  const T& Slot(size_t i) const { return items_[i]; }

 private:
  friend struct Module;
  friend class Cloner;
  friend class parser;
  Chunked<T> items_;
  size_t live_ = 0;
};

template <class T>
void SlotList<T>::push_back(T d) {
  if (d.Names.empty()) return;
  items_.push_back(std::move(d));
  ++live_;
}

// TextStore keeps copies of texts in large blocks, for Strs that view them.
// Bytes stay put until the store goes.
class TextStore {
 public:
  TextStore() = default;
  TextStore(const TextStore&) = delete;
  TextStore& operator=(const TextStore&) = delete;

  std::string_view keep(std::string_view s) {
    if (s.empty()) return s;
    if (blocks_.empty() || used_ + s.size() > cap_) {
      cap_ = std::max<size_t>(s.size(), blocks_.empty() ? 4096 : std::min<size_t>(cap_ * 2, size_t{1} << 20));
      blocks_.push_back(std::make_unique<char[]>(cap_));
      used_ = 0;
    }
    char* p = blocks_.back().get() + used_;
    std::memcpy(p, s.data(), s.size());
    used_ += s.size();
    return std::string_view(p, s.size());
  }

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t used_ = 0;
  size_t cap_ = 0;
};

}  // namespace verilog

#endif  // INTERNAL_VERILOG_PACKED_H_
