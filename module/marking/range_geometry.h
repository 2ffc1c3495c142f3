// The page position of a Word range or selection as four floats, which link records keep as
// their destination box.
#pragma once

#include "module/structmodel/hyperlink.h"
#include "platform/word/forward.h"

namespace vlmx {

/// Where a range lies on its page, in the PDF page's own points (origin at the lower left): the
/// page line at its height, as module/capture/range_geometry.h measures it. Leaves the Selection
/// alone; Word's failures throw com::Error.
void GetRangeGeometry(LinkGeometry& box, const word::Range& range);

/// The same for the Selection.
void GetSelectionGeometry(LinkGeometry& box, const word::Selection& selection);

}  // namespace vlmx
