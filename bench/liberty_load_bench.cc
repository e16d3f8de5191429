// liberty_load_bench: how fast a large Liberty library loads into the cell
// database, and how much memory that takes.
//
// It writes a synthetic library shaped like the real ones (most of its bytes
// in timing and power tables written as quoted rows joined by backslash
// continuations, some quoted tables spanning lines inside the string) to a
// temporary file, times DB::Load on it, and reports the rate and the peak
// resident memory. When OpenSTA's "sta" is on PATH it also times its
// read_liberty on the same file and prints the ratio.
//
// Usage: liberty_load_bench [-mb N] [-runs N] [-keep]

#include <sys/resource.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "internal/liberty/db.h"
#include "tarsil/text/file.h"

#include "bench/bench_util.h"

namespace {

using namespace bench;

std::string number(rng& r) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", static_cast<double>(r.next() % 1000000) / 1e6);
  return buf;
}

std::string row(rng& r, int n) {
  std::string s;
  for (int i = 0; i < n; i++) {
    if (i > 0) s += ", ";
    s += number(r);
  }
  return s;
}

// sink writes the library through a buffered file writer and counts bytes.
struct sink {
  tarsil::text::Writer& w;
  size_t n = 0;
  void Write(std::string_view s) {
    w.Write(s);
    n += s.size();
  }
};

// tables is a pool of pre-rendered table bodies, so that writing 200 MB does
// not spend its time formatting numbers.
struct tables {
  std::vector<std::string> timing;  // 7x7 tables, rows joined by continuations
  std::vector<std::string> power;   // 7x7 tables, one string spanning lines
  std::string index;

  explicit tables(rng& r) {
    // GCC 12 misreports string concatenation here (-Wrestrict), so the
    // texts are built by appending.
    // One index is a string that itself continues over a line end.
    index.append("        index_1 (\"").append(row(r, 4)).append(", \\\n                  ").append(row(r, 3));
    index.append("\");\n        index_2 (\"").append(row(r, 7)).append("\");\n");
    for (int t = 0; t < 32; t++) {
      std::string s = index;
      s.append("        values ( \\\n");
      for (int i = 0; i < 7; i++) s.append("          \"").append(row(r, 7)).append(i < 6 ? "\", \\\n" : "\" \\\n");
      s.append("        );\n");
      timing.push_back(std::move(s));
      // Power tables put their rows on separate lines without continuations.
      std::string p = index;
      p.append("        values (");
      for (int i = 0; i < 7; i++) p.append("\"").append(row(r, 7)).append(i < 6 ? "\",\n                " : "\"");
      p.append(");\n");
      power.push_back(std::move(p));
    }
  }
};

void writeHeader(sink& w) {
  w.Write(
      "/* synthetic library for the load benchmark */\n"
      "library (bench_lib) {\n"
      "  delay_model : table_lookup;\n"
      "  time_unit : \"1ns\";\n"
      "  voltage_unit : \"1V\";\n"
      "  current_unit : \"1mA\";\n"
      "  capacitive_load_unit (1, pf);\n"
      "  leakage_power_unit : \"1nW\";\n"
      "  nom_voltage : 1.1;\n"
      "  nom_temperature : 25;\n"
      "  nom_process : 1;\n"
      "  input_threshold_pct_rise : 50; input_threshold_pct_fall : 50;\n"
      "  output_threshold_pct_rise : 50; output_threshold_pct_fall : 50;\n"
      "  slew_lower_threshold_pct_rise : 20; slew_lower_threshold_pct_fall : 20;\n"
      "  slew_upper_threshold_pct_rise : 80; slew_upper_threshold_pct_fall : 80;\n"
      "  operating_conditions (typical) {\n"
      "    process : 1; temperature : 25; voltage : 1.1;\n"
      "  }\n"
      "  default_operating_conditions : typical;\n"
      "  lu_table_template (delay_7x7) {\n"
      "    variable_1 : input_net_transition;\n"
      "    variable_2 : total_output_net_capacitance;\n"
      "    index_1 (\"1, 2, 3, 4, 5, 6, 7\");\n"
      "    index_2 (\"1, 2, 3, 4, 5, 6, 7\");\n"
      "  }\n"
      "  power_lut_template (power_7x7) {\n"
      "    variable_1 : input_transition_time;\n"
      "    variable_2 : total_output_net_capacitance;\n"
      "    index_1 (\"1, 2, 3, 4, 5, 6, 7\");\n"
      "    index_2 (\"1, 2, 3, 4, 5, 6, 7\");\n"
      "  }\n");
}

