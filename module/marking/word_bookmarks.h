// The Word document's own bookmarks as bookmark records: a root record over them, then one per
// bookmark of the body, with a "<n>B" marker where its place can be marked and a destination read
// from Word's layout where it cannot.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Rebuilds SecondaryElementTable from the document's bookmarks, comments', headers' and footers'
/// left out. Word's ShowHidden setting is off meanwhile and put back on every way out. Returns
/// false when the user cancelled (g_nLastError is then -2); Word's failures outside the guarded
/// steps throw com::Error.
bool CollectWordBookmarks(DocPrepContext& context, const word::Selection& selection);

}  // namespace vlmx
