// Drop caps after the colour pass: each Word drop cap becomes a "DropCap" element held by the
// frame paragraph that carries the dropped letter and placed under the paragraph it begins.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

class CElementTable;
class DocPrepContext;

/// Empties the drop-cap paragraph list, then attaches the drop cap of every frame whose first
/// paragraph has one. A frame that Word cannot read, or whose paragraphs have no elements, is
/// passed over; the failure to list the frames throws com::Error.
void AttachDropCaps(DocPrepContext& context, const word::Document& document);

/// Attaches the drop cap of one frame, looking its two paragraphs up in `table` (the main
/// text's). Word's failures throw com::Error; a paragraph without element attaches nothing.
void AttachDropCap(DocPrepContext& context, const word::Frame& frame, const CElementTable& table);

}  // namespace vlmx
