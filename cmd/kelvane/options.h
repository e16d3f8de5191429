#ifndef CMD_KELVANE_OPTIONS_H_
#define CMD_KELVANE_OPTIONS_H_

// The command line: one option table that every command shares, so that an option reads the same
// everywhere.

#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// StrList is the value of a repeatable string option: each occurrence appends
// one entry, in command-line order.
struct StrList {
  std::vector<std::string> Values;

  void Set(std::string v) { Values.push_back(std::move(v)); }
  // Text is the values joined with ",".
  std::string Text() const;
};

// Options holds every option of the command line; all four commands share it.
struct Options {
  StrList Lib;
  StrList Icg;
  std::string Netlist;
  std::string Out;
  std::string Rewrite = "minimal";
  std::string Top;
  std::string MuxCell;
  std::string Eco;
  bool KeepUnused = false;
  bool Report = false;
  bool Verbose = false;
  std::string LiveTestPin = "or";
  std::string Gof;
  std::string Lec;
  std::string IcgFile;
  std::string Json;
  std::string Revised;

  // What parsing saw besides the values: the names of the options given,
  // each once, in the order of their first use; the name of the last option
  // parsed; and the arguments from the first one that is not an option (or
  // after "--") to the end, which no command reads.
  std::vector<std::string> Given;
  std::string LastOption;
  std::vector<std::string> Rest;

  // Has reports whether the option name was given on the command line.
  bool Has(std::string_view name) const;
  StrList ClockCell;
  StrList IgnoreCell;
  std::string Golden;
  std::string Format = "innovus";
  bool KeepClockTree = false;
  std::string BufCell;
  std::string MaxSelectFanout;
  bool Progress = false;
};

// ParseOutcome says how option parsing ended.
enum class ParseOutcome {
  kOK,     // options parsed; positional arguments, if any, are in Options::Rest
  kHelp,   // -h or -help: nothing was printed; the caller prints the command's help
  kError,  // a bad option: its message was printed, and the usage text after all but an unknown option
};

// parseOptions parses args (the arguments after the command word) with the
// single-dash rules: "-name", "--name", "-name=value", "-name value"; parsing
// stops at the first non-option or after "--", and what is left goes to
// opts.Rest. Errors print one line and the usage text to standard error;
// an option that is not defined prints its line and, when one option is
// within a typo or two of it, "did you mean -NAME?" instead of the usage.
ParseOutcome parseOptions(const std::vector<std::string>& args, Options& opts);

// usage writes the fixed usage text to standard error.
void usage();

// usageText is the fixed usage text, each line ending in a line feed.
std::string_view usageText();

}  // namespace kelvane

#endif  // CMD_KELVANE_OPTIONS_H_
