// Which n a sweep tries: the first, middle and last call of every phase, and more spread evenly.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/faults/sweep/fault_plan.h"

namespace faults {

/// How far a sweep goes.
struct SweepSize {
  /// How many n spread evenly over the calls.
  int64_t spread = 0;
  /// Whether the first call of every distinct member or slot is tried too.
  bool everyOperation = false;
  /// The one n to try instead, to repeat a failing run (VLMX_FAULT_AT); 0 for none.
  int64_t only = 0;
};

/// The sweep that VLMX_FAULT_SWEEP asks for: "all" for every n, or a count of spread n with
/// every operation's first call; without it, the short sweep that CI runs. VLMX_FAULT_AT=n
/// tries that n alone.
SweepSize SweepSizeFromEnvironment();

/// The sorted, distinct n to try of a census's calls of one kind: the first, middle and last of
/// every phase, `size.spread` more spread evenly, and each operation's first call when asked;
/// every n when the spread reaches the total.
std::vector<int64_t> SampleOf(const Census& census, FaultKind kind, SweepSize size);

}  // namespace faults
