// Floating objects as placed on a page, with the text of text boxes laid out inside them.
#pragma once

#include "standins/layout/floats/float_placement.h"
#include "standins/layout/pages/flow_context.h"
#include "standins/layout/pages/page.h"

namespace standins::layout {

/// The fragment of `object`, anchored in `story` and placed by `reference` on page `page` in
/// `region`; an object that cannot be drawn is also listed in the result's undrawn objects.
FloatFragment MakeFloatFragment(const FloatObject& object, StoryId story, Region region,
                                const FloatReference& reference, int32_t page, FlowContext& context);

}  // namespace standins::layout
