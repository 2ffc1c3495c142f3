// Counting the printed lines that a Word range covers.
#pragma once

#include <cstdint>

#include "platform/word/document.h"
#include "platform/word/range.h"

namespace vlmx {

/// The lines from the range's first to its last character, from Word's line numbers through the
/// selection of the document's active window (which is left at the range's end); 0 when they
/// cannot be read or the count would be negative.
int32_t CountRangeLines(const word::Document& document, const word::Range& range);

}  // namespace vlmx
