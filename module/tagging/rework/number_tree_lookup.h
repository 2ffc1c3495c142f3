// Lookup of one key in a number tree, such as the document's parent tree.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// The value stored under the integer value of `key` in the number tree whose node is `node`, or
/// a new null object when there is none. A host error (a kid without "Limits", say) also gives
/// the null object.
pdf::Object LookupNumberTree(pdf::Object node, pdf::Object key);

}  // namespace vlmx
