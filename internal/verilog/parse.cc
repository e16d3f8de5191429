// The gate-level netlist reader.
#include "internal/verilog/parse.h"

#include <array>
#include <cstring>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "internal/verilog/nettext.h"
#include "tarsil/text/file.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace verilog {

using tarsil::text::Error;
using tarsil::text::Errorf;
using tarsil::text::Fail;
using tarsil::text::Format;
using tarsil::text::Result;

namespace {

enum : uint8_t {
  cSpace = 1,       // skipped between tokens (newline excluded)
  cIdentStart = 2,  // letter or underscore
  cIdent = 4,       // continues an identifier or a directive
  cNumber = 8,      // continues a number
  cEscEnd = 16,     // ends an escaped identifier
  cDigit = 32,
};

constexpr std::array<uint8_t, 256> makeClasses() {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    auto u = static_cast<unsigned char>(c);
    uint8_t k = 0;
    if (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r') k |= cSpace;
    if (IsIdentStart(u)) k |= cIdentStart;
    if (IsWordChar(u)) k |= cIdent;
    if ((IsIdentChar(u) && c != '$') || c == '\'' || c == '.') k |= cNumber;
    if (IsEscapeEnd(u)) k |= cEscEnd;
    if (IsDigit(u)) k |= cDigit;
    t[c] = k;
  }
  return t;
}

constexpr std::array<uint8_t, 256> kClass = makeClasses();

inline uint8_t cls(char c) { return kClass[static_cast<unsigned char>(c)]; }

// tok is the parser's token, its text read from the source.
struct tok {
  TokKind kind = tokEOF;
  size_t line = 1;
  size_t off = 0;
  size_t end = 0;
};

// lexer produces tokens one at a time, so that no token list is ever held.
class lexer {
 public:
  explicit lexer(std::string_view src, size_t pos = 0, size_t line = 1)
      : s_(src.data()), n_(src.size()), pos_(pos), line_(line) {}

  // next stores the next token in t; false on a tokenizer error (err()).
  bool next(tok& t) {
    for (;;) {
      if (pos_ >= n_) {
        t = tok{tokEOF, line_, n_, n_};
        return true;
      }
      char c = s_[pos_];
      uint8_t k = cls(c);
      if (c == '\n') {
        ++line_;
        ++pos_;
        continue;
      }
      if (k & cSpace) {
        ++pos_;
        continue;
      }
      size_t start = pos_;
      if (k & cIdentStart) {
        size_t i = pos_ + 1;
        while (i < n_ && (cls(s_[i]) & cIdent)) ++i;
        t = tok{tokIdent, line_, start, i};
        pos_ = i;
        return true;
      }
      switch (c) {
        case '/':
          if (pos_ + 1 < n_ && s_[pos_ + 1] == '/') {
            const void* nl = std::memchr(s_ + pos_ + 2, '\n', n_ - pos_ - 2);
            pos_ = nl == nullptr ? n_ : static_cast<size_t>(static_cast<const char*>(nl) - s_);
            continue;
          }
          if (pos_ + 1 < n_ && s_[pos_ + 1] == '*') {
            size_t close = std::string_view(s_, n_).find("*/", pos_ + 2);
            if (close == std::string_view::npos) {
              err_ = Format("line %d: unterminated block comment", line_);
              return false;
            }
            for (size_t i = pos_; i < close; ++i) line_ += s_[i] == '\n';
            pos_ = close + 2;
            continue;
          }
          break;
        case '"': {
          size_t i = pos_ + 1;
          for (;;) {
            if (i >= n_) {
              err_ = Format("line %d: unterminated string", line_);
              return false;
            }
            char d = s_[i];
            if (d == '"') {
              ++i;
              break;
            }
            if (d == '\\' && i + 1 < n_) {
              line_ += s_[i + 1] == '\n';
              i += 2;
              continue;
            }
            line_ += d == '\n';
            ++i;
          }
          t = tok{tokString, line_, start, i};
          pos_ = i;
          return true;
        }
        case '`': {
          size_t i = pos_ + 1;
          while (i < n_ && (cls(s_[i]) & cIdent)) ++i;
          t = tok{tokDirective, line_, start, i};
          pos_ = i;
          return true;
        }
        case '\\': {
          size_t i = pos_ + 1;
          while (i < n_ && !(cls(s_[i]) & cEscEnd)) ++i;
          t = tok{tokIdent, line_, start, i};
          pos_ = i;
          return true;
        }
        default:
          if (k & cDigit) {
            size_t i = pos_ + 1;
            while (i < n_ && (cls(s_[i]) & cNumber)) ++i;
            t = tok{tokNumber, line_, start, i};
            pos_ = i;
            return true;
          }
          break;
      }
      t = tok{tokPunct, line_, start, start + 1};
      ++pos_;
      return true;
    }
  }

