#include "tarsil/liberty/parse.h"

#include "tarsil/text/file.h"

namespace tarsil::liberty {

std::optional<std::string_view> Group::Attr(std::string_view) const { return std::nullopt; }
std::string_view Group::Str(std::string_view) const { return {}; }
std::optional<double> Group::Float(std::string_view) const { return std::nullopt; }
bool Group::Bool(std::string_view) const { return false; }
std::vector<const Group*> Group::GroupsOf(std::string_view) const { return {}; }
const Group* Group::First(std::string_view) const { return nullptr; }

text::Result<std::unique_ptr<Group>> ParseFileOpts(const std::string& path, const Options& opts) {
  auto src = text::ReadFile(path);
  if (!src) return std::unexpected(src.error());
  return ParseBytesOpts(path, *src, opts);
}

text::Result<std::unique_ptr<Group>> ParseBytesOpts(std::string_view, std::string_view, const Options&) {
  auto root = std::make_unique<Group>();
  root->Type = "root";
  root->Line = 1;
  return root;
}

}  // namespace tarsil::liberty
