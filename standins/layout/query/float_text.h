// Which part of its text a text box shows: for linked boxes, each shows a part of one text.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "standins/layout/pages/layout_result.h"
#include "standins/layout/position.h"

namespace standins::layout {

/// The story positions [first, end) of the paragraph lines that the floating object `id` shows
/// on the first page that shows it; none when no page shows a line in it.
std::optional<std::pair<Position, Position>> FloatTextSpan(const LayoutResult& result, int32_t id);

}  // namespace standins::layout