  const std::string& err() const { return err_; }

 private:
  const char* s_;
  size_t n_;
  size_t pos_;
  size_t line_;
  std::string err_;
};

bool isWordy(TokKind k) { return k == tokIdent || k == tokNumber || k == tokString; }

// canon is the name that an identifier denotes: an escaped identifier whose
// characters would make a simple one (\clk) names the same thing as that
// one (clk), so duplicates are found whichever way each is written.
std::string_view canon(std::string_view name) {
  if (name.size() < 2 || name[0] != '\\' || !(cls(name[1]) & cIdentStart)) return name;
  for (size_t i = 2; i < name.size(); ++i) {
    char c = name[i];
    if (c == '.' || c == '\\' || !(cls(c) & cIdent)) return name;
  }
  return name.substr(1);
}

// The source's byte offsets are packed into 40 bits (design.h).
bool fileTooLarge(size_t n) { return n > PackedSpan::kMaxStart; }

}  // namespace

Result<std::vector<Token>> tokenize(std::string_view src) {
  if (fileTooLarge(src.size())) return Errorf("netlist of %d bytes is too large (the limit is 1 TiB)", src.size());
  std::vector<Token> out;
  lexer lx(src);
  tok t;
  for (;;) {
    if (!lx.next(t)) return Fail(lx.err());
    out.push_back(Token{t.kind, src.substr(t.off, t.end - t.off), t.line, t.off, t.end});
    if (t.kind == tokEOF) return out;
  }
}

// parser builds a design in one forward pass over the streamed tokens with
// one token of look-ahead (cur_).
class parser {
 public:
  // A byte-order mark that some editors put first is passed over; it stays
  // in the source, and so in a patched netlist.
  parser(std::string_view src, const std::string& path)
      : src_(src), path_(path), lx_(src, tarsil::text::BOMLength(src)) {}

  bool parseDesign(std::vector<std::shared_ptr<Module>>& out);

  // error returns the first failure; when the parser stopped on a syntax
  // error, the rest of the file is tokenized first so that a tokenizer error
  // anywhere wins, as if the whole file had been tokenized before parsing.
  Error error() {
    if (!lexFailed_ && open_) indexInsts(*open_);
    if (!lexFailed_) {
      tok t;
      for (;;) {
        if (!lx_.next(t)) {
          lexFailed_ = true;
          break;
        }
        if (t.kind == tokEOF) break;
      }
    }
    if (lexFailed_) return Error{path_ + ": " + lx_.err()};
    return Error{err_};
  }

 private:
  std::string_view text(const tok& t) const { return src_.substr(t.off, t.end - t.off); }
  bool isPunct(char c) const { return cur_.kind == tokPunct && src_[cur_.off] == c; }
  bool isKeyword(const tok& t, std::string_view w) const { return t.kind == tokIdent && text(t) == w; }

  // display is a token's text for messages: a byte of 128 or more that
  // forms a punctuation token reads as the character of that code.
  std::string display(const tok& t) const {
    std::string_view s = text(t);
    if (t.kind == tokPunct && static_cast<unsigned char>(s[0]) >= 0x80) {
      std::string r;
      tarsil::text::AppendRune(r, static_cast<unsigned char>(s[0]));
      return r;
    }
    return std::string(s);
  }

  bool advance() {
    if (!lx_.next(cur_)) {
      lexFailed_ = true;
      return false;
    }
    if (cur_.kind == tokDirective) return directive();
    return true;
  }

  bool directive();
  bool nextRaw(tok& t) {
    if (lx_.next(t)) return true;
    lexFailed_ = true;
    return false;
  }

  // An error at the end of the file also says where the construct that was
  // never closed opened: a missing ")" is otherwise reported thousands of
  // lines below it.
  template <typename... A>
  bool errf(const tok& t, std::string_view fmt, const A&... a) {
    err_ = Format("%s:%d: %s", path_, t.line, Format(fmt, a...));
    if (t.kind == tokEOF) err_ += openedHere();
    return false;
  }
  std::string openedHere() const;

