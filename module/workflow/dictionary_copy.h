// A shallow copy of a PDF dictionary, for changing what one holder sees of a shared dictionary.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// A new direct dictionary of the same document holding the same keys and values.
pdf::Object CopyOfDictionary(pdf::Object dict);

}  // namespace vlmx
