// Connecting the supply pins of the instances an ECO added.
#include "internal/eco/supply.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace eco {

namespace {

// The prefixes of the names the conversion gives its cells; "ECO_OR2_"
// before "ECO_OR_", which begins it.
constexpr std::string_view kPrefixes[] = {"ECO_MUX_", "ECO_INV_", "ECO_DFF_", "ECO_AND2_",
                                          "ECO_OR2_", "ECO_OR_",  "ECO_BYPASS_"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// agreed is the one net that the instances of a module connect to a pin
// name; Split when they disagree.
struct agreed {
  std::string_view Net;
  bool Split = false;
};

// moduleSupplies answers the questions about one module, each table built
// on first use.
struct moduleSupplies {
  verilog::Module& M;
  const liberty::DB& DB;
  std::unordered_set<std::string_view> Names{};  // the supply pin names the added cells ask about
  bool ScanDone = false;
  bool Powered = false;
  std::unordered_map<std::string_view, agreed> ByPin{};
  bool DeletedDone = false;
  std::unordered_map<std::string_view, const verilog::Inst*> Deleted{};

  // scan reads every instance the program did not add once.
  void scan() {
    ScanDone = true;
    for (const verilog::Inst* in : M.Insts) {
      if (in->Synthesized) continue;
      const liberty::Cell* c = DB.Cell(in->Cell);
      for (const verilog::PinConn& pc : in->Pins) {
        if (pc.Pin.empty() || pc.Net.empty()) continue;
        if (!Powered && c != nullptr) {
          for (const liberty::PGPin& pg : c->PGPins) Powered = Powered || pg.Name == pc.Pin.view();
        }
        auto name = Names.find(pc.Pin.view());
        if (name == Names.end()) continue;
        auto [it, fresh] = ByPin.try_emplace(*name, agreed{.Net = pc.Net.view()});
        if (!fresh && it->second.Net != pc.Net.view()) it->second.Split = true;
      }
    }
  }

  // find returns the live instance named name, or the record of one the
  // ECO deleted, or null.
  const verilog::Inst* find(std::string_view name) {
    if (const verilog::Inst* in = M.Inst(name)) return in;
    if (!DeletedDone) {
      DeletedDone = true;
      const auto& records = M.InstRecords();
      for (size_t i = 0; i < records.size(); ++i) {
        const verilog::Inst& r = records[i];
        if (!r.Live() && !r.Synthesized) Deleted.emplace(r.Name.view(), &r);
      }
    }
    auto it = Deleted.find(name);
    return it == Deleted.end() ? nullptr : it->second;
  }
};

}  // namespace

std::vector<std::string> StandsFor(std::string_view name) {
  bool esc = !name.empty() && name[0] == '\\';
  std::string_view body = esc ? name.substr(1) : name;
  std::string_view rest;
  for (std::string_view p : kPrefixes) {
    if (body.starts_with(p)) {
      rest = body.substr(p.size());
      break;
    }
  }
  std::vector<std::string> out;
  if (rest.empty()) return out;
  auto add = [&](std::string_view r) { out.push_back((esc ? "\\" : "") + std::string(r)); };
  add(rest);
  size_t end = rest.size();
  while (end > 0 && isDigit(rest[end - 1])) --end;
  if (end < rest.size() && end > 1 && rest[end - 1] == '_') add(rest.substr(0, end - 1));
  return out;
}

SupplyStats ConnectSupplies(verilog::Design& d, const liberty::DB& db) {
  SupplyStats stats;
  for (const auto& mp : d.Modules) {
    verilog::Module& m = *mp;
    std::vector<std::pair<verilog::Inst*, const liberty::Cell*>> added;
    moduleSupplies ms{.M = m, .DB = db};
    for (verilog::Inst* in : m.Insts) {
      if (!in->Synthesized) continue;
      const liberty::Cell* c = db.Cell(in->Cell);
      if (c == nullptr || c->PGPins.empty()) continue;
      added.emplace_back(in, c);
      for (const liberty::PGPin& pg : c->PGPins) ms.Names.insert(pg.Name);
    }
    if (added.empty()) continue;
    ms.scan();
    stats.Powered = stats.Powered || ms.Powered;
    for (auto [in, c] : added) {
      ++stats.Added;
      const verilog::Inst* ref = nullptr;
      for (const std::string& n : StandsFor(in->Name)) {
        if ((ref = ms.find(n)) != nullptr) break;
      }
      const liberty::Cell* refCell = ref != nullptr ? db.Cell(ref->Cell) : nullptr;
      bool got = false;
      for (const liberty::PGPin& pg : c->PGPins) {
        if (!in->Conn(pg.Name).empty()) continue;
        std::string_view net;
        if (ref != nullptr) net = ref->Conn(pg.Name);
        if (net.empty() && refCell != nullptr && !pg.Type.empty()) {
          for (const liberty::PGPin& other : refCell->PGPins) {
            if (other.Type == pg.Type && !(net = ref->Conn(other.Name)).empty()) break;
          }
        }
        if (net.empty()) {
          auto it = ms.ByPin.find(pg.Name);
          if (it != ms.ByPin.end() && !it->second.Split) net = it->second.Net;
        }
        if (net.empty()) continue;
        // The net's text may be the deleted instance's: the connection
        // keeps a copy of its own.
        in->SetConn(pg.Name, std::string(net));
        got = true;
      }
      if (got) ++stats.Connected;
    }
  }
  return stats;
}

}  // namespace eco