  bool expectPunct(char c) {
    tok t = cur_;
    if (!advance()) return false;
    if (t.kind != tokPunct || src_[t.off] != c) return errf(t, "expected %q, got %q", std::string(1, c), display(t));
    return true;
  }

  bool expectIdent(const char* what, tok& t) {
    t = cur_;
    if (!advance()) return false;
    if (t.kind != tokIdent) return errf(t, "expected %s, got %q", what, display(t));
    return true;
  }

  // str keeps text as a view when it is a slice of the source starting at
  // off, else as a copy.
  Str str(size_t off, std::string_view text) const {
    if (src_.substr(off, text.size()) == text) return Str::View(src_.substr(off, text.size()));
    return Str(text);
  }

  bool indexInsts(Module& m);
  bool parseModule(std::vector<std::shared_ptr<Module>>& out);
  bool parsePortList(Module& m);
  bool parseItem(Module& m, bool& ended);
  bool declaration(Module& m, std::string_view dir);
  bool parseDecl(Module& m, const tok& kw, std::string_view dir);
  bool tryRange(Str& out);
  bool needBlank(const tok& prev, const tok& cur) const;
  void appendNorm(const tok* prev, const tok& cur);
  bool collectUntil(char stop1, char stop2, Str& out, size_t& first, size_t& last);
  bool parseAssign(Module& m);
  bool parseInstStatement(Module& m);
  bool checkPins(const tok& name);
  // instFits checks that the text of the instance named name up to end can
  // be packed into its span (an empty connection's end is 0).
  bool instFits(const tok& name, size_t end) {
    if (end < name.off || PackedSpan::Fits(verilog::Span{name.off, end})) return true;
    return errf(name, "instance %s is longer than 16 MiB", text(name));
  }
  bool skipBalanced(std::string_view owner);
  bool skipTo(char c);
  bool skipPast(std::string_view word);

  // unclosed is the innermost construct open at the current token, below
  // the module (open_, which opened at moduleLine_).
  struct unclosed {
    enum kind : uint8_t { none, inst, pin, params, range, specify, stmt } k = none;
    size_t line = 0;
    std::string_view name;  // the instance, the owner of the parameters, or the statement's keyword
    std::string_view pinName;
  };

  std::string_view src_;
  const std::string& path_;
  lexer lx_;
  tok cur_;
  unclosed inner_;
  size_t moduleLine_ = 0;
  bool lexFailed_ = false;
  std::string err_;
  std::string norm_;                // scratch for normalised texts
  std::vector<PinConn> pins_;       // scratch for one instance's connections
  std::vector<size_t> pinLines_;  // the line of each named connection in pins_
  std::vector<uint32_t> byPin_;     // scratch: indexes of pins_ ordered by pin name
  std::unordered_set<std::string_view> ports_;  // scratch: the open module's port names
  // Each module's name and the line of its name, to refuse a second definition.
  std::unordered_map<std::string_view, size_t> moduleLines_;
  std::vector<Inst*> stmtInsts_;    // scratch for one statement's instances
  std::vector<Str> names_;          // scratch for one declaration's names
  // The module being parsed. Its instance index is built when it ends, in
  // one pass sized to fit; a syntax error inside it first checks the
  // instances read so far, so that a duplicate name is still reported first.
  std::shared_ptr<Module> open_;
  // One store for the texts that edits add to any of the parsed modules.
  std::shared_ptr<TextStore> text_;
};

bool parser::indexInsts(Module& m) {
  m.instIndex_.clear();
  m.instIndex_.reserve(m.Insts.size());
  decltype(m.instIndex_)::Inserter ins(m.instIndex_);
  for (Inst* in : m.Insts) ins.add(in);
  if (!ins.finish()) {
    Inst* in = ins.refused();
    // Reported at the token after the instance's connection list.
    size_t at = in->Span.End();
    size_t line = 1;
    for (const char* p = src_.data(); (p = static_cast<const char*>(std::memchr(p, '\n', src_.data() + at - p)));
         ++p) {
      ++line;
    }
    lexer lx(src_, at, line);
    tok t;
    if (!lx.next(t)) t = tok{tokEOF, line, at, at};
    return errf(t, "instance %q already exists in module %s", in->Name, m.Name);
  }
  return true;
}

