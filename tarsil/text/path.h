#ifndef TARSIL_TEXT_PATH_H_
#define TARSIL_TEXT_PATH_H_

// Slash-separated paths, taken apart and put together as text. None of these
// helpers looks at the file system. Dir and Base keep ".." as written, so a
// path built from them reaches the file the operating system would reach,
// symbolic links included; Clean takes ".." back lexically, which through a
// symbolic link can name another directory, so it is for paths that are shown
// or written into scripts, never for finding a file to open.

#include <string>
#include <string_view>

namespace tarsil::text {

// Clean is the lexical clean of p: doubled separators merged, "." elements
// dropped, ".." taking back the element before it where there is one (a
// rooted path drops ".." at the root; a relative one keeps its leading
// ".." elements). An empty result is ".".
std::string Clean(std::string_view p);

// Dir is everything before the last separator of p, as written: "." when p
// has no separator, "/" when the only one is the root.
std::string Dir(std::string_view p);

// Base is the last element of p, trailing separators ignored: "/" for a path
// of separators only, "." for an empty one.
std::string_view Base(std::string_view p);

}  // namespace tarsil::text

#endif  // TARSIL_TEXT_PATH_H_
