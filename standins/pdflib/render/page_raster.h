// Rendering an area of a page into 8-bit samples, through poppler.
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
  /// ICC bytes of the blending space, or empty: CMYK output goes through it when it is CMYK.
  std::string profile;
  /// 0 perceptual, 1 relative colorimetric, 2 saturation, 3 absolute colorimetric.
  int32_t intent = 1;
};

/// Renders the page's content (annotations left out) as rows of `width * components` bytes,
/// upright as the page is shown; raises kBadArgument for an empty raster.
std::string RenderPageArea(Document& document, NodeId page, const RasterRequest& request);

}  // namespace standins::pdflib
