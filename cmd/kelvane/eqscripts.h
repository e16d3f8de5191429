#ifndef CMD_KELVANE_EQSCRIPTS_H_
#define CMD_KELVANE_EQSCRIPTS_H_

// The equivalence-check scripts gen writes for GOF LEC and Conformal LEC, which compare the input
// netlist with the one after the ECO.

#include <string>
#include <vector>

#include "tarsil/text/error.h"

namespace kelvane {

// writeGof writes a GOF LEC Perl script to out that reads the libraries and
// compares the golden netlist with the revised one. Paths go into Perl
// double-quoted strings with '\', '"', '$' and '@' escaped, so each string
// holds its path exactly. A path holding a line break is refused before
// anything is written; file errors name the operation and the path.
tarsil::text::Status writeGof(const std::string& out, const std::string& golden, const std::string& revised,
                              const std::vector<std::string>& libs);

// writeLec writes a Conformal LEC dofile to out with the same comparison.
// Each path is one argument of its line: as given when it holds only
// letters, digits and "_./-+,=:@" (and no "//"), otherwise in double
// quotes; one that begins with '-' gets "./" in front. A path holding a
// line break, another control character, '"', '\' or '$' is refused before
// anything is written.
tarsil::text::Status writeLec(const std::string& out, const std::string& golden, const std::string& revised,
                              const std::vector<std::string>& libs);

}  // namespace kelvane

#endif  // CMD_KELVANE_EQSCRIPTS_H_
