/*
 * Detaches structure elements and moves them between parents, checking that the objects involved
 * exist before the tree is changed.
 */
#include "module/structmodel/element_moves.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

// An absent object shows up as an empty handle or as the PDF null object. The handle is tested
// first, so the host is not asked about an empty one.
bool Exists(pdf::Object object) {
  return !object.IsNone() && !CallHost(pdf::PdfObj::Equal, object, CallHost(pdf::PdfObj::Null));
}

pdf::Element ParentOf(pdf::Element element) {
  pdf::Element parent;
  int32_t ignored = 0;
  if (!CallHost(pdf::StructRead::Parent, element, &parent, &ignored)) return {};
  return parent;
}

}  // namespace

void RemoveElementFromParent(pdf::Element element) {
  TryHostStep("RemoveElementFromParent", [&] {
    if (!Exists(element)) return;
    const pdf::Element parent = ParentOf(element);
    if (Exists(parent)) CallHost(pdf::StructWrite::RemoveKid, parent, element);
  });
}

void MoveElementToParent(pdf::Element element, pdf::Element newParent, int32_t index) {
  TryHostStep("MoveElementToParent", [&] {
    if (!Exists(element) || !Exists(newParent)) return;
    const pdf::Element parent = ParentOf(element);
    if (!Exists(parent)) return;
    // Removal comes first, so index counts the new parent's kids without the element. Within one
    // parent that shifts positions: after the first of three kids is taken out, the former third
    // is at index 1.
    CallHost(pdf::StructWrite::RemoveKid, parent, element);
    CallHost(pdf::StructWrite::InsertKid, newParent, element, index);
  });
}

}  // namespace vlmx
