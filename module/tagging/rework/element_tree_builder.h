// The rework of one section's element tree: joining what page breaks cut, nesting lists, and
// driving the per-element steps in a fixed order.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Reworks the kids of `element` (a "Sect" from the structure pass) depth first, in place.
/// `progress` is the share of one page, reported at each new page; `lastRowIndex` the index of a
/// table's pending last row (0 from the structure pass). `*emptied` (may be null) is set when
/// the element has no kids left. `continuation` (may be null) carries in the start value of the
/// continuation flag and out its final value. Returns the first negative status of a step,
/// E_ABORT after a cancel, else S_OK.
com::HRESULT BuildElementTree(TaggingContext& context, pdf::Element element, float progress,
                              int32_t lastRowIndex, bool* emptied, uint8_t* continuation);

/// The type of the top-level element `depth` places below the top of the stack of top-level
/// elements (0: the one that holds what is being walked); "Unknown" when the stack is shorter.
pdf::Atom GetAncestorTypeOrUnknown(const TaggingContext& context, int32_t depth);

}  // namespace vlmx
