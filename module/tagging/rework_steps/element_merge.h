// The merge of a continued element into the element it continues, as the rework's steps use it.
#pragma once

#include <functional>

#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Moves the kids of `source` to the end of `destination` (the rework's MergeElementInto).
/// `sourceEmptied`, when not null, is set when no kid was left behind; `crossesPage` says that a
/// cell part starts with the rest of a paragraph broken at the page end. The rework hands its own
/// merge to the steps, so that each step is tested without the whole walk.
using ElementMerge = std::function<com::HRESULT(TaggingContext& context, pdf::Element destination,
                                                pdf::Element source, bool* sourceEmptied, bool crossesPage)>;

}  // namespace vlmx
