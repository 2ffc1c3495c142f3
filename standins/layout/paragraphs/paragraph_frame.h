// A text frame: paragraphs taken out of the flow and placed on the page as a floating object is.
#pragma once

#include <cstdint>

#include "standins/layout/floats/float_object.h"

namespace standins::layout {

/// How a frame's height follows its text.
enum class FrameHeight : uint8_t { Auto, AtLeast, Exact };

/// Where a text frame stands and how large it is. A `placement` width of 0 fits the frame to its
/// widest line; its height is the one the file asks, which `heightRule` weighs against the text.
struct ParagraphFrame {
  FloatObject placement;
  FrameHeight heightRule = FrameHeight::Auto;

  bool operator==(const ParagraphFrame&) const = default;
};

/// The height of a frame whose text is `textHeight` tall.
double FrameHeightOf(const ParagraphFrame& frame, double textHeight);

}  // namespace standins::layout
