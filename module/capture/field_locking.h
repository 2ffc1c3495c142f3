// Locks the document's fields after the first print, so that later steps do not update them;
// hyperlink fields stay unlocked.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

/// Locks every field of the collection that is not a hyperlink field. A field that Word refuses
/// is passed over; the walk goes on for the count it read first.
void LockNonHyperlinkFields(const word::Fields& fields);

/// Locks the fields of the main story, then of every text-frame, footnote and endnote story (in
/// that order); a story the document lacks is skipped. Other Word errors pass to the caller.
void LockDocumentFields(const word::Document& document);

}  // namespace vlmx
