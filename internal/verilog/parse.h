#ifndef INTERNAL_VERILOG_PARSE_H_
#define INTERNAL_VERILOG_PARSE_H_

// Reading a gate-level Verilog netlist into the model, tolerant of what real netlists hold and
// exact in its error positions.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "internal/verilog/design.h"
#include "tarsil/text/error.h"

namespace verilog {

// TokKind is the kind of a netlist token.
enum TokKind : uint8_t {
  tokEOF = 0,        // the end marker, always last
  tokIdent = 1,      // identifier, or escaped identifier with its backslash
  tokNumber = 2,     // number with size, base and digits (1'b0 is one token)
  tokString = 3,     // string literal with both quotes
  tokPunct = 4,      // one byte that starts no other token
  tokDirective = 5,  // backquote and the identifier characters after it
};

// Token is one token: a view of its bytes in the source, the 1-based line of its
// first byte (for a string: the line it ends on) and its byte range.
struct Token {
  TokKind kind = tokEOF;
  std::string_view text;
  size_t line = 1;
  size_t off = 0;
  size_t end = 0;
};

// tokenize splits a netlist into tokens, ending with one tokEOF. Fails with
// "line %d: unterminated block comment" or "line %d: unterminated string".
// The parser streams tokens instead of holding this list.
tarsil::text::Result<std::vector<Token>> tokenize(std::string_view src);

// Parse reads and parses the netlist file at path. Syntax errors read
// "PATH:LINE: MESSAGE"; a tokenizer error reads "PATH: line N: ..." and wins
// over any syntax error; a read failure is returned unchanged.
tarsil::text::Result<Design> Parse(const std::string& path);

// ParseSource parses netlist text as if read from path.
tarsil::text::Result<Design> ParseSource(const std::string& path, std::string source);

}  // namespace verilog

#endif  // INTERNAL_VERILOG_PARSE_H_
