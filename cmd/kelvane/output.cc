#include "cmd/kelvane/output.h"

#include <unistd.h>

#include <cstdio>
#include <new>

#include "tarsil/text/file.h"

namespace kelvane {

namespace {

[[noreturn]] void outOfMemory() {
  tarsil::text::RemoveTempOutputs();
  std::fflush(stdout);
  static const char kMsg[] = "error: out of memory\n";
  (void)!::write(STDERR_FILENO, kMsg, sizeof kMsg - 1);
  ::_exit(1);
}

}  // namespace

void endRunOnOutOfMemory() { std::set_new_handler(outOfMemory); }

}  // namespace kelvane
