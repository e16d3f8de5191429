// Tcl word splitting and quoting.
#include "internal/tcl/tcl.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace tcl {

using tarsil::text::Errorf;
using tarsil::text::Result;

namespace {

constexpr std::array<bool, 256> byteSet(std::string_view bytes) {
  std::array<bool, 256> t{};
  for (char c : bytes) t[static_cast<unsigned char>(c)] = true;
  return t;
}

// The bytes that end a word, and those that stop the plain run of a bare
// word: its ends, the backslash and the two that may start a substitution.
constexpr auto kWordEnd = byteSet(" \t\r\n;");
constexpr auto kBareStop = byteSet(" \t\r\n;\\$[");

// substAt says whether Tcl substitutes at s[i], outside braces and not
// escaped: '[' always starts a command, '$' a variable when a name, "{" or
// "(" follows (a byte beyond ASCII may be a letter of the name).
inline char substAt(const char* s, size_t i, size_t n) {
  if (s[i] == '[') return '[';
  if (s[i] != '$' || i + 1 >= n) return 0;
  const auto c = static_cast<unsigned char>(s[i + 1]);
  bool name = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
              c == '{' || c == '(' || c >= 0x80;
  return name ? '$' : 0;
}

inline bool in(const std::array<bool, 256>& set, char c) { return set[static_cast<unsigned char>(c)]; }

// kTrimmed are the bytes TrimSpace may take off the ends of a text: ASCII
// white space and those that can be part of a rune.
constexpr auto kTrimmed = [] {
  std::array<bool, 256> t = byteSet(" \t\n\v\f\r");
  for (int c = 0x80; c < 0x100; c++) t[c] = true;
  return t;
}();

// trimRaw is TrimSpace of a command's text, without decoding runes in the
// usual case of a text that starts and ends with ASCII other than space.
std::string_view trimRaw(std::string_view raw) {
  if (!in(kTrimmed, raw.front()) && !in(kTrimmed, raw.back())) return raw;
  return tarsil::text::TrimSpace(raw);
}

#if defined(__SSE2__)
// The shortcut of NextView reads the usual command 64 bytes at a time with
// SSE2, which x86-64 always has. Elsewhere the general reader does it all:
// a portable form of the shortcut, on eight bytes as one integer, was
// slower than the general reader.

constexpr size_t kNotFast = SIZE_MAX;

// window describes 64 bytes of a script to fastCommand, a bit per byte:
// Blank for spaces, tabs and carriage returns, Brace for '{' and '}', and
// Mark for the bytes that end a command or that fastCommand leaves to the
// general reader: '\n', ';', '\\' and '"', and Subst for '$' and '[', which
// it leaves to the general reader only in bare words.
struct window {
  uint64_t Blank = 0, Brace = 0, Mark = 0, Subst = 0;
};

// lowestBit and highestBit are the index of the lowest and of the highest
// set bit of x, which is not 0.
inline unsigned lowestBit(uint64_t x) {
  if (x == 0) __builtin_unreachable();
  return static_cast<unsigned>(std::countr_zero(x));
}

inline unsigned highestBit(uint64_t x) {
  if (x == 0) __builtin_unreachable();
  return 63 - static_cast<unsigned>(std::countl_zero(x));
}

inline window classify(const char* p) {
  window w;
  for (int k = 0; k < 4; k++) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    auto is = [x](char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); };
    auto bits = [k](__m128i m) {
      return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(m))) << (16 * k);
    };
    w.Blank |= bits(_mm_or_si128(is(' '), _mm_or_si128(is('\t'), is('\r'))));
    w.Brace |= bits(_mm_or_si128(is('{'), is('}')));
    w.Mark |= bits(_mm_or_si128(_mm_or_si128(is('\n'), is(';')), _mm_or_si128(is('\\'), is('"'))));
    w.Subst |= bits(_mm_or_si128(is('$'), is('[')));
  }
  return w;
}
#endif

}  // namespace

// The reader hands each word to a sink, which keeps it as Next or NextView
// wants it: a word is either a plain view of the script (Word) or, when
// backslashes are removed, built up between Begin and End.
struct Scanner::commandSink {
  Command& Cmd;
  std::vector<std::string>& Spare;
  size_t N = 0;
  std::string* Cur = nullptr;

