/*
 * The line's height sets the side unless the room is smaller: height 20 and room 12 give side 12,
 * 4 below the line's top.
 */
#include "standins/layout/lines/check_box_square.h"

#include <algorithm>

#include "standins/layout/lines/inline_item.h"

namespace standins::layout {

Rect CheckBoxSquare(double x, double lineTop, double lineHeight, double room) {
  const double size = std::min(lineHeight * kCheckBoxShare, room);
  return {x, lineTop + (lineHeight - size) / 2, size, size};
}

}  // namespace standins::layout
