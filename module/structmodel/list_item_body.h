// The "LBody" of a list item: made once, by whichever comes first of a nested list that needs
// a place inside it and the page tagging that puts the item's text into it.
#pragma once

namespace vlmx {

class CParagraph;
class DocPrepContext;

/// The item's "LBody", made on the first call: a paragraph under the item that is not yet
/// inserted under the item's element. The context's list parts own it.
CParagraph& ListBodyOf(DocPrepContext& context, CParagraph& item);

/// Inserts the item's "LBody" as the item's last kid, once.
void InsertListBody(CParagraph& item, CParagraph& body);

}  // namespace vlmx
