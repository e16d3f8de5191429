#ifndef INTERNAL_VERILOG_DESIGN_H_
#define INTERNAL_VERILOG_DESIGN_H_

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "internal/verilog/chunked.h"
#include "internal/verilog/str.h"
#include "internal/verilog/table.h"
#include "tarsil/text/error.h"

namespace verilog {

struct Inst;
struct Module;

// Span is a half-open byte range [Start, End) of Design::Source. {0, 0} marks
// an element the program created (or a connection whose net text was empty).
struct Span {
  uint32_t Start = 0;
  uint32_t End = 0;
  bool IsZero() const { return Start == 0 && End == 0; }
  friend bool operator==(const Span&, const Span&) = default;
};

// SmallList is a vector that keeps one element inline; declarations mostly
// name one net and statements mostly declare one instance.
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
    if (n_ == cap_) reserve(cap_ * 2);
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
// a tagged pointer to a heap block holding more. Statements mostly declare
// one instance.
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
    block* b = static_cast<block*>(std::malloc(sizeof(block) + n * sizeof(T*)));
    if (b == nullptr) throw std::bad_alloc();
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

// PinConn is one connection of an instance.
struct PinConn {
  Str Pin{};  // pin name; empty for a positional connection
  Str Net{};  // connection text in normalised form; empty when unconnected or detached
  // The net text in the source; kept when the net is replaced or detached.
  verilog::Span Span{};
};

// PinList holds the connections of one instance. Parsed lists live in a block
// owned by their module; a list that grows moves to the heap.
class PinList {
 public:
  PinList() = default;
  PinList(std::initializer_list<PinConn> l) {
    for (const PinConn& p : l) push_back(p);
  }
  PinList(const PinList& o) { copyFrom(o); }
  PinList(PinList&& o) noexcept : p_(o.p_), n_(o.n_), cap_(o.cap_) {
    o.p_ = nullptr;
    o.n_ = o.cap_ = 0;
  }
  PinList& operator=(const PinList& o) {
    if (this != &o) {
      PinList t(o);
      swap(t);
    }
    return *this;
  }
  PinList& operator=(PinList&& o) noexcept {
    PinList t(std::move(o));
    swap(t);
    return *this;
  }
  ~PinList() {
    if (onHeap()) delete[] p_;
  }
  void swap(PinList& o) noexcept {
    std::swap(p_, o.p_);
    std::swap(n_, o.n_);
    std::swap(cap_, o.cap_);
  }

  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  PinConn* begin() { return p_; }
  PinConn* end() { return p_ + n_; }
  const PinConn* begin() const { return p_; }
  const PinConn* end() const { return p_ + n_; }
  PinConn& operator[](size_t i) { return p_[i]; }
  const PinConn& operator[](size_t i) const { return p_[i]; }
  PinConn& back() { return p_[n_ - 1]; }
  const PinConn& back() const { return p_[n_ - 1]; }

  void push_back(PinConn c) {
    if (n_ == capacity()) grow(capacity() < 4 ? 4 : capacity() * 2);
    p_[n_++] = std::move(c);
  }

 private:
  friend class PinArena;
  static constexpr uint32_t kHeap = 0x80000000u;
  bool onHeap() const { return (cap_ & kHeap) != 0; }
  uint32_t capacity() const { return cap_ & ~kHeap; }
  void grow(uint32_t cap) {
    PinConn* fresh = new PinConn[cap];
    for (uint32_t i = 0; i < n_; ++i) fresh[i] = std::move(p_[i]);
    if (onHeap()) delete[] p_;
    p_ = fresh;
    cap_ = cap | kHeap;
  }
  void copyFrom(const PinList& o) {
    if (o.n_ == 0) return;
    grow(o.n_);
    for (uint32_t i = 0; i < o.n_; ++i) p_[i] = o.p_[i];
    n_ = o.n_;
  }

  PinConn* p_ = nullptr;
  uint32_t n_ = 0;
  uint32_t cap_ = 0;  // capacity; the top bit marks a heap array this list owns
};

static_assert(sizeof(PinList) == 16);

// Inst is one instance of a cell or module.
struct Inst {
  Str Cell{};      // cell (library) or module name
  Str Name{};      // instance name, unique in its module
  PinList Pins{};  // connections in source order; added ones appended
  // From the first byte of the name to one past the closing parenthesis of
  // the connection list; {0, 0} for an instance the program created.
  verilog::Span Span{};
  int32_t Stmt = -1;         // index into Module::Stmts; -1 when created by the program
  bool Synthesized = false;  // created by the program

