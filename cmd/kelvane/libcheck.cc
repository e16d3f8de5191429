// The libcheck command: the readiness report of one library.
#include <string>

#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/output.h"
#include "internal/libanalysis/config.h"
#include "internal/libanalysis/libcheck.h"

namespace kelvane {

tarsil::text::Result<bool> checkLibrary(const liberty::DB& db, bool verbose) {
  libanalysis::LibReport r = libanalysis::Analyze(db, libanalysis::DefaultConfig());
  std::string text;
  r.Write(text, verbose);
  printOut(withoutLastLineFeed(text));
  return r.Verdict().starts_with("READY");
}

}  // namespace kelvane
