// The words that frames and floating tables use for what they are placed against and how they
// are aligned there.
#pragma once

#include <string_view>

#include "standins/layout/floats/float_object.h"

namespace standins::layout {

/// "page", "margin"; anything else, "text" among them, follows the column.
HorizontalFrom HorizontalFromOf(std::string_view anchor);
/// "page", "margin"; anything else, "text" among them, follows the paragraph.
VerticalFrom VerticalFromOf(std::string_view anchor);
/// "left", "center", "right", with inside and outside as on a right-hand page; else the offset.
FloatAlign HorizontalAlignOf(std::string_view align);
/// "top", "center", "bottom", with inside and outside as top and bottom; else the offset.
FloatAlign VerticalAlignOf(std::string_view align);

}  // namespace standins::layout
