// Drawing vector pictures (SVG, and what is turned into SVG) into pixels that an image XObject holds.
#pragma once

#include <optional>
#include <string_view>

#include "standins/engine/images/image_decoding.h"

namespace standins::engine {

/// The longest side, in pixels, that a vector picture is drawn at.
inline constexpr int32_t kMaxRasterSide = 4096;

/// How large a vector picture is drawn.
struct RasterSize {
  int32_t width = 0;
  int32_t height = 0;
};

/// The SVG document drawn to fill `size` pixels, as RGB with a separate alpha (empty when every
/// pixel is opaque); none when it cannot be read or the size is out of range.
std::optional<PdfImage> RasteriseSvg(std::string_view svg, RasterSize size);

/// Draws the SVG at its intrinsic size in CSS pixels (96 an inch) times `scale`, the longer side
/// held to a workable range; none when it states no size or cannot be read.
std::optional<PdfImage> RasteriseSvgAtScale(std::string_view svg, double scale);

}  // namespace standins::engine