  void Start(int line) {
    Cmd.Line = line;
    Cmd.Subst = 0;
    N = 0;
  }
  void Subst(char c) {
    if (Cmd.Subst == 0) Cmd.Subst = c;
  }
  std::string& slot() {
    if (N == Cmd.Words.size()) {
      if (Spare.empty()) {
        Cmd.Words.emplace_back();
      } else {
        Cmd.Words.push_back(std::move(Spare.back()));
        Spare.pop_back();
      }
    }
    return Cmd.Words[N++];
  }
  void Word(std::string_view w) { slot().assign(w); }
  void Begin() {
    Cur = &slot();
    Cur->clear();
  }
  void Append(std::string_view w) { Cur->append(w); }
  void Push(char c) { Cur->push_back(c); }
  void End() {}
  bool Empty() const { return N == 0; }
  void Finish(std::string_view raw) {
    while (Cmd.Words.size() > N) {
      Spare.push_back(std::move(Cmd.Words.back()));
      Cmd.Words.pop_back();
    }
    Cmd.Raw.assign(trimRaw(raw));
  }
};

struct Scanner::viewSink {
  Scanner& Sc;
  CommandView& Cmd;
  size_t Off = 0;

  void Start(int line) {
    Cmd.Line = line;
    Cmd.Subst = 0;
    Sc.nwords_ = 0;
  }
  void Subst(char c) {
    if (Cmd.Subst == 0) Cmd.Subst = c;
  }
  void Word(std::string_view w) { Sc.put(w); }
  void Begin() { Off = Sc.unescaped_.size(); }
  void Append(std::string_view w) { Sc.unescaped_.append(w); }
  void Push(char c) { Sc.unescaped_.push_back(c); }
  void End() {
    Sc.moved_.push_back({Sc.nwords_, Off, Sc.unescaped_.size() - Off});
    Sc.put({});
  }
  bool Empty() const { return Sc.nwords_ == 0; }
  void Finish(std::string_view raw) {
    for (const unescapedWord& m : Sc.moved_) {
      Sc.words_[m.Word] = std::string_view(Sc.unescaped_).substr(m.Off, m.Len);
    }
    Cmd.Words = std::span(Sc.words_.data(), Sc.nwords_);
    Cmd.Raw = trimRaw(raw);
  }
};

inline void Scanner::put(std::string_view word) {
  if (nwords_ == words_.size()) words_.resize(std::max<size_t>(16, 2 * words_.size()));
  words_[nwords_++] = word;
}

#if defined(__SSE2__)
// fastCommand reads the words of the command at i, which is no separator
// and no comment, into words_ when it has the usual shape: bare words
// without backslashes or quotes, braced words without blanks, backslashes,
// quotes or braces inside, blanks between them and a line feed or ";" at
// the end. It returns the end, or kNotFast for any other command and for
// one that comes within 64 bytes of the end of the script. It takes the
// words from the bits of 64 bytes at a time, without a look at the bytes
// inside them; a command longer than that goes on from the last blank.
[[gnu::always_inline]] inline size_t Scanner::fastCommand(size_t i) {
  const char* const s = s_.data();
  const size_t n = s_.size();
  // words_ is written through locals, since a store of a view could
  // otherwise be taken to change the scanner's own fields.
  std::string_view* out = words_.data();
  size_t k = 0, room = words_.size();
  for (size_t base = i; n - base >= 64;) {
    const window w = classify(s + base);
    // The words before end are whole: before the end of the command, or
    // before the last blank when the command goes on past the window.
    unsigned end;
    if (w.Mark != 0) {
      end = lowestBit(w.Mark);
      if (s[base + end] != '\n' && s[base + end] != ';') return kNotFast;
    } else if (w.Blank != 0) {
      end = highestBit(w.Blank);
    } else {
      return kNotFast;
    }
    const uint64_t before = (uint64_t{1} << end) - 1;
    const uint64_t inWord = ~w.Blank & before;
    const uint64_t braces = w.Brace & before;
    const uint64_t substs = w.Subst & before;
    uint64_t starts = inWord & ~(inWord << 1);
    uint64_t lasts = inWord & ~(inWord >> 1);  // the last byte of each word
    // Braces only open and close words.
    if ((braces & ~(starts | lasts)) != 0) return kNotFast;
    if (room - k < 32) {
      words_.resize(std::max<size_t>(64, 2 * room));
      out = words_.data();
      room = words_.size();
    }
    while (starts != 0) {
      const unsigned a = lowestBit(starts);
      const unsigned z = lowestBit(lasts);
      starts &= starts - 1;
      lasts &= lasts - 1;
      if ((braces >> a & 1) != 0) {
        if (s[base + a] != '{' || z == a || (braces >> z & 1) == 0 || s[base + z] != '}') return kNotFast;
        out[k++] = std::string_view(s + base + a + 1, z - a - 1);
      } else if ((braces >> z & 1) != 0) {
        return kNotFast;
      } else if ((substs >> a) << (63 - (z - a)) != 0) {
        // A '$' or '[' among the bytes a..z of a bare word.
        return kNotFast;
      } else {
        out[k++] = std::string_view(s + base + a, z + 1 - a);
      }
    }
    if (w.Mark != 0) {
      nwords_ = k;
      return base + end;
    }
    base += end + 1;
  }
  return kNotFast;
}
#endif

