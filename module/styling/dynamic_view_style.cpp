/*
 * Asks the host for an element's dynamic-view style inside a guarded step, so a host error leaves
 * the default-constructed style as the result.
 */
#include "module/styling/dynamic_view_style.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "platform/pdf/ft_doc_creation_private.h"

namespace vlmx {

pdf::ViewStyle GetDynamicViewStyle(pdf::Element element, pdf::DynamicView view) {
  pdf::ViewStyle style;
  TryHostStep("GetDynamicViewStyle",
              [&] { style = CallHost(pdf::FTDocCreationPrivate::ElementStyle, view, element); });
  return style;
}

}  // namespace vlmx
