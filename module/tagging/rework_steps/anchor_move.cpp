#include "module/tagging/rework_steps/anchor_move.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/structure_kid_operations.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The index that puts a kid first.
constexpr int32_t kInsertFirstIndex = -1;

bool IsNull(pdf::Object object) { return object.IsNone() || IsNullObject(object); }

pdf::Element ParentOf(pdf::Element element) {
  pdf::Element parent;
  int32_t ignored = 0;
  if (!CallHost(pdf::StructRead::Parent, element, &parent, &ignored) || IsNull(parent)) return {};
  return parent;
}

pdf::FixedRect BoxOf(pdf::Element element) {
  pdf::FixedRect box = kEmptyFixedRect;
  GetStructElemBBox(element, &box, {}, false);
  return box;
}

bool OverlapOnOnePage(pdf::Element element, pdf::Element anchor, const pdf::FixedRect& a,
                      const pdf::FixedRect& b) {
  const pdf::Object page = FirstPageOf(element);
  if (IsNullObject(page) || !CallHost(pdf::PdfObj::Equal, page, FirstPageOf(anchor))) return false;
  return RangesOverlap(a.bottom, a.top, b.bottom, b.top);
}

/// The body of the list item that holds `element`, when its parent is a list item.
pdf::Element BodyOfItemAround(pdf::Element element, pdf::Element parent) {
  if (CallHost(pdf::StructRead::Type, parent) != GetLIAtom()) return {};
  if (CallHost(pdf::StructRead::Type, element) == GetLBodyAtom()) return element;
  for (int32_t i = 0; i < KidCountOf(parent); ++i) {
    const StructKid kid = ReadStructKid(parent, i);
    if (kid.IsElement() && CallHost(pdf::StructRead::Type, kid.element) == GetLBodyAtom()) return kid.element;
  }
  return {};
}

void MoveBesideAnchor(pdf::Element element, pdf::Element parent, pdf::Element anchor, int32_t index) {
  RemoveElementKid(parent, element);
  const pdf::Element anchorParent = ParentOf(anchor);
  // A list item holds only its label and body, so beside a list paragraph means at its body's end.
  const pdf::Element body = BodyOfItemAround(anchor, anchorParent);
  if (!body.IsNone()) {
    CallHost(pdf::StructWrite::InsertKid, body, element, kAppendKidIndex);
    return;
  }
  const int32_t position = FindStructKidIndex(anchorParent, anchor);
  CallHost(pdf::StructWrite::InsertKid, anchorParent, element, position + index);
}

}  // namespace

bool MoveElementToAnchor(pdf::Element element, pdf::Element anchor, bool inCell, bool asSibling,
                         int32_t index) {
  HostFrame frame;
  if (IsNull(element) || IsNull(anchor) || ParentOf(anchor) == element) return false;
  const pdf::Element parent = ParentOf(element);
  if (parent.IsNone()) return false;
  if (asSibling) {
    if (ParentOf(anchor).IsNone()) return false;
    MoveBesideAnchor(element, parent, anchor, index);
    return true;
  }
  const pdf::FixedRect box = BoxOf(element);
  const pdf::FixedRect anchorBox = BoxOf(anchor);
  const bool overlap = OverlapOnOnePage(element, anchor, box, anchorBox);
  if (!overlap && !inCell) return false;
  RemoveElementKid(parent, element);
  const bool first = overlap && box.top > anchorBox.top;
  CallHost(pdf::StructWrite::InsertKid, anchor, element, first ? kInsertFirstIndex : kAppendKidIndex);
  return true;
}

}  // namespace vlmx
