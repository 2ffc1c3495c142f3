// What every stage of pagination shares: the input, the fonts, the cache and the result.
#pragma once

#include "standins/layout/cache/paragraph_cache.h"
#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/input/document_input.h"
#include "standins/layout/pages/layout_result.h"

namespace standins::layout {

/// Shared state of one pagination.
struct FlowContext {
  const DocumentInput& input;
  FontResolver& fonts;
  ParagraphCache& cache;
  LayoutResult& result;
};

}  // namespace standins::layout
