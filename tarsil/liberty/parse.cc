// The Liberty lexer and group parser.
#include "tarsil/liberty/parse.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "tarsil/text/file.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace tarsil::liberty {

namespace {

using text::Status;

// The deepest nesting of group bodies accepted. The parser recurses once per
// level, so this bound is also what keeps a crafted file off the stack's end.
constexpr int kMaxDepth = 200;

enum tokKind : uint8_t { tokEOF = 0, tokWord = 1, tokString = 2, tokPunct = 3 };

struct token {
  tokKind kind = tokEOF;
  // A view into the source, or for a string with escapes into the lexer's
  // scratch buffer, valid until the next string is lexed.
  std::string_view text;
  int line = 0;
  // A line end lies between the previous token and this one (a backslash
  // continuation is not a line end).
  bool nl = false;

  bool is(char c) const { return kind == tokPunct && text[0] == c; }
};

// Byte classes of the lexer.
enum : uint8_t {
  kWordByte = 0,
  kSpace = 1,     // blank, tab, vertical tab, form feed, carriage return
  kLineFeed = 2,
  kPunct = 3,     // ( ) , : ; { }
  kQuote = 4,
  kBackslash = 5,
  kSlash = 6,     // a word byte that may start a comment
};

constexpr std::array<uint8_t, 256> makeClasses() {
  std::array<uint8_t, 256> c{};
  for (unsigned char b : std::string_view(" \t\v\f\r")) c[b] = kSpace;
  c['\n'] = kLineFeed;
  for (unsigned char b : std::string_view("(),:;{}")) c[b] = kPunct;
  c['"'] = kQuote;
  c['\\'] = kBackslash;
  c['/'] = kSlash;
  return c;
}

constexpr std::array<uint8_t, 256> kClass = makeClasses();

inline uint8_t classOf(char c) { return kClass[static_cast<unsigned char>(c)]; }

inline bool endsWord(char c) {
  uint8_t k = classOf(c);
  return k != kWordByte && k != kSlash;
}

// scanTo returns the offset of the first byte at or after i that is a, b, c
// or d (n when there is none) and adds the line feeds it passes to lines.
// Skipped tables make up most of a library, so this runs 16 bytes a step.
template <char A, char B, char C, char D>
size_t scanTo(const char* s, size_t i, size_t n, int& lines) {
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(A), vb = _mm_set1_epi8(B), vc = _mm_set1_epi8(C), vd = _mm_set1_epi8(D);
  const __m128i vnl = _mm_set1_epi8('\n');
  while (i + 16 <= n) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    __m128i any = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)),
                               _mm_or_si128(_mm_cmpeq_epi8(v, vc), _mm_cmpeq_epi8(v, vd)));
    unsigned hit = static_cast<unsigned>(_mm_movemask_epi8(any));
    unsigned lf = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, vnl)));
    if (hit != 0) {
      unsigned k = static_cast<unsigned>(__builtin_ctz(hit));
      lines += __builtin_popcount(lf & ((1u << k) - 1));
      return i + k;
    }
    lines += __builtin_popcount(lf);
    i += 16;
  }
#endif
  for (; i < n; i++) {
    char ch = s[i];
    if (ch == A || ch == B || ch == C || ch == D) return i;
    if (ch == '\n') lines++;
  }
  return n;
}

struct lexer {
  std::string_view src;
  size_t pos = 0;
  int line = 1;
  std::string scratch;  // contents of the last string that held escapes

  // skipSeparators passes blanks, line ends, continuations and comments and
  // reports whether it passed a line end.
  bool skipSeparators() {
    bool nl = false;
    const size_t n = src.size();
    while (pos < n) {
      char c = src[pos];
      uint8_t k = classOf(c);
      if (k == kSpace) {
        pos++;
      } else if (k == kLineFeed) {
        pos++;
        line++;
        nl = true;
      } else if (k == kBackslash) {
        size_t j = pos + 1;
        while (j < n && (src[j] == ' ' || src[j] == '\t' || src[j] == '\r')) j++;
        if (j >= n || src[j] != '\n') return nl;
        pos = j + 1;
        line++;
      } else if (c == '/' && pos + 1 < n && src[pos + 1] == '*') {
        size_t end = src.find("*/", pos + 2);
        size_t stop = end == std::string_view::npos ? n : end + 2;
        int lines = countLines(pos + 2, stop);
        line += lines;
        nl = nl || lines > 0;
        pos = stop;
      } else if (c == '/' && pos + 1 < n && src[pos + 1] == '/') {
        size_t end = src.find('\n', pos + 2);
        pos = end == std::string_view::npos ? n : end;
      } else {
        return nl;
      }
    }
    return nl;
  }

