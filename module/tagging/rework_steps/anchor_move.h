// Moving a shape's element to the element of the paragraph it is anchored to.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Moves `element` to its anchor's element. As a sibling it goes into the anchor's parent, `index`
/// places after the anchor. Otherwise it becomes the anchor's last kid (its first kid when it
/// starts higher on the page) when the two overlap vertically on one page or `inCell` is set.
/// False when nothing moved: a null element or anchor, an element without parent, the anchor's
/// own parent, or no overlap. Host errors pass to the caller.
bool MoveElementToAnchor(pdf::Element element, pdf::Element anchor, bool inCell, bool asSibling,
                         int32_t index);

}  // namespace vlmx
