// Netlist reader: parse any bytes; a netlist that parses is written whole
// and must parse again into the same model.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_util.h"
#include "internal/verilog/emit.h"
#include "internal/verilog/parse.h"

namespace {

std::string summary(const verilog::Design& d) {
  std::string s;
  for (const auto& m : d.Modules) {
    s += "module " + m->Name.str() + "\n";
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
  }
  return s;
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
