#ifndef INTERNAL_VERILOG_EMIT_H_
#define INTERNAL_VERILOG_EMIT_H_

// Writing a netlist model in one fixed layout, for whole files written out rather than patched.

#include <string>
#include <string_view>
#include <vector>

#include "internal/verilog/design.h"
#include "tarsil/text/error.h"
#include "tarsil/text/file.h"

namespace verilog {

// WriteFile writes the design to path in the fixed layout (see Write),
// creating or truncating the file with permission bits 0666 before the
// file-creation mask. A partly written file is left in place on error.
tarsil::text::Status WriteFile(const std::string& path, const Design& d, const std::vector<std::string>& header);

// Write writes the design in the fixed layout, built from the model alone
// (comments, spacing and skipped constructs of the source are not kept):
// each header entry's lines as "// " comments, then the modules separated
// by one empty line. Write errors surface when w is closed.
void Write(tarsil::text::Writer& w, const Design& d, const std::vector<std::string>& header);

// Write appends the same text to out.
void Write(std::string& out, const Design& d, const std::vector<std::string>& header);

// appendId appends a name, followed by one blank when it is an escaped
// identifier (which white space must end).
void appendId(std::string& out, std::string_view name);

// appendNet appends a connection text, followed by one blank when it ends in
// an escaped identifier (see netNeedsBlank).
void appendNet(std::string& out, std::string_view net);

// netNeedsBlank reports whether a connection text ends in an escaped
// identifier (a backslash with no blank after it), which a blank must end.
bool netNeedsBlank(std::string_view net);

}  // namespace verilog

#endif  // INTERNAL_VERILOG_EMIT_H_
