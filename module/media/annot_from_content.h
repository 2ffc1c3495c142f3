// The box of a media record from the printed content that the engine names.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

struct MediaAnnotParams;

/// Unites the boxes of the content objects first..last (last clamped to the content, first to
/// last) into the record's box, top-down against its page height, marks it placed and gives it
/// its structure element. An empty content or a negative first leaves it unplaced.
void PlaceAnnotFromContentRange(MediaAnnotParams& record, pdf::Document document, pdf::Content content,
                                int32_t first, int32_t last);

}  // namespace vlmx
