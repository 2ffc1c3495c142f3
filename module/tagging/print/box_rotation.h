// Page-content boxes of a page printed turned, brought into the page's reading orientation.
#pragma once

#include "platform/pdf/fixed.h"

namespace vlmx {

struct PageTagRecord;

/// The rotation code of a page printed a quarter turn.
inline constexpr int16_t kQuarterTurnRotation = 1;

/// With the record's rotation code 1, turns a box a quarter turn within the page (the page
/// width of the record, in points, gives the new top); any other code leaves it unchanged.
void TransformBoxForRotation(const PageTagRecord& page, pdf::FixedRect& box);

}  // namespace vlmx
