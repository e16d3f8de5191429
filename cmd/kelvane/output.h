#ifndef CMD_KELVANE_OUTPUT_H_
#define CMD_KELVANE_OUTPUT_H_

#include <sys/types.h>

#include <functional>
#include <string>

#include "tarsil/text/error.h"

namespace kelvane {

// writeReplacing runs write on a path that then replaces path: a new file
// beside a regular (or absent) target, renamed over it once complete, so
// that a failed or interrupted write leaves the old file as it was and the
// output may be the input netlist itself. A target that is not a regular
// file (a device, a pipe) is written directly. An existing file keeps its
// permission bits; a new one gets perm before the file-creation mask. The
// file being written is removed on every error and when the process is
// ended by SIGINT, SIGTERM or SIGHUP.
tarsil::text::Status writeReplacing(const std::string& path, mode_t perm,
                                    const std::function<tarsil::text::Status(const std::string&)>& write);

inline tarsil::text::Status writeReplacing(const std::string& path,
                                           const std::function<tarsil::text::Status(const std::string&)>& write) {
  return writeReplacing(path, 0666, write);
}

// removeTempOutputs removes the files writeReplacing is writing at the
// moment. It is safe to call from a signal handler.
void removeTempOutputs();

// endRunOnOutOfMemory makes a failed allocation, on any thread, end the
// run with "error: out of memory" and status 1, the files being written
// removed, rather than with an exception that nothing may catch.
void endRunOnOutOfMemory();

// sameFile says whether the paths a and b name one file: the same device
// and inode when both exist (whatever links lead there), else the same
// absolute path once the existing directory part is resolved.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace kelvane

#endif  // CMD_KELVANE_OUTPUT_H_
