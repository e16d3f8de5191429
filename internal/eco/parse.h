#ifndef INTERNAL_ECO_PARSE_H_
#define INTERNAL_ECO_PARSE_H_

// Reading an ECO script into operations: the Innovus commands that edit a netlist, and the ones
// that may be passed over.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "internal/tcl/tcl.h"
#include "tarsil/text/error.h"

namespace eco {

// Kind is what an operation does to the netlist.
enum Kind : uint8_t {
  KindIgnore = 0,  // a recognised command that changes no netlist
  KindAddInst = 1,
  KindAddNet = 2,
  KindAttachTerm = 3,
  KindDetachTerm = 4,
  KindDeleteInst = 5,
  KindDeleteNet = 6,
};

// String is the kind's name as scripts and reports spell it ("addInst");
// "?" for a value outside the enumeration.
std::string_view String(Kind k);

// Op is one parsed ECO command.
struct Op {
  int Line = 0;  // script line; for a command inside catch, the catch's line
  eco::Kind Kind = KindIgnore;
  bool Optional = false;  // the command stood inside a catch body
  std::string Module;     // -moduleBased value; empty means the top module
  std::string Cell;       // -cell value
  std::string Inst;       // -inst value, or the first positional word
  std::string Term;       // pin name of attachTerm and detachTerm
  std::string Net;        // net of addNet, deleteNet, attachTerm, detachTerm
  std::string Raw;        // the command's trimmed source text
};

// kMaxCatchDepth bounds how deeply catch bodies may nest; deeper nesting is
// refused with the line of the outermost catch.
inline constexpr int kMaxCatchDepth = 32;

// Parse turns split commands into operations in script order. Command and
// option names match in any letter case; the first bad command fails the
// whole parse with "line %d: ..." and no operations.
tarsil::text::Result<std::vector<Op>> Parse(const std::vector<tcl::Command>& cmds);

// Stream parses script text into operations one at a time, with the rules
// and messages of tcl::Split followed by Parse, so that a script of millions
// of commands is never held as a list. Its error is the one Split then Parse
// of the whole script would report: meeting a parsing error, it reads the
// rest of the script for a splitting error, which outranks it. It views
// script, which must outlive it.
class Stream {
 public:
  explicit Stream(std::string_view script) : sc_(script) {}
  // Next parses the next operation into op, reusing its storage, and reports
  // whether there was one. After an error the stream is spent.
  tarsil::text::Result<bool> Next(Op& op);
  // Drain reads the rest of the script without handing out operations and
  // returns the first error in it, a splitting error before any parsing
  // error, as Split then Parse would.
  tarsil::text::Status Drain();
  // SplitFailed reports whether the script itself failed to split.
  bool SplitFailed() const { return splitFailed_; }

 private:
  tcl::Scanner sc_;
  tarsil::text::Result<bool> next(Op& op);

  tcl::CommandView cmd_;
  std::vector<Op> pending_;  // operations of a catch body not yet handed out
  size_t next_ = 0;
  bool splitFailed_ = false;
};

}  // namespace eco

#endif  // INTERNAL_ECO_PARSE_H_
