/*
 * Wraps single host calls as the small reads and edits of structure elements that the rework steps
 * share.
 */
#include "module/tagging/rework/structure_edits.h"

#include <cstdint>

#include "module/include/hft_table.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

pdf::Atom TypeOf(pdf::Element element) { return CallHost(pdf::StructRead::Type, element); }

void RemoveElementKid(pdf::Element parent, pdf::Element kid) {
  CallHost(pdf::StructWrite::RemoveKid, parent, kid);
}

void AppendElementKid(pdf::Element parent, pdf::Element kid) {
  CallHost(pdf::StructWrite::InsertKid, parent, kid, kAppendKidIndex);
}

// Removal comes first, so a kid moved within one parent ends up last instead of being listed
// twice.
void MoveElementKid(pdf::Element from, pdf::Element kid, pdf::Element to) {
  RemoveElementKid(from, kid);
  AppendElementKid(to, kid);
}

pdf::Object FirstPageOf(pdf::Element element) { return CallHost(pdf::StructRead::FirstPage, element); }

// The None test comes first, so the host is not asked for the type of an absent object.
bool IsNullObject(pdf::Object object) {
  return object.IsNone() || CallHost(pdf::PdfObj::Type, object) == pdf::ObjectType::Null;
}

}  // namespace vlmx
