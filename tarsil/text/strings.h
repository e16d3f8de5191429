#ifndef TARSIL_TEXT_STRINGS_H_
#define TARSIL_TEXT_STRINGS_H_

// The text helpers the program and the Liberty library share: UTF-8 runes, case folding, trimming,
// splitting and joining.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarsil::text {

// DecodeRune decodes the UTF-8 sequence at the start of s. It returns the code
// point and its length in bytes, or (-1, 1) for an invalid or truncated
// sequence (and for an empty s).
std::pair<int32_t, size_t> DecodeRune(std::string_view s);

// AppendRune appends the UTF-8 encoding of r.
void AppendRune(std::string& out, int32_t r);

// RuneCount is the number of code points in s; each invalid byte counts as one.
size_t RuneCount(std::string_view s);

// ValidUTF8 reports whether s is UTF-8 text throughout: no invalid,
// overlong or truncated sequence and no surrogate.
bool ValidUTF8(std::string_view s);

// IsPrint reports whether r is printable as Go's strconv.IsPrint defines it:
// letters, marks, numbers, punctuation, symbols and the ASCII space.
bool IsPrint(int32_t r);

// IsSpace reports whether r is Unicode white space.
bool IsSpace(int32_t r);

// PadRight pads s with blanks on the right to width characters.
std::string PadRight(std::string_view s, size_t width);

// ToUpper and ToLower map every code point by Unicode simple case mapping;
// invalid bytes are kept as they are.
std::string ToUpper(std::string_view s);
std::string ToLower(std::string_view s);

// EqualFold reports whether a and b are equal under Unicode simple case folding.
bool EqualFold(std::string_view a, std::string_view b);

// BOMLength is 3 when s starts with a UTF-8 byte-order mark, else 0.
size_t BOMLength(std::string_view s);

// LoneCRsToLF turns every carriage return that no line feed follows into a
// line feed, in place, and reports whether there was one: a file with
// carriage returns alone as line ends (or mixed with the others) then reads
// line by line. The length, and so every byte offset, stays the same.
bool LoneCRsToLF(std::string& s);

// HasLoneCR reports whether s holds a carriage return that no line feed
// follows.
bool HasLoneCR(std::string_view s);

// TrimSpace removes Unicode white space from both ends.
std::string_view TrimSpace(std::string_view s);

// Fields splits s around runs of Unicode white space; no empty fields.
std::vector<std::string_view> Fields(std::string_view s);

// Split cuts s at every occurrence of sep (a non-empty separator); n pieces
// for n-1 separators, empty pieces kept.
std::vector<std::string_view> Split(std::string_view s, std::string_view sep);

// Join concatenates the parts with sep between them.
template <typename Range>
std::string Join(const Range& parts, std::string_view sep) {
  std::string out;
  bool first = true;
  for (const auto& p : parts) {
    if (!first) out.append(sep);
    first = false;
    out.append(std::string_view(p));
  }
  return out;
}

}  // namespace tarsil::text

#endif  // TARSIL_TEXT_STRINGS_H_
