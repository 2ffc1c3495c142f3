// What every stage of pagination shares: the input, the fonts, the cache and the result.
#pragma once

#include <map>
#include <memory>

#include "standins/layout/cache/paragraph_cache.h"
#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/input/document_input.h"
#include "standins/layout/pages/layout_result.h"

namespace standins::layout {

class ContentStack;
class ShapesAhead;

/// Shared state of one pagination.
struct FlowContext {
  const DocumentInput& input;
  FontResolver& fonts;
  ParagraphCache& cache;
  LayoutResult& result;
  /// Shapes of the input's paragraphs made ahead of the flow; null when the flow shapes them.
  ShapesAhead* shapesAhead = nullptr;
  /// The laid-out text of each chain of linked text boxes, by text box: every box of a chain
  /// shows lines of the same paragraph layouts.
  std::map<int32_t, std::shared_ptr<const ContentStack>> linkedTextBoxes;
};

}  // namespace standins::layout
