// gen -json and apply -json, read back by a JSON parser and checked against
// the text reports and the ECO script of the same run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// With exceptions turned off, malformed text gives back a discarded value instead of throwing. The
// check names the file that failed, and the value is still returned to the caller.
json readJSON(const std::string& path) {
  json j = json::parse(ReadText(path), nullptr, /*allow_exceptions=*/false);
  EXPECT_FALSE(j.is_discarded()) << path;
  return j;
}

// reportNumber is the number right after label on the report line that
// begins with label.
long reportNumber(const std::string& report, const std::string& label) {
  // A label counts only at the very start of the report or right after a newline, so the same
  // words in the middle of a line are not taken. After a newline match, at is moved past the
  // newline. stol then reads the leading digits after the label, so "icg modified  : 3 ..." gives
  // 3. A missing label fails the expectation and returns -1.
  size_t at = report.starts_with(label) ? 0 : report.find("\n" + label);
  EXPECT_NE(at, std::string::npos) << label;
  if (at == std::string::npos) return -1;
  if (at != 0) ++at;
  return std::stol(report.substr(at + label.size()));
}

// scriptCells counts the cells the script adds, by cell name.
std::map<std::string, long> scriptCells(const std::string& script) {
  // A line counts only when its first word is addInst and its second is -cell; the third word is
  // the cell name. For example, "addInst -cell EX_MUX2_X1 -inst ECO_MUX_r2_reg" adds one to
  // EX_MUX2_X1. The && chain stops at the first word that does not match, so word is reused for
  // both checks.
  std::map<std::string, long> n;
  std::istringstream in(script);
  std::string word, cell;
  for (std::string line; std::getline(in, line);) {
    std::istringstream l(line);
    if (l >> word && word == "addInst" && l >> word && word == "-cell" && l >> cell) ++n[cell];
  }
  return n;
}

// Turns a JSON object of cell name to count into the same map type that scriptCells builds, so the
// two can be compared directly.
std::map<std::string, long> cellMap(const json& j) {
  std::map<std::string, long> n;
  for (const auto& [k, v] : j.items()) n[k] = v.get<long>();
  return n;
}

// checkPlan checks a gen -json document against the report and the script
// of the same run.
void checkPlan(const json& j, const std::string& report, const std::string& script) {
  // The first half checks the totals against the text report and the script. The second half
  // rebuilds the same totals from the gate list and checks that they agree.
  const json& t = j["totals"];
  EXPECT_EQ(j["command"], "gen");
  EXPECT_EQ(t["converted"].get<long>(), reportNumber(report, "icg modified  : "));
  EXPECT_EQ(t["registers"].get<long>(), reportNumber(report, "dff modified  : "));
  // The report may leave out the "icg unchanged" line; zero is expected then.
  long unchanged = report.find("icg unchanged :") == std::string::npos ? 0 : reportNumber(report, "icg unchanged : ");
  EXPECT_EQ(t["unchanged"].get<long>(), unchanged);
  EXPECT_EQ(t["clock_gates"].get<size_t>(), j["clock_gates"].size());
  // The cells the plan says it adds must be exactly the addInst lines of the script, cell by cell.
  EXPECT_EQ(cellMap(t["cells_added"]), scriptCells(script));

  // The gates add up to the totals.
  std::map<std::string, long> status, added;
  // status and added start empty and fill from the gates. operator[] yields zero for a status that
  // no gate has.
  long regs = 0;
  for (const json& g : j["clock_gates"]) {
    ++status[g["status"].get<std::string>()];
    regs += static_cast<long>(g["registers"].size());
    for (const auto& [k, v] : cellMap(g["cells_added"])) added[k] += v;
    EXPECT_TRUE(g["path"].is_string());
    EXPECT_TRUE(g["cell"].is_string()) << g.dump();
    // Only gates that were not converted must give a string reason; a converted gate's reason is
    // not checked here.
    if (g["status"] != "converted") {
      EXPECT_TRUE(g["reason"].is_string()) << g.dump();
    }
  }
  // Because missing keys read as zero, a run with no deselected gate still needs totals.deselected
  // to be 0.
  EXPECT_EQ(status["converted"], t["converted"].get<long>());
  EXPECT_EQ(status["unchanged"], t["unchanged"].get<long>());
  EXPECT_EQ(status["deselected"], t["deselected"].get<long>());
  // The register total is the sum of the lengths of every gate's registers array.
  EXPECT_EQ(regs, t["registers"].get<long>());
  EXPECT_EQ(added, cellMap(t["cells_added"]));
}

// Each test gets a fresh temporary directory holding copies of the example netlist and library.
// run starts the program there, so the relative paths in the arguments and in the JSON resolve
// against that directory.
class JsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.v", dir + "/example.v");
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
  }
  Outcome run(std::vector<std::string> args) { return RunKelvane(args, dir); }
  std::string dir;
};

