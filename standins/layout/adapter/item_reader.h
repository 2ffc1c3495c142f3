// Turns the items of one paragraph of the document model into inline items of the layout.
#pragma once

#include <vector>

#include "standins/layout/input/paragraph_block.h"

namespace standins::document {
class Paragraph;
}

namespace standins::layout {

struct ReadingState;

/// The inline items and floating objects of `paragraph`, whose first position is `start`.
void ReadItems(ReadingState& state, const document::Paragraph& paragraph, Position start,
               ParagraphBlock& out);

}  // namespace standins::layout
