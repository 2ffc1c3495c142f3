// Whether structure elements or rectangles lie over one another.
#pragma once

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// Whether two elements on the same first page overlap vertically, within a tolerance of about
/// 15 points. Sets `*above` to false when A's top lies above B's; never sets it to true. A host
/// error, or elements on different pages, give false.
bool ElementsOverlapVertically(pdf::Element a, pdf::Element b, bool* above);

/// Whether the intersection of two rectangles covers more than `threshold` of A's area.
bool RectOverlapRatioExceeds(const pdf::FixedRect& a, const pdf::FixedRect& b, float threshold);

}  // namespace vlmx
