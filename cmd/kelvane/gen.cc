#include "cmd/kelvane/gen.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <vector>

#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/eqscripts.h"
#include "internal/transform/config.h"
#include "internal/transform/opensta.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace kelvane {

namespace {

using tarsil::text::Format;
using tarsil::text::Status;

void printOut(const std::string& line) {
  std::string s = line + "\n";
  std::fwrite(s.data(), 1, s.size(), stdout);
}

std::unexpected<tarsil::text::Error> sysError(std::string_view op, const std::string& path, int err) {
  return tarsil::text::Fail(Format("%s %s: %s", op, path, std::strerror(err != 0 ? err : EIO)));
}

// writeScript writes the plan as an ECO script: Innovus commands, or with
// sta set OpenSTA commands, whose outcome goes to staOut. The file is
// created like any output of the tool (0666 before the file-creation mask);
// a partly written file stays in place on error.
Status writeScript(const std::string& path, const transform::Plan& plan, const verilog::Design* sta,
                   transform::StaOutcome& staOut) {
  std::vector<char> buf(1 << 20);
  std::ofstream f;
  f.rdbuf()->pubsetbuf(buf.data(), static_cast<std::streamsize>(buf.size()));
  errno = 0;
  f.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
  if (!f.is_open()) return sysError("open", path, errno);
  errno = 0;
  if (sta != nullptr) {
    staOut = transform::WriteOpenSTA(plan, *sta, f);
  } else if (auto st = plan.WriteTCL(f); !st) {
    return st;
  }
  f.flush();
  if (!f) {
    int err = errno;
    f.close();
    return sysError("write", path, err);
  }
  errno = 0;
  f.close();
  if (f.fail()) return sysError("close", path, errno);
  return {};
}

// cleanPath is the lexical clean of a slash-separated path: doubled
// separators merged, "." elements dropped, ".." taking back the element
// before it where there is one. An empty result is ".".
std::string cleanPath(std::string_view p) {
  if (p.empty()) return ".";
  const bool rooted = p.front() == '/';
  std::vector<std::string_view> parts;
  size_t keep = 0;  // leading ".." elements of a relative path stay
  for (std::string_view el : tarsil::text::Split(p, "/")) {
    if (el.empty() || el == ".") continue;
    if (el == "..") {
      if (parts.size() > keep) {
        parts.pop_back();
      } else if (!rooted) {
        parts.push_back(el);
        keep = parts.size();
      }
      continue;
    }
    parts.push_back(el);
  }
  std::string out = rooted ? "/" : "";
  out += tarsil::text::Join(parts, "/");
  return out.empty() ? "." : out;
}

// dirPart is everything before the last element, cleaned; "." when the path
// names no directory.
std::string dirPart(std::string_view p) {
  size_t slash = p.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return cleanPath(p.substr(0, slash + 1));
}

// basePart is the last element, trailing separators ignored.
std::string_view basePart(std::string_view p) {
  if (p.empty()) return ".";
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  if (p == "/") return p;
  size_t slash = p.rfind('/');
  return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

}  // namespace

std::string ecoNetlistPath(std::string_view path) {
  std::string dir = dirPart(path);
  std::string_view name = basePart(path);
  if (name.ends_with(".v")) name.remove_suffix(2);
  if (name.ends_with(".sv")) name.remove_suffix(3);
  return cleanPath(dir + "/" + std::string(name) + ".eco.v");
}

size_t countFlops(const transform::Plan& plan) {
  size_t n = 0;
  for (const transform::Group& g : plan.Groups) n += g.Flops.size();
  return n;
}

Status runGen(const verilog::Design& d, const liberty::DB& db, const std::string& top, const GenOptions& opts) {
  transform::Config cfg = transform::DefaultConfig();
  cfg.Top = top;
  cfg.MuxCell = opts.MuxCell;
  cfg.LiveTestPin = opts.LiveTestPin;
  cfg.Select = opts.Patterns;

  transform::Plan plan;
  if (auto st = transform::Build(d, db, cfg, plan); !st) {
    std::fflush(stdout);
    plan.WriteReport(std::cerr, true);
    std::cerr.flush();
    return st;
  }

  if (opts.Report || opts.Out.empty()) {
    plan.WriteReport(std::cout, opts.Verbose);
    std::cout.flush();
  }
  std::string path = opts.Out;
  if (path.empty()) {
    // The report was the whole output asked for.
    if (opts.Report) return {};
    path = "kelvane_eco.tcl";
  }
  const bool sta = opts.Format == "opensta";
  transform::StaOutcome staOut;
  if (auto st = writeScript(path, plan, sta ? &d : nullptr, staOut); !st) return st;
  if (sta) {
    printOut(Format("wrote ECO script: %s (%d groups, %d registers)", path, staOut.Groups, staOut.Registers));
    for (const std::string& l : staOut.LeftOut) printOut("not in the OpenSTA script: " + l);
  } else {
    printOut(Format("wrote ECO script: %s (%d groups, %d registers)", path, plan.Groups.size(), countFlops(plan)));
  }

  if (!opts.Gof.empty()) {
    if (auto st = writeGof(opts.Gof, d.Path, ecoNetlistPath(d.Path), db.Files); !st) return st;
    printOut(Format("wrote GOF LEC script: %s", opts.Gof));
  }
  if (!opts.Lec.empty()) {
    if (auto st = writeLec(opts.Lec, d.Path, ecoNetlistPath(d.Path), db.Files); !st) return st;
    printOut(Format("wrote Conformal LEC dofile: %s", opts.Lec));
  }
  return {};
}

}  // namespace kelvane
