// The families that documents name most, mapped to the metric-compatible families installed here.
#pragma once

#include <string>
#include <string_view>

namespace standins::layout {

/// The installed family that has the same advances as `family`, or `family` itself.
std::u16string MetricCompatibleFamily(std::u16string_view family);

}  // namespace standins::layout
