// The paragraphs that hold equations: queued to be shown as pictures, display equations after
// them consumed with them.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"
#include "platform/word/paragraphs.h"

namespace vlmx {

class CDynamicViewStyler;

/// Queues an engine-listed element whose paragraph holds equations for figure grouping, and
/// moves `paragraph` (and `counter`) past the display-equation paragraphs that follow it, whose
/// equations the engine drew into the element. Errors end it quietly.
void ConsumeEquationParagraphs(CDynamicViewStyler& styler, pdf::Element element, word::Paragraph& paragraph,
                               int32_t& counter);

}  // namespace vlmx
