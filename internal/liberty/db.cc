// The cell database: Liberty files loaded into cell records.
#include "internal/liberty/db.h"

#include <atomic>
#include <charconv>
#include <utility>

#include "tarsil/liberty/cell.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace liberty {

namespace {

namespace tl = tarsil::liberty;

// Groups that hold timing, power and test data that nothing downstream
// reads; skipping them keeps the tables of large libraries out of memory.
// Supply pins (pg_pin) are read: the netlists of place-and-route tools
// connect them.
const tl::Options& loadOptions() {
  static const tl::Options opts{.Skip = {
      "timing", "internal_power", "leakage_power", "cell_rise", "cell_fall",
      "rise_transition", "fall_transition", "rise_constraint", "fall_constraint",
      "rise_power", "fall_power", "lu_table_template", "power_lut_template",
      "normalized_driver_waveform", "output_voltage", "input_voltage",
      "operating_conditions", "wire_load", "wire_load_table", "wire_load_selection",
      "test_cell",
  }};
  return opts;
}

// typeRange reads the bit_from and bit_to of the type group named name,
// looked up in the cell, then in the library.
bool typeRange(const tl::Group* cell, const tl::Group* lib, std::string_view name, int& from, int& to) {
  for (const tl::Group* scope : {cell, lib}) {
    if (scope == nullptr) continue;
    for (const tl::Group* t : scope->GroupsOf("type")) {
      if (t->Args.empty() || t->Args[0] != name) continue;
      std::string_view a = tarsil::text::TrimSpace(t->Str("bit_from"));
      std::string_view b = tarsil::text::TrimSpace(t->Str("bit_to"));
      auto ra = std::from_chars(a.data(), a.data() + a.size(), from);
      auto rb = std::from_chars(b.data(), b.data() + b.size(), to);
      return ra.ec == std::errc() && rb.ec == std::errc() && (from > to ? from - to : to - from) < 65536;
    }
  }
  return false;
}

// busPins adds the bits of the cell's bus groups, as pins "A[7]" .. "A[0]"
// in the order of the type's bit_from to bit_to, and the members of its
// bundle groups, each with the direction of its group. A bus whose type
// cannot be read is left out. Macros describe their ports this way; the
// pins carry no function.
void busPins(const tl::Group* cell, const tl::Group* lib, std::vector<liberty::Pin>& out) {
  for (const tl::Group* b : cell->GroupsOf("bus")) {
    int from = 0, to = 0;
    if (b->Args.empty() || !typeRange(cell, lib, tarsil::text::TrimSpace(b->Str("bus_type")), from, to)) continue;
    std::string dir = tarsil::text::ToLower(tarsil::text::TrimSpace(b->Str("direction")));
    for (int k = from;; k += from > to ? -1 : 1) {
      out.push_back(liberty::Pin{.Name = tarsil::text::Format("%s[%d]", b->Args[0], k), .Direction = dir});
      if (k == to) break;
    }
  }
  for (const tl::Group* b : cell->GroupsOf("bundle")) {
    std::string dir = tarsil::text::ToLower(tarsil::text::TrimSpace(b->Str("direction")));
    for (const tl::Attr& a : b->Attrs) {
      if (!tarsil::text::EqualFold(a.Name, "members")) continue;
      for (const std::string& m : a.Args) out.push_back(liberty::Pin{.Name = m, .Direction = dir});
    }
  }
}

liberty::Cell convertCell(const tl::Cell& view, const tl::Group* lib) {
  liberty::Cell c;
  c.Name = view.Name;
  c.Footprint = view.Footprint();
  c.Area = view.Area();
  c.CGType = view.CGType();
  std::vector<tl::Pin> pins = view.Pins();
  c.Pins.reserve(pins.size());
  for (const tl::Pin& p : pins) {
    c.Pins.push_back(liberty::Pin{
        .Name = std::string(p.Name),
        .Direction = p.Direction(),
        .Function = std::string(p.Function()),
        .IsClock = p.IsClock(),
        .StateFunction = std::string(p.StateFunction()),
        .CGClock = p.CGClock(),
        .CGOut = p.CGOut(),
        .CGEnable = p.CGEnable(),
        .CGTest = p.CGTest(),
        .ThreeState = std::string(p.G->Str("three_state")),
    });
  }
  if (view.G != nullptr) {
    busPins(view.G, lib, c.Pins);
    for (const tl::Group* g : view.G->GroupsOf("pg_pin")) {
      c.PGPins.push_back(liberty::PGPin{.Name = g->Args.empty() ? std::string() : g->Args[0],
                                        .Type = std::string(g->Str("pg_type"))});
    }
  }
  if (auto ff = view.FF()) {
    c.Flop = liberty::Flop{
        .ClockedOn = std::string(ff->ClockedOn),
        .NextState = std::string(ff->NextState),
        .Var1 = std::string(ff->Var1),
        .Var2 = std::string(ff->Var2),
        .Preset = std::string(ff->Preset),
        .Clear = std::string(ff->Clear),
    };
  }
  if (auto latch = view.Latch()) {
    c.Latch = liberty::Latch{.DataIn = std::string(latch->DataIn), .Enable = std::string(latch->Enable)};
    const auto& args = latch->G->Args;
    if (args.size() >= 1 && !args[0].empty()) c.Latch->Var1 = args[0];
    if (args.size() >= 2 && !args[1].empty()) c.Latch->Var2 = args[1];
  }
  if (auto st = view.StateTable()) {
    liberty::StateTable s;
    s.Inputs = std::move(st->Inputs);
    s.Out = std::move(st->Out);
    s.Rows = std::move(st->Rows);
    c.State = std::move(s);
  }
  return c;
}

bool isConstantText(std::string_view f) { return f == "0" || f == "1" || f == "1'b0" || f == "1'b1"; }

}  // namespace

