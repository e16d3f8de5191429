// The netlist model. A Design is one parsed netlist file: its Modules in
// source order, each with its ports, declarations (Decl), continuous
// assignments (Assign), instances (Inst) with their connections (PinConn),
// and the instantiation statements (Stmt) that declared them. Every record
// locates its text by a Span into Design::Source. The lists the records are
// kept in are packed (packed.h says why).
#ifndef INTERNAL_VERILOG_DESIGN_H_
#define INTERNAL_VERILOG_DESIGN_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "internal/verilog/chunked.h"
#include "internal/verilog/nettext.h"
#include "internal/verilog/packed.h"
#include "internal/verilog/str.h"
#include "tarsil/mem/assert.h"
#include "tarsil/mem/name_table.h"
#include "tarsil/text/error.h"
#include "tarsil/text/file.h"

namespace verilog {

struct PinConn;
struct Inst;
struct Decl;
struct Module;

// The records' lists; packed.h has the containers.
using PinList = ArenaList<PinConn>;   // an instance's connections
using PinArena = ListArena<PinConn>;  // a module's blocks of connections
using InstList = LiveList<Inst>;      // a module's live instances
using DeclList = SlotList<Decl>;      // a module's declarations

// Span is a half-open byte range [Start, End) of Design::Source. {0, 0} marks
// an element the program created (or a connection whose net text was empty).
struct Span {
  uint64_t Start = 0;
  uint64_t End = 0;
  bool IsZero() const { return Start == 0 && End == 0; }
  friend bool operator==(const Span&, const Span&) = default;
};

// PackedSpan is a Span in 8 bytes, for the records there are millions of
// (instances, their statements and connections): a 40-bit start and a
// 24-bit length. So a netlist may be as large as memory allows (up to
// 1 TiB), while one instance or statement is at most 16 MiB of text, which
// the parser checks. Declarations, assignments and modules, whose text can
// run to any length (one declaration of every wire of a module), keep a Span.
class PackedSpan {
 public:
  static constexpr int kLenBits = 24;
  static constexpr uint64_t kMaxStart = (uint64_t{1} << (64 - kLenBits)) - 1;
  static constexpr uint64_t kMaxLen = (uint64_t{1} << kLenBits) - 1;

  PackedSpan() = default;
  PackedSpan(verilog::Span s) : v_(s.Start | (s.End - s.Start) << (64 - kLenBits)) {
    KELVANE_ASSERT(Fits(s));
  }
  // Fits reports whether s can be packed.
  static bool Fits(verilog::Span s) { return s.End >= s.Start && s.Start <= kMaxStart && s.End - s.Start <= kMaxLen; }

  uint64_t Start() const { return v_ & kMaxStart; }
  uint64_t End() const { return Start() + (v_ >> (64 - kLenBits)); }
  bool IsZero() const { return v_ == 0; }
  operator verilog::Span() const { return verilog::Span{Start(), End()}; }
  friend bool operator==(const PackedSpan&, const PackedSpan&) = default;

 private:
  uint64_t v_ = 0;
};

// PinConn is one connection of an instance.
struct PinConn {
  Str Pin{};  // pin name; empty for a positional connection
  Str Net{};  // connection text in normalised form; empty when unconnected or detached
  // The net text in the source; kept when the net is replaced or detached.
  PackedSpan Span{};
};

static_assert(sizeof(PinList) == 16);

// Inst is one instance of a cell or module.
struct Inst {
  Str Cell{};      // cell (library) or module name
  Str Name{};      // instance name, unique in its module
  PinList Pins{};  // connections in source order; added ones appended
  // From the first byte of the name to one past the closing parenthesis of
  // the connection list; {0, 0} for an instance the program created.
  PackedSpan Span{};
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

// Appending a declaration is compiled once, in design.cc: inlined into the
// parser it crowds hotter code out of the parser's inlining.
extern template void DeclList::push_back(Decl);

// Assign is one continuous assignment; both sides in normalised form.
struct Assign {
  Str Lhs{};
  Str Rhs{};
  verilog::Span Span{};  // from the assign keyword through the semicolon
};

// Stmt is one instantiation statement: a cell name, one or more instances
// and a semicolon.
struct Stmt {
  // The instances the statement declared, in order, deleted ones included
  // (their Live() is false); never empty.
  PtrList<verilog::Inst> Insts{};
  PackedSpan Span{};  // from the cell name through the semicolon

