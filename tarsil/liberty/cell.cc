// Views of cells, pins and attributes over a parsed Liberty tree.
#include "tarsil/liberty/cell.h"

#include "tarsil/text/strings.h"

namespace tarsil::liberty {

namespace {

std::string_view firstArg(const Group* g) {
  if (g == nullptr || g->Args.empty()) return {};
  return g->Args[0];
}

}  // namespace

std::string Pin::Direction() const {
  if (G == nullptr) return {};
  return text::ToLower(G->Str("direction"));
}

std::string_view Pin::Function() const { return G ? G->Str("function") : std::string_view(); }
std::string_view Pin::StateFunction() const { return G ? G->Str("state_function") : std::string_view(); }
bool Pin::IsClock() const { return G && G->Bool("clock"); }
bool Pin::CGClock() const { return G && G->Bool("clock_gate_clock_pin"); }
bool Pin::CGOut() const { return G && G->Bool("clock_gate_out_pin"); }
bool Pin::CGEnable() const { return G && G->Bool("clock_gate_enable_pin"); }
bool Pin::CGTest() const { return G && G->Bool("clock_gate_test_pin"); }

std::vector<Pin> Cell::Pins() const {
  std::vector<Pin> out;
  if (G == nullptr) return out;
  for (const Group* p : G->GroupsOf("pin")) out.push_back(Pin{.Name = firstArg(p), .G = p});
  return out;
}

std::string_view Cell::Footprint() const { return G ? G->Str("cell_footprint") : std::string_view(); }

double Cell::Area() const {
  if (G == nullptr) return 0;
  return G->Float("area").value_or(0);
}

std::string_view Cell::CGType() const {
  return G ? G->Str("clock_gating_integrated_cell") : std::string_view();
}

std::optional<FF> Cell::FF() const {
  const Group* g = G ? G->First("ff") : nullptr;
  if (g == nullptr) return std::nullopt;
  tarsil::liberty::FF ff{
      .ClockedOn = g->Str("clocked_on"),
      .NextState = g->Str("next_state"),
      .Preset = g->Str("preset"),
      .Clear = g->Str("clear"),
      .G = g,
  };
  // The arguments name the state variables that pin functions refer to;
  // libraries that leave them out mean the customary IQ and IQN.
  if (g->Args.size() >= 1 && !g->Args[0].empty()) ff.Var1 = g->Args[0];
  if (g->Args.size() >= 2 && !g->Args[1].empty()) ff.Var2 = g->Args[1];
  return ff;
}

std::optional<Latch> Cell::Latch() const {
  const Group* g = G ? G->First("latch") : nullptr;
  if (g == nullptr) return std::nullopt;
  return tarsil::liberty::Latch{.DataIn = g->Str("data_in"), .Enable = g->Str("enable"), .G = g};
}

std::optional<StateTable> Cell::StateTable() const {
  const Group* g = G ? G->First("statetable") : nullptr;
  if (g == nullptr) return std::nullopt;
  tarsil::liberty::StateTable st;
  st.G = g;
  if (!g->Args.empty()) {
    for (std::string_view f : text::Fields(g->Args[0])) st.Inputs.emplace_back(f);
  }
  if (g->Args.size() >= 2) st.Out = g->Args[1];
  if (auto table = g->Attr("table")) st.Rows = ParseTableRows(*table);
  return st;
}

std::vector<Cell> Library::Cells() const {
  std::vector<Cell> out;
  if (G == nullptr) return out;
  for (const Group* c : G->GroupsOf("cell")) out.push_back(Cell{.Name = firstArg(c), .G = c});
  return out;
}

std::vector<Library> Libraries(const Group& root) {
  std::vector<Library> out;
  for (const Group* l : root.GroupsOf("library")) out.push_back(Library{.Name = firstArg(l), .G = l});
  return out;
}

std::vector<TableRow> ParseTableRows(std::string_view text) {
  std::vector<TableRow> rows;
  for (std::string_view piece : text::Split(text, ",")) {
    std::vector<std::string_view> parts = text::Split(piece, ":");
    if (parts.size() < 2) continue;
    std::vector<std::string_view> in = text::Fields(parts.front());
    std::string_view next = text::TrimSpace(parts.back());
    if (in.empty() || next.empty()) continue;
    size_t cut = next.find_first_of(" \t");
    if (cut != std::string_view::npos) next = next.substr(0, cut);
    TableRow row;
    row.In.assign(in.begin(), in.end());
    row.Out = text::ToUpper(next);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace tarsil::liberty
