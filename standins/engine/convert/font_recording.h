// The first walk over the pages to draw: which glyphs of which faces they show.
#pragma once

#include "standins/engine/convert/page_selection.h"

namespace standins::layout {
struct LayoutResult;
}  // namespace standins::layout

namespace standins::engine {

class FontCatalog;

/// Records every glyph and marker of the pages in `span`; returns the body text's font size, the
/// size that shows the most glyphs (11 when nothing shows).
double RecordFonts(const layout::LayoutResult& laidOut, const PageSpan& span, FontCatalog& fonts);

}  // namespace standins::engine
