// Phase lines with the time since the run started.
#include "cmd/kelvane/progress.h"

#include <unistd.h>

#include <cstdio>

#include "cmd/kelvane/output.h"
#include "tarsil/text/format.h"

namespace kelvane {

namespace {

double secondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Rounds to one decimal through a fixed buffer, so 12.04 seconds prints as "progress: 12.0 s
// reading libraries".
void printAt(double secs, std::string_view what) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", secs);
  printErr(tarsil::text::Format("progress: %s s %s", buf, what));
}

}  // namespace

void Progress::Phase(std::string_view what) const {
  if (On) printAt(secondsSince(Start), what);
}

void Progress::Count(std::string_view what, size_t done, size_t total) {
  if (!On) return;
  auto now = std::chrono::steady_clock::now();
  // A zero time point means no count has been seen yet, so the first call only starts the clock
  // and a phase shorter than a second prints no count.
  if (lastCount_ == std::chrono::steady_clock::time_point{}) lastCount_ = now;
  // Calls within a second of the last printed line are dropped, and only a printed line moves the
  // mark.
  if (now - lastCount_ < std::chrono::seconds(1)) return;
  lastCount_ = now;
  printAt(secondsSince(Start), tarsil::text::Format("%s: %d of %d", what, done, total));
}

bool wantProgress(bool asked) { return asked || ::isatty(STDERR_FILENO) == 1; }

}  // namespace kelvane
