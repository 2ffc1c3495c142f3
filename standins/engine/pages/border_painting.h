// Draws one side of a paragraph's, a cell's or a page's border in the rectangle the layout gave
// it: each line of its pattern across its width, broken or waved along its length, shaded where
// the pattern is lit, cut in a mitre where it meets the sides next to it, and with its shadow.
#pragma once

#include "standins/engine/content/content_stream.h"
#include "standins/layout/pages/page.h"

namespace standins::engine {

/// A border side's rectangle in PDF points, y upwards from its bottom edge, the side of the box
/// it lies on and the widths of the sides it meets at its ends.
struct BorderSide {
  double x = 0, y = 0, width = 0, height = 0;
  layout::BorderJoin join;
  bool shadow = false;  ///< A bottom or right side draws its shadow beyond the box.
};

/// Fills `side` with `color` in `pattern`.
void PaintBorderSide(ContentStream& stream, const BorderSide& side, layout::BorderPattern pattern,
                     const Rgb& color);

}  // namespace standins::engine
