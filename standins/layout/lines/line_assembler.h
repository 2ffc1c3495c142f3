// Turns the clusters of one line into runs in visual order, aligned and justified.
#pragma once

#include <vector>

#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/lines/line.h"
#include "standins/layout/lines/line_breaker.h"
#include "standins/layout/paragraphs/paragraph_properties.h"
#include "standins/layout/shaping/shaped_paragraph.h"

namespace standins::layout {

/// What the assembly of every line of a paragraph reads.
struct LineContext {
  const ShapedParagraph& shaped;
  const std::vector<InlineItem>& items;
  const ParagraphProperties& properties;
  double boxWidth = 0;  ///< Width of the column or cell the paragraph lies in.
  FontResolver& fonts;
};

/// The line of `slice`, with runs placed and ascent and descent measured; its top, height and
/// story positions are the paragraph's to set.
Line AssembleLine(const LineContext& context, LineSlice slice);

/// Ascent and descent in points of text in `style`, as its primary face sets it.
std::pair<double, double> ExtentOfStyle(const TextStyle& style, FontResolver& fonts);

}  // namespace standins::layout