Result<bool> Scanner::Next(Command& cmd) {
  commandSink out{cmd, spare_};
  return scan(out);
}

Result<bool> Scanner::NextView(CommandView& cmd) {
#if defined(__SSE2__)
  // The usual command goes through fastCommand; anything else, and the end
  // of the script, through the general reader, which starts again from the
  // separators.
  const char* const s = s_.data();
  const size_t n = s_.size();
  size_t i = i_;
  int line = line_;
  while (i < n && in(kWordEnd, s[i])) {
    line += s[i] == '\n';
    i++;
  }
  if (i < n && s[i] != '#') {
    if (size_t end = fastCommand(i); end != kNotFast) {
      cmd.Line = line;
      cmd.Subst = 0;
      cmd.Words = std::span(words_.data(), nwords_);
      cmd.Raw = trimRaw(std::string_view(s + i, end - i));
      i_ = end;
      line_ = line;
      return true;
    }
  }
#endif
  unescaped_.clear();
  moved_.clear();
  viewSink out{*this, cmd};
  return scan(out);
}

namespace {

// The word readers below are steps of Scanner::scan, inlined into it so
// that the position and the line stay in registers. Each reads one word
// from its first byte at s[i] and hands it to the sink, moving i past it
// and counting in line the line breaks it passes.

// takeEscape steps over the backslash at s[i] and the character after it,
// which goes to the sink (an escaped line break only counts a line); run,
// the text not yet handed on, starts after them.
template <typename Sink>
[[gnu::always_inline]] inline void takeEscape(Sink& out, const char* s, size_t& i, size_t& run, int& line) {
  if (s[i + 1] == '\n') {
    line++;
  } else {
    out.Push(s[i + 1]);
  }
  i += 2;
  run = i;
}

// quotedWord reads a word in double quotes, to just past the closing
// quote; it returns false when the script ends inside the word.
template <typename Sink>
[[gnu::always_inline]] inline bool quotedWord(Sink& out, const char* s, size_t n, size_t& i, int& line) {
  const size_t w = i;
  bool escaped = false;
  size_t run = ++i;  // start of the text not yet handed to the sink
  for (;;) {
    if (i >= n) return false;
    const char c = s[i];
    if (c == '"') break;
    if (c == '\\') {
      if (!escaped) out.Begin();
      escaped = true;
      out.Append(std::string_view(s + run, i - run));
      if (i + 1 >= n) return false;
      takeEscape(out, s, i, run, line);
      continue;
    }
    if (c == '\n') {
      line++;
    } else if (char k = substAt(s, i, n); k != 0) {
      out.Subst(k);
    }
    i++;
  }
  if (escaped) {
    out.Append(std::string_view(s + run, i - run));
    out.End();
  } else {
    out.Word(std::string_view(s + w + 1, i - w - 1));
  }
  i++;
  return true;
}

// bracedWord reads a word in braces, to just past the brace that balances
// the first; it returns false when the script ends before that brace.
template <typename Sink>
[[gnu::always_inline]] inline bool bracedWord(Sink& out, const char* s, size_t n, size_t& i, int& line) {
  const size_t w = i;
  int depth = 1;
  i++;
  for (;;) {
    if (i >= n) return false;
    const char c = s[i];
    if (c == '\\') {
      // The escaped character is kept but never counted as a brace.
      if (i + 1 < n && s[i + 1] == '\n') line++;
      i += 2;
      continue;
    }
    if (c == '{') {
      depth++;
    } else if (c == '}') {
      if (--depth == 0) break;
    } else if (c == '\n') {
      line++;
    }
    i++;
  }
  out.Word(std::string_view(s + w + 1, i - w - 1));
  i++;
  return true;
}

// bareWord reads a word without quotes or braces, up to a blank, a line
// end or ";".
template <typename Sink>
[[gnu::always_inline]] inline void bareWord(Sink& out, const char* s, size_t n, size_t& i, int& line) {
  const size_t w = i;
  bool escaped = false;
  size_t run = i;
  while (i < n && !in(kWordEnd, s[i])) {
    if (s[i] != '\\') {
      if (char k = substAt(s, i, n); k != 0) out.Subst(k);
      i++;
      while (i < n && !in(kBareStop, s[i])) i++;
      continue;
    }
    if (!escaped) out.Begin();
    escaped = true;
    out.Append(std::string_view(s + run, i - run));
    if (i + 1 >= n) {
      // A backslash that ends the script has nothing to escape.
      run = i;
      i++;
      break;
    }
    takeEscape(out, s, i, run, line);
  }
  if (escaped) {
    out.Append(std::string_view(s + run, i - run));
    out.End();
  } else {
    out.Word(std::string_view(s + w, i - w));
  }
}

}  // namespace

