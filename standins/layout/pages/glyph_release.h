// Letting go of the glyphs of laid-out pages once they are drawn: the places of lines, runs and
// clusters stay, so every position question keeps its answer.
#pragma once

#include "standins/layout/pages/layout_result.h"

namespace standins::layout {

/// Frees the glyph ids, advances and offsets of every run that `result` shows. Only drawing
/// reads them; the runs keep their clusters, text and extent.
void ReleaseGlyphs(const LayoutResult& result);

/// Whether any run that `result` shows still holds glyphs.
bool HoldsGlyphs(const LayoutResult& result);

}  // namespace standins::layout
