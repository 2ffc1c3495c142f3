#include "module/tagging/rework_steps/figure_rework.h"

#include "module/detectors/figure_grouping.h"
#include "module/detectors/heading_detector.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/content_queries.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/layout_attributes.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "module/tagging/rework_steps/shape_registration.h"
#include "module/tagging/tagging_context.h"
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

/// On the dynamic view an inline shape that shows more than pictures (a drawing canvas, a shape
/// with text) is grouped into an element of its own with alternates of what it shows; the group
/// takes the kid's place. The kid itself when nothing was grouped.
pdf::Element GroupMixedInlineShape(TaggingContext& context, pdf::Element element, int32_t index,
                                   pdf::Element kid) {
  if (!IsDynamicRoute() || !HasNonImageContent(kid)) return kid;
  const pdf::Object page = FirstPageOf(kid);
  if (IsNullObject(page)) return kid;
  const auto pageIndex = static_cast<uint32_t>(CallHost(pdf::DocModel::PageNumber, page));
  pdf::Element group;
  GroupElementsIntoFigure(index, pageIndex, {kid}, context.m_pdfDocument, CurrentDynamicView(), element,
                          &group, GetInlineShapeAtom(), nullptr, kNoAlignment);
  return group.IsNone() || IsNullObject(group) ? kid : group;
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
      const pdf::Element shape = GroupMixedInlineShape(context, element, i, kid.element);
      RegisterShapeElement(context, shape, GetInlineShapeAtom());
    }
  });
}

}  // namespace vlmx
