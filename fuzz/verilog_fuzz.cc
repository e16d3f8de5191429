// Netlist reader: parse any bytes; a netlist that parses is written whole
// and must parse again into the same model.
#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_util.h"
#include "internal/verilog/emit.h"
#include "internal/verilog/parse.h"

namespace {

// summary lists what the model holds, each module's lines sorted: the
// writer may order declarations otherwise than the source did (a port
// declared twice, say), which changes nothing the model means.
std::string summary(const verilog::Design& d) {
  std::string out;
  for (const auto& m : d.Modules) {
    std::string s;
    for (const verilog::Str& p : m->Ports) s += " port " + p.str() + "\n";
    for (const verilog::Decl& dc : m->Decls) {
      s += " decl " + dc.Dir.str() + " " + dc.Range.str();
      for (const verilog::Str& n : dc.Names) s += " " + n.str();
      s += "\n";
    }
    for (const verilog::Assign& a : m->Assigns) s += " assign " + a.Lhs.str() + " = " + a.Rhs.str() + "\n";
    for (const verilog::Inst* in : m->Insts) {
      s += " inst " + in->Cell.str() + " " + in->Name.str();
      for (const verilog::PinConn& c : in->Pins) s += " ." + c.Pin.str() + "(" + c.Net.str() + ")";
      s += "\n";
    }
    std::vector<std::string> lines;
    for (size_t at = 0; at < s.size();) {
      size_t nl = s.find('\n', at);
      lines.push_back(s.substr(at, nl - at));
      at = nl + 1;
    }
    std::sort(lines.begin(), lines.end());
    out += "module " + m->Name.str() + "\n";
    for (const std::string& l : lines) out += l + "\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto d = verilog::ParseSource("f.v", std::string(fuzz::text(data, size)));
  if (!d) {
    fuzz::require(d.error().Msg.starts_with("f.v"), "error without the file name", d.error().Msg);
    return 0;
  }
  std::string text;
  verilog::Write(text, *d, {"fuzz"});
  auto again = verilog::ParseSource("again.v", text);
  fuzz::require(again.has_value(), "a written netlist does not parse", again ? "" : again.error().Msg + "\n" + text);
  fuzz::require(summary(*again) == summary(*d), "a written netlist parses into another model",
                summary(*d) + "---\n" + summary(*again));
  return 0;
}
