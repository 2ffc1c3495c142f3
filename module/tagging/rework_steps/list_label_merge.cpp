/*
 * Fuses the label and the body of one list item into a single body element. ConvertLabelToListBody
 * runs the work in a host frame and turns an error into the none element. FuseLabelAndBody first
 * checks the item's shape without changing anything, then retags the label's content on the page,
 * lets the caller's merge move the body's kids over, and last retypes the label and drops the
 * body.
 */
#include "module/tagging/rework_steps/list_label_merge.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The list item of a body, or the none element when the body is not an "LBody" inside an "LI".
pdf::Element ListItemOf(pdf::Element body) {
  if (CallHost(pdf::StructRead::Type, body) != GetLBodyAtom()) return {};
  pdf::Element item;
  if (!CallHost(pdf::StructRead::Parent, body, &item, nullptr)) return {};
  return CallHost(pdf::StructRead::Type, item) == GetLIAtom() ? item : pdf::Element{};
}

/// The item's leading label when it holds marked content first, with that content.
struct LeadingLabel {
  pdf::Element label;
  StructKid firstContent;
};

bool FindLeadingLabel(pdf::Element item, LeadingLabel& found) {
  if (KidCountOf(item) < 2) return false;
  const StructKid first = ReadStructKid(item, 0);
  if (!first.IsElement() || CallHost(pdf::StructRead::Type, first.element) != GetLblAtom()) return false;
  if (KidCountOf(first.element) < 1) return false;
  // Filled before the last test, so the caller reads it only when true comes back.
  found = {first.element, ReadStructKid(first.element, 0)};
  return found.firstContent.IsMarkedContent();
}

pdf::Element FuseLabelAndBody(TaggingContext& context, pdf::Element body, const ElementMerge& merge) {
  const pdf::Element item = ListItemOf(body);
  LeadingLabel leading;
  if (item.IsNone() || !FindLeadingLabel(item, leading)) return {};
  const pdf::ContentObject container =
      CallHost(pdf::StructRead::ContainerOfKid, leading.firstContent.content);
  CallHost(pdf::PageEditWrite::SetContainerTag, container, GetLBodyAtom());
  bool emptied = false;
  // The body is removed below only once the merge reports it empty; with kids still in it,
  // RemoveKid would take them out of the item too. The content tag set above stays in either case.
  if (com::FAILED(merge(context, leading.label, body, &emptied, false)) || !emptied) return {};
  CallHost(pdf::StructWrite::SetType, leading.label, GetLBodyAtom());
  CallHost(pdf::StructWrite::RemoveKid, item, body);
  return leading.label;
}

}  // namespace

pdf::Element ConvertLabelToListBody(TaggingContext& context, pdf::Element body, const ElementMerge& merge) {
  return SwallowOr(ErrorKinds::Any, "ConvertLabelToListBody", pdf::Element{}, [&] {
    HostFrame frame;
    return FuseLabelAndBody(context, body, merge);
  });
}

}  // namespace vlmx
