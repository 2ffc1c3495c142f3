// Draws one side of a paragraph's or a cell's border in the rectangle the layout gave it: solid,
// as two or three lines across its width, or dashed or dotted along its length.
#pragma once

#include "standins/engine/content/content_stream.h"
#include "standins/layout/paragraphs/paragraph_properties.h"

namespace standins::engine {

/// A border side's rectangle in PDF points, y upwards from its bottom edge. The side runs along
/// the longer edge of the rectangle.
struct BorderSide {
  double x = 0, y = 0, width = 0, height = 0;
};

/// Fills `side` with `color` in `pattern`.
void PaintBorderSide(ContentStream& stream, const BorderSide& side, layout::BorderPattern pattern,
                     const Rgb& color);

}  // namespace standins::engine
