// The libcheck command: the readiness report of one library.
#include <cstdio>
#include <sstream>
#include <string>

#include "cmd/kelvane/commands.h"
#include "internal/transform/config.h"
#include "internal/transform/libcheck.h"
#include "internal/transform/logic.h"

namespace kelvane {

tarsil::text::Result<bool> checkLibrary(const liberty::DB& db, bool verbose) {
  transform::LibReport r = transform::Analyze(db, transform::DefaultConfig());
  // The caller drops each library's database after its report and may build
  // the next one at the same address: forget this one's mux search.
  transform::forgetMuxCandidates(db);
  std::ostringstream w;
  r.Write(w, verbose);
  std::string text = w.str();
  std::fwrite(text.data(), 1, text.size(), stdout);
  return r.Verdict().starts_with("READY");
}

}  // namespace kelvane