  // Cell is the cell the statement instantiates, which its instances keep:
  // a copy here would cost 8 bytes an instance.
  std::string_view Cell() const { return Insts.empty() ? std::string_view() : Insts.front()->Cell.view(); }
};

static_assert(sizeof(Stmt) == 16);

// Module is one module of a netlist. Edit it only through its operations
// (and Inst::SetConn): they keep the name indexes current.
//
// Some const methods build caches on first use, and so write the module:
// Inst (its index, after a Clone), IsPort (the port set of a module of 8
// ports and more) and HasNet (the net set); Design::Module likewise builds
// the design's module index. So even a design that is only read may not be
// read from two threads at once; the program reads and edits it on one.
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
  uint64_t BodyEnd = 0;  // first byte of the endmodule keyword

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
  // ReserveNets makes room for n more net names in the net set and in the
  // declaration index (now, or when they are built), counting each name
  // that AddNet adds and each that RemoveNet takes out: a full table grows
  // to twice its size and more, and for a moment holds both, which on a
  // module of millions of nets sets the program's peak of memory.
  void ReserveNets(size_t n);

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
  // A declared name and where it is declared: with kOneSlot set, the one
  // declaration slot that holds it; else the newest of its declLinks_,
  // which chain every slot that holds it. A name can be declared any number
  // of times: one entry a name keeps the table's probes short whatever the
  // count. Nearly every name is declared once, so the entry holds the slot
  // itself, and the name in two halves keeps the entry at 12 bytes.
  struct DeclRef {
    uint32_t NameLo;
    uint32_t NameHi;
    uint32_t Head;
    static DeclRef of(std::string_view name, uint32_t head) {
      uint64_t v = tarsil::mem::PackedName::of(name).V;
      return DeclRef{static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32), head};
    }
    std::string_view view() const {
      return tarsil::mem::PackedName{NameLo | uint64_t{NameHi} << 32}.view();
    }
  };
  static_assert(sizeof(DeclRef) == 12);
  struct DeclLink {
    uint32_t Slot;
    uint32_t Next;  // kNoLink ends the chain
  };
  static constexpr uint32_t kNoLink = UINT32_MAX;
  static constexpr uint32_t kOneSlot = 0x80000000u;
  struct DeclRefKey {
    std::string_view operator()(DeclRef r) const { return r.view(); }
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
  mutable tarsil::mem::NameTable<verilog::Inst*, InstKey> instIndex_;
  // instIndex_ is to be built from Insts before its next use (set by Clone).
  mutable bool instIndexStale_ = false;
  // The net set: views of the port and declared names, and copies of names
  // too long to pack.
  mutable tarsil::mem::NameTable<tarsil::mem::PackedName, tarsil::mem::PackedNameKey> netSet_;
  mutable std::unordered_set<std::string> longNets_;
  mutable bool netSetBuilt_ = false;
  size_t netRoom_ = 0;  // names ReserveNets asked room for
  std::vector<std::string> hiddenPorts_;  // ports RemoveNet took out of the net set
  mutable tarsil::mem::NameTable<tarsil::mem::PackedName, tarsil::mem::PackedNameKey> portSet_;
  mutable std::unordered_set<std::string> longPorts_;
  mutable size_t portSetFor_ = SIZE_MAX;  // Ports.size() when portSet_ was built
  std::vector<Removal> removals_;
  // Shared by the modules of one parse and by clones, so that a Str made by
  // Text stays valid wherever copies of it go among them.
  std::shared_ptr<TextStore> text_;
  // Declared name -> declaration slots; built by the first RemoveNet.
  std::unique_ptr<tarsil::mem::NameTable<DeclRef, DeclRefKey>> declIndex_;
  std::vector<DeclLink> declLinks_;
};

// Design is one parsed netlist file.
struct Design {
  std::vector<std::shared_ptr<verilog::Module>> Modules;  // in source order
  std::string Path;  // the file path as given to the parser
  // The file content, never modified; every span indexes it and parsed names
  // point into it. Clones share it.
  tarsil::text::SharedText Source;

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

// Clone makes a deep copy that shares the source bytes: editing either
// design afterwards leaves the other unchanged.
Design Clone(const Design& d);

}  // namespace verilog

#endif  // INTERNAL_VERILOG_DESIGN_H_
