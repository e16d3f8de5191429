// ApplyScript's pipeline: the script is read, split and parsed in batches
// while earlier batches are applied.
//
// Applying runs in one thread; reading runs on a thread of its own, a few
// batches ahead, and operations are prefetched some ahead of the one
// applied: on a large module nearly every lookup misses the cache, and
// misses started early overlap. Reading ahead changes no outcome, since an
// error of reading outranks any error of an operation.
//
// The operations themselves were written on the reading thread's core:
// fetched only as each is applied, their records and texts cost about as
// much as reading them did. Records are requested kRecordAhead operations
// ahead, their texts kTextAhead ahead, what their lookups read kAhead
// ahead.

#include "internal/eco/script.h"

#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "internal/eco/parse.h"
#include "tarsil/mem/prefetch.h"
#include "tarsil/mem/thread.h"
#include "tarsil/text/strings.h"

namespace eco {

namespace {

// opReader splits and parses a script on a thread of its own and hands the
// operations over in batches: on a script of millions of commands, reading
// takes about as long as applying, and the two then overlap. Its outcome is
// that of reading in the applying thread: the stream's error. Where no thread can be
// started it reads each batch when asked for it.
class opReader {
 public:
  struct batch {
    std::vector<Op> Ops;  // storage reused from batch to batch
    size_t N = 0;              // operations in use
  };

  explicit opReader(std::string_view script) : stream_(script) {
    for (batch& b : pool_) {
      b.Ops.resize(kBatch);
      free_.push_back(&b);
    }
    // Only a failed start writes inline_: the reading thread reads it.
    if (!thread_.Start([this] { run(); })) inline_ = true;
  }
  ~opReader() { (void)abandon(); }
  opReader(const opReader&) = delete;
  opReader& operator=(const opReader&) = delete;

  // take returns the next batch of operations, or null when there are no
  // more or reading failed (finish tells which).
  batch* take() {
    if (inline_) {
      if (finished_ || err_) return nullptr;
      batch* b = free_.back();
      free_.pop_back();
      fill(*b);
      if (b->N == 0 || err_) {
        free_.push_back(b);
        return nullptr;
      }
      return b;
    }
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return !full_.empty() || finished_ || err_; });
    if (err_ || full_.empty()) return nullptr;
    batch* b = full_.front();
    full_.pop_front();
    return b;
  }

  // recycle gives a batch back once its operations are applied.
  void recycle(batch* b) {
    if (inline_) {
      free_.push_back(b);
      return;
    }
    std::lock_guard lock(mu_);
    free_.push_back(b);
    cv_.notify_all();
  }

  // finish waits for the reading to end and returns its error, if any.
  std::optional<tarsil::text::Error> finish() {
    thread_.Join();
    return err_;
  }

  // abandon stops handing out operations, as an operation failed; the rest
  // of the script is still read for its errors, which outrank the
  // operation's. It returns the reading error, if any.
  std::optional<tarsil::text::Error> abandon() {
    if (inline_) {
      if (!finished_ && !err_) {
        finished_ = true;
        if (auto rest = stream_.Drain(); !rest) err_ = rest.error();
      }
      return err_;
    }
    {
      std::lock_guard lock(mu_);
      abandoned_ = true;
      cv_.notify_all();
    }
    return finish();
  }

 private:
  static constexpr size_t kBatch = 4096;
  static constexpr size_t kBatches = 4;

  // fill reads up to a batch of operations into b; at the end of the script
  // it sets finished_, on an error err_.
  void fill(batch& b) {
    b.N = 0;
    while (b.N < kBatch) {
      auto more = stream_.Next(b.Ops[b.N]);
      if (!more) {
        set([&] { err_ = more.error(); });
        return;
      }
      if (!*more) {
        set([&] { finished_ = true; });
        return;
      }
      ++b.N;
    }
  }

  template <class F>
  void set(F f) {
    if (inline_) {
      f();
      return;
    }
    std::lock_guard lock(mu_);
    f();
  }

  void run() {
    for (;;) {
      batch* b;
      {
        std::unique_lock lock(mu_);
        cv_.wait(lock, [&] { return !free_.empty() || abandoned_; });
        if (abandoned_) break;
        b = free_.back();
        free_.pop_back();
      }
      fill(*b);
      std::lock_guard lock(mu_);
      if (err_ || b->N == 0) {
        free_.push_back(b);
      } else {
        full_.push_back(b);
      }
      cv_.notify_all();
      if (err_ || finished_) return;
    }
    // Abandoned: only the errors of the rest matter now.
    auto rest = stream_.Drain();
    std::lock_guard lock(mu_);
    if (!rest) err_ = rest.error();
    finished_ = true;
    cv_.notify_all();
  }

  Stream stream_;
  std::array<batch, kBatches> pool_;
  std::vector<batch*> free_;
  std::deque<batch*> full_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool finished_ = false;
  bool abandoned_ = false;
  bool inline_ = false;
  std::optional<tarsil::text::Error> err_;
  tarsil::mem::Aside thread_;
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
  // adds before anything looks there: growing it later would hold up
  // applying.
  run.Before = verilog::Baseline(d);
  verilog::Module* topMod = nullptr;
  if (!top.empty()) {
    topMod = d.Module(top);
  } else if (!d.Modules.empty()) {
    topMod = d.Module(d.Modules.front()->Name);
  }
  if (topMod != nullptr) topMod->ReserveInsts(countLeading(script, "addInst"));
  applier.Prepare();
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
    reader.recycle(b);
  }
  if (auto err = reader.finish()) return std::unexpected(*err);
  run.Report = applier.Finish();
  return run;
}

}  // namespace eco
