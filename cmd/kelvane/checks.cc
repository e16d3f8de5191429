// Checks of a parsed command line: arguments that would make a run do less than asked.
#include "cmd/kelvane/checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "tarsil/text/format.h"
#include "tarsil/text/path.h"
#include "tarsil/text/strings.h"

namespace kelvane {

namespace {

using tarsil::text::Format;

// quoted lists args double-quoted, at most eight of them, then how many more.
std::string quoted(const std::vector<std::string>& args, size_t from, size_t to) {
  // With from 0 and to 11, eight values are quoted and " and 3 more" is added.
  constexpr size_t kShown = 8;
  std::vector<std::string> parts;
  for (size_t i = from; i < to && i < from + kShown; ++i) parts.push_back(Format("%q", args[i]));
  std::string s = tarsil::text::Join(parts, " ");
  if (to - from > kShown) s += Format(" and %d more", to - from - kShown);
  return s;
}

// looksLikeLibrary: a shell wildcard after -lib expands to paths of files
// that exist, mostly ending in ".lib".
bool looksLikeLibrary(const std::string& arg) {
  // Without the suffix, any regular file counts; directories and missing paths do not.
  if (arg.ends_with(".lib")) return true;
  struct stat st {};
  return ::stat(arg.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// optionReaders lists, for every option, the commands that read it.
struct optionReaders {
  std::string_view Name;
  std::vector<std::string_view> Commands;
};

// Built once on the first call; the order of its entries is the order in which optionsReadBy
// returns names.
const std::vector<optionReaders>& readersTable() {
  static const std::vector<optionReaders> table = {
      {"lib", {"gen", "apply", "slice", "libcheck", "verify"}},
      {"icg", {"gen"}},
      {"netlist", {"gen", "apply", "slice"}},
      {"out", {"gen", "apply", "slice"}},
      {"rewrite", {"apply"}},
      {"top", {"gen", "apply", "slice", "verify"}},
      {"mux-cell", {"gen"}},
      {"eco", {"apply"}},
      {"keep-unused", {"apply"}},
      {"report", {"gen", "apply", "verify"}},
      {"verbose", {"gen", "libcheck", "verify"}},
      {"live-test-pin", {"gen"}},
      {"gof", {"gen"}},
      {"lec", {"gen"}},
      {"icg-file", {"gen"}},
      {"json", {"gen", "apply", "libcheck", "verify"}},
      {"revised", {"gen", "verify"}},
      {"golden", {"verify"}},
      {"clock-cell", {"gen"}},
      {"format", {"gen"}},
      {"ignore-cell", {"gen"}},
      {"keep-clock-tree", {"gen"}},
      {"buf-cell", {"gen"}},
      {"max-select-fanout", {"gen"}},
      {"progress", {"gen", "apply", "slice", "verify"}},
  };
  return table;
}

// fileValues lists the values of the option name when it names files.
std::vector<std::string> fileValues(const Options& o, std::string_view name) {
  // -lib may hold several values; each option after it holds one. Options missing from both, such
  // as top, give nothing, so dashedFileError never checks them.
  if (name == "lib") return o.Lib.Values;
  for (const auto& [n, v] : {std::pair<std::string_view, const std::string*>{"netlist", &o.Netlist},
                             {"out", &o.Out},
                             {"eco", &o.Eco},
                             {"gof", &o.Gof},
                             {"lec", &o.Lec},
                             {"icg-file", &o.IcgFile},
                             {"json", &o.Json},
                             {"revised", &o.Revised},
                             {"golden", &o.Golden}}) {
    // Even an empty value is returned; dashedFileError skips values shorter than two characters.
    if (n == name) return {*v};
  }
  return {};
}

}  // namespace

std::vector<std::string_view> optionsReadBy(std::string_view cmd) {
  std::vector<std::string_view> out;
  for (const optionReaders& r : readersTable()) {
    for (std::string_view c : r.Commands) {
      if (c == cmd) out.push_back(r.Name);
    }
  }
  return out;
}

std::string dashedFileError(const Options& opts, std::vector<std::string>& warnings) {
  // Stops at the first bad value; warnings for values checked before it stay in warnings.
  for (const std::string& name : opts.Given) {
    for (const std::string& v : fileValues(opts, name)) {
      // Empty values and "-" alone are skipped.
      if (v.size() < 2 || v[0] != '-') continue;
      struct stat st {};
      // Any path that exists passes, a directory included, since only stat's success is tested.
      if (::stat(v.c_str(), &st) == 0) {
        warnings.push_back(
            Format("-%s %s: the value begins with \"-\" like an option, but names an existing file and is taken as "
                   "that file",
                   name, v));
        continue;
      }
      return Format("-%s %s: -%s needs a file name, and this looks like an option (write ./%s for a file of that "
                    "name)",
                    name, v, name, v);
    }
  }
  return "";
}

std::string leftoverError(const Options& opts) {
  const std::vector<std::string>& rest = opts.Rest;
  if (rest.empty()) return "";
  // Leftovers are read as a wildcard's expansion only when -lib was the last option parsed.
  if (opts.LastOption == "lib") {
    size_t files = 0;
    while (files < rest.size() && !rest[files].starts_with("-") && looksLikeLibrary(rest[files])) ++files;
    if (files > 0) {
      std::string msg = Format("-lib takes one file: repeat -lib for each of %s (a wildcard after -lib expands "
                               "into several files)",
                               quoted(rest, 0, files));
      if (files < rest.size()) msg += Format("; not read either: %s", quoted(rest, files, rest.size()));
      return msg;
    }
  }
  // Otherwise the first leftover is named, and every later one is listed as not read.
  std::string msg = Format("unexpected argument %q: kelvane reads only options", rest[0]);
  if (rest.size() > 1) {
    msg += Format(" and stops at the first other argument, so these were not read either: %s",
                  quoted(rest, 1, rest.size()));
  }
  return msg;
}

std::vector<std::string> unreadWarnings(std::string_view cmd, const Options& opts) {
  std::vector<std::string> out;
  for (const std::string& name : opts.Given) {
    // An option missing from the table gets no warning.
    for (const optionReaders& r : readersTable()) {
      if (r.Name != name) continue;
      bool reads = false;
      for (std::string_view c : r.Commands) reads = reads || c == cmd;
      std::string by = tarsil::text::Join(r.Commands, ", ");
      if (!reads) {
        out.push_back(Format("%s does not read -%s; it is read by %s", cmd, name, by));
      } else if (cmd == "gen" && name == "verbose" && !opts.Report && !opts.Out.empty()) {
        // gen prints its report, the only thing -verbose changes, with
        // -report or when no script path is named.
        out.push_back(Format("gen does not read -verbose without -report; it is read by gen -report, libcheck, verify"));
      }
    }
  }
  return out;
}

std::string outputDirError(std::string_view option, const std::string& path) {
  const std::string dir = tarsil::text::Dir(path);
  struct stat st {};
  // Any stat failure, not only a missing path, is reported as a directory that does not exist.
  if (::stat(dir.c_str(), &st) != 0) return Format("%s %s: directory %s does not exist", option, path, dir);
  if (!S_ISDIR(st.st_mode)) return Format("%s %s: %s is not a directory", option, path, dir);
  // Permission bits do not tell: root passes them, and a read-only or
  // special file system refuses what they allow. A file made and removed
  // at once does.
  std::string probe = dir + "/.kelvane-probe-XXXXXX";
  // mkstemp replaces the XXXXXX in place, so it needs the string's own writable buffer; the probe
  // is closed and removed at once.
  int fd = ::mkstemp(probe.data());
  if (fd < 0) return Format("%s %s: directory %s is not writable", option, path, dir);
  ::close(fd);
  ::unlink(probe.c_str());
  return "";
}

}  // namespace kelvane
