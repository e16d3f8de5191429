// The help of one command, taken from the usage text so that the two never disagree.
#include "cmd/kelvane/help.h"

#include <vector>

#include "cmd/kelvane/checks.h"
#include "cmd/kelvane/options.h"
#include "tarsil/text/strings.h"

namespace kelvane {

namespace {

// kMoreOptions describes, in the layout of the usage text, the options that
// the usage text leaves out.
constexpr std::string_view kMoreOptions =
    "  -rewrite   apply only: minimal (default) patches the netlist text in place\n"
    "             (small diff), full writes it whole\n"
    "  -live-test-pin\n"
    "             gen only: or (default) converts a gate whose test pin has a live\n"
    "             net (scan enable) with select EN|TE, skip leaves it alone\n"
    "  -json      also write the plan (gen), the outcome (apply, verify) or the\n"
    "             libraries' verdicts (libcheck) as JSON to this file\n"
    "  -progress  print phase lines with elapsed times on standard error (the\n"
    "             default when standard error is a terminal)\n";

// optionBlock is the description of one option: its first line and the
// indented lines that continue it.
struct optionBlock {
  std::string_view Name;
  std::string Text;
};

// optionBlocks splits a list of option descriptions, each beginning with
// "  -name" and continued by lines indented further.
void optionBlocks(std::string_view text, std::vector<optionBlock>& out) {
  for (std::string_view line : tarsil::text::Split(text, "\n")) {
    if (line.starts_with("  -")) {
      std::string_view name = line.substr(3);
      name = name.substr(0, name.find(' '));
      out.push_back({name, ""});
    } else if (out.empty() || !line.starts_with("   ")) {
      continue;
    }
    out.back().Text.append(line).push_back('\n');
  }
}

}  // namespace

std::string commandHelp(std::string_view cmd) {
  std::string_view usage = usageText();
  const size_t optionsAt = usage.find("\noptions:\n");
  std::string synopsis, about;
  bool inSynopsis = false;
  for (std::string_view line : tarsil::text::Split(usage.substr(0, optionsAt), "\n")) {
    if (line.starts_with("  kelvane ")) {
      std::string_view rest = line.substr(10);
      inSynopsis = rest.starts_with(cmd) && rest.size() > cmd.size() && rest[cmd.size()] == ' ';
    } else if (!line.starts_with("                ")) {
      inSynopsis = false;
    }
    if (inSynopsis) synopsis.append(line).push_back('\n');
    std::string_view label = tarsil::text::TrimSpace(line.substr(0, line.find(':')));
    if (label == cmd && line.find(':') != std::string_view::npos) about.append(line).push_back('\n');
  }

  std::vector<optionBlock> blocks;
  if (optionsAt != std::string_view::npos) optionBlocks(usage.substr(optionsAt + 10), blocks);
  optionBlocks(kMoreOptions, blocks);
  std::vector<std::string_view> reads = optionsReadBy(cmd);
  std::string options;
  for (const optionBlock& b : blocks) {
    for (std::string_view r : reads) {
      if (r == b.Name) options += b.Text;
    }
  }
  // An option without a description is still listed, by name.
  for (std::string_view r : reads) {
    bool described = false;
    for (const optionBlock& b : blocks) described = described || b.Name == r;
    if (!described) options.append("  -").append(r).push_back('\n');
  }

  std::string out = "usage:\n" + synopsis;
  if (!about.empty()) out += "\n" + about;
  return out + "\noptions:\n" + options;
}

}  // namespace kelvane
