/*
 * Maps anchor and alignment words to layout enums by exact, case-sensitive comparison; each
 * function ends in a default, so an unknown or empty word is not an error.
 */
#include "standins/layout/adapter/float_anchors.h"

namespace standins::layout {

HorizontalFrom HorizontalFromOf(std::string_view anchor) {
  if (anchor == "page") return HorizontalFrom::Page;
  if (anchor == "margin") return HorizontalFrom::Margin;
  return HorizontalFrom::Column;
}

VerticalFrom VerticalFromOf(std::string_view anchor) {
  if (anchor == "page") return VerticalFrom::Page;
  if (anchor == "margin") return VerticalFrom::Margin;
  return VerticalFrom::Paragraph;
}

FloatAlign HorizontalAlignOf(std::string_view align) {
  if (align == "left" || align == "inside") return FloatAlign::Start;
  if (align == "center") return FloatAlign::Center;
  if (align == "right" || align == "outside") return FloatAlign::End;
  // An empty alignment ends here as well, which leaves the place to the offset.
  return FloatAlign::Offset;
}

FloatAlign VerticalAlignOf(std::string_view align) {
  if (align == "top" || align == "inside") return FloatAlign::Start;
  if (align == "center") return FloatAlign::Center;
  if (align == "bottom" || align == "outside") return FloatAlign::End;
  return FloatAlign::Offset;
}

}  // namespace standins::layout
