// The functions of the drawing library: the SVG renderer, the metafile players and the PDF page
// renderer, with the libraries they use (librsvg, cairo, libwmf, emf2svg, poppler's renderer and
// the forty or so libraries behind them). The process loads it the first time it draws such a
// picture or renders a page (drawing_loader/drawing_library.h), so that a conversion that needs
// none of them does not load them at start-up.
//
// Both sides are built from one tree with one compiler, so the table passes C++ types. No
// function lets an exception out. The library holds no fontconfig of its own: whoever loads it
// keeps fontconfig initialised for as long as the library may draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "standins/engine/images/image_decoding.h"

namespace standins::drawing {

/// An SVG document's size in CSS pixels (96 an inch).
struct SvgSize {
  double width = 0;
  double height = 0;
};

/// A page of a one-page PDF file rendered into `width` by `height` samples of `components`
/// (1 grey, 3 RGB, 4 CMYK) 8-bit components, the page's box filling the raster.
struct PageRenderRequest {
  int32_t width = 0;
  int32_t height = 0;
  int32_t components = 3;
  /// The page's box in points, before its rotation.
  double pointsWide = 0;
  double pointsHigh = 0;
};

/// The rows of a rendered page without padding, or why there are none.
struct RenderedPage {
  std::string samples;
  /// Null when rendered.
  const char* failure = nullptr;
};

struct DrawingFunctions {
  /// The SVG drawn to fill the size, as RGB with a separate alpha (empty when every pixel is
  /// opaque); none when it cannot be read.
  std::optional<engine::PdfImage> (*rasteriseSvg)(std::string_view svg, int32_t width,
                                                  int32_t height) noexcept;
  /// The SVG's intrinsic size, at least one pixel each way; none when it states none.
  std::optional<SvgSize> (*svgSize)(std::string_view svg) noexcept;
  /// The SVG of a sound enhanced metafile, and of a sound Windows metafile.
  std::optional<std::string> (*enhancedMetafileSvg)(std::string_view bytes) noexcept;
  std::optional<std::string> (*windowsMetafileSvg)(std::string_view bytes) noexcept;
  /// The first page of the PDF file rendered as asked.
  RenderedPage (*renderPage)(std::string_view file, const PageRenderRequest& request) noexcept;
};

/// The name of the library's one export, which returns its table.
inline constexpr char kDrawingFunctionsExport[] = "VlmxDrawingFunctions";
using DrawingFunctionsExport = const DrawingFunctions* (*)();

}  // namespace standins::drawing
