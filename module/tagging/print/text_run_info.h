// TextRunInfo: one text run of a printed page as the page steps of the print route see it: its
// quadrilateral, its centre and the colour id of its fill.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;

/// A text run's colour id and geometry, in PDF user space (v upwards).
struct TextRunInfo {
  int32_t colourId = 0;  ///< The fill colour snapped onto the colour-id grid, packed.
  float centreX = 0.0f;  ///< Midway between the top-left and bottom-right h, points.
  float centreY = 0.0f;  ///< Midway between the top-left and bottom-right v, points.
  pdf::FixedQuad quad;   ///< Top-left, top-right, bottom-left, bottom-right.
};

/// Describes run `run` of the text object. Host errors pass to the caller's frame.
void ReadTextRunInfo(PageTagRecord& record, pdf::ContentObject text, int32_t run, TextRunInfo& out);

/// The packed colour id of a run's fill colour (a grey fill counts in all three channels).
int32_t RunColourId(pdf::ContentObject text, int32_t run);

/// A 16.16 value in points, through double precision.
float FixedToPoints(pdf::Fixed value);

}  // namespace vlmx
