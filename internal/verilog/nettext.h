#ifndef INTERNAL_VERILOG_NETTEXT_H_
#define INTERNAL_VERILOG_NETTEXT_H_

// Connection text: the netlist keeps each connection as the text written
// in the source (n1, data[3], \a.b [0], 1'b0, {a, b}), and planning,
// applying and proving read it here, with one identifier class.

#include <cstdint>
#include <string_view>
#include <utility>

namespace verilog {

// IsIdentStart: a byte that starts a plain identifier (a letter or '_').
constexpr bool IsIdentStart(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// IsIdentChar: a byte of a plain identifier after its first.
constexpr bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || IsDigit(c) || c == '$'; }
// IsWordChar: a byte that a word of connection text runs over: the bytes of
// an identifier, and '.' and '\' which hierarchical and flattened names
// carry.
constexpr bool IsWordChar(unsigned char c) { return IsIdentChar(c) || c == '.' || c == '\\'; }
// IsEscapeEnd: a byte that ends an escaped identifier.
constexpr bool IsEscapeEnd(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// PlainIdent reports whether s is a simple Verilog identifier (a letter or
// '_', then letters, digits, '_' and '$'): one that needs no escaping and
// reads back as itself.
bool PlainIdent(std::string_view s);

// SimpleNet reports whether text is a plain net name, possibly with bit or
// part selects: n1, data[3], mem[7:0], x[i+1], a[2][3], and also 0. Escaped
// names, constants like 1'b0, concatenations and expressions are not.
bool SimpleNet(std::string_view text);

// bitBase splits a bit-selected name into its base name: data[3] and
// data[3][1] give (data, true), \a.b [0] gives (\a.b, true); a name without
// a select gives ("", false), and so does \d[3], an escaped name whose
// brackets are its own. The selects start at the first '[' after the base.
std::pair<std::string_view, bool> bitBase(std::string_view name);

// NetRef is a connection text read as one net or a part of one: Base is the
// net's name (an escaped name whose body is a plain identifier is the same
// net as that identifier and gets its plain spelling) and Sel its selects,
// empty for the whole net. Ok is false for a constant, a concatenation or
// an expression. An escaped name runs to the first blank; selects may
// follow it: \a.b [0] is bit 0 of the net \a.b .
struct NetRef {
  std::string_view Base;
  std::string_view Sel;
  bool Ok = false;
};
NetRef RefOf(std::string_view text);

// NameAt reads the name that starts at t[i] and the one select that may
// follow it: a plain identifier runs over word bytes, an escaped one to its
// first blank, and blanks before the select are passed over (\a.b [0] is
// bit 0 of \a.b). i moves past what was read. Name is empty when t[i]
// starts no name; Sel is the text inside the brackets, and Bad is set when
// a select is not closed.
struct NameSel {
  std::string_view Name;
  std::string_view Sel;
  bool HasSel = false;
  bool Bad = false;
};
NameSel NameAt(std::string_view t, size_t& i);

// Canonical gives an identifier its plain spelling when it has one: \n1
// is n1.
std::string_view Canonical(std::string_view id);

// ConstSel reads a select of one constant bit, "[12]", or one constant
// range, "[7:0]", as its lowest and highest bit.
bool ConstSel(std::string_view sel, int64_t& lo, int64_t& hi);

// SelOverlap reports whether two selects of one net may share a bit: an
// empty select is the whole net; only distinct constant bits and disjoint
// constant ranges are known apart.
bool SelOverlap(std::string_view a, std::string_view b);

// SameNetPart reports whether two connection texts may name a common bit
// of one net, whatever their spellings; a concatenation or an expression
// does when it names the net anywhere.
bool SameNetPart(std::string_view a, std::string_view b);

// SameNet reports whether two connection texts name exactly the same net or
// part of one: equal texts, or the plain and escaped spellings of one name
// with the same selects.
bool SameNet(std::string_view a, std::string_view b);

// PlainNet reports whether a connection text names one net a new cell pin
// can be attached to: a plain net with selects, or one escaped identifier
// with at most one select after its blank (\a.b [0]).
bool PlainNet(std::string_view text);

// IsConstZero: text is empty, 0, 1'b0, 1'd0 or 1'h0 (white space around and
// every "_" dropped, any letter case; a trailing ";" is taken too).
bool IsConstZero(std::string_view text);
// IsConstOne: text is 1, 1'b1, 1'd1 or 1'h1, normalised the same way.
bool IsConstOne(std::string_view text);

// Identifiers calls add for every identifier of a connection or assignment
// text, escaped ones with their backslash; numbers (1'b0, 8'hff) are passed
// over.
template <class F>
void Identifiers(std::string_view s, F add) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\\') {
      size_t j = i + 1;
      while (j < s.size() && !IsEscapeEnd(static_cast<unsigned char>(s[j]))) ++j;
      add(s.substr(i, j - i));
      i = j;
    } else if (IsIdentStart(c)) {
      size_t j = i + 1;
      while (j < s.size() && IsWordChar(static_cast<unsigned char>(s[j]))) ++j;
      add(s.substr(i, j - i));
      i = j;
    } else if (IsDigit(c)) {
      size_t j = i + 1;
      while (j < s.size() && (IsWordChar(static_cast<unsigned char>(s[j])) || s[j] == '\'')) ++j;
      i = j;
    } else {
      ++i;
    }
  }
}

// Bases calls add once for the base of every net that text names, in its
// canonical spelling (a concatenation may name more than one).
template <class F>
void Bases(std::string_view text, F add) {
  NetRef r = RefOf(text);
  if (r.Ok) {
    add(r.Base);
    return;
  }
  std::string_view seen[4];
  size_t n = 0;
  Identifiers(text, [&](std::string_view id) {
    std::string_view b = Canonical(id);
    for (size_t i = 0; i < n; ++i) {
      if (seen[i] == b) return;
    }
    if (n < 4) seen[n++] = b;
    add(b);
  });
}

}  // namespace verilog

#endif  // INTERNAL_VERILOG_NETTEXT_H_
