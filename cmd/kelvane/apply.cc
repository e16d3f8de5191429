#include "cmd/kelvane/apply.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "cmd/kelvane/commands.h"
#include "cmd/kelvane/jsonreport.h"
#include "cmd/kelvane/output.h"
#include "internal/eco/apply.h"
#include "internal/eco/parse.h"
#include "internal/eco/supply.h"
#include "internal/verilog/emit.h"
#include "internal/verilog/patch.h"
#include "tarsil/text/file.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace kelvane {

using tarsil::text::Errorf;
using tarsil::text::Format;
using tarsil::text::Status;

namespace {

void printOut(const std::string& line) {
  std::string s = line + "\n";
  std::fwrite(s.data(), 1, s.size(), stdout);
}

std::string joinPorts(const verilog::Module& m) { return tarsil::text::Join(m.Ports, ","); }

// opReader splits and parses a script on a thread of its own and hands the
// operations over in batches: on a script of millions of commands, reading
// takes about as long as applying, and the two then overlap. Its outcome is
// that of reading in the applying thread: the first error of the whole
// script, a splitting error before a parsing error. Where no thread can be
// started it reads each batch when asked for it.
class opReader {
 public:
  struct batch {
    std::vector<eco::Op> Ops;  // storage reused from batch to batch
    size_t N = 0;              // operations in use
  };

  explicit opReader(std::string_view script) : stream_(script) {
    for (batch& b : pool_) {
      b.Ops.resize(kBatch);
      free_.push_back(&b);
    }
    try {
      thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
      inline_ = true;
    }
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
    if (thread_.joinable()) thread_.join();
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
        tarsil::text::Error err = more.error();
        if (!stream_.SplitFailed()) {
          if (auto rest = stream_.Drain(); !rest && stream_.SplitFailed()) err = rest.error();
        }
        set([&] { err_ = err; });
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

  eco::Stream stream_;
  std::array<batch, kBatches> pool_;
  std::vector<batch*> free_;
  std::deque<batch*> full_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool finished_ = false;
  bool abandoned_ = false;
  bool inline_ = false;
  std::optional<tarsil::text::Error> err_;
  std::thread thread_;
};

// requestRecord and requestTexts ask for an operation's record and for the
// texts its strings hold.
void requestRecord(const eco::Op& op) {
  const char* p = reinterpret_cast<const char*>(&op);
  for (size_t k = 0; k < sizeof(eco::Op); k += 64) __builtin_prefetch(p + k);
}

void requestTexts(const eco::Op& op) {
  for (const std::string* s : {&op.Module, &op.Cell, &op.Inst, &op.Term, &op.Net}) __builtin_prefetch(s->data());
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

int pruneUnused(verilog::Design& d, std::string_view top, std::vector<std::string>* names) {
  verilog::Module* root = d.Module(top);
  if (root == nullptr) return 0;
  std::unordered_set<const verilog::Module*> reached{root};
  std::deque<const verilog::Module*> queue{root};
  while (!queue.empty()) {
    const verilog::Module* m = queue.front();
    queue.pop_front();
    for (const verilog::Inst* in : m->Insts) {
      const verilog::Module* sub = d.Module(in->Cell);
      if (sub != nullptr && reached.insert(sub).second) queue.push_back(sub);
    }
  }
  std::vector<std::shared_ptr<verilog::Module>> kept;
  kept.reserve(reached.size());
  for (auto& m : d.Modules) {
    if (reached.contains(m.get())) {
      kept.push_back(std::move(m));
    } else if (names != nullptr) {
      names->push_back(m->Name.str());
    }
  }
  int dropped = static_cast<int>(d.Modules.size() - kept.size());
  // A fresh design, so that no lookup can answer with a dropped module.
  verilog::Design pruned;
  pruned.Path = std::move(d.Path);
  pruned.Source = std::move(d.Source);
  pruned.Modules = std::move(kept);
  d = std::move(pruned);
  return dropped;
}

Status runApply(verilog::Design& d, const liberty::DB& db, const std::string& top, const ApplyOptions& opts) {
  auto script = tarsil::text::MappedFile::Open(opts.Eco);
  if (!script) return std::unexpected(script.error());
  // Commands end at line feeds: carriage returns alone as line ends would
  // make the whole script one comment or one command.
  std::string_view scriptText = script->view();
  std::string relined;
  if (tarsil::text::HasLoneCR(scriptText)) {
    relined.assign(scriptText);
    tarsil::text::LoneCRsToLF(relined);
    scriptText = relined;
  }
  // What the patch needs of the design as parsed; the design itself is
  // then edited in place. It is taken below, beside the indexing.
  verilog::Baseline orig;
  // Port lists by module rather than by name: two modules of one name must
  // not be compared with each other.
  std::unordered_map<const verilog::Module*, std::string> ports;
  for (const auto& m : d.Modules) ports[m.get()] = joinPorts(*m);

  // The script is split, parsed and applied one command at a time, so that
  // millions of commands are never held at once. An error stops the work,
  // but the rest of the script is still read: its splitting errors come
  // before any parsing error, and both before any error of an operation.
  //
  // Reading runs on a thread of its own, a few batches ahead of applying;
  // operations are prefetched some ahead of the one applied: on a large
  // module nearly every lookup misses the cache, and misses started early
  // overlap. Reading ahead changes no outcome, since an error of reading
  // outranks any error of an operation.
  //
  // The operations themselves were written on the reading thread's core:
  // fetched only as each is applied, their records and texts cost about as
  // much as reading them did. Records are requested kRecordAhead operations
  // ahead, their texts kTextAhead ahead, what their lookups read kAhead
  // ahead.
  eco::Applier applier(d, db, top, /*keepApplied=*/false);
  // Taking the baseline and indexing the top module only read the design:
  // they run side by side. The baseline taken, the top module's instance
  // index gets room for the instances the script adds, while the indexing
  // goes on (it does not use that index): growing it later would hold up
  // applying.
  verilog::Module* topMod = nullptr;
  if (!top.empty()) {
    topMod = d.Module(top);
  } else if (!d.Modules.empty()) {
    topMod = d.Module(d.Modules.front()->Name);
  }
  auto makeRoom = [&, view = scriptText] {
    if (topMod != nullptr) topMod->ReserveInsts(countLeading(view, "addInst"));
  };
  {
    std::thread taker;
    try {
      taker = std::thread([&] {
        orig = verilog::Baseline(d);
        makeRoom();
      });
    } catch (const std::system_error&) {
      orig = verilog::Baseline(d);
      makeRoom();
    }
    applier.Prepare();
    if (taker.joinable()) taker.join();
  }
  opReader reader(scriptText);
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
        if (auto err = reader.abandon()) return Errorf("%s: %v", opts.Eco, *err);
        return Errorf("%s: %v", opts.Eco, st.error());
      }
    }
    reader.recycle(b);
  }
  if (auto err = reader.finish()) return Errorf("%s: %v", opts.Eco, *err);
  eco::Report report = applier.Finish();
  eco::SupplyStats supplies = eco::ConnectSupplies(d, db);

