#ifndef BENCH_BENCH_SCRIPT_H_
#define BENCH_BENCH_SCRIPT_H_

// Writing a plan's ECO script as gen writes it, for the benchmarks that apply
// or read one.

#include <string>

#include "internal/transform/plan.h"
#include "tarsil/text/file.h"

namespace bench {

// writeScript streams plan's Innovus script to path, command by command as
// gen does, so that the whole script never sits in memory and the peak a
// benchmark reports afterwards stays the measured step's own.
inline tarsil::text::Status writeScript(const transform::Plan& plan, const std::string& path) {
  auto w = tarsil::text::Writer::Create(path, 0644);
  if (!w) return std::unexpected(w.error());
  plan.WriteTCL(*w);
  return w->Close();
}

}  // namespace bench

#endif  // BENCH_BENCH_SCRIPT_H_
