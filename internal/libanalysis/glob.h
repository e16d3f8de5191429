#ifndef INTERNAL_LIBANALYSIS_GLOB_H_
#define INTERNAL_LIBANALYSIS_GLOB_H_

// Glob patterns over slash-separated hierarchical names, as used to select
// clock gates: "/" is matched only by a "/" of the pattern.

#include <string_view>

namespace libanalysis {

// GlobMatch reports whether pattern matches the whole of name. "*" matches
// any run of characters other than "/", "?" one character other than "/",
// "[...]" one character (never "/") of a class of characters and "lo-hi"
// ranges, negated by a leading "^", and "\" takes the next character
// literally, also inside a class. Characters are UTF-8 code points; bytes
// that are not valid UTF-8 count as one character each. Matching is
// case-sensitive. A malformed pattern (an unclosed or empty class, a range
// without an end, an unescaped "-" where a class character is due, a
// trailing "\") matches nothing.
bool GlobMatch(std::string_view pattern, std::string_view name);

// GlobValid reports whether pattern is well formed.
bool GlobValid(std::string_view pattern);

}  // namespace libanalysis

#endif  // INTERNAL_LIBANALYSIS_GLOB_H_
