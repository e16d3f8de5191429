#ifndef INTERNAL_TCL_TCL_H_
#define INTERNAL_TCL_TCL_H_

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
};

// Split cuts a script into commands and words by Tcl's quoting rules
// (double quotes, braces, backslashes, "#" comments) without substituting
// variables or commands. It fails with "line %d: unterminated quoted word"
// or "line %d: unbalanced '{'", numbered by the failing command's first
// line, and then returns no commands.
tarsil::text::Result<std::vector<Command>> Split(std::string_view script);

// Scanner reads a script one command at a time, with exactly the rules and
// messages of Split, so that a script of millions of commands never has to
// be held as a list. It views script, which must outlive it.
class Scanner {
 public:
  explicit Scanner(std::string_view script) : s_(script) {}
  // Next reads the next command into cmd, reusing its storage, and reports
  // whether there was one. After an error the scanner is at its end.
  tarsil::text::Result<bool> Next(Command& cmd);

 private:
  std::string_view s_;
  size_t i_ = 0;
  int line_ = 1;
  // Words a shorter command gave back, kept with their storage for the next
  // longer one: scripts alternate between commands of different lengths.
  std::vector<std::string> spare_;
};

// Quote returns word as it is to be written into a script: bare when it is
// made only of letters, digits and "_.-+/", else in braces, else in double
// quotes with backslashes before '"', '$', '[', '\' and ']'. Both Split and
// a real Tcl interpreter read the result back as exactly word, for any bytes.
std::string Quote(std::string_view word);

}  // namespace tcl

#endif  // INTERNAL_TCL_TCL_H_
