// Rubies on a laid-out line: each reading is drawn over its base, aligned as the ruby asks.
#pragma once

#include <vector>

#include "standins/layout/lines/inline_item.h"
#include "standins/layout/lines/line.h"

namespace standins::layout {

/// Moves the reading runs of the rubies on `line` over their bases; `items` are the items that
/// the runs' style indices name. A reading keeps its place among the runs, so that the text
/// reads reading first, as the document has it.
void PlaceRubyReadings(Line& line, const std::vector<InlineItem>& items);

}  // namespace standins::layout
