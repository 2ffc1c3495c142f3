// The media scan of the engine route: records and "{id}:" marks for the linked media files and
// hyperlinked objects among the floating shapes, the inline shapes of the main text and those
// of text boxes; the pages that hold floating shapes; the ink-comment flag; locked reference
// fields in text boxes.
#pragma once

#include <cstdint>

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Floating-shape types that may carry a hyperlink record.
bool IsShapeLinkType(int32_t type, bool wordXmlDocument);

/// Runs the scan; a Word error ends it quietly, and the media list's count is stored in any case.
void ScanShapesForMedia(DocPrepContext& context);

/// Whether an inline shape's hyperlink makes a record: an embedded object outside text frames,
/// or a picture (in a Word XML document only with a text effect).
bool IsInlineShapeLinkCandidate(DocPrepContext& context, const word::InlineShape& shape);

}  // namespace vlmx
