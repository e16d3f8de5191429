#ifndef TARSIL_LIBERTY_PARSE_H_
#define TARSIL_LIBERTY_PARSE_H_

// The Liberty parser: any library as a generic tree of groups and attributes, tolerant of the
// quirks real libraries have.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarsil/text/error.h"

namespace tarsil::liberty {

// Attr is one attribute of a group. A simple attribute ("name : value ;")
// has its value tokens joined by single blanks in Value and no Args; a complex
// attribute ("name (a, b) ;") has its arguments in Args and an empty Value.
struct Attr {
  std::string Name{};
  std::string Value{};
  std::vector<std::string> Args{};
  int Line = 0;  // 1-based line of the attribute's name
};

// Options tunes a parse. Skip lists group types (any letter case) whose
// statements inside group bodies are scanned past without building anything.
struct Options {
  std::vector<std::string> Skip{};
};

// Group is one statement with a body, or one top-level statement; the tree
// returned by the parser is rooted in a synthetic group of type "root".
// A group owns its child groups. Names are compared ignoring letter case by
// the accessors below; a pointer returned by them lives as long as the tree.
struct Group {
  std::string Type{};  // the statement's name as written
  std::vector<std::string> Args{};
  std::vector<tarsil::liberty::Attr> Attrs{};
  std::vector<std::unique_ptr<Group>> Groups{};
  int Line = 0;  // 1-based line of the statement's name

  // Attr returns the value of the first attribute named name (letter case
  // ignored); later attributes of the same name are never seen.
  std::optional<std::string_view> Attr(std::string_view name) const;
  // Str is Attr's value with white space trimmed, or empty when absent.
  std::string_view Str(std::string_view name) const;
  // Float scans the trimmed value as a floating-point number, ignoring text
  // after it; nullopt when absent or not a number.
  std::optional<double> Float(std::string_view name) const;
  // Bool is true exactly when the trimmed, lower-cased value is "true" or "1".
  bool Bool(std::string_view name) const;
  // GroupsOf returns the child groups of that type (letter case ignored), in
  // source order.
  std::vector<const Group*> GroupsOf(std::string_view type) const;
  // First returns the first child group of that type, or null.
  const Group* First(std::string_view type) const;
};

// ParseFileOpts reads the whole file at path and parses it as ParseBytesOpts
// does, with the path as the name in messages. A read error is returned as is.
tarsil::text::Result<std::unique_ptr<Group>> ParseFileOpts(const std::string& path,
                                                           const Options& opts);

// ParseBytesOpts parses Liberty text into a tree under a "root" group. Errors
// read "NAME:LINE: message"; on error no tree is returned. The tree copies
// what it keeps, so src may be released after the call.
tarsil::text::Result<std::unique_ptr<Group>> ParseBytesOpts(std::string_view name,
                                                            std::string_view src,
                                                            const Options& opts);

}  // namespace tarsil::liberty

#endif  // TARSIL_LIBERTY_PARSE_H_
