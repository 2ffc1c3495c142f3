// The glyphs of a stretch of a run, cut where the font changes: small capitals are shown at
// their own size, through the face's small-capital font.
#pragma once

#include <cstddef>
#include <vector>

#include "standins/engine/content/content_stream.h"
#include "standins/layout/lines/glyph_run.h"

namespace standins::engine {

class FontCatalog;

/// Glyphs shown with one font at one size, from one place on the baseline.
struct ShownSpan {
  bool smallCapitals = false;
  double size = 0;  ///< Points.
  double x = 0;     ///< Where the first shown glyph starts, in points.
  std::vector<ShownCode> codes;
};

/// The spans that show clusters [first, end) of `run`, which starts at `x` and is set at `size`
/// with the horizontal scale `scale`. A glyph the face lacks (.notdef) shows nothing and keeps
/// its room.
std::vector<ShownSpan> ShownSpansOf(const FontCatalog& fonts, const layout::GlyphRun& run, size_t first,
                                    size_t end, double x, double size, double scale);

}  // namespace standins::engine
