// Boolean functions of Liberty pins: parsing and evaluation.
#include "tarsil/liberty/logic/logic.h"

#include <algorithm>
#include <utility>

#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace tarsil::liberty::logic {

using tarsil::text::Errorf;
using tarsil::text::Fail;
using tarsil::text::Result;

namespace {

// Shallow returns a node with the fields of e but no kids.
Expr shallow(const Expr& e) {
  Expr n;
  n.Op = e.Op;
  n.Name = e.Name;
  n.Val = e.Val;
  n.Num = e.Num;
  return n;
}

}  // namespace

Expr::Expr(const Expr& other) : Op(other.Op), Name(other.Name), Val(other.Val), Num(other.Num) {
  if (other.Kids.empty()) return;
  std::vector<std::pair<const Expr*, Expr*>> work{{&other, this}};
  while (!work.empty()) {
    auto [src, dst] = work.back();
    work.pop_back();
    // The reserve keeps the addresses of the new kids stable while they wait
    // in the work list.
    dst->Kids.reserve(src->Kids.size());
    for (const Expr& k : src->Kids) {
      Expr& n = dst->Kids.emplace_back(shallow(k));
      if (!k.Kids.empty()) work.emplace_back(&k, &n);
    }
  }
}

Expr& Expr::operator=(const Expr& other) {
  if (this != &other) *this = Expr(other);
  return *this;
}

Expr& Expr::operator=(Expr&& other) noexcept {
  // other may live inside this tree (e = std::move(e.Kids[0])): take it out
  // before the old kids are released.
  Expr tmp(std::move(other));
  std::swap(Op, tmp.Op);
  Kids.swap(tmp.Kids);
  Name.swap(tmp.Name);
  std::swap(Val, tmp.Val);
  std::swap(Num, tmp.Num);
  return *this;
}

Expr::~Expr() {
  bool deep = false;
  for (const Expr& k : Kids) {
    if (!k.Kids.empty()) {
      deep = true;
      break;
    }
  }
  if (!deep) return;
  // Dismantle the tree from a work list so that a long operator chain does
  // not become a long chain of destructor calls.
  std::vector<Expr> work;
  for (Expr& k : Kids) {
    if (!k.Kids.empty()) work.push_back(std::move(k));
  }
  while (!work.empty()) {
    Expr e = std::move(work.back());
    work.pop_back();
    for (Expr& k : e.Kids) {
      if (!k.Kids.empty()) work.push_back(std::move(k));
    }
    e.Kids.clear();
  }
}

namespace {

// arity is the number of kids an operator takes; 0 marks a leaf.
size_t arity(char op) {
  switch (op) {
    case '!': return 1;
    case '&':
    case '|':
    case '^': return 2;
    default: return 0;
  }
}

// Trees are evaluated recursively up to this depth, which covers every
// real function; a deeper subtree continues on an explicit stack.
constexpr int kEvalRecursion = 256;

int evalLeaf(const Expr& e, const Values& values) {
  if (e.Num) return e.Val;
  auto it = values.find(std::string_view(e.Name));
  return it == values.end() ? 0 : it->second;
}

int evalIterative(const Expr* root, const Values& values) {
  struct Frame {
    const Expr* e;
    int left;  // value of the left kid once it is known
    int stage;  // kids evaluated so far
  };
  std::vector<Frame> stack{{root, 0, 0}};
  int result = 0;
  while (!stack.empty()) {
    Frame& f = stack.back();
    const Expr& e = *f.e;
    const size_t need = arity(e.Op);
    if (need == 0) {
      result = evalLeaf(e, values);
      stack.pop_back();
    } else if (static_cast<size_t>(f.stage) == need) {
      switch (e.Op) {
        case '!': result = 1 - result; break;
        case '&': result = f.left & result; break;
        case '|': result = f.left | result; break;
        default: result = f.left ^ result; break;
      }
      stack.pop_back();
    } else {
      if (f.stage == 1) f.left = result;
      const size_t k = static_cast<size_t>(f.stage++);
      if (k < e.Kids.size()) {
        stack.push_back({&e.Kids[k], 0, 0});
      } else {
        result = 0;  // a missing kid reads 0
      }
    }
  }
  return result;
}

int evalNode(const Expr* e, const Values& values, int depth) {
  if (depth > kEvalRecursion) return evalIterative(e, values);
  auto kid = [&](size_t i) {
    return i < e->Kids.size() ? evalNode(&e->Kids[i], values, depth + 1) : 0;
  };
  switch (e->Op) {
    case '!': return 1 - kid(0);
    case '&': return kid(0) & kid(1);
    case '|': return kid(0) | kid(1);
    case '^': return kid(0) ^ kid(1);
    default: return evalLeaf(*e, values);
  }
}

}  // namespace

int Expr::Eval(const Values& values) const { return evalNode(this, values, 0); }

