// Finding the element of a point of a printed page through the colour-id raster and the
// element tables of the marking.
#pragma once

#include <cstdint>

namespace vlmx {

class CStructElem;
struct PageTagRecord;

/// The element whose colour id lies under the raster point (x, y). A `direction` of 0 on entry
/// samples the raster; any other value takes `colour` as given. A miss is retried with the
/// neighbour colour. On return `out` is the element or null (the caller nulls it first),
/// `colour` the colour used and `direction` as the neighbour search left it. A paragraph in a
/// refused table row is never found. Records the element index of a paragraph colour in
/// m_lastParagraphIndex.
void LookupElementAtPoint(PageTagRecord& record, double x, double y, CStructElem*& out, int32_t& colour,
                          int32_t& direction);

/// Whether a packed colour lies within the colour range of element table 0, 2 or 3.
bool IsElementColour(int32_t colour);

/// Whether a packed colour lies within the colour range of any element table.
bool IsTableColour(int32_t colour);

}  // namespace vlmx
