/*
 * Transfers attribute objects and the dynamic-view style between structure elements, and sets text
 * properties in such a style. Attributes go through the ordinary structure calls, while styles
 * belong to a dynamic view and go through the private creation table.
 */
#include "module/structmodel/element_style_copy.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

void CopyElementAttributes(pdf::DynamicView view, const void* /*ignored*/, pdf::Element source,
                           pdf::Element target) {
  int32_t count = 0;
  // If the count cannot be read it stays 0: no attributes are copied, but the style step still
  // runs.
  TryHostStep("CopyElementAttributes count",
              [&] { count = CallHost(pdf::StructRead::AttributeObjectCount, source); });
  for (int32_t i = 0; i < count; ++i) {
    TryHostStep("CopyElementAttributes", [&] {
      CallHost(pdf::StructWrite::AddAttributeObject, target,
               CallHost(pdf::StructRead::AttributeObjectAt, source, i));
    });
  }
  TryHostStep("CopyElementAttributes style", [&] {
    const pdf::ViewStyle style = CallHost(pdf::FTDocCreationPrivate::ElementStyle, view, source);
    if (style.IsNone()) return;
    // The style is copied before it is attached, so the target gets its own style rather than the
    // source's.
    CallHost(pdf::FTDocCreationPrivate::AttachStyle, view,
             CallHost(pdf::FTDocCreationPrivate::CopyStyle, style), target);
  });
}

void SetDynamicViewStyleText(const void* /*ignored*/, pdf::Element element, int32_t property,
                             const std::string& value, pdf::DynamicView view) {
  TryHostStep("SetDynamicViewStyleText", [&] {
    const pdf::ViewStyle style = CallHost(pdf::FTDocCreationPrivate::ElementStyle, view, element);
    if (style.IsNone() || value.empty()) return;
    // The property number is the atom's own value, so callers pass an atom as an integer.
    CallHost(pdf::FTDocCreationPrivate::SetStyleText, style, static_cast<pdf::Atom>(property), value.c_str());
  });
}

}  // namespace vlmx