const liberty::Pin* Cell::Pin(std::string_view name) const {
  for (const liberty::Pin& p : Pins) {
    if (p.Name == name) return &p;
  }
  return nullptr;
}

bool Cell::IsICG() const {
  if (!CGType.empty()) return true;
  for (const liberty::Pin& p : Pins) {
    if (p.CGOut) return true;
  }
  return false;
}

bool Cell::IsFlop() const { return Flop.has_value(); }

bool Cell::IsConstantSource() const {
  bool anyOutput = false;
  for (const liberty::Pin& p : Pins) {
    if (p.Direction != "output") continue;
    if (!isConstantText(p.Function)) return false;
    anyOutput = true;
  }
  return anyOutput;
}

uint64_t DBId::next() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

DB NewDB() { return DB{}; }

tarsil::text::Status DB::Load(const std::string& path) {
  auto root = tl::ParseFileOpts(path, loadOptions());
  if (!root) return std::unexpected(root.error());
  std::vector<tl::Cell> cells;
  std::vector<const tl::Group*> libOf;  // per cell: its library group
  for (const tl::Library& lib : tl::Libraries(**root)) {
    std::vector<tl::Cell> more = lib.Cells();
    cells.insert(cells.end(), more.begin(), more.end());
    libOf.resize(cells.size(), lib.G);
  }
  // Within one file a second definition is a fault of the file: which of
  // the two was meant is anyone's guess, so neither is taken.
  std::unordered_map<std::string_view, int> seen;
  seen.reserve(cells.size());
  for (const tl::Cell& cell : cells) {
    if (auto [at, fresh] = seen.try_emplace(cell.Name, cell.G->Line); !fresh) {
      return tarsil::text::Errorf("%s:%d: cell %s is defined twice (first at line %d)", path, cell.G->Line, cell.Name,
                                  at->second);
    }
    std::vector<tl::Pin> pins = cell.Pins();
    for (size_t j = 1; j < pins.size(); ++j) {
      for (size_t i = 0; i < j; ++i) {
        if (pins[i].Name != pins[j].Name) continue;
        return tarsil::text::Errorf("%s:%d: pin %s of cell %s is defined twice (first at line %d)", path,
                                    pins[j].G->Line, pins[j].Name, cell.Name, pins[i].G->Line);
      }
    }
  }
  // Across files a later definition replaces an earlier one, as loading
  // several corners of one library does; the user is told which and where.
  size_t again = 0;
  std::string first;
  for (const tl::Cell& cell : cells) {
    auto it = Origins.find(cell.Name);
    if (it == Origins.end()) continue;
    if (again++ == 0) {
      first = tarsil::text::Format("%s:%d: cell %s is defined again (first at %s:%d); the later definition is used",
                                   path, cell.G->Line, cell.Name, Files[it->second.first], it->second.second);
    }
  }
  if (again > 1) first += tarsil::text::Format(" (and %d more cells defined again)", again - 1);
  if (again > 0) Warnings.push_back(std::move(first));
  size_t file = Files.size();
  Files.push_back(path);
  for (size_t k = 0; k < cells.size(); ++k) {
    const tl::Cell& cell = cells[k];
    Add(convertCell(cell, libOf[k]));
    Origins.insert_or_assign(std::string(cell.Name), std::pair<size_t, int>(file, cell.G->Line));
  }
  Root = std::move(*root);
  return {};
}

void DB::Add(liberty::Cell cell) {
  auto it = Cells.find(std::string_view(cell.Name));
  if (it != Cells.end()) {
    // Replace in place so that pointers handed out earlier stay valid.
    *it->second = std::move(cell);
    return;
  }
  Order.push_back(cell.Name);
  std::string name = cell.Name;
  Cells.emplace(std::move(name), std::make_unique<liberty::Cell>(std::move(cell)));
}

const liberty::Cell* DB::Cell(std::string_view name) const {
  auto it = Cells.find(name);
  return it == Cells.end() ? nullptr : it->second.get();
}

}  // namespace liberty
