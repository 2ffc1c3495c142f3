// Boxes of Word objects and the 16.16 rectangles of their annotations.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"

namespace vlmx {

/// A box as Word measures it: left, top, right and bottom in points from the page's left and top
/// edge (y downwards).
struct WordBox {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A value in points as 16.16: multiplied by 65536 in single precision, plus 0.5 in double
/// precision, truncated toward zero.
pdf::Fixed ToFixed(float value);

/// The annotation rectangle of a Word box on a page of a height (points) and rotation: the sides
/// exchanged on a page rotated by 90, y measured from the page height otherwise.
pdf::FixedRect AnnotRectOfWordBox(const WordBox& box, float pageHeight, int16_t rotation);

}  // namespace vlmx
