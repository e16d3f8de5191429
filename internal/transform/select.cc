// Selection of clock gates by pattern: a pattern names a gate by instance,
// module/instance, gated net, cell or hierarchical path (or a path's tail).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/libanalysis/glob.h"
#include "internal/transform/plan.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace transform {

using libanalysis::GlobMatch;
using tarsil::text::Format;

// Splits both strings at '/' and globs each pattern component against the path component in the
// same place counted from the end, so a star never spans a level. For u_c/cg0 against u_b/u_c/cg0,
// off is 1, then u_c meets u_c and cg0 meets cg0, so it matches.
bool pathTailMatch(std::string_view pattern, std::string_view path) {
  std::vector<std::string_view> pat = tarsil::text::Split(pattern, "/");
  std::vector<std::string_view> parts = tarsil::text::Split(path, "/");
  if (parts.size() < pat.size()) return false;
  size_t off = parts.size() - pat.size();
  for (size_t k = 0; k < pat.size(); ++k) {
    if (!GlobMatch(pat[k], parts[off + k])) return false;
  }
  return true;
}

bool groupMatches(const Group& g, std::string_view pattern) {
  // Plain equality is tried before the glob, so a name holding glob characters, such as cg[0,
  // still selects itself.
  auto hit = [pattern](std::string_view cand) { return pattern == cand || GlobMatch(pattern, cand); };
  if (hit(g.Wrapper) || hit(g.Parent + "/" + g.Wrapper) || hit(g.Parent) || hit(g.Gated) || hit(g.WrapperCell) ||
      hit(g.ICGCell)) {
    return true;
  }
  for (const std::string& path : g.Paths) {
    if (hit(path)) return true;
  }
  if (!g.Top.empty()) {
    for (const std::string& path : g.Paths) {
      if (hit(g.Top + "/" + path)) return true;
    }
  }
  if (pattern.find('/') == std::string_view::npos) return false;
  for (const std::string& path : g.Paths) {
    if (pathTailMatch(pattern, path)) return true;
  }
  return false;
}

// Keeps the groups that any pattern matches, in their original order, and adds a note for each
// dropped one. Each pattern that kept nothing is then tried against the held gates' Key groups,
// and their reasons are reported from their Skipped lines.
void Plan::selectGroups(const std::vector<std::string>& patterns, const std::vector<HeldGate>& held) {
  std::vector<char> used(patterns.size(), 0);
  size_t kept = 0;
  for (size_t i = 0; i < groups_.size(); ++i) {
    Group& g = groups_[i];
    bool keep = false;
    // Every pattern is tried, so that each one's use is known.
    for (size_t k = 0; k < patterns.size(); ++k) {
      if (groupMatches(g, patterns[k])) {
        used[k] = 1;
        keep = true;
      }
    }
    if (!keep) {
      Notes.push_back(Format("not selected: %s (gated clock %s)", g.pinPath(), g.Gated));
      continue;
    }
    // Compaction in place: kept never passes i, so a kept group moves down over a dropped one, and
    // one already in its slot is not moved onto itself.
    if (kept != i) groups_[kept] = std::move(g);
    ++kept;
  }
  groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(kept), groups_.end());
  // A gate that exists but cannot be converted is named with its reason,
  // lest the pattern look mistyped.
  constexpr size_t kShown = 10;
  std::vector<char> counted(held.size(), 0);
  for (size_t k = 0; k < patterns.size(); ++k) {
    if (used[k]) continue;
    size_t hits = 0;
    for (size_t h = 0; h < held.size(); ++h) {
      if (!groupMatches(held[h].Key, patterns[k])) continue;
      // counted is shared by all patterns, so a held gate that several patterns match adds to
      // HeldSelected once. hits still counts past kShown: with 12 matches, ten warnings name a
      // gate and one says 2 more.
      if (!counted[h]) ++HeldSelected;
      counted[h] = 1;
      if (++hits > kShown) continue;
      std::string_view line = Skipped[held[h].Skipped];
      // The Skipped line is split at its first ': ' into the gate and its reason; a line without
      // one is shown whole with an empty reason.
      size_t at = line.find(": ");
      Warnings.push_back(Format("selection %q matched %s, which cannot be converted: %s", patterns[k],
                                line.substr(0, at), at == std::string_view::npos ? "" : line.substr(at + 2)));
    }
    if (hits > kShown) {
      Warnings.push_back(Format(
          "selection %q matched %d more clock gates that cannot be converted (listed as unchanged)", patterns[k],
          hits - kShown));
    }
    if (hits == 0) Warnings.push_back(Format("selection %q matched no clock gate", patterns[k]));
  }
}

}  // namespace transform