  // Conn returns the net of the first connection to pin; empty when the pin
  // is unlisted or unconnected.
  std::string_view Conn(std::string_view pin) const;
  // SetConn gives the first connection to pin the net text (keeping its
  // position and span), or appends a new connection with span {0, 0}. An
  // empty net detaches the pin; the connection stays listed.
  void SetConn(std::string_view pin, std::string_view net);
  // Live reports whether the instance is still in its module's Insts (false
  // after DeleteInst, and before AddInst).
  bool Live() const { return live_; }

  // Bookkeeping of the owning module (public only so that Inst stays an
  // aggregate that callers can build with designated initializers).
  bool live_ = false;
};

static_assert(sizeof(Inst) == 48);


// Decl is one declaration statement.
struct Decl {
  Str Dir{};  // "input", "output", "inout", "supply0", "supply1"; empty for an internal net
  Str Range{};  // the bracketed range with no blanks ("[7:0]"); empty when none
  SmallList<Str> Names{};  // the declared names, in order
  // From the keyword through the semicolon; {0, 0} when Synthesized.
  verilog::Span Span{};
  bool Synthesized = false;  // an implicit net of an assignment or a net added by AddNet
};

// Assign is one continuous assignment; both sides in normalised form.
struct Assign {
  Str Lhs{};
  Str Rhs{};
  verilog::Span Span{};  // from the assign keyword through the semicolon
};

// Stmt is one instantiation statement: a cell name, one or more instances
// and a semicolon.
struct Stmt {
  Str Cell{};
  // The instances the statement declared, in order, deleted ones included
  // (their Live() is false).
  PtrList<verilog::Inst> Insts{};
  verilog::Span Span{};  // from the cell name through the semicolon
};

static_assert(sizeof(Stmt) == 24);

// InstList is the ordered list of a module's live instances: a view of the
// module's instance records (kept in creation order, which is the order of
// Insts) that skips deleted ones. Deleting is O(1) and keeps the order;
// iteration yields Inst pointers.
class InstList {
 public:
  class iterator {
   public:
    using value_type = verilog::Inst*;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    iterator(const Chunked<verilog::Inst>* s, size_t i) : s_(s), i_(i) { skip(); }
    verilog::Inst* operator*() const { return const_cast<verilog::Inst*>(&(*s_)[i_]); }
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
    const Chunked<verilog::Inst>* s_ = nullptr;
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
  void push_back(verilog::Inst* in) {
    in->live_ = true;
    ++live_;
  }
  void erase(verilog::Inst* in) {
    in->live_ = false;
    --live_;
  }

  const Chunked<verilog::Inst>* store_ = nullptr;
  size_t live_ = 0;
};

// DeclList is the ordered list of a module's declarations. A declaration
// whose last name is removed disappears from iteration without moving the
// others.
class DeclList {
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
  using iterator = iter<Decl, Chunked<Decl>>;
  using const_iterator = iter<const Decl, const Chunked<Decl>>;

  iterator begin() { return iterator(&items_, 0); }
  iterator end() { return iterator(&items_, items_.size()); }
  const_iterator begin() const { return const_iterator(&items_, 0); }
  const_iterator end() const { return const_iterator(&items_, items_.size()); }
  size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }
  // push_back appends a declaration (one with no names is not kept).
  void push_back(Decl d);
  // Slots counts every declaration ever appended, emptied ones included;
  // Slot(i) is the i-th of them. A declaration keeps its slot for good.
  size_t Slots() const { return items_.size(); }
  const Decl& Slot(size_t i) const { return items_[i]; }

 private:
  friend struct Module;
  friend class Cloner;
  friend class parser;
  Chunked<Decl> items_;
  size_t live_ = 0;
};

class PinArena;

// TextStore keeps copies of texts in large blocks, for Strs that view them:
// the names an ECO gives to new nets and instances then cost no heap block
// each. Bytes stay put until the store goes.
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

// Module is one module of a netlist. Edit it only through its operations
// (and Inst::SetConn): they keep the name indexes current.
struct Module {
  Module();
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  Str Name{};  // as written; an escaped name keeps its backslash
  std::vector<Str> Ports;  // port names in header order
  DeclList Decls;  // in source order; added ones appended
  std::vector<verilog::Assign> Assigns;  // in source order
  InstList Insts;  // live instances: parsed in source order, then added ones
  Chunked<verilog::Stmt> Stmts;  // instantiation statements in source order
  // From the first byte of "module" to one past "endmodule".
  verilog::Span Span{};
  uint32_t BodyEnd = 0;  // first byte of the endmodule keyword

