// The shapes of a printed page: each non-text object that lies in a Word shape's box is copied
// into an "InlineShape" or "Shape" container under the shape's element (or its Link element);
// a shape with a 3D model or rich media gets its annotation instead of the printed object. The
// comparison print's yellow outline of a floating shape gives the shape its printed box.
#pragma once

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;

/// Places the object into the open inline shape whose box holds it (or that a corner of it lies
/// in), or drops it for the shape's 3D or media annotation; false when no inline shape fits.
bool TagInlineShapeObject(PageTagRecord& record, pdf::ContentObject object);

/// The same for the page's floating shapes that hold no text and are still open. A 3D or media
/// shape whose annotation cannot be made keeps its printed object.
bool TagFloatingShapeObject(PageTagRecord& record, pdf::ContentObject object);

/// Gives the first unmatched floating shape of the outline's size (within -3 and +7 points) the
/// outline's box, grown by a point on every side; a stroked yellow path of the comparison page
/// inside an already matched shape changes nothing.
void MatchFloatingShapeOutline(PageTagRecord& record, pdf::ContentObject comparePath);

/// The union of the boxes of the paths and images in the container's content; `rect` stays as
/// it was when there are none.
void ContainerDrawingBox(PageTagRecord& record, pdf::ContentObject container, pdf::FixedRect& rect);

}  // namespace vlmx
