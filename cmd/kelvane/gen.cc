// The gen command: plan the conversion and write the ECO script, the reports and the check scripts.
#include "cmd/kelvane/gen.h"

#include <string>
#include <vector>

#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/output.h"
#include "cmd/kelvane/eqscripts.h"
#include "cmd/kelvane/guidance.h"
#include "cmd/kelvane/jsonreport.h"
#include "internal/transform/cellopts.h"
#include "internal/tcl/tcl.h"
#include "internal/libanalysis/config.h"
#include "internal/libanalysis/logic.h"
#include "tarsil/text/file.h"
#include "internal/transform/opensta.h"
#include "tarsil/text/format.h"
#include "tarsil/text/path.h"

namespace kelvane {

namespace {

using tarsil::text::Format;
using tarsil::text::Status;

// writeScript writes the plan as an ECO script into path, which
// WriteReplacing has made: Innovus commands, or with sta set OpenSTA
// commands, whose outcome goes to staOut.
Status writeScript(const std::string& path, const transform::Plan& plan, const verilog::Design* sta,
                   transform::StaOutcome& staOut) {
  auto w = tarsil::text::Writer::Create(path, 0666);
  if (!w) return std::unexpected(w.error());
  if (sta != nullptr) {
    staOut = transform::WriteOpenSTA(plan, *sta, *w);
    // A script of no group would replace the one there was and do nothing.
    if (staOut.Groups == 0 && !plan.Groups().empty()) {
      (void)w->Close();
      return tarsil::text::Errorf("%s: no group can be written as OpenSTA commands", path);
    }
  } else {
    plan.WriteTCL(*w);
  }
  return w->Close();
}

// writePlanJSON writes the JSON plan when asked for.
Status writePlanJSON(const verilog::Design& d, const liberty::DB& db, const transform::Plan& plan,
                     const GenOptions& opts, const GenRun& run) {
  if (opts.Json.empty()) return {};
  std::string json = planJSON(d, db, plan, opts, run);
  auto write = [&](const std::string& p) { return tarsil::text::WriteFile(p, json, 0666); };
  if (auto st = tarsil::text::WriteReplacing(opts.Json, write); !st) return st;
  printOut(Format("wrote JSON plan: %s", opts.Json));
  return {};
}

// finishGen ends a gen run that planned: the JSON plan when asked for,
// then on standard error the gates left alone and the command that comes
// next, once a script was written.
Status finishGen(const verilog::Design& d, const liberty::DB& db, const transform::Plan& plan,
                 const GenOptions& opts, const GenRun& run) {
  if (auto st = writePlanJSON(d, db, plan, opts, run); !st) return st;
  // The verbose report, printed when asked for or when no -out is named,
  // has listed the gates already.
  const bool listed = opts.Verbose && (opts.Report || opts.Out.empty());
  if (std::string line = unchangedSummary(plan, listed); !line.empty()) printErr(line);
  // An OpenSTA script is run by the user's own flow, not by apply.
  if (!run.Script.empty() && opts.Format == "opensta") {
    printErr(Format("next: source %s in OpenSTA or OpenROAD once the design is linked (link_design %s)",
                    tcl::Quote(run.Script), tcl::Quote(run.Top)));
    return {};
  }
  // apply then verify, joined so that a shell runs the proof only after
  // the netlist it proves was written.
  if (!run.Script.empty()) {
    printErr("next: " + applyCommand(db.Files, d.Path, run.Script, run.Revised, opts.Top) + " && " +
             verifyCommandLine(db.Files, d.Path, run.Revised, opts.Top));
  }
  return {};
}

}  // namespace

std::string ecoNetlistPath(std::string_view path) {
  std::string_view name = tarsil::text::Base(path);
  if (name.ends_with(".v")) name.remove_suffix(2);
  if (name.ends_with(".sv")) name.remove_suffix(3);
  return tarsil::text::Clean(tarsil::text::Dir(path) + "/" + std::string(name) + ".eco.v");
}

size_t countFlops(const transform::Plan& plan) {
  size_t n = 0;
  for (const transform::Group& g : plan.Groups()) n += g.Flops().size();
  return n;
}

Status runGen(const verilog::Design& d, const liberty::DB& db, const std::string& top, const GenOptions& opts) {
  libanalysis::Config cfg = libanalysis::DefaultConfig();
  cfg.Top = top;
  cfg.MuxCell = opts.MuxCell;
  cfg.LiveTestPin = opts.LiveTestPin;
  cfg.Select = opts.Patterns;
  cfg.ClockCellPatterns = opts.ClockCells;
  cfg.IgnoreCellPatterns = opts.IgnoreCells;
  cfg.KeepClockTree = opts.KeepClockTree;
  cfg.BufCell = opts.BufCell;
  cfg.MaxSelectFanout = opts.MaxSelectFanout;
  // What goes to standard error besides errors also goes into the JSON plan.
  GenRun run{.Top = top};
  auto say = [&run](std::string line) {
    printErr(line);
    run.Said.push_back(std::move(line));
  };
  for (const std::string& w : transform::CellPatternWarnings(db, cfg)) say("warning: " + w);

  // What the planner would otherwise repeat for every gate, or leave
  // unsaid, is said once before it starts.
  const UnknownCells unknown = unknownCells(d, db);
  if (std::string note = unknownCellsNote(unknown); !note.empty()) say("note: " + note);
  // Read with -verbose only where the report is printed, as the report is.
  if (opts.Verbose && (opts.Report || opts.Out.empty())) {
    if (std::string note = physicalCellsNote(unknown); !note.empty()) say("note: " + note);
  }
  if (!cfg.MuxCell.empty()) {
    if (auto mux = libanalysis::findMuxCell(db, nullptr, cfg); !mux) {
      return tarsil::text::Errorf("-mux-cell: %v", mux.error());
    }
  }
  if (!cfg.BufCell.empty()) {
    if (auto buf = libanalysis::pickBuf(db, liberty::Cell{}, cfg); !buf) {
      return tarsil::text::Errorf("-buf-cell: %v", buf.error());
    }
  }

  transform::Plan plan;
  opts.Prog.Phase("planning");
  auto st = transform::Build(d, db, cfg, plan);
  for (const std::string& w : plan.CellWarnings) say("warning: " + w);
  const std::string revised = opts.Revised.empty() ? ecoNetlistPath(d.Path) : opts.Revised;
  run.Revised = revised;
  if (!st) {
    std::string report;
    plan.WriteReport(report, true);
    printErr(withoutLastLineFeed(report));
    if (plan.Groups().empty() && plan.Skipped.empty() && plan.Notes.empty()) say("note: " + noGateNote(db));
    if (std::string hint = transform::HintLine(plan, db); !hint.empty()) say(hint);
    // The plan says why nothing could be converted; the error says that.
    if (auto js = writePlanJSON(d, db, plan, opts, run); !js) return js;
    return st;
  }
  if (std::string hint = transform::HintLine(plan, db); !hint.empty()) say(hint);
  size_t dead = 0;
  const transform::Group* widest = nullptr;
  for (const transform::Group& g : plan.Groups()) {
    dead += g.DeadBuffers.size();
    if (widest == nullptr || g.SelectFanout > widest->SelectFanout) widest = &g;
  }
  if (opts.MaxSelectFanout == 0 && widest != nullptr && widest->SelectFanout > 16) {
    say(Format("warning: the select of %s drives %d mux selects; -max-select-fanout N buffers every select "
                    "that drives more than N",
                    widest->pinPath(), widest->SelectFanout));
  }
  if (dead > 0) {
    say(Format("warning: %d clock %s left driving nothing after the ECO (%s loads move to the root clock); "
                    "-keep-clock-tree keeps the clock tree instead",
                    dead, dead == 1 ? "buffer is" : "buffers are", dead == 1 ? "its" : "their"));
  }

  if (opts.Report || opts.Out.empty()) {
    std::string report;
    plan.WriteReport(report, opts.Verbose);
    printOut(withoutLastLineFeed(report));
  }
  std::string path = opts.Out;
  if (path.empty()) {
    // The report was the whole output asked for.
    if (opts.Report) return finishGen(d, db, plan, opts, run);
    path = "kelvane_eco.tcl";
  }
  opts.Prog.Phase("writing " + path);
  const bool sta = opts.Format == "opensta";
  transform::StaOutcome staOut;
  auto write = [&](const std::string& p) { return writeScript(p, plan, sta ? &d : nullptr, staOut); };
  if (auto st = tarsil::text::WriteReplacing(path, 0666, write); !st) {
    if (sta && staOut.Groups == 0) {
      for (const std::string& l : staOut.LeftOut) printErr("not in the OpenSTA script: " + l);
    }
    return st;
  }
  if (sta) {
    printOut(Format("wrote ECO script: %s (%d groups, %d registers)", path, staOut.Groups, staOut.Registers));
    for (const std::string& l : staOut.LeftOut) printOut("not in the OpenSTA script: " + l);
  } else {
    printOut(Format("wrote ECO script: %s (%d groups, %d registers)", path, plan.Groups().size(), countFlops(plan)));
  }

  if (!opts.Gof.empty()) {
    if (auto st = writeGof(opts.Gof, d.Path, revised, db.Files); !st) return st;
    printOut(Format("wrote GOF LEC script: %s", opts.Gof));
  }
  if (!opts.Lec.empty()) {
    if (auto st = writeLec(opts.Lec, d.Path, revised, db.Files); !st) return st;
    printOut(Format("wrote Conformal LEC dofile: %s", opts.Lec));
  }
  run.Script = path;
  return finishGen(d, db, plan, opts, run);
}

}  // namespace kelvane
