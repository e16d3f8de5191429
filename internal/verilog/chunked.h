// A sequence whose elements never move, for the records of the netlist model.
#ifndef INTERNAL_VERILOG_CHUNKED_H_
#define INTERNAL_VERILOG_CHUNKED_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

namespace verilog {

// Chunked is an indexable sequence whose elements never move: it grows by
// adding blocks of doubling size, so references stay valid, growth copies
// nothing, and large blocks use huge pages (the programs' operator new maps
// blocks of 4 MB and more straight from the kernel, advised so).
template <class T>
class Chunked {
 public:
  template <class E, class C>
  class iter {
   public:
    using value_type = std::remove_const_t<E>;
    using difference_type = std::ptrdiff_t;
    iter() = default;
    iter(C* c, size_t i) : c_(c), i_(i) {}
    E& operator*() const { return (*c_)[i_]; }
    E* operator->() const { return &(*c_)[i_]; }
    iter& operator++() {
      ++i_;
      return *this;
    }
    iter operator++(int) {
      iter t = *this;
      ++i_;
      return t;
    }
    friend bool operator==(const iter& a, const iter& b) { return a.i_ == b.i_; }

   private:
    C* c_ = nullptr;
    size_t i_ = 0;
  };
  using iterator = iter<T, Chunked>;
  using const_iterator = iter<const T, const Chunked>;

  Chunked() = default;
  Chunked(const Chunked&) = delete;
  Chunked& operator=(const Chunked&) = delete;
  ~Chunked() { clear(); }

  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  T& operator[](size_t i) {
    size_t off;
    size_t k = blockOf(i, off);
    return blocks_[k][off];
  }
  const T& operator[](size_t i) const {
    size_t off;
    size_t k = blockOf(i, off);
    return blocks_[k][off];
  }
  T& back() { return (*this)[n_ - 1]; }
  const T& back() const { return (*this)[n_ - 1]; }
  T& front() { return (*this)[0]; }
  const T& front() const { return (*this)[0]; }
  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, n_); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, n_); }

  template <class... A>
  T& emplace_back(A&&... a) {
    size_t off;
    size_t k = blockOf(n_, off);
    if (k == blocks_.size()) {
      blocks_.push_back(static_cast<T*>(::operator new(capOf(k) * sizeof(T))));
    }
    T* p = new (blocks_[k] + off) T(std::forward<A>(a)...);
    ++n_;
    return *p;
  }
  void push_back(T v) { emplace_back(std::move(v)); }

  // indexOf returns the index of the element at p, or size() when p is not
  // an element of this sequence.
  size_t indexOf(const T* p) const {
    for (size_t k = blocks_.size(); k-- > 0;) {
      uintptr_t b = reinterpret_cast<uintptr_t>(blocks_[k]);
      uintptr_t q = reinterpret_cast<uintptr_t>(p);
      if (q >= b && q < b + capOf(k) * sizeof(T)) {
        size_t i = kFirst * ((size_t{1} << k) - 1) + (q - b) / sizeof(T);
        return i < n_ ? i : n_;
      }
    }
    return n_;
  }

  void clear() {
    for (size_t i = n_; i-- > 0;) (*this)[i].~T();
    for (T* b : blocks_) ::operator delete(b);
    blocks_.clear();
    n_ = 0;
  }

 private:
  static constexpr size_t kFirst = 16;
  static size_t capOf(size_t k) { return kFirst << k; }
  static size_t blockOf(size_t i, size_t& off) {
    size_t q = i / kFirst + 1;
    size_t k = static_cast<size_t>(std::bit_width(q)) - 1;
    off = i - kFirst * ((size_t{1} << k) - 1);
    return k;
  }

  std::vector<T*> blocks_;
  size_t n_ = 0;
};

}  // namespace verilog

#endif  // INTERNAL_VERILOG_CHUNKED_H_
