// The libcheck command: the readiness report of one library.
#include <cstdio>
#include <sstream>
#include <string>

#include "cmd/kelvane/commands.h"
#include "internal/transform/config.h"
#include "internal/transform/libcheck.h"

namespace kelvane {

tarsil::text::Result<bool> checkLibrary(const liberty::DB& db, bool verbose) {
  transform::LibReport r = transform::Analyze(db, transform::DefaultConfig());
  std::ostringstream w;
  r.Write(w, verbose);
  std::string text = w.str();
  std::fwrite(text.data(), 1, text.size(), stdout);
  return r.Verdict().starts_with("READY");
}

}  // namespace kelvane
