#ifndef CMD_KELVANE_PROGRESS_H_
#define CMD_KELVANE_PROGRESS_H_

// Phase lines on standard error while a long run works, so that a run of
// a minute on a large netlist does not pass in silence.

#include <chrono>
#include <string_view>

namespace kelvane {

// Progress prints "progress: <seconds> s <phase>" lines on standard error
// when On; the seconds count from the start of the run.
struct Progress {
  bool On = false;
  std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();

  // Phase prints the line of the phase that begins now.
  void Phase(std::string_view what) const;
  // Count prints a line on work within a phase, "<what>: <done> of
  // <total>", at most about once a second, the first once a second has
  // passed, so that short runs print none.
  void Count(std::string_view what, size_t done, size_t total);

  std::chrono::steady_clock::time_point lastCount_{};
};

// wantProgress says whether phase lines are printed: always with
// -progress, else when standard error is a terminal, where they do not
// mix into a captured output.
bool wantProgress(bool asked);

}  // namespace kelvane

#endif  // CMD_KELVANE_PROGRESS_H_