void writeTable(sink& w, const char* type, const char* tmpl, const std::string& body) {
  w.Write("      ");
  w.Write(type);
  w.Write(" (");
  w.Write(tmpl);
  w.Write(") {\n");
  w.Write(body);
  w.Write("      }\n");
}

// writeCell writes one cell: a combinational gate, a flop or a clock gate,
// with timing arcs and power tables on every output and power on every input.
void writeCell(sink& w, int id, const tables& t, rng& r) {
  static const char* kInputs[] = {"A", "B", "C"};
  int kind = id % 10;  // 0: flop, 1: clock gate, otherwise a gate
  std::string name = (kind == 0 ? "DFF_" : kind == 1 ? "ICG_" : "AOI_") + std::to_string(id);
  w.Write("  cell (" + name + ") {\n");
  // Some libraries leave out the ";" of an attribute at its line end.
  w.Write(id % 7 == 0 ? "    area : 1.5\n" : "    area : 1.5;\n");
  w.Write("    cell_footprint : \"fp" + std::to_string(id % 13) + "\";\n");
  w.Write("    cell_leakage_power : 1.25;\n");
  w.Write("    pg_pin (VDD) { voltage_name : VDD; pg_type : primary_power; }\n");
  w.Write("    pg_pin (VSS) { voltage_name : VSS; pg_type : primary_ground; }\n");
  for (int i = 0; i < 4; i++) {
    w.Write("    leakage_power () { when : \"!A & B\"; value : " + number(r) + "; }\n");
  }
  if (kind == 0) {
    w.Write("    ff (IQ, IQN) { next_state : \"A\"; clocked_on : \"CK\"; }\n");
  } else if (kind == 1) {
    w.Write("    clock_gating_integrated_cell : latch_posedge;\n");
    w.Write(
        "    statetable (\"CK A\", IQ) {\n"
        "      table : \"L L : - : L ,\\\n"
        "               L H : - : H ,\\\n"
        "               H - : - : N \";\n"
        "    }\n");
  }
  for (const char* in : kInputs) {
    w.Write(std::string("    pin (") + in + ") {\n      direction : input;\n      capacitance : 0.0021;\n");
    if (kind == 1 && in[0] == 'A') w.Write("      clock_gate_enable_pin : true;\n");
    for (int k = 0; k < 2; k++) {
      w.Write("      internal_power () {\n        related_pg_pin : VDD;\n");
      writeTable(w, "rise_power", "power_7x7", t.power[r.next() % t.power.size()]);
      writeTable(w, "fall_power", "power_7x7", t.power[r.next() % t.power.size()]);
      w.Write("      }\n");
    }
    w.Write("    }\n");
  }
  if (kind != 2) w.Write("    pin (CK) { direction : input; clock : true; capacitance : 0.001; }\n");
  w.Write("    pin (Z) {\n      direction : output;\n");
  if (kind == 0) {
    w.Write("      function : \"IQ\";\n");
  } else if (kind == 1) {
    w.Write("      state_function : \"CK & IQ\";\n      clock_gate_out_pin : true;\n");
  } else {
    w.Write("      function : \"!((A & B) | C)\";\n");
  }
  for (const char* in : kInputs) {
    w.Write(std::string("      timing () {\n        related_pin : \"") + in + "\";\n        timing_sense : negative_unate;\n");
    writeTable(w, "cell_rise", "delay_7x7", t.timing[r.next() % t.timing.size()]);
    writeTable(w, "cell_fall", "delay_7x7", t.timing[r.next() % t.timing.size()]);
    writeTable(w, "rise_transition", "delay_7x7", t.timing[r.next() % t.timing.size()]);
    writeTable(w, "fall_transition", "delay_7x7", t.timing[r.next() % t.timing.size()]);
    w.Write("      }\n");
    w.Write("      internal_power () {\n        related_pin : \"" + std::string(in) + "\";\n");
    writeTable(w, "rise_power", "power_7x7", t.power[r.next() % t.power.size()]);
    writeTable(w, "fall_power", "power_7x7", t.power[r.next() % t.power.size()]);
    w.Write("      }\n");
  }
  w.Write("    }\n  }\n");
}

}  // namespace

