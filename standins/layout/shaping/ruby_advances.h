// A ruby takes the width of the wider of its reading and its base in the line, and is never
// broken across lines.
#pragma once

#include <vector>

#include "standins/layout/lines/inline_item.h"
#include "standins/layout/shaping/shaped_paragraph.h"

namespace standins::layout {

/// Sets the advances of the rubies of `shaped` (shaped from `items`): the reading's clusters take
/// no room but half of what the reading is wider than its base, and the base's last cluster takes
/// the other half, so that the base stands centred in the ruby; no line may end inside a ruby.
void FitRubyAdvances(const std::vector<InlineItem>& items, ShapedParagraph& shaped);

}  // namespace standins::layout