  // Inst returns the live instance named name, or nullptr. A hash lookup.
  verilog::Inst* Inst(std::string_view name) const;
  // IsPort reports whether name is exactly one of Ports.
  bool IsPort(std::string_view name) const;
  // HasNet reports whether name is a port, a declared net, or a bit- or
  // part-select of one (data[99] is known whenever data is). A hash lookup.
  bool HasNet(std::string_view name) const;
  // rebuildSet recomputes the net set from Ports and every declaration.
  void rebuildSet();
  // AddInst takes ownership of in and appends it to Insts. An instance with
  // span {0, 0} becomes Synthesized with Stmt -1. Fails with "instance %q
  // already exists in module %s" and leaves the module unchanged.
  // With pinRoom, an instance without connections gets room for that many
  // in the module's arena (its cell's pin count, say), so that connecting
  // them costs no heap block an instance.
  tarsil::text::Result<verilog::Inst*> AddInst(verilog::Inst in, uint32_t pinRoom = 0);
  // AddNet appends a synthesized wire declaration of name. Fails with "net %q
  // already exists in module %s" when HasNet knows it.
  tarsil::text::Status AddNet(std::string_view name);
  // RemoveNet takes name out of every declaration, dropping declarations
  // left without names, and out of the net set. Ports are not changed.
  void RemoveNet(std::string_view name);
  // DeleteInst takes the named instance out of Insts; its statement keeps it.
  // Fails with "instance %q not found in module %s".
  tarsil::text::Status DeleteInst(std::string_view name);

  // Keep copies s into bytes that live as long as the module, its clones,
  // and the other modules parsed with it; views of them may go anywhere
  // those live.
  std::string_view Keep(std::string_view s);
  // Text is Keep as a Str (which owns a copy of a text too long to view).
  Str Text(std::string_view s) { return Str::View(Keep(s)); }

  // ReserveInsts makes room in the instance index for n more instances, so
  // that adding them rehashes nothing; rehashing a table of millions reads
  // every instance's name again.
  void ReserveInsts(size_t n);

  // Prefetch starts loading what Inst(inst) and HasNet(net) will read, for
  // callers that know their next lookups: large modules miss the cache on
  // nearly every lookup, and misses started early overlap.
  void Prefetch(std::string_view inst, std::string_view net) const;

  // InstRecords holds every instance record ever made here, deleted ones
  // included, in creation order: a record keeps its position for good.
  const Chunked<verilog::Inst>& InstRecords() const { return instStore_; }
  // Removal is a name that RemoveNet took out of the declaration in Slot.
  struct Removal {
    std::string Name;
    uint32_t Slot;
  };
  // Removals lists them in the order RemoveNet made them.
  const std::vector<Removal>& Removals() const { return removals_; }

 private:
  friend class parser;
  friend class Cloner;
  struct InstKey {
    std::string_view operator()(const verilog::Inst* in) const { return in->Name; }
    // What reading the key reads first, for tables that prefetch.
    static const void* hint(const verilog::Inst* in) { return in; }
  };
  // A declared name and the newest of its declLinks_, which chain every
  // declaration slot that holds it. A name can be declared any number of
  // times: one entry a name keeps the table's probes short whatever the count.
  struct DeclRef {
    detail::PackedName Name;
    uint32_t Head;
  };
  struct DeclLink {
    uint32_t Slot;
    uint32_t Next;  // kNoLink ends the chain
  };
  static constexpr uint32_t kNoLink = UINT32_MAX;
  struct DeclRefKey {
    std::string_view operator()(DeclRef r) const { return r.Name.view(); }
  };

  verilog::Inst* newInst();
  void addNetName(std::string_view name) const;
  bool netSetHas(std::string_view name) const;
  void buildPortSet() const;
  void buildDeclIndex();
  void buildInstIndex() const;
  void indexDeclName(std::string_view name, uint32_t slot);

