// How a text box holds its text, as its shape's XML states it: insets, vertical anchor and
// whether the box grows to its text.
#pragma once

#include "standins/layout/input/document_input.h"

namespace standins::document {
class Shape;
}

namespace standins::layout {

/// Sets the insets, anchor and growth of `box` from the body properties of `shape`
/// (DrawingML `wps:bodyPr`, or VML `v:textbox` and the shape's style); what the shape does not
/// state keeps its default.
void ReadTextBoxBody(const document::Shape& shape, TextBoxInput& box);

}  // namespace standins::layout
