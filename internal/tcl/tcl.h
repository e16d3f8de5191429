#ifndef INTERNAL_TCL_TCL_H_
#define INTERNAL_TCL_TCL_H_

// Tcl as ECO scripts use it: commands split into words the way Tcl splits them, and names quoted so
// that Tcl reads them back exactly.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tarsil/text/error.h"

namespace tcl {

// Command is one command of a Tcl script.
struct Command {
  int Line = 0;                    // 1-based line of the command's first character
  std::vector<std::string> Words;  // words with their quoting removed; never empty
  std::string Raw;                 // source text up to the ending newline or ";", trimmed
  // Subst is '$' or '[' when a bare or quoted word of the command holds a
  // variable or command substitution that a Tcl interpreter would perform
  // (the first one met), else 0. The words keep the text as written.
  char Subst = 0;
};

// CommandView is one command of a Tcl script as views, for readers that
// need not keep the words.
struct CommandView {
  int Line = 0;                              // as Command::Line
  std::span<const std::string_view> Words;  // as Command::Words; never empty
  std::string_view Raw;                      // as Command::Raw, a view into the script
  char Subst = 0;                            // as Command::Subst
};

// Split cuts a script into commands and words by Tcl's quoting rules
// (double quotes, braces, backslashes, "#" comments) without substituting
// variables or commands; it marks the commands that would substitute. It fails with "line %d: unterminated quoted word"
// or "line %d: unbalanced '{'", numbered by the failing command's first
// line, and then returns no commands.
tarsil::text::Result<std::vector<Command>> Split(std::string_view script);

// Scanner reads a script one command at a time, with exactly the rules and
// messages of Split, so that a script of millions of commands never has to
// be held as a list. It views script, which must outlive it.
class Scanner {
 public:
  // A byte-order mark at the start of the script is passed over.
  explicit Scanner(std::string_view script) : s_(script), i_(script.starts_with("\xEF\xBB\xBF") ? 3 : 0) {}
  // Next reads the next command into cmd, reusing its storage, and reports
  // whether there was one. After an error the scanner is at its end.
  tarsil::text::Result<bool> Next(Command& cmd);
  // NextView is Next without copying: words are views into the script, or,
  // for words whose backslashes had to be removed, into the scanner's own
  // buffer; they and the list of them stay valid until the next call.
  tarsil::text::Result<bool> NextView(CommandView& cmd);

 private:
  struct commandSink;
  struct viewSink;
  // scan reads the next command into out: every command for Next, and
  // for NextView those that fastCommand, its shortcut for the usual
  // command, leaves to it.
  template <typename Sink>
  tarsil::text::Result<bool> scan(Sink& out);
  size_t fastCommand(size_t i);
  void put(std::string_view word);

  std::string_view s_;
  size_t i_ = 0;
  int line_ = 1;
  // Words a shorter command gave back, kept with their storage for the next
  // longer one: scripts alternate between commands of different lengths.
  std::vector<std::string> spare_;
  // NextView's words are the first nwords_ of words_, which only grows.
  std::vector<std::string_view> words_;
  size_t nwords_ = 0;
  // The words NextView had to unescape, back to back. Their views are made
  // once the command is complete, since unescaped_ may move as it grows.
  struct unescapedWord {
    size_t Word, Off, Len;
  };
  std::string unescaped_;
  std::vector<unescapedWord> moved_;
};

// Quote returns word as it is to be written into a script: bare when it is
// made only of letters, digits and "_.-+/", else in braces, else in double
// quotes with backslashes before '"', '$', '[', '\' and ']'. Both Split and
// a real Tcl interpreter read the result back as exactly word, for any bytes.
std::string Quote(std::string_view word);
// AppendQuoted appends Quote(word) to out.
void AppendQuoted(std::string& out, std::string_view word);

}  // namespace tcl

#endif  // INTERNAL_TCL_TCL_H_
