/*
 * Draws SVG through the drawing library, either at given pixel sides or at the picture's intrinsic
 * size times a scale. The scaled form works out sides within the limit and hands them to the
 * fixed-size form, which checks the range again.
 */
#include "standins/engine/images/svg_raster.h"

#include <algorithm>
#include <cmath>

#include "standins/drawing_loader/drawing_library.h"

namespace standins::engine {

std::optional<PdfImage> RasteriseSvg(std::string_view svg, RasterSize size) {
  if (size.width <= 0 || size.height <= 0 || size.width > kMaxRasterSide || size.height > kMaxRasterSide) {
    return std::nullopt;
  }
  const drawing::DrawingFunctions* drawing = drawing::TheDrawingLibrary();
  if (drawing == nullptr) return std::nullopt;
  return drawing->rasteriseSvg(svg, size.width, size.height);
}

std::optional<PdfImage> RasteriseSvgAtScale(std::string_view svg, double scale) {
  const drawing::DrawingFunctions* drawing = drawing::TheDrawingLibrary();
  if (drawing == nullptr) return std::nullopt;
  const std::optional<drawing::SvgSize> intrinsic = drawing->svgSize(svg);
  // Written as a negation so that a NaN scale is refused too.
  if (!intrinsic || !(scale > 0)) return std::nullopt;
  const double longer = std::max(intrinsic->width, intrinsic->height) * scale;
  // Both sides share one factor, which keeps the proportions: 3000 by 1500 at scale 2 has a longer
  // side of 6000, so the factor drops to about 1.365 and the result is 4096 by 2048.
  const double fit = longer > kMaxRasterSide ? scale * kMaxRasterSide / longer : scale;
  const auto side = [&](double pixels) {
    // A very thin picture can round to 0 pixels, which the range check would refuse, so a side is
    // at least 1.
    return std::clamp(static_cast<int32_t>(std::lround(pixels * fit)), 1, kMaxRasterSide);
  };
  return RasteriseSvg(svg, RasterSize{side(intrinsic->width), side(intrinsic->height)});
}

}  // namespace standins::engine
