// The libcheck command: the readiness report of one library.
#include <string>

#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/output.h"
#include "internal/libanalysis/config.h"

namespace kelvane {

libanalysis::LibReport checkLibrary(const liberty::DB& db, bool verbose) {
  libanalysis::LibReport r = libanalysis::Analyze(db, libanalysis::DefaultConfig());
  std::string text;
  r.Write(text, verbose);
  printOut(withoutLastLineFeed(text));
  return r;
}

}  // namespace kelvane