TEST_F(JsonTest, ExamplePlan) {
  Outcome o = run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl", "-report", "-json",
                   "plan.json"});
  ASSERT_EQ(o.Status, 0) << o.Err;
  // The JSON line must come after the ECO script line, as the last line of standard output.
  const std::string tail = "wrote ECO script: eco.tcl (3 groups, 6 registers)\nwrote JSON plan: plan.json\n";
  ASSERT_TRUE(o.Out.ends_with(tail)) << o.Out;
  json j = readJSON(dir + "/plan.json");
  checkPlan(j, o.Out, ReadText(dir + "/eco.tcl"));

  // "top" is recorded here even though the run gave no -top.
  EXPECT_EQ(j["inputs"], json::parse(R"({"libs": ["example.lib"], "netlist": "example.v", "top": "top"})"));
  EXPECT_EQ(j["outputs"]["eco_script"], "eco.tcl");
  EXPECT_EQ(j["outputs"]["revised_netlist"], "example.eco.v");
  EXPECT_EQ(j["options"]["live_test_pin"], "or");
  EXPECT_EQ(j["totals"]["qn_inverted"], 1);
  // Index 1 is the second gate of the plan. It is compared whole, so any extra or missing key
  // fails.
  ASSERT_EQ(j["clock_gates"].size(), 3u);
  // The gate whose register has only QN: its inverter, and the OR2 of the
  // live test pin.
  EXPECT_EQ(j["clock_gates"][1], json::parse(R"({
    "path": "top/u_cg1", "cell": "EX_ICGT_X1", "status": "converted", "reason": null, "mode": "full",
    "module": "top", "instance": "u_cg1", "clock": "clk", "enable": "en1", "gated_clock": "gclk1",
    "registers": [
      {"name": "r2_reg", "cell": "EX_DFF_X1", "mux": "ECO_MUX_r2_reg", "inverter": null, "split": null},
      {"name": "r3_reg", "cell": "EX_DFFQN_X1", "mux": "ECO_MUX_r3_reg", "inverter": "ECO_INV_r3_reg",
       "split": null}],
    "cells_added": {"EX_INV_X1": 1, "EX_MUX2_X1": 2, "EX_OR2_X1": 1}, "select_fanout": 2})"));
}