  int countLines(size_t from, size_t to) const {
    int lines = 0;
    const char* p = src.data() + from;
    const char* end = src.data() + to;
    while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr) {
      lines++;
      p++;
    }
    return lines;
  }

  // next returns the next token. Word and punctuation texts view the source;
  // a string's text is its contents with escapes resolved.
  token next() {
    bool nl = skipSeparators();
    const size_t n = src.size();
    if (pos >= n) return token{.kind = tokEOF, .text = {}, .line = line, .nl = nl};
    char c = src[pos];
    uint8_t k = classOf(c);
    if (k == kQuote) return lexString(nl);
    if (k == kPunct) {
      token t{.kind = tokPunct, .text = src.substr(pos, 1), .line = line, .nl = nl};
      pos++;
      return t;
    }
    size_t start = pos;
    pos++;  // the first byte belongs to the word, even a lone backslash
    if (k != kBackslash) {
      while (pos < n && !endsWord(src[pos])) pos++;
    }
    return token{.kind = tokWord, .text = src.substr(start, pos - start), .line = line, .nl = nl};
  }

  token lexString(bool nl) {
    const size_t n = src.size();
    const int startLine = line;
    // Most strings hold no backslash: they are returned as views.
    size_t i = scanTo<'"', '\\', '"', '\\'>(src.data(), ++pos, n, line);
    if (i >= n || src[i] == '"') {
      std::string_view body = src.substr(pos, i - pos);
      pos = i < n ? i + 1 : n;
      return token{.kind = tokString, .text = body, .line = startLine, .nl = nl};
    }
    scratch.assign(src.substr(pos, i - pos));
    while (i < n) {
      char c = src[i];
      if (c == '"') {
        i++;
        break;
      }
      if (c == '\\' && i + 1 < n) {
        char d = src[i + 1];
        if (d == '\n') {
          line++;
          i += 2;
          continue;
        }
        if (d == '\r') {
          i += 2;
          continue;
        }
        if (d == '"' || d == '\\') {
          scratch.push_back(d);
          i += 2;
          continue;
        }
      }
      if (c == '\n') line++;
      scratch.push_back(c);
      i++;
    }
    pos = i;
    return token{.kind = tokString, .text = scratch, .line = startLine, .nl = nl};
  }

  // skipBalanced passes everything up to and including the close byte that
  // matches an open byte already read, counting only open and close
  // punctuation: those inside strings and comments do not count. It reads the
  // bytes directly, without forming tokens, and returns false at the end of
  // the text.
  template <char Open, char Close>
  bool skipBalanced() {
    const size_t n = src.size();
    const char* s = src.data();
    int nest = 1;
    size_t i = pos;
    size_t tokenStart = pos;  // a new token may start here whatever precedes it
    while (true) {
      i = scanTo<Open, Close, '"', '/'>(s, i, n, line);
      if (i >= n) break;
      char c = s[i];
      if (c == Open) {
        nest++;
        i++;
      } else if (c == Close) {
        i++;
        if (--nest == 0) {
          pos = i;
          return true;
        }
      } else if (c == '"') {
        i = skipStringBody(i + 1);
      } else {
        // "/" opens a comment only where a token starts, not inside a word.
        bool atStart = i == tokenStart || !(classOf(s[i - 1]) == kWordByte || classOf(s[i - 1]) == kSlash);
        if (atStart && i + 1 < n && (s[i + 1] == '*' || s[i + 1] == '/')) {
          size_t stop;
          if (s[i + 1] == '*') {
            size_t end = src.find("*/", i + 2);
            stop = end == std::string_view::npos ? n : end + 2;
          } else {
            size_t end = src.find('\n', i + 2);
            stop = end == std::string_view::npos ? n : end;
          }
          line += countLines(i + 2, stop);
          i = stop;
        } else {
          i++;
          continue;
        }
      }
      tokenStart = i;
    }
    pos = n;
    return false;
  }

  // skipStringBody passes a string whose opening quote is already read and
  // returns the offset after its closing quote (or the end of the text).
  size_t skipStringBody(size_t i) {
    const size_t n = src.size();
    while (true) {
      i = scanTo<'"', '\\', '"', '\\'>(src.data(), i, n, line);
      if (i >= n) return n;
      if (src[i] == '"') return i + 1;
      // A backslash: an escaped quote or backslash, or a continuation.
      if (i + 1 < n) {
        char d = src[i + 1];
        if (d == '\n' || d == '\r' || d == '"' || d == '\\') {
          if (d == '\n') line++;
          i += 2;
          continue;
        }
      }
      i++;
    }
  }
};