  for (const auto& m : d.Modules) {
    auto it = ports.find(m.get());
    std::string_view before = it == ports.end() ? std::string_view() : std::string_view(it->second);
    if (joinPorts(*m) != before) return Errorf("module %s port list changed by the ECO", m->Name);
  }

  std::vector<std::string> header{
      "Generated by kelvane: integrated clock gates replaced by data-gating MUX2",
      "source   : " + d.Path,
      "eco      : " + opts.Eco,
      "DO NOT EDIT - regenerate with kelvane",
  };

  ApplyRun run;
  run.Libs = db.Files;
  run.Netlist = d.Path;
  run.Top = top;
  run.Report = &report;
  run.Pruning = !opts.KeepUnused;
  if (!opts.KeepUnused) {
    int n = pruneUnused(d, top, &run.Pruned);
    printOut(Format("pruned      : %d module(s) no longer instantiated", n));
  }

  if (tarsil::text::EqualFold(opts.Rewrite, "full")) {
    run.Full = true;
    auto st = writeReplacing(opts.Out, [&](const std::string& p) { return verilog::WriteFile(p, d, header); });
    if (!st) return st;
  } else {
    verilog::PatchStats stats;
    auto st = writeReplacing(opts.Out, [&](const std::string& p) -> Status {
      auto r = verilog::WritePatched(p, orig, d, header);
      if (!r) return std::unexpected(r.error());
      stats = std::move(*r);
      return {};
    });
    if (!st) return st;
    run.Patch = stats;
    if (!stats.Fallback.empty()) {
      printOut(Format("rewrite     : whole file (%s)", stats.Fallback));
    } else {
      printOut(Format("rewrite     : minimal, %d region(s), +%d/-%d line(s)", stats.Regions, stats.Added,
                      stats.Removed));
    }
  }
  printOut(Format("wrote netlist: %s", opts.Out));

  std::vector<std::string> entries;
  for (int k = eco::KindAddInst; k <= eco::KindDeleteNet; ++k) {
    std::string name(eco::String(static_cast<eco::Kind>(k)));
    auto it = report.Counts.find(name);
    if (it != report.Counts.end()) entries.push_back(Format("%s=%d", name, it->second));
  }
  printOut(Format("eco ops     : %s", tarsil::text::Join(entries, " ")));
  for (const std::string& w : report.Warnings) printOut(Format("warning: %s", w));

  if (opts.Report) {
    if (const verilog::Module* m = d.Module(top)) {
      printOut(Format("module %s: %d instances, %d nets", m->Name, m->Insts.size(), m->Decls.size()));
    }
    if (supplies.Powered) {
      printOut(Format("supplies    : %d of %d added instance(s) connected to their supply nets", supplies.Connected,
                      supplies.Added));
    }
  }
  if (!opts.Json.empty()) {
    std::string json = applyJSON(opts, run);
    auto write = [&](const std::string& p) { return tarsil::text::WriteFile(p, json, 0666); };
    if (auto st = writeReplacing(opts.Json, write); !st) return st;
    printOut(Format("wrote JSON report: %s", opts.Json));
  }
  return {};
}

}  // namespace kelvane
