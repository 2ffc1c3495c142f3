// Rendering an area of a page into 8-bit grey, RGB or CMYK samples, with poppler's renderer.
#pragma once

#include <cstdint>
#include <string>

#include "standins/pdflib/content/geometry.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// An area of a page to render, and how.
struct RasterRequest {
  /// The area in default user space; it fills the whole raster.
  Box area;
  int32_t width = 0;
  int32_t height = 0;
  /// 1 grey, 3 RGB, 4 CMYK.
  int32_t components = 3;
};

/// Renders the page's content (annotations left out) as rows of `width * components` bytes,
/// upright as the page is shown; raises kBadArgument for an empty raster.
std::string RenderPageArea(Document& document, NodeId page, const RasterRequest& request);

}  // namespace standins::pdflib
