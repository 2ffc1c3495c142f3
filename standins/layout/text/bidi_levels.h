// Embedding levels and visual order of bidirectional text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace standins::layout {

/// The embedding level of each unit of `text`; even is left to right.
std::vector<uint8_t> ResolveBidiLevels(std::u16string_view text, bool rightToLeftParagraph);

/// The visual order of runs with the given levels: result[i] is the logical index of the run shown
/// i-th from the left.
std::vector<int32_t> VisualOrder(const std::vector<uint8_t>& runLevels);

}  // namespace standins::layout
