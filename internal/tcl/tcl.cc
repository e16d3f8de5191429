#include "internal/tcl/tcl.h"

#include <array>
#include <cstring>
#include <utility>

#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace tcl {

using tarsil::text::Errorf;
using tarsil::text::Result;

namespace {

bool isWordEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';'; }

// kBareStop marks the bytes that stop the plain run of a bare word: its
// ends and the backslash.
constexpr auto kBareStop = [] {
  std::array<bool, 256> t{};
  for (unsigned char c : {' ', '\t', '\r', '\n', ';', '\\'}) t[c] = true;
  return t;
}();

}  // namespace

Result<bool> Scanner::Next(Command& cmd) {
  const std::string_view s = s_;
  const size_t n = s.size();
  // Locals, written back on every return: kept in the scanner itself, every
  // step would be stored to memory, as the words written may alias it.
  size_t i = i_;
  int line = line_;
  for (;;) {
    while (i < n && (isWordEnd(s[i]))) {
      if (s[i] == '\n') line++;
      i++;
    }
    if (i >= n) {
      i_ = i;
      line_ = line;
      return false;
    }
    if (s[i] == '#') {
      const void* nl = std::memchr(s.data() + i, '\n', n - i);
      i = nl == nullptr ? n : static_cast<size_t>(static_cast<const char*>(nl) - s.data());
      continue;
    }

    cmd.Line = line;
    size_t nwords = 0;
    const size_t start = i;
    // fail leaves the scanner at the end, so that a caller that goes on
    // reading gets no commands from a script it was told is broken.
    auto fail = [&](const char* msg) {
      i_ = n;
      line_ = line;
      return Errorf(msg, cmd.Line);
    };
    for (;;) {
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

      if (nwords == cmd.Words.size()) {
        if (spare_.empty()) {
          cmd.Words.emplace_back();
        } else {
          cmd.Words.push_back(std::move(spare_.back()));
          spare_.pop_back();
        }
      }
      std::string& word = cmd.Words[nwords++];
      word.clear();
      if (s[i] == '"') {
        size_t run = ++i;  // start of the text not yet copied into word
        for (;;) {
          if (i >= n) return fail("line %d: unterminated quoted word");
          const char c = s[i];
          if (c == '"') {
            word.append(s.substr(run, i - run));
            i++;
            break;
          }
          if (c == '\\') {
            word.append(s.substr(run, i - run));
            if (i + 1 >= n) return fail("line %d: unterminated quoted word");
            if (s[i + 1] == '\n') {
              line++;
            } else {
              word.push_back(s[i + 1]);
            }
            i += 2;
            run = i;
            continue;
          }
          if (c == '\n') line++;
          i++;
        }
      } else if (s[i] == '{') {
        const size_t first = ++i;
        int depth = 1;
        for (;;) {
          if (i >= n) return fail("line %d: unbalanced '{'");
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
        word.assign(s.substr(first, i - first));
        i++;
      } else {
        size_t run = i;
        while (i < n && !isWordEnd(s[i])) {
          if (s[i] != '\\') {
            i++;
            while (i < n && !kBareStop[static_cast<unsigned char>(s[i])]) i++;
            continue;
          }
          word.append(s.substr(run, i - run));
          if (i + 1 >= n) {
            // A backslash that ends the script has nothing to escape.
            run = i;
            i++;
            break;
          }
          if (s[i + 1] == '\n') {
            line++;
          } else {
            word.push_back(s[i + 1]);
          }
          i += 2;
          run = i;
        }
        word.append(s.substr(run, i - run));
      }
    }
    if (nwords > 0) {
      while (cmd.Words.size() > nwords) {
        spare_.push_back(std::move(cmd.Words.back()));
        cmd.Words.pop_back();
      }
      cmd.Raw.assign(tarsil::text::TrimSpace(s.substr(start, i - start)));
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

bool isBareChar(char c) {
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

std::string Quote(std::string_view word) {
  bool bare = !word.empty();
  bool braces = false;
  for (char c : word) {
    if (!isBareChar(c)) bare = false;
    if (c == '{' || c == '}') braces = true;
  }
  if (bare) return std::string(word);
  std::string out;
  if (!braces && braceSafe(word)) {
    out.reserve(word.size() + 2);
    out.push_back('{');
    out.append(word);
    out.push_back('}');
    return out;
  }
  out.reserve(word.size() + 8);
  out.push_back('"');
  for (char c : word) {
    if (c == '"' || c == '$' || c == '[' || c == '\\' || c == ']') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

}  // namespace tcl
