// Where a marked element was seen on a printed page: the page and box of the bookmark record
// that a "<number>B" marker names.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"

namespace vlmx {

/// Records page + 1 and the box of element record `element` (the style bookmarks first, then
/// the document's bookmarks) once; the first sighting wins. With a line position `y` the box
/// runs from y up 12 points; with 0 it is the quad's, raised by the font size when asked.
void SetElementPageBox(int32_t element, const pdf::FixedQuad& quad, int32_t page, float y, bool addFontSize);

}  // namespace vlmx
