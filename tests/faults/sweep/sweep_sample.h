// Which n a sweep tries: the first, middle and last call of every phase, and more spread evenly.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/faults/sweep/fault_plan.h"

namespace faults {

/// How many evenly spread n a sweep tries: VLMX_FAULT_SWEEP ("all" for every n, or a count),
/// else the short sweep's count that CI runs.
int64_t SpreadCount();

/// The sorted, distinct n to try for `total` calls seen in `spans`; every n when `spread`
/// reaches `total`.
std::vector<int64_t> SampleOf(const std::vector<PhaseSpan>& spans, int64_t total, int64_t spread);

}  // namespace faults
