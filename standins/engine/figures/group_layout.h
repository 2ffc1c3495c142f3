// Where the members of a group of shapes lie on the page: each member's offset and size in the
// group's child coordinates (a:xfrm), scaled into the group's frame.
#pragma once

#include <vector>

#include "standins/layout/pages/page.h"

namespace standins::document {
class Shape;
}  // namespace standins::document

namespace standins::engine {

/// One frame per member of `group`, in member order; a member whose place the file does not give
/// fills the group's frame.
std::vector<layout::Rect> MemberFrames(const document::Shape& group, const layout::Rect& frame);

}  // namespace standins::engine
