// Opening and closing the inline structure elements that marker runs ask for.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

class CCallbackHandler;
struct PageTaggingState;

/// Link kind of formatting codes; note references pass their note link's kind (2 or 3).
inline constexpr int32_t kFormattingLinkKind = 1;

/// Closes the innermost inline element when it has the type, else opens a new one of the type
/// under it, with the pending containers that collect its content and the text after it. Does
/// nothing while the walked container has no structure parent.
void ToggleInlineElement(CCallbackHandler& listener, PageTaggingState& state, pdf::Atom type, int32_t number,
                         int32_t linkKind);

}  // namespace vlmx
