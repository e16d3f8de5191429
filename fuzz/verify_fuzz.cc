// The equivalence proof on small netlists, with the example library. An
// input holding the line "// revised" is two netlists: the text before it
// (golden) and after it (revised) are proven against each other, which may
// find them equal or not, and each against itself, which must find them
// equal. An input without that line is planned as gen plans it and applied
// as apply applies it, and the netlist apply writes must be proven equal to
// the input: a counterexample there is a wrong ECO (or a wrong proof).
#include <cstdint>
#include <string>
#include <string_view>

#include "cmd/kelvane/driver.h"
#include "fuzz/fuzz_util.h"
#include "fuzz/gen_apply.h"
#include "internal/equiv/prove.h"
#include "internal/liberty/db.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/strings.h"

namespace {

constexpr std::string_view kMarker = "// revised\n";

// findings lists an outcome's failing points, one a line, but those that
// the golden netlist alone leaves unprovable (a register that nothing
// clocks, say): such a point fails against any netlist, itself included.
std::string findings(const equiv::Outcome& o) {
  std::string s;
  for (const equiv::Failure& f : o.Failures) {
    if (!f.What.starts_with("golden: ")) s += f.Point + ": " + f.What + "\n";
  }
  return s;
}

void requireOneLine(const tarsil::text::Error& e) {
  fuzz::require(e.Msg.find('\n') == std::string::npos, "an error of more than one line", e.Msg);
}

// selfEqual proves d against itself: no point may differ. An error (a loop,
// a register the proof cannot read) is an answer too, but one line long;
// it returns false then.
bool selfEqual(const verilog::Design& d, const std::string& top, const liberty::DB& db) {
  auto o = equiv::Prove(d, top, d, top, db);
  if (!o) {
    requireOneLine(o.error());
    return false;
  }
  std::string found = findings(*o);
  fuzz::require(found.empty(), "a netlist is not equivalent to itself", found);
  return true;
}

// twoNetlists proves the halves around the marker line.
void twoNetlists(std::string golden, std::string revised, const liberty::DB& db) {
  tarsil::text::LoneCRsToLF(golden);
  tarsil::text::LoneCRsToLF(revised);
  auto g = verilog::ParseSource("golden.v", std::move(golden));
  auto r = verilog::ParseSource("revised.v", std::move(revised));
  if (!g || !r) return;
  auto [gTop, gNote] = kelvane::resolveTop(*g, "");
  auto [rTop, rNote] = kelvane::resolveTop(*r, "");
  if (gTop.empty() || rTop.empty()) return;
  selfEqual(*g, gTop, db);
  selfEqual(*r, rTop, db);
  auto o = equiv::Prove(*g, gTop, *r, rTop, db, true);
  if (!o) requireOneLine(o.error());
}

// convertAndProve runs gen and apply on the netlist and proves the result
// equal to it.
void convertAndProve(const fuzz::GenApplyWorld& w, std::string src, bool full) {
  tarsil::text::LoneCRsToLF(src);
  // apply changes the design it is given: the golden side is parsed anew.
  auto golden = verilog::ParseSource("f.v", src);
  auto d = verilog::ParseSource("f.v", src);
  if (!d || !golden) return;
  auto [top, note] = kelvane::resolveTop(*d, "");
  if (top.empty()) return;
  // A netlist that the proof cannot read before the ECO says nothing of
  // the ECO; one that it reads before but not after is a finding.
  if (!selfEqual(*golden, top, w.db)) return;
  std::string tcl;
  auto back = fuzz::GenApply(w, *d, top, full, tcl);
  if (!back) return;
  auto o = equiv::Prove(*golden, top, *back, top, w.db);
  fuzz::require(o.has_value(), "the netlist after the ECO cannot be proven",
                o ? "" : o.error().Msg + "\n--- script\n" + tcl);
  std::string found = findings(*o);
  fuzz::require(found.empty(), "the netlist after the ECO is not equivalent to the input",
                found + "--- script\n" + tcl);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::GenApplyWorld w("verify_fuzz");
  std::string_view in = fuzz::text(data, size);
  size_t at = in.starts_with(kMarker) ? 0 : in.find("\n" + std::string(kMarker));
  if (at != std::string_view::npos) {
    size_t cut = at == 0 ? 0 : at + 1;
    twoNetlists(std::string(in.substr(0, cut)), std::string(in.substr(cut + kMarker.size())), w.db);
    return 0;
  }
  convertAndProve(w, std::string(in), size % 2 == 1);
  return 0;
}
