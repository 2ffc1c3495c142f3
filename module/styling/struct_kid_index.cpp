/*
 * Finds an element's place under its parent by a linear scan, and the parent itself by asking the
 * host. Kids that are not elements are skipped but still take up an index.
 */
#include "module/styling/struct_kid_index.h"

#include "module/include/hft_table.h"
#include "module/structmodel/struct_kid.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

int32_t FindStructKidIndex(pdf::Element parent, pdf::Element element) {
  if (parent.IsNone()) return -1;
  const int32_t count = KidCountOf(parent);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(parent, i);
    if (kid.IsElement() && kid.element == element) return i;
  }
  return -1;
}

pdf::Element ParentOf(pdf::Element element) {
  pdf::Element parent;
  if (!CallHost(pdf::StructRead::Parent, element, &parent, nullptr)) return {};
  return parent;
}

}  // namespace vlmx
