// Paths taken apart and cleaned as text, for both the files written and the
// paths printed.
#include "tarsil/text/path.h"

#include <vector>

#include "tarsil/text/strings.h"

namespace tarsil::text {

std::string Clean(std::string_view p) {
  if (p.empty()) return ".";
  const bool rooted = p.front() == '/';
  std::vector<std::string_view> parts;
  size_t keep = 0;  // leading ".." elements of a relative path stay
  for (std::string_view el : Split(p, "/")) {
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
  out += Join(parts, "/");
  return out.empty() ? "." : out;
}

std::string Dir(std::string_view p) {
  size_t slash = p.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(p.substr(0, slash));
}

std::string_view Base(std::string_view p) {
  if (p.empty()) return ".";
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  if (p == "/") return p;
  size_t slash = p.rfind('/');
  return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

}  // namespace tarsil::text
