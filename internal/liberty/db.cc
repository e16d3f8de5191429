// The cell database: Liberty files loaded into cell records.
#include "internal/liberty/db.h"

#include <atomic>
#include <utility>

#include "tarsil/liberty/cell.h"
#include "tarsil/text/format.h"

namespace liberty {

namespace {

namespace tl = tarsil::liberty;

// Groups that hold timing, power, test and bus data that nothing downstream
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
      "test_cell", "bundle", "bus",
  }};
  return opts;
}

liberty::Cell convertCell(const tl::Cell& view) {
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
  for (const tl::Library& lib : tl::Libraries(**root)) {
    std::vector<tl::Cell> more = lib.Cells();
    cells.insert(cells.end(), more.begin(), more.end());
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
  for (const tl::Cell& cell : cells) {
    Add(convertCell(cell));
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
