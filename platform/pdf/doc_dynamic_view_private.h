// DocDynamicViewPrivate: the dynamic-view data of a document, which the engine hands out with its
// result and with every page.
#pragma once

#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf::DocDynamicViewPrivate {

// Our slots (no calling code fixes their numbers).

/// The dynamic-view handle of a document, made on first use; the same handle for every call on
/// one document. FTDocCreationPrivate's style slots take it.
inline constexpr Operation<DynamicView(Document)> DocumentDynamicView{Table::DocDynamicViewPrivate, 900};

}  // namespace pdf::DocDynamicViewPrivate
