// Printing lines for the commands, and ending a run on a failed allocation.
#include "cmd/kelvane/output.h"

#include <unistd.h>

#include <cstdio>
#include <new>
#include <string>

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

void printOut(std::string_view line) {
  std::string s(line);
  s.push_back('\n');
  std::fwrite(s.data(), 1, s.size(), stdout);
}

void printErr(std::string_view line) {
  std::fflush(stdout);
  std::string s(line);
  s.push_back('\n');
  std::fwrite(s.data(), 1, s.size(), stderr);
}

void endRunOnOutOfMemory() { std::set_new_handler(outOfMemory); }

}  // namespace kelvane
