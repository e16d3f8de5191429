// The applier's index of a module: its net texts with their connection
// counts, and the state kept for a module that operations touch.
#ifndef INTERNAL_ECO_INDEX_H_
#define INTERNAL_ECO_INDEX_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "internal/eco/substring_index.h"
#include "internal/verilog/design.h"
#include "tarsil/mem/name_table.h"

namespace eco {

// netRec is what the index knows of one net text of a module.
struct netRec {
  tarsil::mem::PackedName Name;
  uint32_t Count = 0;          // live connections whose net text is Name
  uint32_t Drivers : 29 = 0;   // of those, the ones on output pins (for ports)
  uint32_t OutPort : 1 = 0;    // Name is an output or inout port
  uint32_t Assigned : 1 = 0;   // an assignment drives the port Name
  uint32_t Bits : 1 = 0;       // some indexed text is a bit or part of Name
};
static_assert(sizeof(netRec) == 16);

// netIndex maps each net text of a module to its record, in a name table
// whose slots large netlists get as huge pages. Records are never removed;
// their counts go to zero. Texts too long to pack (a huge concatenation)
// live in a map of their own.
class netIndex {
 public:
  void reserve(size_t n) { short_.reserve(n); }

  netRec* find(std::string_view key) const {
    if (key.size() >= tarsil::mem::PackedName::kMax) {
      auto it = long_.find(std::string(key));
      return it == long_.end() ? nullptr : &it->second;
    }
    return short_.find(key);
  }

  // prefetch starts loading the slot where a lookup of a key of hash h
  // begins.
  void prefetch(size_t h) const { short_.prefetchHash(h); }

  // get returns the record of key, adding an empty one when there is none;
  // stable(key) must give bytes that live as long as the index.
  template <class Stable>
  netRec* get(std::string_view key, Stable stable) {
    return getHashed(key, key.size() >= tarsil::mem::PackedName::kMax ? 0 : tarsil::mem::HashName(key), stable);
  }

  // getHashed is get for a key whose hash the caller has computed.
  template <class Stable>
  netRec* getHashed(std::string_view key, size_t h, Stable stable) {
    if (key.size() >= tarsil::mem::PackedName::kMax) return &long_[std::string(key)];
    return short_.get(key, h, [&] { return netRec{.Name = tarsil::mem::PackedName::of(stable(key))}; });
  }

  // forEach calls f on every text and its record, in no particular order.
  template <class F>
  void forEach(F f) const {
    short_.forEach([&](const netRec& r) { f(r.Name.view(), r); });
    for (const auto& [key, r] : long_) f(std::string_view(key), r);
  }

 private:
  struct nameOf {
    std::string_view operator()(const netRec& r) const { return r.Name.view(); }
  };
  mutable tarsil::mem::NameTable<netRec, nameOf> short_;
  mutable std::unordered_map<std::string, netRec> long_;
};

// connRef names one connection: an instance and a position in its Pins.
struct connRef {
  verilog::Inst* In;
  uint32_t Pin;
};

// outPort is one output or inout port of a module and whether it had a
// driver before the first operation on the module.
struct outPort {
  std::string_view Name;
  bool UndrivenBefore = false;
};

// modState is what the applier keeps for a module that operations touch,
// built just before the first of them changes it.
struct modState {
  verilog::Module* M = nullptr;
  netIndex Nets;
  std::vector<outPort> OutPorts;  // in port order, each name once
  // The texts of every assignment side, one a line, for deleteNet's check;
  // built on the first deleteNet. A script deletes a net per gate while the
  // assignments stay as they are: an index answers for the text.
  SubstringIndex AssignText;
  bool AssignTextBuilt = false;
  // Connections by net text, built on the first deleteNet that is refused
  // (to name the first connection); kept current from then on.
  std::unique_ptr<std::unordered_map<std::string, std::vector<connRef>>> Lists;
  // Order of the instances the applier added after Lists was built.
  std::unordered_map<const verilog::Inst*, uint32_t> AddedSeq;
  // Whether some instance name, or some port or declared name, is escaped
  // (as the module was, and as the applier has added names since).
  bool EscInsts = false;
  bool EscNets = false;
  // Texts of the module's store for the last cell added and for pin names
  // of appended connections: each is kept once, not once an instance.
  std::string LastCellName;
  verilog::Str LastCellText;
  std::vector<std::pair<std::string_view, verilog::Str>> PinTexts;  // the first few pins
  std::unordered_map<std::string_view, verilog::Str> MorePinTexts;
  // For the final check for undeclared nets: the plain texts that the
  // module did not declare when they were indexed, the names deleteNet
  // took out, and whether a text too long to classify was indexed.
  std::vector<std::string_view> Undeclared;
  std::vector<std::string> Removed;
  bool Unclassified = false;
};

}  // namespace eco

#endif  // INTERNAL_ECO_INDEX_H_