  // Every instance record ever made here, in creation order; Insts views it.
  Chunked<verilog::Inst> instStore_;
  std::unique_ptr<PinArena> pins_;
  mutable detail::NameTable<verilog::Inst*, InstKey> instIndex_;
  // instIndex_ is to be built from Insts before its next use (set by Clone).
  mutable bool instIndexStale_ = false;
  // The net set: views of the port and declared names, and copies of names
  // too long to pack.
  mutable detail::NameTable<detail::PackedName, detail::PackedNameKey> netSet_;
  mutable std::unordered_set<std::string> longNets_;
  mutable bool netSetBuilt_ = false;
  std::vector<std::string> hiddenPorts_;  // ports RemoveNet took out of the net set
  mutable detail::NameTable<detail::PackedName, detail::PackedNameKey> portSet_;
  mutable std::unordered_set<std::string> longPorts_;
  mutable size_t portSetFor_ = SIZE_MAX;  // Ports.size() when portSet_ was built
  std::vector<Removal> removals_;
  // Shared by the modules of one parse and by clones, so that a Str made by
  // Text stays valid wherever copies of it go among them.
  std::shared_ptr<TextStore> text_;
  // Declared name -> declaration slots; built by the first RemoveNet.
  std::unique_ptr<detail::NameTable<DeclRef, DeclRefKey>> declIndex_;
  std::vector<DeclLink> declLinks_;
};

// Design is one parsed netlist file.
struct Design {
  std::vector<std::shared_ptr<verilog::Module>> Modules;  // in source order
  std::string Path;  // the file path as given to the parser
  // The file content, never modified; every span indexes it and parsed names
  // point into it. Clones share it.
  std::shared_ptr<const std::string> Source;

  // Module returns the module named name, or nullptr. The first call indexes
  // Modules (a later module of a name wins); the index is not refreshed if
  // Modules changes later.
  verilog::Module* Module(std::string_view name) const;
  // Text is the source text, empty when there is none.
  std::string_view Text() const { return Source ? std::string_view(*Source) : std::string_view(); }

 private:
  friend class Cloner;
  void buildByName() const;
  mutable std::unordered_map<std::string_view, verilog::Module*> byName_;
  mutable bool byNameBuilt_ = false;
};

// PinArena hands out connection arrays in large blocks, so a parsed
// instance's connections cost no heap allocation of their own.
class PinArena {
 public:
  PinArena() = default;
  PinArena(const PinArena&) = delete;
  PinArena& operator=(const PinArena&) = delete;
  ~PinArena() {
    for (auto& b : blocks_) {
      for (size_t i = 0; i < b.used; ++i) b.p[i].~PinConn();
      detail::bigFree(b.p, b.cap * sizeof(PinConn));
    }
  }

  // take returns an empty list with room for n connections inside the arena;
  // the storage lives as long as the arena.
  PinList take(uint32_t n) {
    PinList l;
    if (n == 0) return l;
    if (blocks_.empty() || blocks_.back().used + n > blocks_.back().cap) {
      size_t cap = blocks_.empty() ? 64 : std::min<size_t>(blocks_.back().cap * 2, kMaxBlock);
      if (cap < n) cap = n;
      blocks_.push_back(block{static_cast<PinConn*>(detail::bigAlloc(cap * sizeof(PinConn))), 0, cap});
    }
    block& b = blocks_.back();
    l.p_ = b.p + b.used;
    for (uint32_t i = 0; i < n; ++i) new (l.p_ + i) PinConn();
    b.used += n;
    l.cap_ = n;
    return l;
  }

 private:
  struct block {
    PinConn* p;
    size_t used;
    size_t cap;
  };
  static constexpr size_t kMaxBlock = (size_t{16} << 20) / sizeof(PinConn);
  std::vector<block> blocks_;
};

// SimpleNet reports whether text is a plain net name, possibly with bit or
// part selects: n1, data[3], mem[7:0], x[i+1], a[2][3], and also 0. Escaped
// names, constants like 1'b0, concatenations and expressions are not.
bool SimpleNet(std::string_view text);
inline bool isSimpleNet(std::string_view text) { return SimpleNet(text); }

// bitBase splits a bit-selected name into its base name: data[3] and
// data[3][1] give (data, true); a name without a select gives ("", false).
std::pair<std::string_view, bool> bitBase(std::string_view name);

// Clone makes a deep copy that shares the source bytes: editing either
// design afterwards leaves the other unchanged.
Design Clone(const Design& d);

}  // namespace verilog

#endif  // INTERNAL_VERILOG_DESIGN_H_
