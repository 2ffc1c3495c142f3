// HarfBuzz shaping of one piece of text in one face.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/layout/lines/paragraph_text.h"
#include "standins/layout/shaping/font_itemizer.h"
#include "standins/layout/shaping/shaped_paragraph.h"
#include "standins/layout/shaping/text_style.h"

namespace standins::layout {

/// Shapes `piece` of `text` in `style`, with the whole paragraph as context; appends the piece's
/// clusters, in logical order, to `clusters` and returns the segment that holds their glyphs.
ShapedSegment ShapePiece(const ParagraphText& text, const TextPiece& piece, const TextStyle& style,
                         int32_t segmentIndex, std::vector<ShapedCluster>& clusters);

}  // namespace standins::layout
