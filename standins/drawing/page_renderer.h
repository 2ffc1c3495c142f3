// PDF pages rendered with poppler's Splash renderer.
#pragma once

#include <string_view>

#include "standins/drawing/drawing_functions.h"

namespace standins::drawing {

RenderedPage RenderFirstPage(std::string_view file, const PageRenderRequest& request) noexcept;

}  // namespace standins::drawing
