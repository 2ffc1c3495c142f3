/*
 * Keeps a small colour map of the page in which the boxes of text runs are painted with their
 * colour ids, so that the run at or near a point can be found by sampling. AllocateRaster must
 * come before painting, since it sets the resolution and makes the three byte planes, one per
 * colour byte. A null red plane means there is no raster: painting then does nothing and sampling
 * gives 0, the same value as an unpainted spot.
 */
#include "module/tagging/print/colour_raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "module/include/hft_table.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/text_run_info.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

namespace {

constexpr int32_t kRasterDpi = 72;
constexpr float kPointsPerInch = 72.0f;

uint8_t ChannelOf(int32_t packed, int32_t shift) { return static_cast<uint8_t>((packed >> shift) & 0xFF); }

// At 72 dpi one point is one pixel, and the fraction is cut off: 100.9 points gives 100.
int32_t ToRaster(const PageTagRecord& record, pdf::Fixed value) {
  return static_cast<int32_t>(FixedToPoints(value) / kPointsPerInch * static_cast<float>(record.m_rasterDpi));
}

/// One plane: a row table into one zeroed block of rows x width bytes.
RasterPlane NewPlane(int32_t width, int32_t rows) {
  auto* block = new uint8_t[static_cast<size_t>(width) * static_cast<size_t>(rows)]();
  auto* table = new uint8_t*[static_cast<size_t>(rows)];
  for (int32_t k = 0; k < rows; ++k) table[k] = block + static_cast<size_t>(k) * static_cast<size_t>(width);
  return table;
}

void DeletePlane(RasterPlane& plane) {
  if (plane == nullptr) return;
  // Row 0 points at the start of the single block, so this frees all rows; it must run before the
  // table that holds the pointer goes.
  delete[] plane[0];
  delete[] plane;
  plane = nullptr;
}

}  // namespace

void PageTagRecord::AllocateRaster() {
  FreeRaster();
  m_rasterDpi = kRasterDpi;
  pdf::FixedRect media;
  CallHost(pdf::DocModel::MediaBox, m_page, &media);
  // Sizes are whole inches after adding one: a width of 612 points is 8.5 + 1, cut to 9 inches or
  // 648 pixels, and a height of 792 points is 12 inches or 864 pixels.
  m_rasterWidthInches = static_cast<int32_t>(FixedToPoints(media.right) / kPointsPerInch + 1.0f);
  m_rasterHeightInches = static_cast<int32_t>(FixedToPoints(media.top) / kPointsPerInch + 1.0f);
  m_rasterWidth = kRasterDpi * m_rasterWidthInches;
  m_rasterHeight = kRasterDpi * m_rasterHeightInches;
  // A media box that does not reach right of or above the origin gets no raster: every
  // sample then reads as no element.
  if (m_rasterWidth <= 0 || m_rasterHeight <= 0) {
    m_rasterWidth = m_rasterHeight = 0;
    return;
  }
  m_rasterRed = NewPlane(m_rasterWidth, m_rasterHeight);
  m_rasterGreen = NewPlane(m_rasterWidth, m_rasterHeight);
  m_rasterBlue = NewPlane(m_rasterWidth, m_rasterHeight);
}

void PageTagRecord::FreeRaster() {
  // The list of compared runs is emptied with the planes, so AllocateRaster also starts a page
  // with no runs.
  m_comparedRuns.Clear();
  DeletePlane(m_rasterRed);
  DeletePlane(m_rasterGreen);
  DeletePlane(m_rasterBlue);
}

void PaintRunIntoRaster(PageTagRecord& record, pdf::ContentObject text, int32_t run) {
  pdf::FixedQuad quad;
  CallHost(pdf::PageEditRead::RunQuad, text, pdf::kByRun, run, &quad);
  const int32_t colour = RunColourId(text, run);
  record.m_comparedRuns.Add(quad, colour);
  // The id is split with its lowest byte in red, the next in green and the third in blue: 0x030201
  // paints 1, 2 and 3. SampleRaster joins them the same way, so bits above the 24th are lost in
  // the raster.
  FillRasterRect(record, ToRaster(record, quad.topLeft.h), ToRaster(record, quad.topLeft.v),
                 ToRaster(record, quad.bottomRight.h), ToRaster(record, quad.bottomRight.v),
                 ChannelOf(colour, 0), ChannelOf(colour, 8), ChannelOf(colour, 16));
}

void FillRasterRect(PageTagRecord& record, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t r,
                    uint8_t g, uint8_t b) {
  if (record.m_rasterRed == nullptr) return;
  const int32_t xs = std::max(std::min(x0, x1), 0);
  // Corners may come in either order and both end columns count: 10 and 14 give a width of 5. The
  // 64-bit subtraction keeps far-apart corners from overflowing.
  int64_t width = std::abs(static_cast<int64_t>(std::max(x0, x1)) - std::min(x0, x1)) + 1;
  if (xs + width >= record.m_rasterWidth) width = record.m_rasterWidth - xs - 1;
  // A negative width cast to size_t would make memset write far outside the row.
  if (width <= 0) return;
  int32_t ya = std::max(std::min(y0, y1), 0);
  int32_t yb = std::max(std::max(y0, y1), 0);
  if (yb >= record.m_rasterHeight) {
    yb = record.m_rasterHeight - 1;
    if (ya >= record.m_rasterHeight) ya = yb;
  }
  for (int32_t y = ya; y <= yb; ++y) {
    std::memset(record.m_rasterRed[y] + xs, r, static_cast<size_t>(width));
    std::memset(record.m_rasterGreen[y] + xs, g, static_cast<size_t>(width));
    std::memset(record.m_rasterBlue[y] + xs, b, static_cast<size_t>(width));
  }
}

int32_t SampleRaster(const PageTagRecord& record, int32_t x, int32_t y) {
  if (record.m_rasterRed == nullptr || x < 0 || x >= record.m_rasterWidth || y < 0 ||
      y >= record.m_rasterHeight)
    return 0;
  return record.m_rasterRed[y][x] | record.m_rasterGreen[y][x] << 8 | record.m_rasterBlue[y][x] << 16;
}

// Probes left by 1 and 2, then right by 1 and 2, then vertically by -1, -2, 1 and 2, and returns
// the first nonzero colour. A horizontal hit leaves direction untouched, so the caller must set it
// beforehand.
int32_t FindNeighbourColour(const PageTagRecord& record, double x, double y, int32_t& direction) {
  const auto at = [&](double dx, double dy) {
    return SampleRaster(record, static_cast<int32_t>(x + dx), static_cast<int32_t>(y + dy));
  };
  for (const double dx : {-1.0, -2.0, 1.0, 2.0})
    if (const int32_t colour = at(dx, 0.0)) return colour;
  for (const int32_t dy : {-1, -2, 1}) {
    if (const int32_t colour = at(0.0, dy)) {
      direction = dy;
      return colour;
    }
  }
  // The last probe is returned unchecked, so direction is 2 both for a hit there and for a result
  // of 0, when no neighbour has a colour.
  direction = 2;
  return at(0.0, 2.0);
}

}  // namespace vlmx
