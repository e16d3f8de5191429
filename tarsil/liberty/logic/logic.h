#ifndef TARSIL_LIBERTY_LOGIC_LOGIC_H_
#define TARSIL_LIBERTY_LOGIC_LOGIC_H_

// Liberty Boolean functions: parsed once into expressions that can be evaluated and compared by
// name.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tarsil/text/error.h"

namespace tarsil::liberty::logic {

// NameHash hashes names so that Values can be searched with a string_view
// without building a std::string per lookup.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// Values assigns an integer (0 or 1) to variable names for Expr::Eval.
using Values = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

// kMaxNesting bounds how deeply Parse lets parentheses and "!", "~" and "'"
// operators nest; deeper text fails with "expression nested too deeply (the
// limit is 256 levels)".
// Each level of parentheses costs several parser frames, which are large in
// sanitizer builds; real library functions nest a handful of levels.
inline constexpr int kMaxNesting = 256;

// Expr is one node of a Liberty Boolean function; the root owns the tree.
// Op is 0 for a leaf, else '!' (one kid), '&', '|' or '^' (two kids, left
// and right). A leaf is a constant (Num true, Val 0 or 1) or a variable
// (Num false, Name not empty). Chains of binary operators group from the
// left, so a tree can be as deep as its text is long: copying, destroying,
// Eval and Vars never recurse without bound.
struct Expr {
  char Op = 0;
  std::vector<Expr> Kids;
  std::string Name;
  int Val = 0;
  bool Num = false;

  Expr() = default;
  Expr(const Expr& other);
  Expr(Expr&& other) noexcept = default;
  Expr& operator=(const Expr& other);
  Expr& operator=(Expr&& other) noexcept;
  ~Expr();

  // Eval returns the value of the tree: "!" is 1 minus its kid, "&", "|"
  // and "^" are bitwise; a variable missing from values reads 0, and so
  // does a missing kid.
  int Eval(const Values& values) const;

  // Vars returns the distinct variable names of the tree in ascending byte
  // order; constants add nothing.
  std::vector<std::string> Vars() const;
};

// Normalize returns text with every "*" replaced by "&" and every "+" by "|".
std::string Normalize(std::string_view text);

// Parse normalizes text and parses it as a Liberty Boolean function:
// "^" binds loosest, then "|", then "&", then prefix "!"/"~" and postfix
// "'". Errors are one of "trailing %q", "unexpected end of expression",
// "unexpected character %q", "missing ')'" or "expression nested too deeply
// (the limit is %d levels)".
tarsil::text::Result<Expr> Parse(std::string_view text);

}  // namespace tarsil::liberty::logic

#endif  // TARSIL_LIBERTY_LOGIC_LOGIC_H_
