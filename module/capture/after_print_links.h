// The after-print acquisition steps that hang the marking's link records under the paragraph
// elements of the colour pass, and the page bookkeeping of the element tables.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Reserves, in every element table, one page-start entry per printed page.
void SizeElementPageVectors(DocPrepContext& context);

/// With the hyperlink option, a copy of each typed-link record under the element of its story's
/// table and paragraph.
void AttachHyperlinksToElements(DocPrepContext& context);

/// With the cross-reference link option, a kind-5 link under each table-of-contents entry's
/// paragraph that has no link yet; then locks the document's fields but hyperlinks.
void AcquireFieldsInfo(DocPrepContext& context, const word::Document& document);

/// With the note-link option, each note-link record under the main-text paragraph holding it.
void AcquireFootnotesAndEndnotes(DocPrepContext& context);

/// With the cross-reference link option, each cross-reference record under its paragraph.
void AcquireXRefLinks(DocPrepContext& context);

/// Sets the found flag of each main-text paragraph the complex-script Find pass recorded.
void FlagFoundParagraphElements(DocPrepContext& context);

}  // namespace vlmx
