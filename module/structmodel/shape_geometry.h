// Where a shape lies on its page: the box tests of the page tagging, the box recomputed from
// the shape's marked content, the Layout attributes written from it, and the floating-shape box
// computed from Word before tagging.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/word/forward.h"

namespace vlmx {

class CShape;
class CNonInlineShape;
class CInlineShape;
class CElementTable;
struct PageTagRecord;

/// Whether the rectangle lies strictly inside the shape's box (Word's sense: top < bottom).
bool RectInsideBox(const CShape& shape, float x0, float y0, float x1, float y1);
/// RectInsideBox, or with `anyCorner` one corner of the rectangle strictly inside the box.
bool RectOverlapsBox(const CShape& shape, float x0, float y0, float x1, float y1, bool anyCorner);

/// Refills the box (PDF sense: top > bottom) from the marked content below the element, in
/// whole points; -1 on every side when it holds none.
void ComputeBoxFromContent(CShape& shape);

/// BBox and Placement Inline, the attribute array, and /Alt from the shape's alternative text.
void WriteLayoutAttributes(CInlineShape& shape);
/// Moves the shape's media annotation to the content box, then (not for a text box) BBox,
/// Placement Block, StartIndent and EndIndent less the page-margin offsets.
void WriteLayoutAttributes(CNonInlineShape& shape, const PageTagRecord& page);

/// Fills the box (Word's sense), width and height of a floating shape from Word.
void ComputeShapePageBox(CNonInlineShape& shape, const word::Shape& wordShape);

/// Links the shape to the paragraph of its anchor, by the number at the start of the
/// paragraph's ID, and flags the paragraph.
void ResolveAnchorParagraph(CNonInlineShape& shape, const word::Range& anchor, const CElementTable& table);

/// The third of three values: first × second as a percentage of the range's page area.
void ComputePageAreaPercent(float values[3], const word::Range& range);

/// The text's length + 1 − its words (runs of characters other than space and tab), over the
/// whole text; 0 for a null text.
int32_t TextLengthLessWordCount(const char16_t* text);

}  // namespace vlmx
