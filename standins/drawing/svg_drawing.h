// SVG documents drawn with librsvg and cairo, on the one thread that draws them for the process.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "standins/drawing/drawing_functions.h"

namespace standins::drawing {

std::optional<engine::PdfImage> RasteriseSvg(std::string_view svg, int32_t width, int32_t height) noexcept;
std::optional<SvgSize> SvgIntrinsicSize(std::string_view svg) noexcept;

}  // namespace standins::drawing
