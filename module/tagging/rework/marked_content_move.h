// Moving one marked-content kid from one structure element to another, with the parent tree.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Moves the marked-content kid (`page`, `markedContent`) of `source` to the end of
/// `destination`'s kids and names `destination` as its owner in the parent tree. The reference
/// written names `page`, the kid's own page. `*moved` (may be null) is 1 once the kid left
/// `source`. S_OK also when a null destination makes it do nothing; E_FAIL on a host error, with
/// the steps already done left done. Afterwards the kid is no longer among the source's kids.
com::HRESULT MoveMarkedContentKid(TaggingContext& context, pdf::Element destination, pdf::Element source,
                                  pdf::ContentObject markedContent, pdf::Object page, uint8_t* moved);

}  // namespace vlmx
