// Writing a design as a netlist in the fixed layout.
#include "internal/verilog/emit.h"

#include <algorithm>

#include "tarsil/text/strings.h"

namespace verilog {

void appendId(std::string& out, std::string_view name) {
  out.append(name);
  // An escaped identifier runs up to white space, so it gets one trailing blank. For example, \m-1
  // is written as "\m-1 " and the following "(" cannot join the name.
  if (!name.empty() && name[0] == '\\') out.push_back(' ');
}

bool netNeedsBlank(std::string_view net) {
  // Only the last backslash matters. \w[2] needs a blank because nothing after its backslash is a
  // blank. {a[0], \o[1] } does not, because a blank already follows the escaped name. A text with
  // no backslash, such as a, never needs one.
  size_t bs = net.rfind('\\');
  return bs != std::string_view::npos && net.find(' ', bs) == std::string_view::npos;
}

void appendNet(std::string& out, std::string_view net) {
  out.append(net);
  if (netNeedsBlank(net)) out.push_back(' ');
}

namespace {

// An adapter that gives a std::string the Write method emitter expects, so the same emitter serves
// both strings and file Writers.
struct stringSink {
  std::string& out;
  void Write(std::string_view s) { out.append(s); }
};

// Only these three directions count as ports. supply0, supply1 and empty Dir fall into the
// internal-wires section.
bool isPortDir(std::string_view dir) { return dir == "input" || dir == "output" || dir == "inout"; }

// emitter writes one line at a time through the sink.
template <class Sink>
class emitter {
 public:
  explicit emitter(Sink& s) : s_(s) {}

  void design(const Design& d, const std::vector<std::string>& header) {
    for (const std::string& h : header) {
      // A header line holds paths from outside; any line end in one starts
      // a comment line of its own, never netlist text. A carriage return
      // alone counts, since readers may take it for a line end.
      std::string text = h;
      // Every carriage return is turned into a line break before splitting, so no raw CR reaches
      // the output. Each resulting piece gets its own "// " line.
      std::replace(text.begin(), text.end(), '\r', '\n');
      for (std::string_view piece : tarsil::text::Split(text, "\n")) {
        line_.assign("// ");
        line_.append(piece);
        line_.push_back('\n');
        flush();
      }
    }
    bool first = true;
    for (const auto& m : d.Modules) {
      // One empty line goes between modules; none goes before the first module or after the last.
      if (!first) s_.Write("\n");
      first = false;
      writeModule(*m);
    }
  }

 private:
  void flush() { s_.Write(line_); }

  void writeModule(const Module& m) {
    line_.assign("module ");
    appendId(line_, m.Name);
    if (m.Ports.empty()) {
      line_.append(" ();\n");
      flush();
    } else {
      line_.append(" (\n");
      flush();
      // One port per tab-indented line; the last port closes the header with ");".
      for (size_t i = 0; i < m.Ports.size(); ++i) {
        line_.clear();
        line_.push_back('\t');
        appendId(line_, m.Ports[i]);
        line_.append(i + 1 < m.Ports.size() ? ",\n" : ");\n");
        flush();
      }
    }
    // Declarations are written in two passes: port directions first, then everything else. This
    // reorders a source that interleaves them.
    for (const Decl& d : m.Decls) {
      if (isPortDir(d.Dir)) writeDecl(d);
    }
    if (!m.Ports.empty()) s_.Write("\n");
    bool internal = false;
    for (const Decl& d : m.Decls) {
      if (isPortDir(d.Dir)) continue;
      // The "Internal wires" heading is written once, just before the first non-port declaration,
      // and not at all when there are none.
      if (!internal) s_.Write("   // Internal wires\n");
      internal = true;
      writeDecl(d);
    }
    // The blank line before the body appears only when there is something to follow it.
    if (!m.Assigns.empty() || !m.Insts.empty()) s_.Write("\n");
    for (const Assign& a : m.Assigns) {
      line_.assign("   assign ");
      line_.append(a.Lhs);
      line_.append(" = ");
      line_.append(a.Rhs);
      line_.append(";\n");
      flush();
    }
    // Insts holds only live instances, so deleted ones are never written.
    for (const Inst* in : m.Insts) writeInst(*in);
    s_.Write("endmodule\n");
  }

  void writeDecl(const Decl& d) {
    line_.assign("   ");
    // An empty Dir is written as "wire"; the test shows a parsed reg comes out as wire.
    line_.append(d.Dir.empty() ? std::string_view("wire") : std::string_view(d.Dir));
    line_.push_back(' ');
    if (!d.Range.empty()) {
      line_.append(d.Range);
      line_.push_back(' ');
    }
    bool first = true;
    for (const Str& n : d.Names) {
      if (!first) line_.append(", ");
      first = false;
      appendId(line_, n);
    }
    line_.append(";\n");
    flush();
  }

  void writeInst(const Inst& in) {
    line_.assign("   ");
    appendId(line_, in.Cell);
    line_.push_back(' ');
    appendId(line_, in.Name);
    // An instance with no connections is written on one line as "name ();".
    if (in.Pins.empty()) {
      line_.append(" ();\n");
      flush();
      return;
    }
    line_.append(" (");
    for (size_t i = 0; i < in.Pins.size(); ++i) {
      const PinConn& c = in.Pins[i];
      // The first connection shares the instance line; each later connection starts a tab-indented
      // line of its own.
      if (i > 0) {
        line_.clear();
        line_.push_back('\t');
      }
      if (c.Pin.empty()) {
        appendNet(line_, c.Net);
      } else {
        line_.push_back('.');
        line_.append(c.Pin);
        line_.push_back('(');
        // A named pin with an empty net is written as ".B()", which keeps the pin listed but
        // unconnected.
        if (!c.Net.empty()) appendNet(line_, c.Net);
        line_.push_back(')');
      }
      line_.append(i + 1 < in.Pins.size() ? ",\n" : ");\n");
      flush();
    }
  }

  Sink& s_;
  std::string line_;
};

}  // namespace

void Write(tarsil::text::Writer& w, const Design& d, const std::vector<std::string>& header) {
  // Errors from the Writer are not checked here; per emit.h they are reported when it is closed.
  emitter<tarsil::text::Writer>(w).design(d, header);
}

void Write(std::string& out, const Design& d, const std::vector<std::string>& header) {
  stringSink s{out};
  emitter<stringSink>(s).design(d, header);
}

tarsil::text::Status WriteFile(const std::string& path, const Design& d, const std::vector<std::string>& header) {
  auto w = tarsil::text::Writer::Create(path, 0666);
  // On a creation failure, its error is passed on unchanged.
  if (!w) return std::unexpected(w.error());
  Write(*w, d, header);
  // Close's status is the result, so errors raised while writing surface here.
  return w->Close();
}

}  // namespace verilog
