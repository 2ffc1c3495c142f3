/*
 * Counts an element's lines on first use; -1 means not yet counted.
 */
#include "module/styling/element_styling_state.h"

#include "module/structmodel/text_lines.h"

namespace vlmx {

int32_t ElementStylingState::LineCount() {
  if (lineCount_ < 0) lineCount_ = CountTextLines(element, false);
  return lineCount_;
}

}  // namespace vlmx
