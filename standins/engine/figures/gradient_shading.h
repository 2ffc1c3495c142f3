// The PDF shading that paints a shape's gradient fill: an axial shading along the gradient's
// angle across the shape's frame, or a radial one from the frame's centre to its corners.
#pragma once

#include "platform/pdf/handles.h"
#include "standins/engine/figures/shape_paint.h"

namespace standins::engine {

class PdfObjects;

/// A frame on the page in PDF space: its lower-left corner and size.
struct PdfBox {
  double x = 0, y = 0, width = 0, height = 0;
};

/// The shading dictionary of `gradient` (two stops or more) across `frame`.
pdf::Object GradientShading(const PdfObjects& objects, const GradientPaint& gradient, const PdfBox& frame);

}  // namespace standins::engine
