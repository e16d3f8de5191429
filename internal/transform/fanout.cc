// Buffered selects: where one net would drive more mux selects than
// -max-select-fanout allows, a balanced tree of buffers spreads them.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/libanalysis/logic.h"
#include "internal/transform/plan.h"
#include "internal/transform/planner.h"
#include "tarsil/text/format.h"

namespace transform {

using tarsil::text::Errorf;
using tarsil::text::Format;
using tarsil::text::Status;

namespace {

// chunk returns the first of the n items that part j of parts takes: the
// parts differ in size by one at the most.
size_t chunk(size_t n, size_t parts, size_t j) { return j * n / parts; }

// bufferGroup gives g's muxes select nets that each drive at most fanout of
// them, through a tree of buffers on g.SelectNet whose every net drives at
// most fanout buffers.
void bufferGroup(Planner& p, const verilog::Module& m, Group& g, size_t fanout, const Picked& buf) {
  NameSet& used = p.names(m);
  PlanText& text = *p.Text;
  g.SelBufCell = buf.Cell->Name;
  g.SelBufIn = buf.In;
  g.SelBufOut = buf.Out;
  // Level sizes from the leaves up, until the select itself can drive a
  // level.
  std::vector<size_t> levels{(g.Flops().size() + fanout - 1) / fanout};
  while (levels.back() > fanout) levels.push_back((levels.back() + fanout - 1) / fanout);
  std::reverse(levels.begin(), levels.end());
  std::vector<std::string> above{g.SelectNet};
  int k = 0;
  for (size_t count : levels) {
    std::vector<std::string> nets;
    // Buffer j of this level hangs on the part of the level above that
    // holds it; parts come in order, so the parent only moves forward.
    size_t parent = 0;
    for (size_t j = 0; j < count; ++j) {
      std::string suffix = Format("%s_%d", g.Wrapper, k++);
      SelBuf b;
      b.Inst = unique(used, prefixed("ECO_SELBUF_", suffix));
      b.Out = unique(used, prefixed("ECO_SELN_", suffix));
      while (parent + 1 < above.size() && chunk(count, above.size(), parent + 1) <= j) ++parent;
      b.In = above[parent];
      nets.push_back(b.Out);
      g.SelBufs.push_back(std::move(b));
    }
    above = std::move(nets);
  }
  for (size_t i = 0, leaf = 0; i < g.Flops().size(); ++i) {
    while (leaf + 1 < above.size() && chunk(g.Flops().size(), above.size(), leaf + 1) <= i) ++leaf;
    g.Flops()[i].SelNet = text.Keep(above[leaf]);
  }
  g.SelectFanout = static_cast<int>((g.Flops().size() + above.size() - 1) / above.size());
}

}  // namespace

Status bufferSelects(Planner& p, Plan& plan) {
  const size_t fanout = static_cast<size_t>(p.Cfg.MaxSelectFanout);
  // Groups of one module that share a select share its fanout.
  std::map<std::pair<std::string_view, std::string_view>, size_t> total;
  for (const Group& g : plan.Groups()) total[{g.Parent, g.SelectNet}] += g.Flops().size();
  for (Group& g : plan.Groups()) {
    g.SelectFanout = static_cast<int>(total[{g.Parent, g.SelectNet}]);
    if (fanout == 0 || g.Flops().empty() || total[{g.Parent, g.SelectNet}] <= fanout) continue;
    const verilog::Module* m = p.Design.Module(g.Parent);
    const liberty::Cell* mux = p.DB.Cell(g.MuxCell);
    if (m == nullptr || mux == nullptr) return Errorf("%s: cannot buffer the select", g.pinPath());
    // The buffers drive mux selects: sized against the mux, whatever
    // -buf-cell asks for the clock buffers.
    Config cfg = p.Cfg;
    cfg.BufCell.clear();
    tarsil::text::Result<Picked> buf = pickBuf(p.DB, *mux, cfg);
    if (!buf) return Errorf("-max-select-fanout: %v", buf.error());
    bufferGroup(p, *m, g, fanout, *buf);
  }
  return {};
}

}  // namespace transform
