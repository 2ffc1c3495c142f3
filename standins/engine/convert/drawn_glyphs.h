// Letting the layout go of its glyphs while a conversion draws, and of all of them when it ends.
#pragma once

#include <cstdint>

#include "standins/layout/document_layout.h"

namespace standins::engine {

/// Frees the glyphs of each page's paragraphs once no later page draws them, and every glyph when
/// the conversion ends, however it ends: a layout that has lost some glyphs must be laid out
/// again before anything draws from it. Does nothing for a conversion that keeps the glyphs.
class DrawnGlyphs {
 public:
  DrawnGlyphs(layout::DocumentLayout& layout, bool releases) : layout_(layout), releases_(releases) {}
  ~DrawnGlyphs() {
    if (releases_) layout_.ReleaseGlyphs();
  }
  DrawnGlyphs(const DrawnGlyphs&) = delete;
  DrawnGlyphs& operator=(const DrawnGlyphs&) = delete;

  /// Page `index` is drawn.
  void PageDrawn(int32_t index) {
    if (releases_) layout_.ReleaseGlyphsDrawnUpTo(index);
  }

 private:
  layout::DocumentLayout& layout_;
  bool releases_;
};

}  // namespace standins::engine
