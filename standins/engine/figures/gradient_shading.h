// The PDF shading that paints a shape's gradient fill across the shape's frame: an axial shading
// along the gradient's angle, a radial one from its focus to the farthest corner, or a mesh of
// triangles for one that spreads in rectangles around its focus. The same geometry carries the
// stops' colours or their opacities.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"
#include "standins/engine/figures/shape_paint.h"

namespace standins::engine {

class PdfObjects;

/// A frame on the page in PDF space: its lower-left corner and size.
struct PdfBox {
  double x = 0, y = 0, width = 0, height = 0;
};

/// What a gradient shading gives at each place: the stops' colours (DeviceRGB) or their
/// opacities as grey levels (DeviceGray), for a soft mask.
enum class GradientChannel : uint8_t { Colour, Opacity };

/// The shading dictionary (or mesh stream) of `gradient` (two stops or more) across `frame`.
pdf::Object GradientShading(const PdfObjects& objects, const GradientPaint& gradient, const PdfBox& frame,
                            GradientChannel channel = GradientChannel::Colour);

}  // namespace standins::engine
