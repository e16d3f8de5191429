// What the ECO script writers share: comment lines that a value from
// outside cannot end early, and the opening of every script's banner.
#ifndef INTERNAL_TRANSFORM_BANNER_H_
#define INTERNAL_TRANSFORM_BANNER_H_

#include <string>
#include <string_view>
#include <vector>

#include "internal/transform/plan.h"

namespace transform {

// kBannerRule is the line that opens and closes a script's banner.
extern const std::string kBannerRule;

// Shown is a value as a comment line shows it: as it is, or, when it holds
// a control character such as a line break (a path or a name from outside
// may), quoted with escapes, so that the comment cannot end early and the
// rest of the value run as a command.
std::string Shown(std::string_view v);

// ShownJoined is Shown of each value, joined by sep.
std::string ShownJoined(const std::vector<std::string>& vs, std::string_view sep);

// AppendLine appends s and a line end to out. A line break inside s is
// written as \n or \r, should a caller have missed one, and a final
// backslash gets a blank after it, which Tcl would otherwise read as
// joining the next line.
void AppendLine(std::string& out, std::string_view s);

// BannerIntro is the banner's opening, from the rule down to the inputs
// the plan came from (source netlist, libraries, selection).
std::vector<std::string> BannerIntro(const Plan& p);

// BannerCounts are the banner's lines that count the script's groups and
// registers and name the special cases among them: over the groups of p
// whose entry in written is set, or over all when written is empty.
std::vector<std::string> BannerCounts(const Plan& p, const std::vector<bool>& written = {});

// GroupHeader is the comment that opens a group's commands: the gate, its
// clock, enable and gated clock, its registers; num of total in the script.
std::vector<std::string> GroupHeader(const Group& g, size_t num, size_t total);

}  // namespace transform

#endif  // INTERNAL_TRANSFORM_BANNER_H_
