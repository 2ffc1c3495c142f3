// Where the members of a group of shapes lie on the page: each member's offset and size in the
// group's child coordinates (a:xfrm's chOff and chExt, or v:group's coordorigin and coordsize),
// scaled into the group's frame.
#pragma once

#include <vector>

#include "standins/layout/pages/page.h"

namespace standins::document {
class Shape;
}  // namespace standins::document

namespace standins::layout {

/// One frame per member of `group`, in member order; a member whose place the file does not give
/// fills the group's frame.
std::vector<Rect> MemberFrames(const document::Shape& group, const Rect& frame);

/// The frame of `shape` at its stated size, in points from the top left corner of its outermost
/// group (or of itself, where it stands alone).
Rect StatedFrameOf(const document::Shape& shape);

}  // namespace standins::layout
