// Letting go of the glyphs of laid-out pages once they are drawn: the places of lines, runs and
// clusters stay, so every position question keeps its answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "standins/layout/pages/layout_result.h"

namespace standins::layout {

/// Frees the glyph ids, advances and offsets and the text of every run that `result` shows, and
/// the styles of their paragraphs. Only drawing reads them; the runs keep their clusters and
/// extent.
void ReleaseGlyphs(const LayoutResult& result);

/// Whether any run that `result` shows still holds glyphs.
bool HoldsGlyphs(const LayoutResult& result);

/// The paragraph layouts of a result by the last page that shows them, so that a drawing that
/// goes page by page can let go of each one's glyphs as soon as no later page draws it.
class GlyphsByLastPage {
 public:
  explicit GlyphsByLastPage(const LayoutResult& result);

  /// Frees the glyphs of every layout that no page after `page` shows.
  void ReleaseAfter(int32_t page);

 private:
  std::vector<std::vector<ParagraphLayout*>> layoutsByPage_;
  size_t released_ = 0;  ///< Pages whose layouts have been let go of.
};

}  // namespace standins::layout
