// How the hyperlink passes tell vertical text from Word's text orientation: a range's own text,
// and the text-frame story as a whole, each by the value Word gives it.
#pragma once

#include "platform/word/constants.h"

namespace vlmx {

/// Whether a range's text runs vertically.
inline bool RunsVertically(word::WdTextOrientation orientation) {
  return orientation == word::WdTextOrientation::VerticalFarEast;
}

/// Whether the text-frame story, read as one range, runs vertically.
inline bool FrameStoryRunsVertically(word::WdTextOrientation orientation) {
  return orientation == word::WdTextOrientation::Downward;
}

}  // namespace vlmx
