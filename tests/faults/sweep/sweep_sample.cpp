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

int64_t SpreadCount() {
  const char* setting = std::getenv("VLMX_FAULT_SWEEP");
  if (setting == nullptr || *setting == '\0') return kShortSpread;
  if (std::string_view(setting) == "all") return std::numeric_limits<int64_t>::max();
  const long long count = std::atoll(setting);
  return count > 0 ? count : kShortSpread;
}

std::vector<int64_t> SampleOf(const std::vector<PhaseSpan>& spans, int64_t total, int64_t spread) {
  std::set<int64_t> sample;
  if (spread >= total) {
    for (int64_t n = 1; n <= total; ++n) sample.insert(n);
    return {sample.begin(), sample.end()};
  }
  for (const PhaseSpan& span : spans) sample.insert({span.first, (span.first + span.last) / 2, span.last});
  for (int64_t step = 1; step <= spread; ++step) sample.insert(std::max<int64_t>(1, total * step / spread));
  return {sample.begin(), sample.end()};
}

}  // namespace faults
