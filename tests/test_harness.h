#ifndef TESTS_TEST_HARNESS_H_
#define TESTS_TEST_HARNESS_H_

#include <string>
#include <vector>

namespace kelvane::testing {

// kExampleDeadBuffer is what gen says on standard error of the bundled
// example's one clock buffer, which moves with its registers.
inline constexpr char kExampleDeadBuffer[] =
    "warning: 1 clock buffer is left driving nothing after the ECO (its loads move to the root clock); -keep-clock-tree keeps the clock tree instead\n";

// Outcome is what one run of the kelvane binary did.
struct Outcome {
  std::string Out;
  std::string Err;
  int Status = -1;
};

// RunKelvane runs the built binary with args in directory cwd (empty: the
// current one), with no standard input, and collects its outputs.
Outcome RunKelvane(const std::vector<std::string>& args, const std::string& cwd = "");

// KelvanePath is the path of the built binary, for runs that need a shell
// around them.
std::string KelvanePath();

// TempDir makes a fresh directory that lives until the process ends.
std::string TempDir();

// WriteText writes a file, failing the test on error.
void WriteText(const std::string& path, const std::string& text);

// ReadText reads a whole file; a missing file reads as "<missing>".
std::string ReadText(const std::string& path);

// ExpectGolden compares got with the golden file testdata/NAME beside the
// tests; with KELVANE_UPDATE_GOLDEN=1 in the environment it rewrites it.
void ExpectGolden(const std::string& name, const std::string& got);

// SharedDir is the shared test-data directory, or empty when it is absent.
std::string SharedDir();

// Golden reads the golden file testdata/NAME beside the tests.
std::string Golden(const std::string& name);

}  // namespace kelvane::testing

#endif  // TESTS_TEST_HARNESS_H_
