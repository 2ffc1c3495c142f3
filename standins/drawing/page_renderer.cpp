/*
 * Renders the first page of a PDF held in memory into tightly packed 8-bit samples. Render makes
 * poppler's global settings, opens the document, scales the page to the raster and has PackedRows
 * copy the bitmap out. RenderFirstPage turns whatever Render throws into a failure text, and a
 * failed result carries no samples.
 */
#include "standins/drawing/page_renderer.h"

#include <GlobalParams.h>
#include <PDFDoc.h>
#include <SplashOutputDev.h>
#include <Stream.h>
#include <splash/SplashBitmap.h>

#include <algorithm>
#include <memory>
#include <span>

namespace standins::drawing {
namespace {

SplashColorMode ModeOf(int32_t components) {
  if (components == 1) return splashModeMono8;
  return components == 4 ? splashModeCMYK8 : splashModeRGB8;
}

/// Paper white in the raster's model: full components in grey and RGB, no ink in CMYK.
void FillPaper(SplashColor paper, int32_t components) {
  for (auto& component : std::span(paper, sizeof(SplashColor))) component = components == 4 ? 0 : 255;
}

/// Poppler's settings for the process, made on the first rendering and gone at exit. Poppler's
/// font lookup uses fontconfig, which the loader of this library holds for as long.
class PopplerSettings {
 public:
  PopplerSettings() { globalParams = std::make_unique<GlobalParams>(); }
  ~PopplerSettings() { globalParams.reset(); }
  PopplerSettings(const PopplerSettings&) = delete;
  PopplerSettings& operator=(const PopplerSettings&) = delete;
};

// The settings must exist before a PDFDoc is made. As a function-local static they are made by the
// first call, while calls from other threads wait for it.
void StartPopplerOnce() { static const PopplerSettings settings; }

/// The rendered rows without their padding.
std::string PackedRows(SplashBitmap& bitmap, int32_t components) {
  // Render asks Splash for rows padded to 4 bytes. At width 5 in RGB a bitmap row takes 16 bytes,
  // of which 15 are copied; stepping by 15 in the bitmap would skew the picture.
  const size_t rowBytes = static_cast<size_t>(bitmap.getWidth()) * static_cast<size_t>(components);
  std::string samples(rowBytes * static_cast<size_t>(bitmap.getHeight()), '\0');
  for (int y = 0; y < bitmap.getHeight(); ++y) {
    const auto* row = bitmap.getDataPtr() + static_cast<ptrdiff_t>(y) * bitmap.getRowSize();
    std::copy_n(row, rowBytes,
                reinterpret_cast<unsigned char*>(samples.data()) + rowBytes * static_cast<size_t>(y));
  }
  return samples;
}

RenderedPage Render(std::string_view file, const PageRenderRequest& request) {
  StartPopplerOnce();
  auto* stream = new MemStream(file.data(), 0, static_cast<Goffset>(file.size()), Object(objNull));
  PDFDoc pdf(stream);  // owns the stream
  if (!pdf.isOk() || pdf.getNumPages() < 1) return RenderedPage{{}, "render: page not readable"};
  // A turn of 90 or 270 degrees swaps the sides: a box of 200 by 100 points is shown 100 wide and
  // 200 high, so the raster's width must be divided by 100.
  const bool quarter = pdf.getPageRotate(1) % 180 != 0;
  const double pointsWide = quarter ? request.pointsHigh : request.pointsWide;
  const double pointsHigh = quarter ? request.pointsWide : request.pointsHigh;
  SplashColor paper;
  FillPaper(paper, request.components);
  SplashOutputDev output(ModeOf(request.components), 4, false, paper);
  output.setFontAntialias(true);
  output.setVectorAntialias(true);
  output.startDoc(&pdf);
  // Each direction has its own resolution, so the page fills the raster even when their
  // proportions differ: 1200 samples over 600 points give 144 dots an inch.
  pdf.displayPageSlice(&output, 1, request.width * 72.0 / pointsWide, request.height * 72.0 / pointsHigh, 0,
                       true, false, false, 0, 0, request.width, request.height);
  SplashBitmap* bitmap = output.getBitmap();
  if (bitmap == nullptr || bitmap->getWidth() != request.width || bitmap->getHeight() != request.height)
    return RenderedPage{{}, "render: renderer gave no image of the size asked"};
  return RenderedPage{PackedRows(*bitmap, request.components), nullptr};
}

}  // namespace

RenderedPage RenderFirstPage(std::string_view file, const PageRenderRequest& request) noexcept {
  try {
    return Render(file, request);
  } catch (...) {
    return RenderedPage{{}, "render: the renderer failed"};
  }
}

}  // namespace standins::drawing