int main(int argc, char** argv) {
  long targetMB = 210;
  int runs = 3;
  bool keep = false;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "-mb" && i + 1 < argc) {
      targetMB = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "-runs" && i + 1 < argc) {
      runs = std::max(1, static_cast<int>(std::strtol(argv[++i], nullptr, 10)));
    } else if (a == "-keep") {
      keep = true;
    } else {
      std::fprintf(stderr, "usage: liberty_load_bench [-mb N] [-runs N] [-keep]\n");
      return 2;
    }
  }

  char tmpl[] = "/tmp/liberty_load_bench_XXXXXX";
  int fd = ::mkstemp(tmpl);
  if (fd < 0) {
    std::perror("mkstemp");
    return 1;
  }
  ::close(fd);
  const std::string path = std::string(tmpl);
  const std::string libPath = path + ".lib";
  std::rename(path.c_str(), libPath.c_str());
  // The library is large: remove it on every way out unless asked to keep it.
  struct remover {
    const std::string& path;
    bool keep;
    ~remover() {
      if (!keep) std::remove(path.c_str());
    }
  } cleanup{libPath, keep};

  auto g0 = Clock::now();
  int cells = 0;
  size_t bytes = 0;
  {
    auto w = tarsil::text::Writer::Create(libPath, 0644);
    if (!w) {
      std::fprintf(stderr, "%s\n", w.error().Msg.c_str());
      return 1;
    }
    sink out{*w};
    rng r;
    tables t(r);
    writeHeader(out);
    const size_t target = static_cast<size_t>(targetMB) * 1024 * 1024;
    while (out.n < target) writeCell(out, cells++, t, r);
    out.Write("}\n");
    if (auto st = w->Close(); !st) {
      std::fprintf(stderr, "%s\n", st.error().Msg.c_str());
      return 1;
    }
    bytes = out.n;
  }
  const double mb = static_cast<double>(bytes) / (1024.0 * 1024.0);
  std::printf("library   : %s, %.1f MB, %d cells (written in %.1f s)\n", libPath.c_str(), mb, cells,
              seconds(g0, Clock::now()));
  const double rssBefore = peakRSSMB();

  std::vector<double> times;
  for (int i = 0; i < runs; i++) {
    auto t0 = Clock::now();
    liberty::DB db = liberty::NewDB();
    auto st = db.Load(libPath);
    auto t1 = Clock::now();
    if (!st) {
      std::fprintf(stderr, "load failed: %s\n", st.error().Msg.c_str());
      return 1;
    }
    if (db.Order.size() != static_cast<size_t>(cells)) {
      std::fprintf(stderr, "load found %zu cells, want %d\n", db.Order.size(), cells);
      return 1;
    }
    times.push_back(seconds(t0, t1));
    if (i == 0) {
      const double peak = peakRSSMB();
      std::printf("peak RSS  : %.1f MB after the first load (%.1f MB before it): %.2fx the file size\n", peak,
                  rssBefore, peak / mb);
    }
  }
  std::sort(times.begin(), times.end());
  const double best = times.front();
  const double median = times[times.size() / 2];
  std::printf("DB::Load  : best %.3f s (%.0f MB/s), median %.3f s (%.0f MB/s) over %d runs\n", best, mb / best,
              median, mb / median, runs);

  if (onPath("sta")) {
    const std::string script = path + ".tcl";
    const std::string empty = path + "_empty.tcl";
    (void)tarsil::text::WriteFile(script, "read_liberty " + libPath + "\n", 0644);
    (void)tarsil::text::WriteFile(empty, "\n", 0644);
    const std::string log = path + "_sta.log";
    double startup = runSta(empty, log);
    double sta = runSta(script, log);
    std::string out = tarsil::text::ReadFile(log).value_or("");
    std::remove(script.c_str());
    std::remove(empty.c_str());
    std::remove(log.c_str());
    if (sta < 0 || startup < 0 || out.find("Error") != std::string::npos) {
      std::printf("sta       : failed to read the library:\n%s", out.substr(0, 2000).c_str());
    } else {
      double net = std::max(sta - startup, 1e-9);
      std::printf("sta       : read_liberty %.3f s (%.0f MB/s; start-up %.3f s not counted)\n", net, mb / net,
                  startup);
      std::printf("ratio     : DB::Load is %.1fx faster than sta read_liberty (best run)\n", net / best);
      if (!out.empty()) std::printf("sta said  : %s", out.substr(0, 500).c_str());
    }
  } else {
    std::printf("sta       : not on PATH, no comparison\n");
  }
  return 0;
}
