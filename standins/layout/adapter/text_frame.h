// A paragraph's frame properties as the layout places them.
#pragma once

#include <optional>

#include "standins/document/model/heap_optional.h"
#include "standins/document/model/paragraph_properties.h"
#include "standins/layout/paragraphs/paragraph_frame.h"

namespace standins::layout {

/// The text frame that `frame` asks for; none without a frame and for a drop cap, which the
/// paragraph after it places.
std::optional<ParagraphFrame> TextFrameOf(const document::HeapOptional<document::Frame>& frame);

}  // namespace standins::layout
