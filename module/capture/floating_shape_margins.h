// The page a floating shape stands on, as its element keeps it: the page box, the page size and
// the side margins, with a page smaller than Letter widened to Letter around its text width.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

class CNonInlineShape;

/// The left and right margins in points that fill a Letter-wide page around a small page's text
/// width, in the margins' own ratio (evenly when both are 0).
struct SideMargins {
  float left;
  float right;
};
SideMargins WidenMarginsToLetter(float pageWidth, float leftMargin, float rightMargin);

/// Fills the element's page box, page width and height and margins (16.16) from Word. A failing
/// read keeps what was read before it; the margins start at 90 points.
void SetShapePageGeometry(CNonInlineShape& element, const word::Shape& shape, const word::Range& anchor);

}  // namespace vlmx
