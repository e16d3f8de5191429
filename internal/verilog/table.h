#ifndef INTERNAL_VERILOG_TABLE_H_
#define INTERNAL_VERILOG_TABLE_H_

#include <cstddef>
#include <string_view>

#include "internal/verilog/chunked.h"
#include "internal/verilog/str.h"
#include "tarsil/mem/name_table.h"

namespace verilog::detail {

// The model's tables are the name tables of tarsil/mem, under the names the
// model's code has always used.
using tarsil::mem::NameTable;
using tarsil::mem::PackedName;
using tarsil::mem::PackedNameKey;

inline size_t hashName(std::string_view s) { return tarsil::mem::HashName(s); }

}  // namespace verilog::detail

#endif  // INTERNAL_VERILOG_TABLE_H_
