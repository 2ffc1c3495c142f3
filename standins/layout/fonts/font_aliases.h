// The families that documents name most, mapped to the metric-compatible families installed here,
// or to the nearest in width where none is.
#pragma once

#include <string>
#include <string_view>

namespace standins::layout {

/// The installed family that has the same advances as `family` (else the nearest in width, for a
/// few common families), or `family` itself.
std::u16string MetricCompatibleFamily(std::u16string_view family);

}  // namespace standins::layout