std::vector<std::string> Expr::Vars() const {
  std::vector<std::string_view> names;
  std::vector<const Expr*> work{this};
  while (!work.empty()) {
    const Expr* e = work.back();
    work.pop_back();
    if (arity(e->Op) == 0) {
      if (!e->Num && !e->Name.empty()) names.push_back(e->Name);
      continue;
    }
    for (const Expr& k : e->Kids) work.push_back(&k);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return std::vector<std::string>(names.begin(), names.end());
}

std::string Normalize(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '*') {
      c = '&';
    } else if (c == '+') {
      c = '|';
    }
  }
  return out;
}

namespace {

// The backslash counts as white space: it continues a Liberty line inside
// a quoted function.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\\'; }

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '[' || c == ']';
}

Expr binary(char op, Expr left, Expr right) {
  Expr n;
  n.Op = op;
  n.Kids.reserve(2);
  n.Kids.push_back(std::move(left));
  n.Kids.push_back(std::move(right));
  return n;
}

Expr negate(Expr kid) {
  Expr n;
  n.Op = '!';
  n.Kids.push_back(std::move(kid));
  return n;
}

// parser is a recursive-descent parser over normalized text. Only a
// parenthesized atom recurses; prefix and postfix operators are counted in
// loops, and every level of either kind counts against kMaxNesting.
struct parser {
  std::string_view s;
  size_t pos = 0;

  void skipBlanks() {
    while (pos < s.size() && isBlank(s[pos])) pos++;
  }

  Result<Expr> expression(int depth) {
    auto left = orTerm(depth);
    if (!left) return left;
    for (;;) {
      skipBlanks();
      if (pos >= s.size() || s[pos] != '^') return left;
      pos++;
      auto right = orTerm(depth);
      if (!right) return right;
      left = binary('^', std::move(*left), std::move(*right));
    }
  }

  Result<Expr> orTerm(int depth) {
    auto left = andTerm(depth);
    if (!left) return left;
    for (;;) {
      skipBlanks();
      if (pos >= s.size() || s[pos] != '|') return left;
      pos++;
      auto right = andTerm(depth);
      if (!right) return right;
      left = binary('|', std::move(*left), std::move(*right));
    }
  }

  Result<Expr> andTerm(int depth) {
    auto left = unary(depth);
    if (!left) return left;
    for (;;) {
      skipBlanks();
      if (pos >= s.size() || s[pos] != '&') return left;
      pos++;
      auto right = unary(depth);
      if (!right) return right;
      left = binary('&', std::move(*left), std::move(*right));
    }
  }

  Result<Expr> unary(int depth) {
    int nots = 0;
    for (;;) {
      skipBlanks();
      if (pos >= s.size() || (s[pos] != '!' && s[pos] != '~')) break;
      pos++;
      if (depth + ++nots > kMaxNesting) return tooDeep();
    }
    auto e = postfix(depth + nots);
    if (!e) return e;
    for (; nots > 0; nots--) *e = negate(std::move(*e));
    return e;
  }

  Result<Expr> postfix(int depth) {
    auto e = atom(depth);
    if (!e) return e;
    for (;;) {
      skipBlanks();
      if (pos >= s.size() || s[pos] != '\'') return e;
      pos++;
      if (++depth > kMaxNesting) return tooDeep();
      *e = negate(std::move(*e));
    }
  }

  Result<Expr> atom(int depth) {
    skipBlanks();
    if (pos >= s.size()) return Fail("unexpected end of expression");
    if (s[pos] == '(') {
      if (depth + 1 > kMaxNesting) return tooDeep();
      pos++;
      auto e = expression(depth + 1);
      if (!e) return e;
      skipBlanks();
      if (pos >= s.size() || s[pos] != ')') return Fail("missing ')'");
      pos++;
      return e;
    }
    if (!isNameChar(s[pos])) {
      // Quote the whole character, not one byte of its UTF-8 sequence.
      const size_t w = tarsil::text::DecodeRune(s.substr(pos)).second;
      return Errorf("unexpected character %q", s.substr(pos, w));
    }
    const size_t start = pos;
    while (pos < s.size() && isNameChar(s[pos])) pos++;
    Expr leaf;
    std::string_view name = s.substr(start, pos - start);
    if (name == "0" || name == "1") {
      leaf.Num = true;
      leaf.Val = name[0] - '0';
    } else {
      leaf.Name = std::string(name);
    }
    return leaf;
  }

  static std::unexpected<tarsil::text::Error> tooDeep() {
    return Errorf("expression nested too deeply (the limit is %d levels)", kMaxNesting);
  }
};

}  // namespace

Result<Expr> Parse(std::string_view text) {
  const std::string norm = Normalize(text);
  parser p{norm};
  auto e = p.expression(0);
  if (!e) return e;
  p.skipBlanks();
  if (p.pos < norm.size()) {
    return Errorf("trailing %q", std::string_view(norm).substr(p.pos));
  }
  return e;
}

}  // namespace tarsil::liberty::logic