std::string parser::openedHere() const {
  std::string what;
  switch (inner_.k) {
    case unclosed::inst:
      what = Format("instance %s: %q not closed", inner_.name, "(");
      break;
    case unclosed::pin:
      what = Format("instance %s pin %s: %q not closed", inner_.name, inner_.pinName, "(");
      break;
    case unclosed::params:
      what = Format("parameters of %s: %q not closed", inner_.name, "(");
      break;
    case unclosed::range:
      what = Format("range: %q not closed", "[");
      break;
    case unclosed::specify:
      what = "specify: no endspecify";
      break;
    case unclosed::stmt:
      what = Format("%s: no %q", inner_.name, ";");
      break;
    case unclosed::none:
      if (!open_) return {};
      return Format("; %s:%d: module %s: no endmodule", path_, moduleLine_, open_->Name);
  }
  return Format("; %s:%d: %s", path_, inner_.line, what);
}

bool parser::parseDesign(std::vector<std::shared_ptr<Module>>& out) {
  if (!advance()) return false;
  for (;;) {
    switch (cur_.kind) {
      case tokEOF:
        return true;
      default:
        if (isKeyword(cur_, "module")) {
          if (!parseModule(out)) return false;
          break;
        }
        return errf(cur_, "unexpected token %q at top level", display(cur_));
    }
  }
}

// directive steps over the compiler directive in cur_. Only directives that
// leave the design's text and connections as they are are accepted: one that
// selects, includes or substitutes text would make the netlist read here
// differ from the one every other tool reads, so it is refused at its line.
bool parser::directive() {
  while (cur_.kind == tokDirective) {
    tok d = cur_;
    std::string_view name = text(d);
    if (name == "`celldefine" || name == "`endcelldefine" || name == "`resetall") {
      if (!nextRaw(cur_)) return false;
      continue;
    }
    if (name == "`default_nettype") {
      // Its one argument, a net type or none.
      if (!nextRaw(cur_)) return false;
      if (cur_.kind != tokIdent) return errf(d, "expected a net type after `default_nettype");
      if (!nextRaw(cur_)) return false;
      continue;
    }
    if (name == "`timescale") {
      // unit / precision, each a number with a time unit, the unit written
      // apart ("1 ns") or not ("1ns").
      for (int half = 0; half < 2; ++half) {
        if (!nextRaw(cur_)) return false;
        if (cur_.kind != tokNumber) return errf(d, "expected a time unit after `timescale");
        bool unitApart = (cls(src_[cur_.end - 1]) & cDigit) != 0;
        if (!nextRaw(cur_)) return false;
        if (unitApart) {
          if (cur_.kind != tokIdent) return errf(d, "expected a time unit after `timescale");
          if (!nextRaw(cur_)) return false;
        }
        if (half == 0 && (cur_.kind != tokPunct || src_[cur_.off] != '/')) {
          return errf(d, "expected \"/\" in `timescale");
        }
      }
      continue;
    }
    return errf(d, "compiler directive %s is not supported; preprocess the netlist first", name);
  }
  return true;
}

bool parser::parseModule(std::vector<std::shared_ptr<Module>>& out) {
  tok kw = cur_;
  if (!advance()) return false;
  tok name;
  if (!expectIdent("module name", name)) return false;
  open_ = std::make_shared<Module>();
  if (!text_) text_ = std::make_shared<TextStore>();
  open_->text_ = text_;
  moduleLine_ = kw.line;
  Module& m = *open_;
  m.Name = Str::View(text(name));
  // A later definition would silently replace the earlier one in every
  // lookup, whichever of the two the user meant.
  if (auto [at, fresh] = moduleLines_.try_emplace(canon(text(name)), name.line); !fresh) {
    return errf(name, "module %s is defined twice (first at line %d)", m.Name, at->second);
  }
  if (isPunct('#')) {
    if (!advance() || !skipBalanced(m.Name)) return false;
  }
  if (!parsePortList(m)) return false;
  // The net set is built when an assignment first needs it, or at the end
  // of the module, in one pass sized to fit.
  m.netSetBuilt_ = false;
  bool ended = false;
  while (!ended) {
    if (!parseItem(m, ended)) return false;
  }
  m.Span = verilog::Span{kw.off, cur_.end};
  m.BodyEnd = cur_.off;
  if (!advance()) return false;
  if (!m.netSetBuilt_) m.rebuildSet();
  if (!indexInsts(m)) return false;
  out.push_back(std::move(open_));
  return true;
}

