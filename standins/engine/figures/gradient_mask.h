// The soft mask that makes a gradient fill fade as its stops' opacities ask: a luminosity mask
// whose grey levels follow the opacities across the same geometry as the colours.
#pragma once

#include "platform/pdf/handles.h"
#include "standins/engine/figures/gradient_shading.h"

namespace standins::engine {

class PdfObjects;

/// The extended graphics state that paints what follows through the opacities of `gradient`
/// across `frame`.
pdf::Object GradientOpacityState(const PdfObjects& objects, const GradientPaint& gradient,
                                 const PdfBox& frame);

/// The gradient made opaque, each stop's colour blended with the white of the page by its
/// opacity: how it looks over the paper where no soft mask may be drawn.
GradientPaint OpaqueOverPaper(GradientPaint gradient);

}  // namespace standins::engine
