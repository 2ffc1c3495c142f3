// The drawing library's one export.
#include "standins/drawing/drawing_functions.h"
#include "standins/drawing/metafile_players.h"
#include "standins/drawing/page_renderer.h"
#include "standins/drawing/svg_drawing.h"

namespace standins::drawing {
namespace {

constexpr DrawingFunctions kFunctions{
    .rasteriseSvg = &RasteriseSvg,
    .svgSize = &SvgIntrinsicSize,
    .enhancedMetafileSvg = &EnhancedMetafileSvg,
    .windowsMetafileSvg = &WindowsMetafileSvg,
    .renderPage = &RenderFirstPage,
};

}  // namespace
}  // namespace standins::drawing

// C linkage keeps the symbol's name unmangled, so that dlsym finds it under the text in
// kDrawingFunctionsExport; the two must stay the same. Default visibility keeps it exported even
// from a library built with hidden symbols.
extern "C" __attribute__((visibility("default"))) const standins::drawing::DrawingFunctions*
VlmxDrawingFunctions() {
  return &standins::drawing::kFunctions;
}