bool parser::parsePortList(Module& m) {
  ports_.clear();
  if (!expectPunct('(')) return false;
  for (;;) {
    if (isPunct(')')) return advance() && expectPunct(';');
    if (isPunct(',')) {
      if (!advance()) return false;
      continue;
    }
    if (cur_.kind == tokIdent) {
      std::string_view t = text(cur_);
      if (t == "input" || t == "output" || t == "inout") {
        return errf(cur_, "ANSI style module header is not supported (module %s)", m.Name);
      }
      if (!ports_.insert(canon(t)).second) return errf(cur_, "port %s is listed twice in module %s", t, m.Name);
      m.Ports.push_back(Str::View(t));
      if (!advance()) return false;
      continue;
    }
    return errf(cur_, "unexpected token %q in port list", display(cur_));
  }
}

// parseItem reads one item of a module body; at endmodule it sets ended
// and leaves the keyword in cur_.
bool parser::parseItem(Module& m, bool& ended) {
  if (cur_.kind == tokEOF) return errf(cur_, "unexpected end of file in module %s", m.Name);
  if (cur_.kind != tokIdent) return parseInstStatement(m);
  std::string_view w = text(cur_);
  // Instantiations dominate; test the keywords only for words that can be
  // one.
  switch (w.size()) {
    case 3:
      if (w == "reg" || w == "tri" || w == "wor") return declaration(m, {});
      break;
    case 4:
      if (w == "wire" || w == "wand") return declaration(m, {});
      break;
    case 5:
      if (w == "input" || w == "inout") return declaration(m, w);
      break;
    case 6:
      if (w == "output") return declaration(m, w);
      if (w == "assign") return parseAssign(m);
      break;
    case 7:
      if (w == "supply0" || w == "supply1") return declaration(m, w);
      if (w == "specify") {
        inner_ = unclosed{unclosed::specify, cur_.line, {}, {}};
        if (!skipPast("endspecify")) return false;
        inner_ = {};
        return true;
      }
      break;
    case 8:
      if (w == "defparam") return skipTo(';');
      if (w == "generate") return advance();
      break;
    case 9:
      if (w == "endmodule") {
        ended = true;
        return true;
      }
      if (w == "parameter") return skipTo(';');
      break;
    case 10:
      if (w == "localparam") return skipTo(';');
      break;
    case 11:
      if (w == "endgenerate") return advance();
      break;
    default:
      break;
  }
  return parseInstStatement(m);
}

bool parser::declaration(Module& m, std::string_view dir) {
  tok k = cur_;
  return advance() && parseDecl(m, k, dir);
}

bool parser::parseDecl(Module& m, const tok& kw, std::string_view dir) {
  Decl d;
  names_.clear();
  inner_ = unclosed{unclosed::stmt, kw.line, text(kw), {}};
  if (!dir.empty()) d.Dir = Str::View(dir);
  if (isPunct('[')) {
    if (!tryRange(d.Range)) return false;
  }
  for (;;) {
    tok t = cur_;
    if (!advance()) return false;
    if (t.kind == tokPunct && src_[t.off] == ';') {
      inner_ = {};
      if (names_.empty()) return errf(kw, "empty declaration");
      if (dir == "input" || dir == "output" || dir == "inout") {
        for (const Str& n : names_) {
          if (!m.IsPort(n)) return errf(kw, "declaration of %q which is not in the port list of module %s", n, m.Name);
        }
      }
      d.Span = verilog::Span{kw.off, t.end};
      d.Names.reserve(names_.size());
      for (Str& n : names_) d.Names.push_back(std::move(n));
      m.Decls.push_back(std::move(d));
      if (m.netSetBuilt_) {
        for (const Str& n : m.Decls.items_.back().Names) m.addNetName(n);
      }
      return true;
    }
    if (t.kind == tokPunct && src_[t.off] == ',') continue;
    if (t.kind == tokIdent) {
      names_.push_back(Str::View(text(t)));
      if (isPunct('[')) {
        Str r;
        if (!tryRange(r)) return false;
        if (d.Range.empty()) d.Range = std::move(r);
      }
      continue;
    }
    return errf(t, "unexpected token %q in declaration", display(t));
  }
}

