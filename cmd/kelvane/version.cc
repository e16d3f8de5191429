// The program version, as the build wrote it.
#include "cmd/kelvane/version.h"

#include "cmd/kelvane/version_gen.h"

namespace kelvane {

std::string_view Version() { return kBuildVersion; }

}  // namespace kelvane
