// The -json reports of gen and apply.
#include "cmd/kelvane/jsonreport.h"

#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "cmd/kelvane/version.h"
#include "internal/eco/parse.h"
#include "tarsil/text/strings.h"

namespace kelvane {

namespace {

// Keys keep the order in which they are set, so that the documents read in
// the order the README describes them.
using json = nlohmann::ordered_json;

json orNull(std::string_view s) { return s.empty() ? json(nullptr) : json(std::string(s)); }

// Indent by two spaces and leave non-ASCII characters unescaped. The replace handler writes U+FFFD
// for each invalid byte sequence; the default handler would throw and lose the whole report. The
// trailing line feed makes the file end with a newline.
std::string dump(const json& j) {
  // Names are bytes: a netlist may hold escaped names that are not UTF-8.
  return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// cellCount counts added cells by name, in the order first added.
struct cellCount {
  // A vector of pairs rather than a map keeps cells in the order first added, and toJSON relies on
  // that order.
  std::vector<std::pair<std::string, size_t>> N;
  // Empty cell names and zero counts are dropped, so optional cells cost nothing. For example,
  // add("MX2", 3) then add("MX2", 2) leaves one entry MX2:5 at MX2's first position.
  void add(std::string_view cell, size_t k = 1) {
    if (cell.empty() || k == 0) return;
    for (auto& [name, n] : N) {
      if (name == cell) {
        n += k;
        return;
      }
    }
    N.emplace_back(cell, k);
  }
  // The result is an empty object when nothing was added, never null, so cells_added always has
  // the same JSON type.
  json toJSON() const {
    json j = json::object();
    for (const auto& [name, n] : N) j[name] = n;
    return j;
  }
};

// gateCells maps every name under which the plan's lines may name a clock
// gate to its cell: module/instance of a gate; for a module holding gates
// (a wrapper) its name, its instance paths and parent/instance of each of
// its instances, to its gate cells joined with ",".
std::unordered_map<std::string, std::string> gateCells(const verilog::Design& d, const liberty::DB& db,
                                                       const std::string& top) {
  std::unordered_map<std::string, std::string> out;
  transform::Instantiations inst = transform::instantiations(d);
  transform::PathTable paths = transform::instancePaths(d, top, inst);
  for (const auto& m : d.Modules) {
    std::vector<std::string_view> cells;
    for (const verilog::Inst* in : m->Insts) {
      const liberty::Cell* c = db.Cell(in->Cell);
      if (c == nullptr || !c->IsICG()) continue;
      // emplace leaves an existing key untouched, so when several names collide the first mapping
      // set wins.
      out.emplace(m->Name.str() + "/" + in->Name.str(), in->Cell.str());
      // Each cell is kept once, in the order first met. Gates of cells ICG_A, ICG_B, ICG_A give
      // "ICG_A,ICG_B".
      bool seen = false;
      for (std::string_view s : cells) seen = seen || s == in->Cell.view();
      if (!seen) cells.push_back(in->Cell);
    }
    // Modules without a clock gate get no entries under their own name, paths or instances.
    if (cells.empty()) continue;
    std::string joined = tarsil::text::Join(cells, ",");
    out.emplace(m->Name.str(), joined);
    // Every instance path of the module from the top, joined with "/", also maps to the wrapper's
    // cells.
    if (auto it = paths.find(m->Name.view()); it != paths.end()) {
      for (const auto& p : it->second) out.emplace(tarsil::text::Join(p, "/"), joined);
    }
    // Each place the module is instantiated is keyed as parent/instance, the form a plan line may
    // use for a wrapper.
    for (const transform::Ref& r : inst.Of(m->Name)) {
      out.emplace(r.Parent->Name.str() + "/" + r.Inst->Name.str(), joined);
    }
  }
  return out;
}

// Builds the entry of one converted group and adds its cell counts into total, which planJSON
// shares across all groups.
json gateJSON(const transform::Group& g, cellCount& total) {
  cellCount added;
  json regs = json::array();
  for (const transform::Flop& f : g.Flops()) {
    // split stays null unless the register was split into a separate gate and register.
    json split = nullptr;
    if (f.Dec) {
      split = json{{"flop", std::string(f.Dec->DffInst)}, {"gate", std::string(f.Dec->GateInst)}};
      added.add(f.Dec->GateCell);
      added.add(f.Dec->DffCell);
    }
    if (f.QInvert) added.add(g.InvCell);
    regs.push_back(json{{"name", std::string(f.Inst)},
                        {"cell", std::string(f.Cell)},
                        {"mux", std::string(f.NewInst)},
                        {"inverter", f.QInvert ? orNull(f.InvInst) : json(nullptr)},
                        {"split", split}});
  }
  // There is one mux per register, so a group of 3 registers with mux cell MX2 counts MX2:3.
  added.add(g.MuxCell, g.Flops().size());
  // The OR cell, clock buffer and select buffers count only when the group has them; there are as
  // many select buffers as SelBufs entries.
  if (!g.OrCell.empty()) added.add(g.OrCell);
  if (!g.BufInst.empty()) added.add(g.BufCell);
  if (!g.SelBufs.empty()) added.add(g.SelBufCell, g.SelBufs.size());
  // The group is counted on its own first and then merged, so each gate's cells_added and the
  // run's total come from the same counts.
  for (const auto& [name, n] : added.N) total.add(name, n);

  // The first instance path names the gate. When no path is known, parent/wrapper is used instead.
  std::string path = g.Paths.empty() ? g.Parent + "/" + g.Wrapper : g.Paths.front();
  // The first true flag picks the mode. A group with both KeepGate and KeepTree is reported as
  // "partial".
  std::string mode = g.KeepGate ? "partial" : g.BypassInside ? "bypass" : g.KeepTree ? "buffer" : "full";
  json j{{"path", path},
              {"cell", g.ICGCell},
              {"status", "converted"},
              {"reason", g.KeepGate ? json(tarsil::text::Join(g.Escapes, "; ")) : json(nullptr)},
              {"mode", mode},
              {"module", g.Parent},
              {"instance", g.Wrapper},
              {"clock", g.Root},
              {"enable", g.Enable},
              {"gated_clock", g.Gated},
              {"registers", regs},
              {"cells_added", added.toJSON()}};
  // These keys are added only when they apply, so they are absent rather than null on other gates.
  if (g.SelectFanout > 0) j["select_fanout"] = g.SelectFanout;
  if (g.KeepTree) j["clock_buffer"] = json{{"name", g.BufInst}, {"cell", g.BufCell}};
  if (!g.DeadBuffers.empty()) j["left_driving_nothing"] = g.DeadBuffers;
  return j;
}

// Builds the entry of a gate that was left alone. Its cell comes from the gateCells map, or is
// null when the path is not a key there. mode is null, and registers and cells_added are empty, so
// these entries carry the same keys as converted ones except module, instance and nets.
json leftJSON(std::string path, std::string_view status, std::string reason,
              const std::unordered_map<std::string, std::string>& cells) {
  auto it = cells.find(path);
  return json{{"path", path},
              {"cell", it == cells.end() ? json(nullptr) : json(it->second)},
              {"status", std::string(status)},
              {"reason", reason},
              {"mode", nullptr},
              {"registers", json::array()},
              {"cells_added", json::object()}};
}

}  // namespace

std::string planJSON(const verilog::Design& d, const liberty::DB& db, const transform::Plan& plan,
                     const GenOptions& opts, const GenRun& run) {
  // The name-to-cell map is built once for the lookups of every unchanged and deselected gate.
  auto cells = gateCells(d, db, run.Top);
  cellCount added;
  size_t regs = 0, split = 0, qn = 0, partial = 0, bypass = 0;
  json gates = json::array();
  for (const transform::Group& g : plan.Groups()) {
    gates.push_back(gateJSON(g, added));
    regs += g.Flops().size();
    if (g.KeepGate) ++partial;
    if (g.BypassInside) ++bypass;
    for (const transform::Flop& f : g.Flops()) {
      if (f.Dec) ++split;
      if (f.QInvert) ++qn;
    }
  }
  // Names hold no blank, so a line's path ends at its first ": ".
  for (const std::string& line : plan.Skipped) {
    // "top/u1: no registers" gives path "top/u1" and reason "no registers". A line without ": " is
    // all path, with an empty reason.
    size_t at = line.find(": ");
    if (at == std::string::npos) at = line.size();
    gates.push_back(leftJSON(line.substr(0, at), "unchanged", at < line.size() ? line.substr(at + 2) : "", cells));
  }
  // Notes may begin with this prefix. It is stripped if present, and the rest is cut at the last "
  // (gated clock ".
  constexpr std::string_view kNote = "not selected: ";
  for (const std::string& note : plan.Notes) {
    std::string_view path = note;
    if (path.starts_with(kNote)) path.remove_prefix(kNote.size());
    // When the marker is absent, rfind gives npos and substr keeps the whole path. "not selected:
    // a/b (+2) (gated clock n1)" becomes "a/b (+2)" here and "a/b" below.
    path = path.substr(0, path.rfind(" (gated clock "));
    // A gate reached on several paths is shown by its first.
    if (size_t more = path.find(" (+"); more != std::string_view::npos) path = path.substr(0, more);
    gates.push_back(leftJSON(std::string(path), "deselected", "not selected by -icg or -icg-file", cells));
  }

  json j;
  j["kelvane"] = std::string(Version());
  j["command"] = "gen";
  j["inputs"] = json{{"libs", db.Files}, {"netlist", d.Path}, {"top", run.Top}};
  j["options"] = json{{"out", orNull(opts.Out)},
                      {"report", opts.Report},
                      {"verbose", opts.Verbose},
                      {"mux_cell", orNull(opts.MuxCell)},
                      {"live_test_pin", opts.LiveTestPin},
                      {"select", opts.Patterns},
                      {"clock_cell", opts.ClockCells},
                      {"ignore_cell", opts.IgnoreCells},
                      {"format", opts.Format},
                      {"gof", orNull(opts.Gof)},
                      {"lec", orNull(opts.Lec)},
                      {"revised", orNull(opts.Revised)}};
  // These options are written only when set, so a default run's options object lacks them.
  if (opts.KeepClockTree) j["options"]["keep_clock_tree"] = true;
  if (!opts.BufCell.empty()) j["options"]["buf_cell"] = opts.BufCell;
  if (opts.MaxSelectFanout > 0) j["options"]["max_select_fanout"] = opts.MaxSelectFanout;
  // The GOF and LEC paths are reported as outputs only when an ECO script was written; otherwise
  // they are null.
  j["outputs"] = json{{"eco_script", orNull(run.Script)},
                      {"gof", run.Script.empty() ? json(nullptr) : orNull(opts.Gof)},
                      {"lec", run.Script.empty() ? json(nullptr) : orNull(opts.Lec)},
                      {"revised_netlist", run.Revised}};
  // Every gate has exactly one of the three statuses, so clock_gates is their sum and equals the
  // length of the clock_gates array.
  j["totals"] = json{{"clock_gates", plan.Groups().size() + plan.Skipped.size() + plan.Notes.size()},
                     {"converted", plan.Groups().size()},
                     {"unchanged", plan.Skipped.size()},
                     {"deselected", plan.Notes.size()},
                     {"registers", regs},
                     {"split", split},
                     {"qn_inverted", qn},
                     {"partial", partial},
                     {"bypass", bypass},
                     {"cells_added", added.toJSON()}};
  j["clock_gates"] = gates;
  // The plan's warnings come first, then the lines the run itself printed.
  json warnings = plan.Warnings;
  for (const std::string& line : run.Said) warnings.push_back(line);
  j["warnings"] = warnings;
  return dump(j);
}

std::string applyJSON(const ApplyOptions& opts, const ApplyRun& run) {
  json ops = json::object();
  // The loop walks the enum from KindAddInst to KindDeleteNet, inclusive. A kind with no count, or
  // no report at all, is written as 0, so every kind's key is always present.
  for (int k = eco::KindAddInst; k <= eco::KindDeleteNet; ++k) {
    std::string name(eco::String(static_cast<eco::Kind>(k)));
    int n = 0;
    if (run.Report != nullptr) {
      if (auto it = run.Report->Counts.find(name); it != run.Report->Counts.end()) n = it->second;
    }
    ops[name] = n;
  }
  // There are three outcomes. full is written when requested. "whole file" is written with its
  // reason when the minimal patch fell back. Otherwise minimal is written with the patch's region
  // and line counts.
  json rewrite;
  if (run.Full) {
    rewrite = json{{"mode", "full"}};
  } else if (!run.Patch.Fallback.empty()) {
    rewrite = json{{"mode", "whole file"}, {"reason", run.Patch.Fallback}};
  } else {
    rewrite = json{{"mode", "minimal"},
                   {"regions", run.Patch.Regions},
                   {"added_lines", run.Patch.Added},
                   {"removed_lines", run.Patch.Removed}};
  }
  json j;
  j["kelvane"] = std::string(Version());
  j["command"] = "apply";
  j["inputs"] = json{{"libs", run.Libs}, {"netlist", run.Netlist}, {"eco", opts.Eco}, {"top", run.Top}};
  j["options"] = json{{"out", opts.Out}, {"rewrite", opts.Rewrite}, {"keep_unused", opts.KeepUnused},
                      {"report", opts.Report}};
  j["output"] = opts.Out;
  j["rewrite"] = rewrite;
  j["operations"] = ops;
  // Without a report, warnings is an empty array rather than null.
  j["warnings"] = run.Report != nullptr ? json(run.Report->Warnings) : json::array();
  // pruned is null when pruning was off, and an array (possibly empty) when it was on.
  j["pruned"] = run.Pruning ? json(run.Pruned) : json(nullptr);
  return dump(j);
}

namespace {

// failureKind is what kind of point a failure is, from the words in front
// of its name.
std::string_view failureKind(std::string_view point) {
  // Longer prefixes come first, so "black box input x" is taken as "black box input" and not
  // "black box". The word must be followed by a space. A point matching no word has an empty kind.
  for (std::string_view k : {"black box input", "black box", "register", "output", "input", "loop"}) {
    if (point.starts_with(k) && point.size() > k.size() && point[k.size()] == ' ') return k;
  }
  return "";
}

}  // namespace

std::string verifyJSON(const VerifyOptions& opts, const std::string& top, const equiv::Outcome& o) {
  size_t unprovable = 0;
  json failures = json::array();
  // Two passes list all failed points first and all unprovable ones second, each in Outcome order.
  // unprovable is counted only in the second pass.
  for (int pass = 0; pass < 2; ++pass) {
    for (const equiv::Failure& f : o.Failures) {
      if (f.Unprovable != (pass == 1)) continue;
      unprovable += f.Unprovable ? 1 : 0;
      std::string_view kind = failureKind(f.Point);
      std::string_view message = f.What;
      json cex = nullptr;
      // A negative Golden means there is no counterexample. With one, the message is cut before
      // its last "counterexample:" and trailing blanks and semicolons are trimmed. "differs;
      // counterexample: a=1" becomes "differs", since the values go in their own object.
      if (f.Cex.Golden >= 0) {
        if (size_t at = message.rfind("counterexample:"); at != std::string_view::npos) {
          message = message.substr(0, at);
          while (!message.empty() && (message.back() == ' ' || message.back() == ';')) message.remove_suffix(1);
        }
        json values = json::object();
        for (const auto& [name, v] : f.Cex.Values) values[name] = v;
        cex = json{{"values", values}, {"golden", f.Cex.Golden}, {"revised", f.Cex.Revised}};
      }
      // The kind word and its space are removed from the point: "register u1/q" becomes "u1/q"
      // with kind "register".
      failures.push_back(json{{"point", f.Point.substr(kind.empty() ? 0 : kind.size() + 1)},
                              {"kind", std::string(kind)},
                              {"status", f.Unprovable ? "not provable" : "failed"},
                              {"message", std::string(message)},
                              {"counterexample", cex}});
    }
  }
  const size_t failed = o.Failures.size() - unprovable;
  json j;
  j["kelvane"] = std::string(Version());
  j["command"] = "verify";
  j["inputs"] = json{{"libs", opts.Libs}, {"golden", opts.Golden}, {"revised", opts.Revised}, {"top", top}};
  j["options"] = json{{"report", opts.Report}, {"verbose", opts.Verbose}};
  // Any failed point makes the verdict "not equivalent". Only unprovable points make it "not
  // provable". Otherwise it is "equivalent".
  j["verdict"] = failed > 0 ? "not equivalent" : unprovable > 0 ? "not provable" : "equivalent";
  j["registers"] = o.Registers;
  j["data_gated"] = o.DataGated;
  j["outputs"] = o.Outputs;
  j["points"] = json{{"total", o.Points},
                     {"by_structure", o.ByStructure},
                     {"by_solver", o.BySolver},
                     {"failed", failed},
                     {"not_provable", unprovable}};
  // OpenPins holds the golden count at index 0 and the revised count at index 1.
  j["open_input_pins"] = json{{"golden", o.OpenPins[0]}, {"revised", o.OpenPins[1]}};
  j["failures"] = failures;
  return dump(j);
}

std::string libcheckJSON(const std::vector<std::string>& libs, const std::vector<libanalysis::LibReport>& reports) {
  json all = json::array();
  for (const libanalysis::LibReport& r : reports) {
    json flavours = json::array();
    for (const libanalysis::CGTypeInfo& cg : r.CG) {
      flavours.push_back(json{{"type", cg.Type},
                              {"count", cg.Count},
                              {"cells", cg.Sample},
                              {"supported", cg.Supported},
                              {"reason", orNull(cg.Reason)},
                              {"clock_pins", orNull(cg.ClockPins)},
                              {"enable_pins", orNull(cg.EnablePins)},
                              {"output_pins", orNull(cg.OutPins)},
                              {"test_pins", orNull(cg.TestPins)},
                              {"missing_pins", orNull(cg.Missing)}});
    }
    // A library counts as ready exactly when its verdict text starts with "READY".
    const std::string verdict = r.Verdict();
    all.push_back(json{{"lib", r.Lib},
                       {"ready", verdict.starts_with("READY")},
                       {"verdict", verdict},
                       {"cells", r.Cells},
                       {"clock_gates", r.CGTota},
                       {"clock_gate_flavours", flavours},
                       {"mux", orNull(r.Mux)},
                       {"mux_error", orNull(r.MuxErr)},
                       {"inverter", orNull(r.Inv)},
                       {"buffer", orNull(r.Buf)},
                       {"clock_cells", r.Clock},
                       {"tie_cells", r.Ties},
                       {"and_or_cells", r.Gates},
                       {"registers", json{{"count", r.Flops.Count},
                                          {"with_q", r.Flops.WithQ},
                                          {"qn_only", r.Flops.QNOnly},
                                          {"no_single_d", r.Flops.Compound}}},
                       {"latches", r.Latches}});
  }
  json j;
  j["kelvane"] = std::string(Version());
  j["command"] = "libcheck";
  j["inputs"] = json{{"libs", libs}};
  j["libraries"] = all;
  return dump(j);
}

}  // namespace kelvane