// Gates left alone and deselected are listed with their path, cell and
// reason.
TEST_F(JsonTest, UnchangedAndDeselectedGates) {
  // u_cg0 has an empty enable and stays unchanged. u_cg1 is the only gate named by -icg. u_cg2 is
  // left out by that selection. The checks below expect u_cg0 at index 1 and u_cg2 at index 2.
  WriteText(dir + "/m.v", R"(module top (clk, en, d, q);
  input clk, en;
  input [2:0] d;
  output [2:0] q;
  wire g0, g1, g2;
  EX_ICG_X1 u_cg0 (.CK(clk), .E(), .GCK(g0));
  EX_DFF_X1 r0 (.D(d[0]), .CK(g0), .Q(q[0]));
  EX_ICG_X1 u_cg1 (.CK(clk), .E(en), .GCK(g1));
  EX_DFF_X1 r1 (.D(d[1]), .CK(g1), .Q(q[1]));
  EX_ICGT_X1 u_cg2 (.CK(clk), .E(en), .SE(1'b0), .GCK(g2));
  EX_DFF_X1 r2 (.D(d[2]), .CK(g2), .Q(q[2]));
endmodule
)");
  Outcome o = run({"gen", "-lib", "example.lib", "-netlist", "m.v", "-out", "eco.tcl", "-report", "-icg", "u_cg1",
                   "-json", "plan.json"});
  ASSERT_EQ(o.Status, 0) << o.Err;
  json j = readJSON(dir + "/plan.json");
  checkPlan(j, o.Out, ReadText(dir + "/eco.tcl"));
  // Each -icg value appears in an array under options.select.
  EXPECT_EQ(j["options"]["select"], json::parse(R"(["u_cg1"])"));
  ASSERT_EQ(j["clock_gates"].size(), 3u);
  // The whole object is compared, so gates that are not converted must carry no clock, enable or
  // instance keys. Their mode must be null, and their registers and cells_added must be empty.
  EXPECT_EQ(j["clock_gates"][1], json::parse(R"({
    "path": "top/u_cg0", "cell": "EX_ICG_X1", "status": "unchanged",
    "reason": "ICG u_cg0 has an unconnected enable/output pin", "mode": null, "registers": [], "cells_added": {}})"));
  EXPECT_EQ(j["clock_gates"][2], json::parse(R"({
    "path": "top/u_cg2", "cell": "EX_ICGT_X1", "status": "deselected",
    "reason": "not selected by -icg or -icg-file", "mode": null, "registers": [], "cells_added": {}})"));
}

// A run that converts nothing still plans: its JSON says why, with the
// options that reproduce it and the notes and warnings it printed, while
// the report goes to standard error as before.
TEST_F(JsonTest, PlanOfARunThatConvertsNothing) {
  // The only gate has an empty enable, so nothing converts. MYSTERY_X1 is not a cell of
  // example.lib.
  WriteText(dir + "/none.v", R"(module top (clk, d, q);
  input clk;
  input d;
  output q;
  wire g0;
  EX_ICG_X1 u_cg0 (.CK(clk), .E(), .GCK(g0));
  EX_DFF_X1 r0 (.D(d), .CK(g0), .Q(q));
  MYSTERY_X1 m0 (.A(d));
endmodule
)");
  const std::vector<std::string> args = {"gen", "-lib", "example.lib", "-netlist", "none.v", "-out", "eco.tcl",
                                         "-clock-cell", "EX_CLKBUF_*", "-ignore-cell", "NO_SUCH_*"};
  // The same arguments run twice, without and with -json, to show that -json leaves standard error
  // alone and only appends its own line to standard output.
  Outcome plain = run(args);
  std::vector<std::string> withJSON = args;
  withJSON.insert(withJSON.end(), {"-json", "plan.json"});
  Outcome o = run(withJSON);
  // A run that converts nothing exits with 1 and writes no script, yet still writes the plan.
  EXPECT_EQ(o.Status, 1);
  EXPECT_EQ(o.Err, plain.Err);
  EXPECT_EQ(o.Out, plain.Out + "wrote JSON plan: plan.json\n");
  EXPECT_FALSE(fs::exists(dir + "/eco.tcl"));
  json j = readJSON(dir + "/plan.json");
  EXPECT_EQ(j["totals"]["converted"], 0);
  EXPECT_EQ(j["totals"]["unchanged"], 1);
  // With no script written, the output path is null rather than the -out argument.
  EXPECT_EQ(j["outputs"]["eco_script"], nullptr);
  EXPECT_EQ(j["clock_gates"][0]["reason"], "ICG u_cg0 has an unconnected enable/output pin");
  EXPECT_EQ(j["options"]["clock_cell"], json::parse(R"(["EX_CLKBUF_*"])"));
  EXPECT_EQ(j["options"]["ignore_cell"], json::parse(R"(["NO_SUCH_*"])"));
  // No -format was given, so this is the value recorded by default.
  EXPECT_EQ(j["options"]["format"], "innovus");
  // Every note and warning line of standard error, as printed.
  std::vector<std::string> said;
  for (const json& w : j["warnings"]) said.push_back(w.get<std::string>());
  std::vector<std::string> printed;
  std::istringstream err(o.Err);
  for (std::string line; std::getline(err, line);) {
    if (line.starts_with("note: ") || line.starts_with("warning: ")) printed.push_back(line);
  }
  // This guard stops the comparison from passing only because both lists are empty.
  ASSERT_FALSE(printed.empty()) << o.Err;
  EXPECT_EQ(said, printed);
}

// libcheck -json: one object per library, in the order given, whose
// verdicts are those of the text reports.
TEST_F(JsonTest, LibcheckReport) {
  // This library has an inverter but no clock gate, so its verdict is not ready and the whole run
  // exits with 1.
  WriteText(dir + "/inv.lib", R"(library (inv) {
  cell (INV_X1) {
    pin (A) { direction : input; }
    pin (ZN) { direction : output; function : "!A"; }
  }
}
)");
  Outcome o = run({"libcheck", "-lib", "example.lib", "-lib", "inv.lib", "-json", "lib.json"});
  EXPECT_EQ(o.Status, 1);
  ASSERT_TRUE(o.Out.ends_with("\nwrote JSON report: lib.json\n")) << o.Out;
  json j = readJSON(dir + "/lib.json");
  EXPECT_EQ(j["command"], "libcheck");
  EXPECT_EQ(j["inputs"]["libs"], json::parse(R"(["example.lib", "inv.lib"])"));
  const json& libs = j["libraries"];
  ASSERT_EQ(libs.size(), 2u);
  // 16 is the length of "verdict       : ", so each entry keeps only the verdict text.
  std::vector<std::string> verdicts;
  std::istringstream out(o.Out);
  for (std::string line; std::getline(out, line);) {
    if (line.starts_with("verdict       : ")) verdicts.push_back(line.substr(16));
  }
  ASSERT_EQ(verdicts.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(libs[i]["verdict"], verdicts[i]);
    // ready must be true exactly when the text starts with READY. "NOT READY ..." does not start
    // with READY.
    EXPECT_EQ(libs[i]["ready"], verdicts[i].starts_with("READY"));
  }
  EXPECT_EQ(libs[0]["lib"], "example.lib");
  EXPECT_EQ(libs[0]["clock_gates"], 2);
  EXPECT_EQ(libs[0]["mux"], "EX_MUX2_X1 (MUX2) A/B/S/Z");
  // Index 1 is the library's second clock gate flavour, the one with the SE test pin.
  EXPECT_EQ(libs[0]["clock_gate_flavours"][1]["cells"], json::parse(R"(["EX_ICGT_X1"])"));
  EXPECT_EQ(libs[0]["clock_gate_flavours"][1]["test_pins"], "SE");
  EXPECT_EQ(libs[1]["clock_gates"], 0);
  // A library without a clock gate reports no mux, as null.
  EXPECT_EQ(libs[1]["mux"], nullptr);
}

// apply -json: the operation counts of the text report, the pruned modules
// by name, how the netlist was written.
TEST_F(JsonTest, ApplyReport) {
  // An unused module, spare, is added so that apply has something to prune. gen runs first to
  // produce the eco.tcl that apply reads.
  std::string text = ReadText(dir + "/example.v");
  WriteText(dir + "/example.v", text + "module spare (a);\n  input a;\nendmodule\n");
  ASSERT_EQ(run({"gen", "-lib", "example.lib", "-netlist", "example.v", "-top", "top", "-out", "eco.tcl"}).Status, 0);
  Outcome o = run({"apply", "-lib", "example.lib", "-netlist", "example.v", "-top", "top", "-eco", "eco.tcl", "-out",
                   "out.v", "-json", "apply.json"});
  ASSERT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err, "");
  ASSERT_TRUE(o.Out.ends_with("wrote JSON report: apply.json\n")) << o.Out;
  json j = readJSON(dir + "/apply.json");
  EXPECT_EQ(j["command"], "apply");
  EXPECT_EQ(j["pruned"], json::parse(R"(["spare"])"));
  EXPECT_EQ(reportNumber(o.Out, "pruned      : "), 1);
  // "eco ops     : addInst=8 ..." lists the kinds performed.
  size_t at = o.Out.find("eco ops     : ");
  ASSERT_NE(at, std::string::npos);
  // 14 is the length of "eco ops     : ". Each word has the form name=count, so "addInst=8" maps
  // addInst to 8.
  std::istringstream ops(o.Out.substr(at + 14, o.Out.find('\n', at) - at - 14));
  std::map<std::string, long> fromText;
  for (std::string e; ops >> e;) fromText[e.substr(0, e.find('='))] = std::stol(e.substr(e.find('=') + 1));
  std::map<std::string, long> fromJSON;
  // The JSON also lists operation kinds with a count of zero. The text lists only kinds that were
  // performed, so zeros are dropped before comparing.
  for (const auto& [k, v] : j["operations"].items()) {
    if (v.get<long>() != 0) fromJSON[k] = v.get<long>();
  }
  EXPECT_EQ(fromJSON, fromText);
  EXPECT_EQ(j["rewrite"]["mode"], "minimal");
  // The region count is the number after "minimal, " on the rewrite line of the text report.
  EXPECT_EQ(j["rewrite"]["regions"].get<long>(), reportNumber(o.Out, "rewrite     : minimal, "));
  EXPECT_EQ(j["warnings"], json::array());

  // With -keep-unused nothing is pruned and pruned becomes null, not an empty array. A full
  // rewrite records no regions key.
  o = run({"apply", "-lib", "example.lib", "-netlist", "example.v", "-top", "top", "-eco", "eco.tcl", "-out", "out.v",
           "-json", "apply.json", "-keep-unused", "-rewrite", "full"});
  ASSERT_EQ(o.Status, 0) << o.Err;
  j = readJSON(dir + "/apply.json");
  EXPECT_EQ(j["pruned"], nullptr);
  EXPECT_EQ(j["rewrite"], json::parse(R"({"mode": "full"})"));
}

// aes: 9 gates, 401 registers, all converted.
TEST(JsonRealTest, AesPlan) {
  // Input paths are relative to the shared data directory, which is the working directory. The
  // outputs go to a temporary directory by absolute path.
  std::string data = SharedDir();
  if (data.empty()) GTEST_SKIP() << "shared data absent";
  data += "/data";
  std::string out = TempDir();
  Outcome o = RunKelvane({"gen", "-lib", "libs/nangate45/nangate45_typ.lib", "-netlist",
                          "netlists/aes_nangate45_gated.v", "-out", out + "/eco.tcl", "-report", "-json",
                          out + "/plan.json"},
                         data);
  ASSERT_EQ(o.Status, 0) << o.Err;
  json j = readJSON(out + "/plan.json");
  checkPlan(j, o.Out, ReadText(out + "/eco.tcl"));
  EXPECT_EQ(j["totals"]["converted"], 9);
  EXPECT_EQ(j["totals"]["registers"], 401);
}

}  // namespace
}  // namespace kelvane::testing