// needBlank tells whether the normal form puts a blank between two tokens:
// between two words, and where the two texts written together would read
// back as other tokens (two slashes or a slash and a star open a comment; a
// '.', '$' or quote runs into the word before it, and a string or escaped
// name after it would then be a second word).
bool parser::needBlank(const tok& prev, const tok& cur) const {
  bool prevEsc = prev.kind == tokIdent && src_[prev.off] == '\\';
  if (prevEsc) return false;  // already followed by its blank
  if (isWordy(prev.kind) && isWordy(cur.kind)) return true;
  if (prev.kind != tokPunct) return false;
  char p = src_[prev.off];
  if (p == '/' && cur.kind == tokPunct && (src_[cur.off] == '/' || src_[cur.off] == '*')) return true;
  bool curEsc = cur.kind == tokIdent && src_[cur.off] == '\\';
  return (cls(p) & (cIdent | cNumber)) != 0 && (cur.kind == tokString || curEsc);
}

// appendNorm appends cur to norm_ in normal form; prev is the token before
// it in the same text, or null.
void parser::appendNorm(const tok* prev, const tok& cur) {
  if (prev != nullptr && needBlank(*prev, cur)) norm_.push_back(' ');
  norm_.append(text(cur));
  if (cur.kind == tokIdent && src_[cur.off] == '\\') norm_.push_back(' ');
}

bool parser::tryRange(Str& out) {
  const unclosed outer = inner_;
  inner_ = unclosed{unclosed::range, cur_.line, {}, {}};
  size_t first = cur_.off;
  norm_.clear();
  int depth = 0;
  tok prev;
  bool any = false;
  for (;;) {
    if (cur_.kind == tokEOF) return errf(cur_, "unexpected end of file in range");
    appendNorm(any ? &prev : nullptr, cur_);
    prev = cur_;
    any = true;
    bool done = false;
    if (cur_.kind == tokPunct) {
      char c = src_[cur_.off];
      if (c == '[') {
        ++depth;
      } else if (c == ']') {
        if (depth == 1) done = true;
        --depth;
      }
    }
    if (!advance()) return false;
    if (done) break;
  }
  inner_ = outer;
  out = str(first, tarsil::text::TrimSpace(norm_));
  return true;
}

// collectUntil gathers the tokens of an expression up to a stop punctuation
// at nesting depth 0 (not consumed), in normalised text form. first and last
// receive the byte range of the collected tokens (both 0 when none). The
// depth is a counter, so no input can exhaust the stack.
bool parser::collectUntil(char stop1, char stop2, Str& out, size_t& first, size_t& last) {
  int64_t depth = 0;
  size_t count = 0;
  tok one, prev;
  bool prevEsc = false;
  first = last = 0;
  for (;;) {
    if (cur_.kind == tokEOF) return errf(cur_, "unexpected end of file");
    if (cur_.kind == tokPunct) {
      char c = src_[cur_.off];
      if (depth == 0 && (c == stop1 || c == stop2)) break;
      if (c == '(' || c == '[' || c == '{') {
        ++depth;
      } else if (c == ')' || c == ']' || c == '}') {
        --depth;
      }
    }
    if (count == 0) {
      one = cur_;
      first = cur_.off;
    } else {
      if (count == 1) {
        norm_.clear();
        appendNorm(nullptr, one);
      }
      appendNorm(&prev, cur_);
    }
    prev = cur_;
    prevEsc = cur_.kind == tokIdent && src_[cur_.off] == '\\';
    last = cur_.end;
    ++count;
    if (!advance()) return false;
  }
  if (count == 0) {
    out = Str();
    return true;
  }
  if (count == 1) {
    std::string_view t = text(one);
    // An escaped name ends in the blank the normal form appends, which the
    // final trim removes together with any trailing white space of its own.
    if (prevEsc) t = tarsil::text::TrimSpace(t);
    out = Str::View(t);
    return true;
  }
  out = str(first, tarsil::text::TrimSpace(norm_));
  return true;
}

bool parser::parseAssign(Module& m) {
  tok kw = cur_;
  inner_ = unclosed{unclosed::stmt, kw.line, "assign", {}};
  if (!advance()) return false;
  Str lhs, rhs;
  size_t f, l;
  if (!collectUntil('=', '=', lhs, f, l)) return false;
  if (!advance()) return false;  // the equals sign
  if (!collectUntil(';', ';', rhs, f, l)) return false;
  tok semi = cur_;
  if (!expectPunct(';')) return false;
  inner_ = {};
  bool implicit = SimpleNet(lhs) && !m.HasNet(lhs);
  Str name = implicit ? lhs : Str();
  m.Assigns.push_back(Assign{.Lhs = std::move(lhs), .Rhs = std::move(rhs), .Span = verilog::Span{kw.off, semi.end}});
  if (implicit) {
    Decl d;
    d.Names.push_back(std::move(name));
    d.Synthesized = true;
    m.Decls.push_back(std::move(d));
    m.addNetName(m.Decls.items_.back().Names[0]);
  }
  return true;
}

