// MapInlineRunCode: what page tagging does with one text run.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

class CCallbackHandler;
struct PageTaggingState;

/// Reads a marker run's code and acts on it, or moves an ordinary run into the pending text
/// object while an inline element is open. True when the caller is to remove the run: it was a
/// marker run, or a copy of it now stands in the pending content.
bool MapInlineRunCode(CCallbackHandler& listener, PageTaggingState& state, pdf::ContentObject text,
                      int32_t runIndex);

}  // namespace vlmx
