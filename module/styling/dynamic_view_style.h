// The look-up of an element's dynamic-view style.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// The element's dynamic-view style in the view's style store; none when the element has none or
/// the host raises an error.
pdf::ViewStyle GetDynamicViewStyle(pdf::Element element, pdf::DynamicView view);

}  // namespace vlmx
