/*
 * Tests the Tcl splitter, scanner and quoter three ways: against tables of expected words, against
 * each other, and against a real tclsh. The Split cases check each command's first line, its
 * unquoted words and its raw text. The scanner tests check that reused storage drops a longer
 * command's extra words and that an error ends reading. They also check that NextView and Next
 * read identical output over random scripts and over pieces placed at every offset. The Quote
 * tests check fixed forms, that Split reads random quoted words back, and, when tclsh is on PATH,
 * that a recording stub sees the same words Split does.
 */
#include "internal/tcl/tcl.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tcl {
namespace {

using Words = std::vector<std::string>;

// Expected line, words and raw text of one command; the scanner test also collects what it got
// into this shape.
struct Want {
  int line;
  Words words;
  std::string raw;
};

TEST(SplitTest, Commands) {
  struct Case {
    std::string name, in;
    std::vector<Want> want;
  };
  const Case cases[] = {
      {"empty script", "", {}},
      {"only separators", " ;;\n\t\r\n;", {}},
      {"two commands on one line", "a 1; b 2\n",
       {{1, {"a", "1"}, "a 1"}, {1, {"b", "2"}, "b 2"}}},
      {"continued command keeps words apart", "cmd a \\\n  b\nnext x",
       {{1, {"cmd", "a", "b"}, "cmd a \\\n  b"}, {3, {"next", "x"}, "next x"}}},
      {"continuation without blank joins halves", "set ab\\\ncd\nx",
       {{1, {"set", "abcd"}, "set ab\\\ncd"}, {3, {"x"}, "x"}}},
      {"braced word over three lines", "set x {a\n {b c}\n c}\nnext",
       {{1, {"set", "x", "a\n {b c}\n c"}, "set x {a\n {b c}\n c}"}, {4, {"next"}, "next"}}},
      {"escaped braces inside braces", R"(x {a\}b\{} y)", {{1, {"x", R"(a\}b\{)", "y"}, R"(x {a\}b\{} y)"}}},
      {"backslash-newline inside braces is kept", "x {a\\\nb}\ny",
       {{1, {"x", "a\\\nb"}, "x {a\\\nb}"}, {3, {"y"}, "y"}}},
      {"comment lines", "# first\na\n  # second \\\nb",
       {{2, {"a"}, "a"}, {4, {"b"}, "b"}}},
      {"hash inside a command is a word", "a #b", {{1, {"a", "#b"}, "a #b"}}},
      {"quoted escapes", R"(p "a\"b\nc\\d" "e f")", {{1, {"p", "a\"bnc\\d", "e f"}, R"(p "a\"b\nc\\d" "e f")"}}},
      {"quoted line feed kept, continuation dropped", "p \"a\nb\\\nc\"\nq",
       {{1, {"p", "a\nbc"}, "p \"a\nb\\\nc\""}, {4, {"q"}, "q"}}},
      {"quoted semicolon", R"(p "a;b"; q)", {{1, {"p", "a;b"}, R"(p "a;b")"}, {1, {"q"}, "q"}}},
      {"touching words", R"("a""b"{c}d)", {{1, {"a", "b", "c", "d"}, R"("a""b"{c}d)"}}},
      {"quotes and braces inside bare words", R"(a"b c{d} e})", {{1, {"a\"b", "c{d}", "e}"}, R"(a"b c{d} e})"}}},
      {"stray closing brace", "a } b", {{1, {"a", "}", "b"}, "a } b"}}},
      {"no substitution", "set $x [y]", {{1, {"set", "$x", "[y]"}, "set $x [y]"}}},
      {"bare escapes", R"(a\ b c\;d \x)", {{1, {"a b", "c;d", "x"}, R"(a\ b c\;d \x)"}}},
      {"backslash ending the script", "a b\\", {{1, {"a", "b\\"}, "a b\\"}}},
      {"crlf line ends", "a 1\r\nb\r\n", {{1, {"a", "1"}, "a 1"}, {2, {"b"}, "b"}}},
      {"empty words", R"(x {} "")", {{1, {"x", "", ""}, R"(x {} "")"}}},
      {"command of only a continuation", "\\\n\nx", {{3, {"x"}, "x"}}},
      {"non-ASCII", "p \xc3\xa9 {\xff}", {{1, {"p", "\xc3\xa9", "\xff"}, "p \xc3\xa9 {\xff}"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = Split(c.in);
    // ASSERT ends the case, so an unexpected error never reaches the dereferences of an empty
    // result below.
    ASSERT_TRUE(got.has_value()) << got.error().Msg;
    ASSERT_EQ(got->size(), c.want.size());
    for (size_t i = 0; i < c.want.size(); i++) {
      SCOPED_TRACE(i);
      EXPECT_EQ((*got)[i].Line, c.want[i].line);
      EXPECT_EQ((*got)[i].Words, c.want[i].words);
      EXPECT_EQ((*got)[i].Raw, c.want[i].raw);
    }
  }
}

TEST(SplitTest, Errors) {
  struct Case {
    std::string name, in, wantErr;
  };
  const Case cases[] = {
      {"unterminated quote names the command's line", "a\nb\nc\nx y \"z\nmore\nlines\n",
       "line 4: unterminated quoted word"},
      {"quote ending in a backslash", "x \"abc\\", "line 1: unterminated quoted word"},
      {"unterminated quote starting after a continuation", "a \\\n\"b", "line 1: unterminated quoted word"},
      {"unbalanced brace", "a\nx {y {z}\n", "line 2: unbalanced '{'"},
      {"escaped closing brace", "x {y\\}", "line 1: unbalanced '{'"},
      {"brace ending in a backslash", "x {y\\", "line 1: unbalanced '{'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = Split(c.in);
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error().Msg, c.wantErr);
  }
}

// The scanner reuses one command's storage; a long command followed by a
// short one must not keep the long one's extra words, and an error ends it.
TEST(ScannerTest, ReusedCommandAndError) {
  Scanner sc("a b c d e\n{x}\n\"p q\" r ; s\nt \"open\nu");
  Command cmd;
  std::vector<Want> got;
  for (;;) {
    auto more = sc.Next(cmd);
    if (!more) {
      EXPECT_EQ(more.error().Msg, "line 4: unterminated quoted word");
      break;
    }
    // A success with no command would mean the script ended without the expected error.
    ASSERT_TRUE(*more) << "no error reported";
    got.push_back({cmd.Line, cmd.Words, cmd.Raw});
  }
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].words, (Words{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(got[1].words, (Words{"x"}));
  EXPECT_EQ(got[1].raw, "{x}");
  EXPECT_EQ(got[2].words, (Words{"p q", "r"}));
  EXPECT_EQ(got[3].line, 3);
  EXPECT_EQ(got[3].words, (Words{"s"}));
  // Once the error is reported the scanner is at its end, so another Next succeeds with false
  // instead of repeating the error.
  auto after = sc.Next(cmd);
  ASSERT_TRUE(after.has_value());
  EXPECT_FALSE(*after);
}

// readAll reads a script with Next or with NextView into one line per
// command ("line|word|word|...|raw"), or the error that ends it.
std::vector<std::string> readAll(std::string_view script, bool views) {
  // Both modes run the same scanner on the same script, so any difference in the lines comes from
  // NextView versus Next alone.
  Scanner sc(script);
  Command cmd;
  CommandView view;
  std::vector<std::string> out;
  for (;;) {
    auto more = views ? sc.NextView(view) : sc.Next(cmd);
    if (!more) {
      // The error becomes the last line, so a failure in one mode must match the other mode's
      // failure message exactly.
      out.push_back("error: " + more.error().Msg);
      return out;
    }
    if (!*more) return out;
    std::string line;
    if (views) {
      line = std::to_string(view.Line);
      for (std::string_view w : view.Words) line.append("|").append(w);
      line.append("|").append(view.Raw);
    } else {
      line = std::to_string(cmd.Line);
      for (const std::string& w : cmd.Words) line.append("|").append(w);
      line.append("|").append(cmd.Raw);
    }
    out.push_back(std::move(line));
  }
}

// NextView reads the usual command in a shortcut and anything else as Next
// does; over scripts of the usual commands mixed with every other form, at
// every distance from the end of the script, both must read the same.
TEST(ScannerTest, ViewsReadAsNext) {
  // Longer than one of the shortcut's 64-byte blocks, so a single word spans a block edge.
  const std::string longName(70, 'n');
  const std::string words[] = {
      "attachTerm", "ECO_MUX_r_26", "A", "{q[26]}", "-moduleBased", "top", "{}", "{a b}", "{a;b}",
      "{a\"b}", "{x{y}z}", "{a\\}b}", "{a\\\\}", "{a\nb}", "{a\\\nb}", "{a\tb\rc}", "{" + longName + "}",
      "\"q\"", "\"a b\"", "\"a\\\"b\"", "\"a\\\nb\"", "\"\"", "a\\ b", "\\x", "c{d}", "a\"b", "a}", "}",
      "#x", "$x[y]", longName, "\xc3\xa9\xff", std::string(1, '\0'), "\x01" "a", "a\x0b" "b"};
  // Besides spaces, words may be parted by a tab, a carriage return or a backslash-newline
  // continuation, each of which must separate words as a space does.
  const std::string blanks[] = {" ", " ", " ", "  ", "\t", "\r", " \\\n "};
  // Endings include comments after a command, a comment continued by a trailing backslash, CRLF, a
  // continuation followed by a blank line, and doubled semicolons.
  const std::string ends[] = {"\n", "\n", "\n", ";", "\r\n", " ;\n", "\n\n", "\n# note\n", "\\\n\n",
                              "\n  # note \\\n", ";;"};
  // A fixed seed makes every failing script reproducible; SCOPED_TRACE prints it.
  std::mt19937 rng(11);
  auto pick = [&](const auto& from) -> const std::string& { return from[rng() % std::size(from)]; };
  for (int round = 0; round < 3000; round++) {
    std::string script;
    const int ncmds = static_cast<int>(rng() % 12);
    for (int c = 0; c < ncmds; c++) {
      const int nwords = 1 + static_cast<int>(rng() % 7);
      for (int w = 0; w < nwords; w++) {
        if (w > 0) script += rng() % 8 == 0 ? pick(blanks) : " ";
        // The usual words most of the time, so that whole commands take
        // the shortcut.
        script += rng() % 3 == 0 ? pick(words) : words[rng() % 6];
      }
      script += pick(ends);
    }
    // In three rounds of eight the script ends in an open quote, an open brace or a trailing
    // backslash, so error paths and the last byte are compared too.
    switch (rng() % 8) {
      case 0: script += "x \"open"; break;
      case 1: script += "x {open"; break;
      case 2: script += "x y\\"; break;
      default: break;
    }
    SCOPED_TRACE(testing::PrintToString(script));
    ASSERT_EQ(readAll(script, true), readAll(script, false));
  }
  // Every piece at every offset from the start of a command, so that it
  // meets each edge of the shortcut's blocks of 64 bytes.
  const std::string pieces[] = {"{d}", "\"q\"", "\\x", ";", "\t", "\r", "}", "{", "\"", " {d}", "{a b}", "\n",
                                "\\\n", "#", "\x01", "\r\n"};
  // Lengths up to 139 move the piece across two 64-byte edges. With the "cmd {" head the piece
  // lands inside a braced word that " z}" closes. The 70 '#' at the end form a final comment
  // without a newline.
  for (size_t len = 0; len < 140; len++) {
    for (const std::string& piece : pieces) {
      for (const std::string& head : {std::string("cmd "), std::string("cmd {")}) {
        const std::string script = head + std::string(len, 'b') + piece + " z}\nnext {a} b\n" + std::string(70, '#');
        SCOPED_TRACE(testing::PrintToString(script));
        ASSERT_EQ(readAll(script, true), readAll(script, false));
      }
    }
  }
  // Bytes at random, of those that matter to the scanner.
  const char alphabet[] = {'a', 'b', ' ', ' ', '\n', '{', '}', '"', '\\', ';', '\t', '\r', '#', '\0'};
  for (int round = 0; round < 3000; round++) {
    std::string script(rng() % 300, ' ');
    for (char& c : script) c = alphabet[rng() % std::size(alphabet)];
    SCOPED_TRACE(testing::PrintToString(script));
    ASSERT_EQ(readAll(script, true), readAll(script, false));
  }
}

TEST(QuoteTest, Forms) {
  struct Case {
    std::string in, want;
  };
  // A word holding '{' is written in double quotes in this table even when its braces balance. In
  // "a\\\\\nb" the second backslash is itself escaped, so no backslash-newline forms and braces
  // are enough.
  const Case cases[] = {
      {"U1_reg_0", "U1_reg_0"},
      {"top/u1/a.b-c+d", "top/u1/a.b-c+d"},
      {"D[3]", "{D[3]}"},
      {"", "{}"},
      {"a b", "{a b}"},
      {R"(\sa02_sr[0]$_DFF_P_)", R"({\sa02_sr[0]$_DFF_P_})"},
      {R"(a\\)", R"({a\\})"},
      {"x;y\"z#", "{x;y\"z#}"},
      {"a{b[1]}", R"("a{b\[1\]}")"},
      {R"(q"$[\]{)", R"("q\"\$\[\\\]{")"},
      // A trailing backslash would escape the closing brace.
      {R"(\name\)", R"("\\name\\")"},
      // Tcl replaces backslash-newline even inside braces.
      {"a\\\nb", "\"a\\\\\nb\""},
      {"a\\\\\nb", "{a\\\\\nb}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Quote(c.in), c.want);
  }
}

// randomWord draws a word rich in the bytes that matter to Tcl's quoting.
std::string randomWord(std::mt19937& rng) {
  // The backslash is listed twice to make it more frequent. Besides Tcl's special bytes there are
  // escape pairs, NUL, a control byte, multi-byte UTF-8 and lone high bytes; one draw in eight is
  // any byte at all.
  static const std::string pieces[] = {
      "\\", "\\", "{", "}", "[", "]", "$", "\"", ";", " ", "\n", "\t", "\r", "#", "a", "Z",
      "0", "_", ".", "-", "/", "+", "\\\n", "\\{", "\\}", std::string(1, '\0'), "\x1a",
      "\xc3\xa9", "\xe2\x9c\x93", "\xff", "\x80",
  };
  const size_t n = std::size(pieces);
  std::string w;
  // Zero to nine pieces, so about one word in ten is empty and must come back as {}.
  const unsigned len = rng() % 10;
  for (unsigned i = 0; i < len; i++) {
    if (rng() % 8 == 0) {
      w.push_back(static_cast<char>(rng() % 256));
    } else {
      w += pieces[rng() % n];
    }
  }
  return w;
}

TEST(QuoteTest, SplitReadsEveryWordBack) {
  std::mt19937 rng(20240611);
  for (int round = 0; round < 2000; round++) {
    Words words;
    std::string script;
    for (int cmd = 0; cmd < 4; cmd++) {
      // Separators alternate " ; " and "\n"; the leading " ; " makes an empty command that yields
      // nothing, so exactly four commands remain.
      script += cmd % 2 ? "\n" : " ; ";
      for (int k = 0; k < 5; k++) {
        words.push_back(randomWord(rng));
        if (k > 0) script += ' ';
        script += Quote(words.back());
      }
    }
    SCOPED_TRACE(script);
    auto got = Split(script);
    ASSERT_TRUE(got.has_value()) << got.error().Msg;
    // Exactly four commands means no quoted word let a separator split a command or join two.
    ASSERT_EQ(got->size(), 4u);
    Words back;
    for (const auto& c : *got) back.insert(back.end(), c.Words.begin(), c.Words.end());
    ASSERT_EQ(back, words);
  }
}

// Searches the PATH entries in order for an executable tclsh or tclsh8.6, using /usr/bin:/bin when
// PATH is unset. Empty entries are skipped rather than read as "/". An empty result makes the
// caller skip.
std::string findTclsh() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    for (const char* name : {"tclsh", "tclsh8.6"}) {
      std::string p = dir + "/" + name;
      if (!dir.empty() && access(p.c_str(), X_OK) == 0) return p;
    }
  }
  return "";
}

// The stub records each command's words as "COUNT\n" then "LEN:BYTES" per
// word; the script is read and written as raw bytes.
constexpr const char* kRecorder = R"(
set in [open [lindex $argv 0] r]
fconfigure $in -translation binary -eofchar {}
set script [read $in]
close $in
set ::out [open [lindex $argv 1] w]
fconfigure $::out -translation binary
proc record {args} {
  puts -nonewline $::out "[llength $args]\n"
  foreach w $args { puts -nonewline $::out "[string length $w]:$w" }
}
proc ecoAddRepeater {args} { record ecoAddRepeater {*}$args }
proc ecoChangeCell {args} { record ecoChangeCell {*}$args }
uplevel #0 $script
close $::out
)";

// Reads the file in binary mode, so the recorded bytes compare exactly, with no line-end
// translation.
std::string readAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// parseRecord reads the recorder's output back into commands of words.
std::vector<Words> parseRecord(const std::string& s) {
  // Each record is a count line, then that many words as LEN:BYTES. The length, not a delimiter,
  // bounds each word, so a word may hold ':' or a newline: "2\n3:abc0:" gives {"abc", ""}. Reading
  // stops at the first record without a newline.
  std::vector<Words> out;
  size_t i = 0;
  while (i < s.size()) {
    size_t nl = s.find('\n', i);
    if (nl == std::string::npos) break;
    const int count = std::atoi(s.substr(i, nl - i).c_str());
    i = nl + 1;
    Words ws;
    for (int k = 0; k < count; k++) {
      size_t colon = s.find(':', i);
      const size_t len = std::strtoul(s.substr(i, colon - i).c_str(), nullptr, 10);
      ws.push_back(s.substr(colon + 1, len));
      i = colon + 1 + len;
    }
    out.push_back(std::move(ws));
  }
  return out;
}

TEST(QuoteTest, RealTclReadsTheSameWords) {
  const std::string tclsh = findTclsh();
  if (tclsh.empty()) GTEST_SKIP() << "tclsh not installed";
  // The process id in the name keeps concurrent runs from sharing files.
  const std::string dir = testing::TempDir() + "kelvane_tcl_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  const std::string driver = dir + "/recorder.tcl", script = dir + "/eco.tcl",
                    record = dir + "/record.txt";

  std::mt19937 rng(7);
  std::string text = "# ECO script\n";
  // 1500 commands alternate the two recorded names, each with four random quoted words; every
  // third command also ends in " ;".
  for (int cmd = 0; cmd < 1500; cmd++) {
    text += cmd % 2 ? "ecoChangeCell" : "ecoAddRepeater";
    for (int k = 0; k < 4; k++) text += " " + Quote(randomWord(rng));
    text += cmd % 3 ? "\n" : " ;\n";
  }
  // These fixed words are the edge cases that random draws may miss: empty, lone and trailing
  // backslashes, single braces, backslash-newline, substitutions, a bare quote and brackets.
  for (const char* w : {"", "\\", "a\\", "{", "}", "\\{", "x\\\ny", "$a[b]", "\"", "D[3]"}) {
    text += std::string("ecoChangeCell ") + Quote(w) + "\n";
  }
  std::ofstream(driver, std::ios::binary) << kRecorder;
  std::ofstream(script, std::ios::binary) << text;

  // Each path is put in single quotes for the shell. std::system is nonzero when tclsh fails, for
  // example when it cannot parse the script.
  const std::string cmdline = "'" + tclsh + "' '" + driver + "' '" + script + "' '" + record + "'";
  ASSERT_EQ(std::system(cmdline.c_str()), 0) << cmdline;

  // The expected words come from Split on the same text. The leading "# ECO script" comment yields
  // no command on either side, so command i of each side matches.
  auto split = Split(text);
  ASSERT_TRUE(split.has_value()) << split.error().Msg;
  std::vector<Words> want;
  for (const auto& c : *split) want.push_back(c.Words);
  const std::vector<Words> got = parseRecord(readAll(record));
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    ASSERT_EQ(got[i], want[i]) << "command " << i << ": " << (*split)[i].Raw;
  }
  // Reached only when every assertion passed; a failing ASSERT returns earlier and the files stay.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tcl
