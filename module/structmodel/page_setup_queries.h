// The page setup of a Word range in points, read through the range and, failing that, through
// its document; each query has a default for when neither can be read.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

/// The margins Word assumes when the page setup cannot be read.
inline constexpr float kDefaultMargin = 90.0f;

float PageHeightOfRange(const word::Range& range);
float PageWidthOfRange(const word::Range& range);
float PageSetupLeftMargin(const word::Range& range);
float PageSetupRightMargin(const word::Range& range);
float PageSetupTopMargin(const word::Range& range);
float PageSetupGutter(const word::Range& range);
/// Word's gutter position: 0 left, 1 top, 2 right.
float PageSetupGutterPos(const word::Range& range);

}  // namespace vlmx
