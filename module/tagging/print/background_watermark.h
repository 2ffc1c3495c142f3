// The page background and the watermark of a printed page as artifacts: the one object that
// covers about the whole page, and the document's picture or text watermark wrapped in the
// "Background" optional-content group inside a "Pagination" artifact.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;

/// Takes the non-text element at `elementIndex` of the page content as the page's background
/// (not after the body range, walk mode 1) or as its watermark (for a text watermark with the
/// glyph objects after it, and `elementIndex` then names the last one taken). False leaves the
/// record, the page and the index as they were.
bool TagBackgroundOrWatermark(PageTagRecord& record, pdf::ContentObject element, int32_t& elementIndex,
                              int32_t walkMode);

/// Puts one more element into the page's watermark artifact, making its containers first.
void AddWatermarkElement(PageTagRecord& record, pdf::ContentObject element);

}  // namespace vlmx
