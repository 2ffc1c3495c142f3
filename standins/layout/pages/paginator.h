// Lays a whole document out into pages.
#pragma once

#include "standins/layout/cache/paragraph_cache.h"
#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/input/document_input.h"
#include "standins/layout/pages/layout_result.h"

namespace standins::layout {

/// The pages of `input`: sections with their columns, notes, floating objects, headers and
/// footers. `cache` keeps paragraph lines for the next layout of the same document.
LayoutResult Paginate(const DocumentInput& input, FontResolver& fonts, ParagraphCache& cache);

}  // namespace standins::layout
