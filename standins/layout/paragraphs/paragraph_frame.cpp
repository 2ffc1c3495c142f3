/*
 * Picks a text frame's height: an exact one ignores the text, a least one gives way to taller
 * text, and otherwise the text decides.
 */
#include "standins/layout/paragraphs/paragraph_frame.h"

#include <algorithm>

namespace standins::layout {

double FrameHeightOf(const ParagraphFrame& frame, double textHeight) {
  switch (frame.heightRule) {
    case FrameHeight::Exact:
      return frame.placement.height;
    case FrameHeight::AtLeast:
      return std::max(frame.placement.height, textHeight);
    case FrameHeight::Auto:
      break;
  }
  return textHeight;
}

}  // namespace standins::layout
