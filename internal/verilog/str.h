#ifndef INTERNAL_VERILOG_STR_H_
#define INTERNAL_VERILOG_STR_H_

// The 8-byte name string of the netlist model, which views the source text where it can; names
// dominate a netlist's memory.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "tarsil/mem/oom.h"

namespace verilog {

// sameText is a == b for the short names of a netlist: lengths first, then
// the bytes, without the three-way comparison operator== goes through
// (which the compiler calls out of line in the hottest loops).
inline bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// Str is an immutable byte string of 8 bytes: either a view into bytes that
// someone else keeps alive (a design's source text) or an owned heap copy.
// Netlists hold tens of millions of names, so the size of this record is the
// size of the model. Strs made from a string_view, std::string or literal
// always own a copy; only Str::View borrows.
class Str {
 public:
  Str() = default;
  Str(std::string_view s) { own(s); }
  Str(const std::string& s) { own(s); }
  Str(const char* s) { own(s); }

  // View borrows s without copying; the caller keeps the bytes alive for the
  // life of the Str and of every copy of it. Very long texts are copied.
  static Str View(std::string_view s) {
    Str r;
    if (s.empty()) return r;
    uintptr_t p = reinterpret_cast<uintptr_t>(s.data());
    if (s.size() >= kOwned || (p >> kAddrBits) != 0) {
      r.own(s);
      return r;
    }
    r.v_ = p | (uint64_t{s.size()} << kAddrBits);
    return r;
  }

  Str(const Str& o) {
    if (o.owned()) {
      own(o.view());
    } else {
      v_ = o.v_;
    }
  }
  Str(Str&& o) noexcept : v_(o.v_) { o.v_ = 0; }
  Str& operator=(const Str& o) {
    if (this != &o) {
      Str t(o);
      swap(t);
    }
    return *this;
  }
  Str& operator=(Str&& o) noexcept {
    if (this != &o) {
      release();
      v_ = o.v_;
      o.v_ = 0;
    }
    return *this;
  }
  Str& operator=(std::string_view s) {
    Str t(s);
    swap(t);
    return *this;
  }
  Str& operator=(const std::string& s) { return *this = std::string_view(s); }
  Str& operator=(const char* s) { return *this = std::string_view(s); }
  ~Str() { release(); }

  void swap(Str& o) noexcept { std::swap(v_, o.v_); }

  const char* data() const {
    if (owned()) return block() + sizeof(uint64_t);
    return reinterpret_cast<const char*>(v_ & kAddrMask);
  }
  size_t size() const {
    if (owned()) {
      uint64_t n;
      std::memcpy(&n, block(), sizeof n);
      return static_cast<size_t>(n);
    }
    return static_cast<size_t>(v_ >> kAddrBits);
  }
  bool empty() const { return v_ == 0; }
  std::string_view view() const { return v_ == 0 ? std::string_view() : std::string_view(data(), size()); }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  char front() const { return data()[0]; }
  char back() const { return data()[size() - 1]; }
  bool starts_with(char c) const { return !empty() && front() == c; }

  // Whether this Str borrows its bytes (false for owned copies and empty).
  bool IsView() const { return v_ != 0 && !owned(); }

  friend bool operator==(const Str& a, std::string_view b) { return sameText(a.view(), b); }
  friend std::strong_ordering operator<=>(const Str& a, std::string_view b) { return a.view() <=> b; }

 private:
  static constexpr int kAddrBits = 48;
  static constexpr uint64_t kAddrMask = (uint64_t{1} << kAddrBits) - 1;
  // Length field value that marks an owned block ({uint64 length, bytes}).
  static constexpr uint64_t kOwned = 0xFFFF;

  bool owned() const { return (v_ >> kAddrBits) == kOwned; }
  const char* block() const { return reinterpret_cast<const char*>(v_ & kAddrMask); }
  void own(std::string_view s) {
    v_ = 0;
    if (s.empty()) return;
    char* b;
    while ((b = static_cast<char*>(std::malloc(sizeof(uint64_t) + s.size()))) == nullptr) tarsil::mem::OutOfMemory();
    uint64_t n = s.size();
    std::memcpy(b, &n, sizeof n);
    std::memcpy(b + sizeof n, s.data(), s.size());
    uintptr_t p = reinterpret_cast<uintptr_t>(b);
    // Heap addresses fit in 48 bits on every 64-bit Linux this runs on.
    if ((p >> kAddrBits) != 0) std::abort();
    v_ = p | (kOwned << kAddrBits);
  }
  void release() {
    if (owned()) std::free(const_cast<char*>(block()));
    v_ = 0;
  }

  uint64_t v_ = 0;
};

static_assert(sizeof(Str) == 8);

}  // namespace verilog

template <>
struct std::hash<verilog::Str> {
  size_t operator()(const verilog::Str& s) const noexcept { return std::hash<std::string_view>()(s.view()); }
};

#endif  // INTERNAL_VERILOG_STR_H_