bool parser::parseInstStatement(Module& m) {
  tok cellTok;
  if (!expectIdent("cell name", cellTok)) return false;
  Str cell = Str::View(text(cellTok));
  if (isPunct('#')) {
    if (!advance() || !skipBalanced(text(cellTok))) return false;
  }
  stmtInsts_.clear();
  int32_t stmtIndex = static_cast<int32_t>(m.Stmts.size());
  for (;;) {
    tok name;
    if (!expectIdent("instance name", name)) return false;
    const unclosed inst{unclosed::inst, cur_.line, text(name), {}};
    if (!expectPunct('(')) return false;
    inner_ = inst;
    pins_.clear();
    pinLines_.clear();
    for (;;) {
      if (cur_.kind != tokPunct) {
        // A positional connection.
        Str net;
        size_t f, l;
        if (!collectUntil(',', ')', net, f, l) || !instFits(name, l)) return false;
        pins_.push_back(PinConn{.Pin = {}, .Net = std::move(net), .Span = verilog::Span{f, l}});
        pinLines_.push_back(0);
        continue;
      }
      char c = src_[cur_.off];
      if (c == ')') break;
      if (c == ',') {
        if (!advance()) return false;
        continue;
      }
      if (c == '.') {
        if (!advance()) return false;
        tok pin;
        if (!expectIdent("pin name", pin)) return false;
        const size_t opened = cur_.line;
        if (!expectPunct('(')) return false;
        inner_ = unclosed{unclosed::pin, opened, inst.name, text(pin)};
        Str net;
        size_t f, l;
        if (!collectUntil(')', ')', net, f, l) || !instFits(name, l)) return false;
        if (!expectPunct(')')) return false;
        inner_ = inst;
        verilog::Span sp = net.empty() ? verilog::Span{} : verilog::Span{f, l};
        pins_.push_back(PinConn{.Pin = Str::View(text(pin)), .Net = std::move(net), .Span = sp});
        pinLines_.push_back(pin.line);
        continue;
      }
      Str net;
      size_t f, l;
      if (!collectUntil(',', ')', net, f, l) || !instFits(name, l)) return false;
      pins_.push_back(PinConn{.Pin = {}, .Net = std::move(net), .Span = verilog::Span{f, l}});
      pinLines_.push_back(0);
    }
    if (!checkPins(name)) return false;
    tok close = cur_;
    if (!instFits(name, close.end)) return false;
    inner_ = {};
    if (!advance()) return false;
    Inst* in = m.newInst();
    in->Cell = cell;
    in->Name = Str::View(text(name));
    in->Span = verilog::Span{name.off, close.end};
    in->Stmt = stmtIndex;
    in->Pins = m.pins_->take(static_cast<uint32_t>(pins_.size()));
    for (PinConn& p : pins_) in->Pins.push_back(std::move(p));
    m.Insts.push_back(in);
    stmtInsts_.push_back(in);
    if (isPunct(',')) {
      if (!advance()) return false;
      continue;
    }
    break;
  }
  tok semi = cur_;
  if (!expectPunct(';')) return false;
  if (!PackedSpan::Fits(verilog::Span{cellTok.off, semi.end})) {
    return errf(cellTok, "statement of %s instances is longer than 16 MiB", text(cellTok));
  }
  Stmt& s = m.Stmts.emplace_back();
  s.Insts.reserve(stmtInsts_.size());
  for (Inst* in : stmtInsts_) s.Insts.push_back(in);
  s.Span = verilog::Span{cellTok.off, semi.end};
  return true;
}

