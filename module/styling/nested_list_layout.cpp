/*
 * Walks a tagged list item by item and gives the lists nested in it a full-width inline-block
 * layout. The recursion goes down through the last kids: list item, its body, then the list ending
 * that body. Each nested list is styled with its body as the reference, so the body's style
 * decides whether anything is written.
 */
#include "module/styling/nested_list_layout.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_style.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/ft_doc_creation_private.h"

namespace vlmx {

namespace {

constexpr float kFullWidthPercent = 100.0f;

/// The last kid of an element when it is an element of a type; none otherwise.
pdf::Element LastKidOfType(pdf::Element element, pdf::Atom type) {
  const int32_t kids = KidCountOf(element);
  if (kids == 0) return {};
  const StructKid last = ReadStructKid(element, kids - 1);
  return last.IsElement() && TypeOf(last.element) == type ? last.element : pdf::Element();
}

}  // namespace

void SetInlineBlockFullWidth(pdf::DynamicView view, pdf::Element element, pdf::Element reference) {
  const pdf::ViewStyle container = GetDynamicViewStyle(reference, view);
  if (container.IsNone()) return;
  TryHostStep("SetInlineBlockFullWidth", [&] {
    // The reference only answers whether to write; both properties go into the style of `element`.
    if (CallHost(pdf::FTDocCreationPrivate::StyleQueryText, container, pdf::kQueryTextDecoration) == nullptr)
      return;
    const pdf::ViewStyle style = GetDynamicViewStyle(element, view);
    if (style.IsNone()) return;
    static const pdf::Atom display = MakeAtom("display");
    static const pdf::Atom width = MakeAtom("width");
    CallHost(pdf::FTDocCreationPrivate::SetStyleText, style, display, "inline-block");
    CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, width, kFullWidthPercent, pdf::kStylePercent);
  });
}

// Each level runs in its own host step, so a host error in a deeper list ends that level while the
// outer loop goes on. Only styles are written, so the kid count read at the start stays valid.
void StyleNestedLists(pdf::DynamicView view, pdf::Element list) {
  TryHostStep("StyleNestedLists", [&] {
    const int32_t kids = KidCountOf(list);
    for (int32_t i = 0; i < kids; ++i) {
      const StructKid item = ReadStructKid(list, i);
      if (!item.IsElement() || TypeOf(item.element) != GetLIAtom()) continue;
      const pdf::Element body = LastKidOfType(item.element, GetLBodyAtom());
      if (body.IsNone()) continue;
      const pdf::Element nested = LastKidOfType(body, GetLAtom());
      if (nested.IsNone()) continue;
      StyleNestedLists(view, nested);
      SetInlineBlockFullWidth(view, nested, body);
    }
  });
}

}  // namespace vlmx
