#ifndef INTERNAL_ECO_APPLY_H_
#define INTERNAL_ECO_APPLY_H_

// Running ECO operations on a netlist model, with the checks Innovus would make, and the record of
// what each one did.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "internal/eco/parse.h"
#include "internal/liberty/db.h"
#include "internal/verilog/design.h"
#include "tarsil/text/error.h"

namespace eco {

// Applied records one executed operation.
struct Applied {
  eco::Op Op;
  bool Skipped = false;  // the operation was optional and failed
  std::string Note;      // the failure's message when Skipped
};

// Report is what a run of operations did.
struct Report {
  // One entry per executed operation in script order; ignored commands have
  // none.
  std::vector<eco::Applied> Applied;
  // Warnings of the operations as they ran, then those of the validation.
  std::vector<std::string> Warnings;
  // Successful operations per kind name ("attachTerm"); a kind is present
  // only when at least one of its operations succeeded. Never iterate it
  // into an output: walk the kinds in enumeration order instead.
  std::unordered_map<std::string, int> Counts;
};

// Apply runs ops on the design in script order, each in its module (the
// operation's -moduleBased value, else top, else the first module), with a
// place-and-route tool's checks before every change, then validates the
// result. The first failing operation that is not optional stops the run
// with "line %d: %s: %v"; operations before it have changed the design.
// Optional failures become warnings. A missing module stops even an
// optional operation.
tarsil::text::Result<Report> Apply(verilog::Design& d, const liberty::DB& db, const std::vector<Op>& ops,
                                   std::string_view top);

// Applier is Apply one operation at a time, for scripts too large to hold
// as a list. Step applies one operation; Finish validates the design and
// returns the report. With keepApplied false the report's Applied list
// stays empty, which saves a copy of every operation. The design must not
// be edited by anyone else between construction and Finish.
class Applier {
 public:
  Applier(verilog::Design& d, const liberty::DB& db, std::string_view top, bool keepApplied = true);
  ~Applier();
  Applier(const Applier&) = delete;
  Applier& operator=(const Applier&) = delete;

  tarsil::text::Status Step(const Op& op);
  // Prepare indexes the top module now rather than at its first operation,
  // with room for moreNets net texts that the operations add; it only reads
  // the design, so a caller may overlap it with other reading.
  void Prepare(size_t moreNets = 0);
  // Prefetch starts loading what stepping op will look up first; a caller
  // that reads operations ahead calls it some operations before Step, so
  // that the cache misses of several operations overlap. It changes nothing.
  void Prefetch(const Op& op);
  // Warnings are those of the operations so far.
  const std::vector<std::string>& Warnings() const;
  Report Finish();

 private:
  struct impl;
  std::unique_ptr<impl> p_;
};

// VerilogName is the netlist form of a name from an ECO script: a name that
// is not a simple Verilog identifier (letters, digits, "_" and "$", not
// starting with a digit or "$") and not already escaped becomes an escaped
// identifier, so that a new net w[1] reads back as one net and never as an
// array. Fails for an empty name or one holding white space, which Verilog
// cannot write.
tarsil::text::Result<std::string> VerilogName(std::string_view name);

}  // namespace eco

#endif  // INTERNAL_ECO_APPLY_H_
