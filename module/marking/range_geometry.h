// The page position of a Word range or selection as four floats, which link records keep as
// their destination box.
#pragma once

#include "module/structmodel/hyperlink.h"
#include "platform/word/forward.h"

namespace vlmx {

/// Where a range lies on its page, in points from the page's top-left corner: the horizontal and
/// vertical position of its start, then of its end. Leaves the Selection alone; Word's failures
/// throw com::Error.
void GetRangeGeometry(LinkGeometry& box, const word::Range& range);

/// The same for the Selection.
void GetSelectionGeometry(LinkGeometry& box, const word::Selection& selection);

}  // namespace vlmx
