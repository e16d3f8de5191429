// ApplyScript's pipeline: the script is read, split and parsed in batches,
// and each batch is applied before the next is read.
//
// Everything runs on the calling thread. Operations are prefetched some
// ahead of the one applied: on a large module nearly every lookup misses
// the cache, and misses started early overlap. Reading a batch ahead
// changes no outcome, since an error of reading outranks any error of an
// operation. Records are requested kRecordAhead operations ahead, their
// texts kTextAhead ahead, what their lookups read kAhead ahead.

#include "internal/eco/script.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "internal/eco/parse.h"
#include "tarsil/mem/prefetch.h"
#include "tarsil/text/strings.h"

namespace eco {

namespace {

// opReader splits and parses a script a batch of operations at a time: the
// applying loop asks for the records of operations ahead of the one it
// applies, and millions of commands are never held at once. Its outcome is
// the stream's error.
//
// Reading on a thread of its own, beside the applying, does not pay: on
// apply_bench (1M instances, a 192 MB script) splitting and parsing take
// 0.15-0.28 s of CPU of an apply of 1.2 s and more, so even a perfect
// overlap gains at most 1.3x, and measured in turns (best of 3, load 4-7)
// apply took 2.16 and 3.29 s with the reader thread, 1.84 and 1.98 s
// without; bench/RESULTS.md has the figures.
class opReader {
 public:
  struct batch {
    std::vector<Op> Ops;  // storage reused from batch to batch
    size_t N = 0;         // operations in use
  };

  explicit opReader(std::string_view script) : stream_(script) { batch_.Ops.resize(kBatch); }

  // take returns the next batch of operations, or null when there are no
  // more or reading failed (finish tells which). The batch is good until the
  // next take.
  batch* take() {
    if (finished_ || err_) return nullptr;
    batch_.N = 0;
    while (batch_.N < kBatch) {
      auto more = stream_.Next(batch_.Ops[batch_.N]);
      if (!more) {
        err_ = more.error();
        return nullptr;
      }
      if (!*more) {
        finished_ = true;
        break;
      }
      ++batch_.N;
    }
    return batch_.N == 0 ? nullptr : &batch_;
  }

  // finish returns the reading error, if any.
  std::optional<tarsil::text::Error> finish() const { return err_; }

  // abandon stops handing out operations, as an operation failed; the rest
  // of the script is still read for its errors, which outrank the
  // operation's. It returns the reading error, if any.
  std::optional<tarsil::text::Error> abandon() {
    if (!finished_ && !err_) {
      finished_ = true;
      if (auto rest = stream_.Drain(); !rest) err_ = rest.error();
    }
    return err_;
  }

 private:
  static constexpr size_t kBatch = 4096;

  Stream stream_;
  batch batch_;
  bool finished_ = false;
  std::optional<tarsil::text::Error> err_;
};

// requestRecord and requestTexts ask for an operation's record and for the
// texts its strings hold.
void requestRecord(const Op& op) { tarsil::mem::PrefetchBytes(&op, sizeof(Op)); }

void requestTexts(const Op& op) {
  for (const std::string* s : {&op.Module, &op.Cell, &op.Inst, &op.Term, &op.Net}) tarsil::mem::Prefetch(s->data());
}

// countLeading counts the lines of script whose first word is word, as
// written: a cheap hint of how many instances a script adds.
size_t countLeading(std::string_view script, std::string_view word) {
  size_t n = 0;
  for (size_t at = 0; at < script.size();) {
    while (at < script.size() && (script[at] == ' ' || script[at] == '\t')) ++at;
    if (script.compare(at, word.size(), word) == 0) ++n;
    const void* nl = std::memchr(script.data() + at, '\n', script.size() - at);
    if (nl == nullptr) break;
    at = static_cast<size_t>(static_cast<const char*>(nl) - script.data()) + 1;
  }
  return n;
}

// countAnywhere counts the occurrences of word in script, as written: a
// cheap hint of how many nets a script adds and deletes (a deletion is
// mostly written inside a catch).
size_t countAnywhere(std::string_view script, std::string_view word) {
  size_t n = 0;
  for (size_t at = script.find(word); at != std::string_view::npos; at = script.find(word, at + word.size())) ++n;
  return n;
}

}  // namespace

tarsil::text::Result<ScriptRun> ApplyScript(verilog::Design& d, const liberty::DB& db, std::string_view top,
                                            std::string_view script) {
  // Commands end at line feeds: carriage returns alone as line ends would
  // make the whole script one comment or one command.
  std::string relined;
  if (tarsil::text::HasLoneCR(script)) {
    relined.assign(script);
    tarsil::text::LoneCRsToLF(relined);
    script = relined;
  }
  ScriptRun run;
  Applier applier(d, db, top, /*keepApplied=*/false);
  // The top module's instance index gets room for the instances the script
  // adds, and its net tables for the nets it adds and deletes, before
  // anything looks there: growing them later would hold up applying and
  // hold the old and new tables at once.
  run.Before = verilog::Baseline(d);
  verilog::Module* topMod = nullptr;
  if (!top.empty()) {
    topMod = d.Module(top);
  } else if (!d.Modules.empty()) {
    topMod = d.Module(d.Modules.front()->Name);
  }
  const size_t addedNets = countAnywhere(script, "addNet");
  if (topMod != nullptr) {
    topMod->ReserveInsts(countLeading(script, "addInst"));
    topMod->ReserveNets(addedNets + countAnywhere(script, "deleteNet"));
  }
  applier.Prepare(addedNets);
  opReader reader(script);
  constexpr size_t kRecordAhead = 32, kTextAhead = 20, kAhead = 8;
  for (;;) {
    opReader::batch* b = reader.take();
    if (b == nullptr) break;
    const auto& ops = b->Ops;
    for (size_t i = 0; i < b->N && i < kRecordAhead; ++i) requestRecord(ops[i]);
    for (size_t i = 0; i < b->N && i < kTextAhead; ++i) requestTexts(ops[i]);
    for (size_t i = 0; i < b->N && i < kAhead; ++i) applier.Prefetch(ops[i]);
    for (size_t i = 0; i < b->N; ++i) {
      if (i + kRecordAhead < b->N) requestRecord(ops[i + kRecordAhead]);
      if (i + kTextAhead < b->N) requestTexts(ops[i + kTextAhead]);
      if (i + kAhead < b->N) applier.Prefetch(ops[i + kAhead]);
      if (auto st = applier.Step(ops[i]); !st) {
        if (auto err = reader.abandon()) return std::unexpected(*err);
        return std::unexpected(st.error());
      }
    }
  }
  if (auto err = reader.finish()) return std::unexpected(*err);
  run.Report = applier.Finish();
  return run;
}

}  // namespace eco