// asciiLower writes the lower-case form of an ASCII word into buf and
// returns it; nullopt when the word is too long or not ASCII.
std::optional<std::string_view> asciiLower(std::string_view w, char* buf, size_t cap) {
  if (w.size() > cap) return std::nullopt;
  for (size_t i = 0; i < w.size(); i++) {
    unsigned char c = static_cast<unsigned char>(w[i]);
    if (c >= 0x80) return std::nullopt;
    buf[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  return std::string_view(buf, w.size());
}

struct parser {
  lexer lx;
  std::string_view file;
  int depth = 0;
  std::vector<std::string> skip;  // lower-cased
  size_t maxSkipLen = 0;
  token pending;
  bool hasPending = false;
  // The groups whose bodies are being read, outermost first.
  std::vector<const Group*> open;
  // A group opened inside one of its own type (a cell inside a cell) most
  // likely follows a group whose closing brace is missing: the first
  // enclosing group of that type, named for the message at the end of the
  // file.
  std::string suspect;
  int suspectLine = 0;

  token next() {
    if (hasPending) {
      hasPending = false;
      return pending;
    }
    return lx.next();
  }

  void pushBack(const token& t) {
    pending = t;
    hasPending = true;
  }

  std::unexpected<text::Error> fail(int line, std::string_view msg) const {
    return text::Errorf("%s:%d: %s", file, line, msg);
  }

  bool skipped(std::string_view word) const {
    if (skip.empty() || word.size() > maxSkipLen * 4) return false;
    char buf[128];
    std::optional<std::string_view> low = asciiLower(word, buf, sizeof buf);
    std::string slow;
    if (!low) {
      slow = text::ToLower(word);
      low = slow;
    }
    for (const std::string& s : skip) {
      if (s == *low) return true;
    }
    return false;
  }

  // appendJoined adds a token's text to a blank-joined list of texts.
  static void appendJoined(std::string& out, bool& any, std::string_view t) {
    if (any) out.push_back(' ');
    out.append(t);
    any = true;
  }

  Status parseArgs(std::vector<std::string>& args) {
    int nest = 1;
    std::string cur;
    bool curAny = false;
    bool closedAny = false;
    while (true) {
      token t = next();
      if (t.kind == tokEOF) return fail(t.line, "unexpected end of file in argument list");
      if (t.is('(')) {
        nest++;
      } else if (t.is(')')) {
        if (nest == 1) break;
        nest--;
      } else if (t.is(',') && nest == 1) {
        args.emplace_back(text::TrimSpace(cur));
        cur.clear();
        curAny = false;
        closedAny = true;
        continue;
      }
      appendJoined(cur, curAny, t.text);
    }
    if (curAny || closedAny) args.emplace_back(text::TrimSpace(cur));
    return {};
  }

  // readValue reads a simple attribute's value up to its ";". Some libraries
  // leave out the ";": the value then also ends where its line ends, and the
  // token found on the next line is left for the caller.
  Status readValue(std::string& value) {
    bool any = false;
    while (true) {
      token t = next();
      if (any && t.nl) {
        pushBack(t);
        return {};
      }
      if (t.kind == tokEOF) return fail(t.line, "unexpected end of file in attribute value");
      if (t.is(';')) return {};
      if (t.is('{')) return fail(t.line, "unexpected '{' in attribute value");
      appendJoined(value, any, t.text);
    }
  }

  // parseStatement reads the statement whose name was just read into g.
  Status parseStatement(const token& name, Group& g) {
    g.Type.assign(name.text);
    g.Line = name.line;
    token t = next();
    if (t.is('(')) {
      if (Status st = parseArgs(g.Args); !st) return st;
      t = next();
    }
    if (t.is('{')) return parseBody(g);
    if (t.is(':')) {
      tarsil::liberty::Attr a{.Name = g.Type, .Value = {}, .Args = {}, .Line = name.line};
      if (Status st = readValue(a.Value); !st) return st;
      g.Attrs.push_back(std::move(a));
      return {};
    }
    if (t.is(';')) {
      g.Attrs.push_back(tarsil::liberty::Attr{.Name = g.Type, .Value = {}, .Args = std::move(g.Args), .Line = name.line});
      g.Args.clear();
      return {};
    }
    if (t.kind == tokEOF) return {};
    return fail(t.line, text::Format("unexpected %q after %s", t.text, name.text));
  }

  static std::string label(const Group& g) { return g.Type + " (" + text::Join(g.Args, ", ") + ")"; }

  // notClosed says where the group that a missing '}' belongs to most
  // likely opened: the suspect when there is one, else the group the end of
  // the file was reached in, named label at line.
  std::string notClosed(int line, std::string_view label) const {
    if (!suspect.empty()) return text::Format("%s:%d: group %s opened here is not closed", file, suspectLine, suspect);
    return text::Format("%s:%d: group %s opened here is not closed", file, line, label);
  }

  Status parseBody(Group& g) {
    if (depth >= kMaxDepth) return fail(g.Line, "groups nested too deeply");
    if (suspect.empty()) {
      for (const Group* o : open) {
        if (o->Type != g.Type) continue;
        suspect = label(*o);
        suspectLine = o->Line;
        break;
      }
    }
    depth++;
    open.push_back(&g);
    Status st = parseBodyItems(g);
    open.pop_back();
    depth--;
    return st;
  }

  Status parseBodyItems(Group& g) {
    while (true) {
      token t = next();
      if (t.is('}')) return {};
      if (t.kind == tokEOF) {
        return fail(t.line, text::Format("unexpected end of file inside %s; %s", g.Type, notClosed(g.Line, label(g))));
      }
      if (t.kind != tokWord) {
        if (Status st = skipValue(t); !st) return st;
        continue;
      }
      if (skipped(t.text)) {
        if (Status st = skipFrom(t); !st) return st;
        continue;
      }
      Group child;
      if (Status st = parseStatement(t, child); !st) return st;
      if (child.Groups.empty() && child.Args.empty() && child.Attrs.size() == 1 &&
          child.Attrs[0].Name == child.Type) {
        g.Attrs.push_back(std::move(child.Attrs[0]));
      } else {
        g.Groups.push_back(std::make_unique<Group>(std::move(child)));
      }
    }
  }

  // skipFrom passes the statement whose name was just read, building
  // nothing.
  Status skipFrom(const token& name) {
    token t = next();
    if (t.is('(')) {
      if (Status st = skipValue(t); !st) return st;
      t = next();
    }
    if (t.is('{')) {
      int opened = t.line;
      if (lx.skipBalanced<'{', '}'>()) return {};
      return fail(lx.line, "unexpected end of file inside a group; " + notClosed(opened, name.text));
    }
    if (t.is(':')) {
      std::string dropped;
      return readValue(dropped);
    }
    return {};
  }

  // skipValue drops a token; an opening brace or parenthesis drops its whole
  // balanced block.
  Status skipValue(const token& t) {
    if (t.is('{')) {
      if (!lx.skipBalanced<'{', '}'>()) return fail(lx.line, "unexpected end of file inside a group");
    } else if (t.is('(')) {
      if (!lx.skipBalanced<'(', ')'>()) return fail(lx.line, "unexpected end of file inside an argument list");
    }
    return {};
  }
};

// parseFloat scans a number the way a %g conversion does: an optional sign,
// then inf, or digits with an optional fraction and exponent (hex digits and
// a p exponent after 0x); or nan. Text after the number is ignored.
std::optional<double> parseFloat(std::string_view s) {
  size_t i = 0;
  auto accept = [&](std::string_view set) {
    if (i < s.size() && set.find(s[i]) != std::string_view::npos) {
      i++;
      return true;
    }
    return false;
  };
  if (accept("nN") && accept("aA") && accept("nN")) return std::numeric_limits<double>::quiet_NaN();
  i = 0;
  bool neg = false;
  if (accept("+-")) neg = s[0] == '-';
  const size_t signEnd = i;
  if (accept("iI") && accept("nN") && accept("fF")) {
    return neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  i = signEnd;
  bool hex = false;
  if (accept("0") && accept("xX")) {
    hex = true;
  } else {
    i = signEnd;
  }
  const size_t bodyStart = i;
  std::string_view digits = hex ? "0123456789aAbBcCdDeEfF_" : "0123456789_";
  while (accept(digits)) {
  }
  if (accept(".")) {
    while (accept(digits)) {
    }
  }
  if (accept(hex ? "pP" : "eE")) {
    accept("+-");
    while (accept("0123456789_")) {
    }
  }
  std::string_view body = s.substr(bodyStart, i - bodyStart);
  if (body.empty() || body.find('_') != std::string_view::npos) return std::nullopt;
  double v = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), v,
                                   hex ? std::chars_format::hex : std::chars_format::general);
  if (ptr != body.data() + body.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // A number too small reads as zero; one too large is no number.
    if (body.find('-') == std::string_view::npos) return std::nullopt;
    v = 0;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  return neg ? -v : v;
}

}  // namespace

std::optional<std::string_view> Group::Attr(std::string_view name) const {
  for (const tarsil::liberty::Attr& a : Attrs) {
    if (text::EqualFold(a.Name, name)) return std::string_view(a.Value);
  }
  return std::nullopt;
}

std::string_view Group::Str(std::string_view name) const {
  std::optional<std::string_view> v = Attr(name);
  return v ? text::TrimSpace(*v) : std::string_view();
}

std::optional<double> Group::Float(std::string_view name) const {
  std::optional<std::string_view> v = Attr(name);
  if (!v) return std::nullopt;
  return parseFloat(text::TrimSpace(*v));
}

bool Group::Bool(std::string_view name) const {
  std::optional<std::string_view> v = Attr(name);
  if (!v) return false;
  std::string low = text::ToLower(text::TrimSpace(*v));
  return low == "true" || low == "1";
}

std::vector<const Group*> Group::GroupsOf(std::string_view type) const {
  std::vector<const Group*> out;
  for (const std::unique_ptr<Group>& g : Groups) {
    if (text::EqualFold(g->Type, type)) out.push_back(g.get());
  }
  return out;
}

const Group* Group::First(std::string_view type) const {
  for (const std::unique_ptr<Group>& g : Groups) {
    if (text::EqualFold(g->Type, type)) return g.get();
  }
  return nullptr;
}

text::Result<std::unique_ptr<Group>> ParseFileOpts(const std::string& path, const Options& opts) {
  text::Result<std::string> src = text::ReadFile(path);
  if (!src) return std::unexpected(std::move(src.error()));
  // Comments and line numbers go by line feeds.
  text::LoneCRsToLF(*src);
  return ParseBytesOpts(path, *src, opts);
}

text::Result<std::unique_ptr<Group>> ParseBytesOpts(std::string_view name, std::string_view src,
                                                    const Options& opts) {
  parser p;
  // A byte-order mark some editors put first is no part of the library.
  p.lx.src = src.substr(text::BOMLength(src));
  p.file = name;
  for (const std::string& s : opts.Skip) {
    p.skip.push_back(text::ToLower(s));
    p.maxSkipLen = std::max(p.maxSkipLen, p.skip.back().size());
  }
  auto root = std::make_unique<Group>();
  root->Type = "root";
  root->Line = 1;
  while (true) {
    token t = p.next();
    if (t.kind == tokEOF) break;
    if (t.kind != tokWord) {
      if (Status st = p.skipValue(t); !st) return std::unexpected(std::move(st.error()));
      continue;
    }
    auto g = std::make_unique<Group>();
    if (Status st = p.parseStatement(t, *g); !st) return std::unexpected(std::move(st.error()));
    root->Groups.push_back(std::move(g));
  }
  return root;
}

}  // namespace tarsil::liberty