// checkPins refuses an instance that names a pin twice: every later step
// would see only the first connection, and a tool that keeps the last would
// read another circuit.
bool parser::checkPins(const tok& name) {
  size_t n = pins_.size();
  if (n < 2) return true;
  auto report = [&](size_t first, size_t again) {
    tok at = name;
    at.line = pinLines_[again];
    return errf(at, "pin %s of instance %s is connected twice (first at line %d)", pins_[again].Pin, text(name),
                pinLines_[first]);
  };
  if (n <= 16) {
    for (size_t j = 1; j < n; ++j) {
      if (pins_[j].Pin.empty()) continue;
      for (size_t i = 0; i < j; ++i) {
        if (canon(pins_[i].Pin) == canon(pins_[j].Pin)) return report(i, j);
      }
    }
    return true;
  }
  // Module instances can list thousands of ports: sort instead of comparing
  // every pair, and report the repeat that comes first in the source.
  byPin_.clear();
  for (uint32_t i = 0; i < n; ++i) {
    if (!pins_[i].Pin.empty()) byPin_.push_back(i);
  }
  std::stable_sort(byPin_.begin(), byPin_.end(),
                   [&](uint32_t a, uint32_t b) { return canon(pins_[a].Pin) < canon(pins_[b].Pin); });
  // Within a run of one name the indexes ascend: its first two are the
  // pin's first connection and its first repeat.
  size_t bestFirst = 0, bestAgain = SIZE_MAX;
  for (size_t k = 1; k < byPin_.size(); ++k) {
    if (canon(pins_[byPin_[k]].Pin) != canon(pins_[byPin_[k - 1]].Pin)) continue;
    if (k >= 2 && canon(pins_[byPin_[k - 2]].Pin) == canon(pins_[byPin_[k]].Pin)) continue;
    if (byPin_[k] < bestAgain) {
      bestAgain = byPin_[k];
      bestFirst = byPin_[k - 1];
    }
  }
  if (bestAgain == SIZE_MAX) return true;
  return report(bestFirst, bestAgain);
}

bool parser::skipBalanced(std::string_view owner) {
  tok t = cur_;
  if (!advance()) return false;
  if (t.kind != tokPunct || src_[t.off] != '(') return errf(t, "expected %q", "(");
  const unclosed outer = inner_;
  inner_ = unclosed{unclosed::params, t.line, owner, {}};
  int64_t depth = 1;
  while (depth > 0) {
    if (cur_.kind == tokEOF) return errf(cur_, "unexpected end of file");
    if (cur_.kind == tokPunct) {
      char c = src_[cur_.off];
      if (c == '(') ++depth;
      if (c == ')') --depth;
    }
    if (!advance()) return false;
  }
  inner_ = outer;
  return true;
}

// skipTo steps past the statement whose keyword is in cur_, through c.
bool parser::skipTo(char c) {
  inner_ = unclosed{unclosed::stmt, cur_.line, text(cur_), {}};
  for (;;) {
    if (cur_.kind == tokEOF) return errf(cur_, "unexpected end of file");
    bool stop = cur_.kind == tokPunct && src_[cur_.off] == c;
    if (!advance()) return false;
    if (stop) {
      inner_ = {};
      return true;
    }
  }
}

bool parser::skipPast(std::string_view word) {
  for (;;) {
    if (cur_.kind == tokEOF) return errf(cur_, "unexpected end of file, looking for %q", word);
    bool stop = isKeyword(cur_, word);
    if (!advance()) return false;
    if (stop) return true;
  }
}

namespace {

Result<Design> parseText(const std::string& path, tarsil::text::SharedText source) {
  if (fileTooLarge(source->size())) {
    return Errorf("%s: netlist of %d bytes is too large (the limit is 1 TiB)", path, source->size());
  }
  Design d;
  d.Path = path;
  d.Source = std::move(source);
  parser p(*d.Source, d.Path);
  if (!p.parseDesign(d.Modules)) return std::unexpected(p.error());
  return d;
}

}  // namespace

Result<Design> ParseSource(const std::string& path, std::string source) {
  return parseText(path, tarsil::text::Share(std::move(source)));
}

Result<Design> Parse(const std::string& path) {
  // Mapped, not read: a netlist of gigabytes then costs neither fresh pages
  // nor a copy.
  auto file = tarsil::text::MappedFile::Open(path);
  if (!file) return std::unexpected(file.error());
  if (!tarsil::text::HasLoneCR(file->view())) return parseText(path, tarsil::text::Share(std::move(*file)));
  // Comments and line numbers go by line feeds; carriage returns alone as
  // line ends become line feeds, which the netlist then keeps when written.
  std::string bytes(file->view());
  tarsil::text::LoneCRsToLF(bytes);
  return ParseSource(path, std::move(bytes));
}

}  // namespace verilog
