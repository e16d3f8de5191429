/*
 * Runs the built kelvane binary as a child process and gathers its standard output, standard error
 * and exit status, and gives tests small file helpers: fresh temporary directories, whole-file
 * reads and writes, golden-file comparison and the location of the optional shared data. The
 * binary and source locations are fixed when the tests are built, through KELVANE_BINARY_DIR and
 * KELVANE_SOURCE_DIR.
 */
#include "tests/test_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace kelvane::testing {

std::string KelvanePath() { return KELVANE_BINARY_DIR "/cmd/kelvane/kelvane"; }

Outcome RunKelvane(const std::vector<std::string>& args, const std::string& cwd) {
  std::string bin = KelvanePath();
  int outPipe[2], errPipe[2];
  // If a pipe cannot be made, the default Outcome comes back: empty outputs and Status -1.
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    // The child reads /dev/null so the binary never waits on input; a failed chdir or exec ends it
    // with status 127.
    int devnull = open("/dev/null", O_RDONLY);
    dup2(devnull, 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    close(outPipe[0]);
    close(errPipe[0]);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    argv.push_back(bin.data());
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(bin.c_str(), argv.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  Outcome o;
  // Both pipes are read together through poll, so the child cannot stall on one full pipe while
  // the parent waits on the other; a read of zero or less closes that pipe and counts it off.
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&o.Out, &o.Err};
  int open = 2;
  char buf[65536];
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; i++) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        sinks[i]->append(buf, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        open--;
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal reports 128 plus the signal number.
  o.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return o;
}

std::string TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "kelvane_test_XXXXXX").string();
  std::string dir = mkdtemp(tmpl.data());
  return dir;
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
  ASSERT_TRUE(f.good()) << "cannot write " << path;
}

std::string ReadText(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return "<missing>";
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void ExpectGolden(const std::string& name, const std::string& got) {
  std::string path = KELVANE_SOURCE_DIR "/tests/testdata/" + name;
  const char* update = std::getenv("KELVANE_UPDATE_GOLDEN");
  // Only the exact value 1 rewrites the golden file; the comparison is then skipped.
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteText(path, got);
    return;
  }
  EXPECT_EQ(got, ReadText(path)) << "golden file " << path << " differs (KELVANE_UPDATE_GOLDEN=1 rewrites it)";
}

std::string SharedDir() {
  std::string dir = KELVANE_SOURCE_DIR "/../shared";
  if (std::filesystem::is_directory(dir + "/data")) return dir;
  return "";
}

std::string Golden(const std::string& name) { return ReadText(KELVANE_SOURCE_DIR "/tests/testdata/" + name); }

}  // namespace kelvane::testing
