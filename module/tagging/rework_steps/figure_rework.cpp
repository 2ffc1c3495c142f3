#include "module/tagging/rework_steps/figure_rework.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/layout_attributes.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/shape_registration.h"
#include "module/tagging/tagging_globals.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

/// The element's page as the 1-based number that the floating-object pages use.
void RecordFloatingObjectPage(pdf::Element element) {
  const pdf::Object page = FirstPageOf(element);
  if (IsNullObject(page)) return;
  g_FloatingObjectPages.insert(CallHost(pdf::DocModel::PageNumber, page) + 1);
}

}  // namespace

com::HRESULT ReworkFigureOrTextBox(TaggingContext& context, pdf::Element element, pdf::Atom type,
                                   bool* descend) {
  HostFrame frame;
  const com::HRESULT laidOut = AddBlockLayoutAttribute(context, element, true);
  RegisterShapeElement(context, element, type);
  RecordFloatingObjectPage(element);
  if (!com::FAILED(laidOut) && descend != nullptr) *descend = false;
  return laidOut;
}

void ReworkInlineShapes(TaggingContext& context, pdf::Element element) {
  Swallow(ErrorKinds::Any, "ReworkInlineShapes", [&] {
    HostFrame frame;
    const int32_t count = KidCountOf(element);
    for (int32_t i = 0; i < count; ++i) {
      const StructKid kid = ReadStructKid(element, i);
      if (!kid.IsElement() || kid.element.IsNone() || TypeOf(kid.element) != GetInlineShapeAtom()) continue;
      RegisterShapeElement(context, kid.element, GetInlineShapeAtom());
    }
  });
}

}  // namespace vlmx
