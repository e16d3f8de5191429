#ifndef INTERNAL_TRANSFORM_CELLOPTS_H_
#define INTERNAL_TRANSFORM_CELLOPTS_H_

// The cell patterns of gen (-clock-cell, -ignore-cell): their check against
// the libraries, and the hint that proposes them.

#include <string>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"
#include "internal/transform/plan.h"

namespace transform {

// CellPatternWarnings checks cfg's cell patterns against db: a line for each
// cell that a -clock-cell pattern matches but that has not exactly one input
// and one output pin (it is not used as a clock cell), in library order, then
// a line for each pattern that matches no cell, in option order.
std::vector<std::string> CellPatternWarnings(const liberty::DB& db, const libanalysis::Config& cfg);

// HintLine is the line that names the cells that alone kept gates of plan
// from converting and the options that let them pass; empty when none did.
std::string HintLine(const Plan& plan, const liberty::DB& db);

}  // namespace transform

#endif  // INTERNAL_TRANSFORM_CELLOPTS_H_
