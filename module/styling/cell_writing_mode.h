// The vertical writing mode of text turned in a table cell.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Gives a cell paragraph whose text objects are turned by a quarter "writing-mode"
/// "vertical-rl" (and "transform-rotate" 180 when they read upwards) with em margins. Host errors
/// end it quietly.
void ApplyVerticalWritingMode(pdf::Element element, pdf::DynamicView view, pdf::Document document);

}  // namespace vlmx
