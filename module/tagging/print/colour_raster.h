// The colour-id raster of a printed page: the comparison print's runs painted in their colour
// ids, one sample per point, so that a run of the output can be matched to its element.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;

/// Paints the box of run `run` of a comparison text object with the run's colour id.
void PaintRunIntoRaster(PageTagRecord& record, pdf::ContentObject text, int32_t run);

/// Fills the rectangle between two corners (raster samples, inclusive) with a colour; clipped
/// to the raster, one sample short of its last column.
void FillRasterRect(PageTagRecord& record, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t r,
                    uint8_t g, uint8_t b);

/// The packed colour id at a sample; 0 outside the raster.
int32_t SampleRaster(const PageTagRecord& record, int32_t x, int32_t y);

/// The first non-zero sample two samples left or right of (x, y), then two above or below.
/// A hit above or below sets `direction` to its row offset; reaching y + 2 sets 2 in any case.
int32_t FindNeighbourColour(const PageTagRecord& record, double x, double y, int32_t& direction);

}  // namespace vlmx
