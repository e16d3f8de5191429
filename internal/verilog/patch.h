#ifndef INTERNAL_VERILOG_PATCH_H_
#define INTERNAL_VERILOG_PATCH_H_

// Writing the netlist after an ECO as the input with only the changed bytes replaced, so that a
// diff shows exactly what changed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/verilog/design.h"
#include "tarsil/text/error.h"

namespace verilog {

// PatchStats is the outcome of WritePatched.
struct PatchStats {
  int Regions = 0;  // edits applied to the source
  int Added = 0;    // newlines in all inserted and replacement texts
  int Removed = 0;  // newlines in all replaced or deleted source ranges
  // Why the whole file was written instead of a patch; empty for a patch.
  // With a reason the three counts are zero.
  std::string Fallback;
};

// NewBlock is the block of new nets and instances of one module, which an
// edit writes after its text when the patch is written rather than holding
// it: on a large ECO it runs to tens of megabytes.
struct NewBlock;

// Edit replaces the source bytes [start, end) by text (and block, if any):
// an insertion when start equals end, a deletion when both are empty. A
// patch has an edit for every changed connection, hundreds of thousands on
// a large ECO: text views the connection's net text where it can.
struct Edit {
  uint64_t start = 0;
  uint64_t end = 0;
  Str text{};
  std::shared_ptr<const NewBlock> block{};
};

// Baseline is what a patch needs to know of a design before it is edited
// in place: its source, its modules (kept alive, so that a module dropped
// from the design can still be deleted from the text), and per module the
// port list, the assignments, how many declaration and instance records it
// had, and each instance's liveness and connections. Taking it is one pass
// over the connections, far less than a copy of the design, and keeps a few
// bytes an instance: records keep their places and connections their spans
// under every edit.
class Baseline {
 public:
  Baseline() = default;
  explicit Baseline(const Design& d);
  Baseline(Baseline&&) = default;
  Baseline& operator=(Baseline&&) = default;

  std::string_view Text() const { return source_ ? std::string_view(*source_) : std::string_view(); }

 private:
  friend class patcher;
  struct module {
    std::shared_ptr<verilog::Module> M;
    std::string Name;
    verilog::Span Span;
    std::string Ports;  // joined with ","
    std::vector<std::pair<std::string, std::string>> Assigns;
    size_t DeclSlots = 0;
    size_t Removals = 0;
    // Per instance record: its number of connections, kWide when it does
    // not fit (Wide then has it, by record, in record order), with kLive
    // set when the instance was live. A byte a record rather than the
    // running count's four: the patch writer walks the records in order
    // and adds the counts up itself.
    std::vector<uint8_t> Pins;
    std::vector<std::pair<uint32_t, uint32_t>> Wide;
    uint32_t Conns = 0;  // the connections of every record
    // Per instance record: a fingerprint of its pin names in order. Edits
    // only ever append pins, so a record whose names read otherwise has
    // been rearranged by hand.
    std::vector<uint32_t> PinPrint;
    // A parsed connection's net is nearly always the source text at its
    // span, which the connection keeps under every edit: one bit a
    // connection says so, and only the other nets are kept, by connection.
    std::vector<uint64_t> AtSpan;
    std::vector<std::pair<uint32_t, Str>> Other;
  };
  static constexpr uint8_t kLive = 0x80;
  static constexpr uint8_t kWide = 0x7F;
  tarsil::text::SharedText source_;
  std::vector<module> modules_;
};

// WritePatched writes work to path as orig's source text with only the
// bytes that the edits since orig was taken touch changed. When the change
// cannot be written that way it writes work whole with WriteFile and header,
// and the reason is the result's Fallback. Errors are those of creating or
// writing the file.
tarsil::text::Result<PatchStats> WritePatched(const std::string& path, const Baseline& orig, const Design& work,
                                              const std::vector<std::string>& header);

// patchEdits lists the edits that turn orig's source into work: new net
// texts of changed connections, deleted statements and modules, and one
// marked block per module holding the new nets and instances. Its error is
// the reason why no patch can express the change. The edits view work's
// texts and their blocks read its instances: apply them before work
// changes again.
tarsil::text::Result<std::vector<Edit>> patchEdits(const Baseline& orig, const Design& work);

// Patched is the result of applyEdits.
struct Patched {
  std::string Text;
  PatchStats Stats;
};

// applyEdits applies edits (in any order) to src. Its error is the reason,
// "overlapping or out of range edit at %d", when two edits overlap or one
// leaves the source.
tarsil::text::Result<Patched> applyEdits(std::string_view src, std::vector<Edit> edits);

// oneLineInst writes an instance on one line, as the patch inserts it.
std::string oneLineInst(const Inst& in);

// lineStart is the first byte of the line holding off (clamped to src).
size_t lineStart(std::string_view src, size_t off);

// lineEnd is the first byte after the line holding off, past one directly
// following empty line too, so that a deleted line takes a blank line with
// it.
size_t lineEnd(std::string_view src, size_t off);

}  // namespace verilog

#endif  // INTERNAL_VERILOG_PATCH_H_
