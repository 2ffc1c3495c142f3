// The link fields of the link-only marking: page, text and note references and hyperlink
// fields to a table-of-contents bookmark become kind-4 links in the hyperlink list, each with a
// "<n>H" marker run at the start of the field's result.
#pragma once

namespace vlmx {

class DocPrepContext;

/// With the cross-reference link option, records and marks every field that names a bookmark
/// Word can go to, inside the page range. Word's failures outside the guarded reads throw.
void MarkFieldLinks(DocPrepContext& context);

}  // namespace vlmx