template <typename Sink>
Result<bool> Scanner::scan(Sink& out) {
  const char* const s = s_.data();
  const size_t n = s_.size();
  // Locals, written back on every return: kept in the scanner itself, every
  // step would be stored to memory, as the words written may alias it.
  size_t i = i_;
  int line = line_;
  for (;;) {
    while (i < n && in(kWordEnd, s[i])) {
      line += s[i] == '\n';
      i++;
    }
    if (i >= n) {
      i_ = i;
      line_ = line;
      return false;
    }
    if (s[i] == '#') {
      const void* nl = std::memchr(s + i, '\n', n - i);
      i = nl == nullptr ? n : static_cast<size_t>(static_cast<const char*>(nl) - s);
      continue;
    }

    const int first = line;
    const size_t start = i;
    out.Start(first);
    // fail leaves the scanner at the end, so that a caller that goes on
    // reading gets no commands from a script it was told is broken.
    auto fail = [&](const char* msg) {
      i_ = n;
      line_ = line;
      return Errorf(msg, first);
    };
    for (;;) {
      // Blanks and escaped line breaks separate the words.
      while (i < n) {
        if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
          i++;
        } else if (s[i] == '\\' && i + 1 < n && s[i + 1] == '\n') {
          i += 2;
          line++;
        } else {
          break;
        }
      }
      if (i >= n || s[i] == '\n' || s[i] == ';') break;
      if (s[i] == '"') {
        if (!quotedWord(out, s, n, i, line)) return fail("line %d: unterminated quoted word");
      } else if (s[i] == '{') {
        if (!bracedWord(out, s, n, i, line)) return fail("line %d: unbalanced '{'");
      } else {
        bareWord(out, s, n, i, line);
      }
    }
    if (!out.Empty()) {
      out.Finish(std::string_view(s + start, i - start));
      i_ = i;
      line_ = line;
      return true;
    }
  }
}

Result<std::vector<Command>> Split(std::string_view s) {
  std::vector<Command> out;
  Scanner sc(s);
  Command cmd;
  for (;;) {
    auto more = sc.Next(cmd);
    if (!more) return std::unexpected(more.error());
    if (!*more) return out;
    out.push_back(std::move(cmd));
    cmd = Command{};
  }
}

namespace {

constexpr bool isBareChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-' || c == '+' || c == '/';
}

// braceSafe reports whether word, which holds no brace, reads back unchanged
// from braces. A backslash escapes the character after it there, so an odd
// run of backslashes must not end the word (it would escape the closing
// brace), nor stand before a line feed (Tcl turns backslash-newline into a
// blank even inside braces).
bool braceSafe(std::string_view word) {
  for (size_t i = 0; i < word.size();) {
    if (word[i] != '\\') {
      i++;
      continue;
    }
    size_t j = i;
    while (j < word.size() && word[j] == '\\') j++;
    if ((j - i) % 2 == 1 && (j == word.size() || word[j] == '\n')) return false;
    i = j;
  }
  return true;
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view word) {
  // Script writers quote every name of millions of commands: one table
  // look-up a byte decides the common bare case.
  static constexpr auto kBare = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = isBareChar(static_cast<char>(c));
    return t;
  }();
  bool bare = !word.empty();
  for (char c : word) bare &= kBare[static_cast<unsigned char>(c)];
  if (bare) {
    out.append(word);
    return;
  }
  bool braces = word.find_first_of("{}") != std::string_view::npos;
  if (!braces && braceSafe(word)) {
    out.push_back('{');
    out.append(word);
    out.push_back('}');
    return;
  }
  out.push_back('"');
  for (char c : word) {
    if (c == '"' || c == '$' || c == '[' || c == '\\' || c == ']') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
}

std::string Quote(std::string_view word) {
  std::string out;
  out.reserve(word.size() + 2);
  AppendQuoted(out, word);
  return out;
}

}  // namespace tcl
