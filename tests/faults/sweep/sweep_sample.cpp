/*
 * Turns two environment variables into a SweepSize, and a SweepSize with a census into the call
 * numbers to try for one fault kind. SampleOf collects its picks in a std::set, because phase
 * ends, spread steps and first calls often coincide; the set also leaves them sorted.
 */
#include "tests/faults/sweep/sweep_sample.h"

#include <cstdlib>
#include <limits>
#include <set>
#include <string_view>

namespace faults {
namespace {

/// Evenly spread n per kind and route in the short sweep.
constexpr int64_t kShortSpread = 6;

}  // namespace

SweepSize SweepSizeFromEnvironment() {
  // Looked at first, so it overrides VLMX_FAULT_SWEEP; text that is not a positive number is
  // ignored.
  if (const char* at = std::getenv("VLMX_FAULT_AT"); at != nullptr && std::atoll(at) > 0)
    return {0, false, std::atoll(at)};
  const char* setting = std::getenv("VLMX_FAULT_SWEEP");
  if (setting == nullptr || *setting == '\0') return {kShortSpread, false};
  // The largest int64_t reaches any total, which makes SampleOf take every n.
  if (std::string_view(setting) == "all") return {std::numeric_limits<int64_t>::max(), true};
  const long long count = std::atoll(setting);
  return {count > 0 ? count : kShortSpread, true};
}

std::vector<int64_t> SampleOf(const Census& census, FaultKind kind, SweepSize size) {
  if (size.only > 0) return {size.only};
  const int64_t total = census.totals.at(kind);
  std::set<int64_t> sample;
  // Also catches a total of 0, which gives an empty sample.
  if (size.spread >= total) {
    for (int64_t n = 1; n <= total; ++n) sample.insert(n);
    return {sample.begin(), sample.end()};
  }
  for (const PhaseSpan& span : census.spans.at(kind))
    sample.insert({span.first, (span.first + span.last) / 2, span.last});
  // A total of 100 with a spread of 6 gives 16, 33, 50, 66, 83 and 100.
  for (int64_t step = 1; step <= size.spread; ++step)
    sample.insert(std::max<int64_t>(1, total * step / size.spread));
  if (size.everyOperation) {
    const auto firsts = census.firstCalls.find(kind);
    if (firsts != census.firstCalls.end()) sample.insert(firsts->second.begin(), firsts->second.end());
  }
  return {sample.begin(), sample.end()};
}

}  // namespace faults
