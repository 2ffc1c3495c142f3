/*
 * Makes a list item's body paragraph on demand and inserts its element in a separate step, with
 * the item's list state and the body's m_attached flag keeping both from happening twice.
 */
#include "module/structmodel/list_item_body.h"

#include <memory>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/paragraph.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

CParagraph& ListBodyOf(DocPrepContext& context, CParagraph& item) {
  if (item.ListItem().listBody == nullptr) {
    // The paragraph is allocated on its own, so this reference and the pointer kept in the item
    // survive growth of the owning container.
    CParagraph& body = *context.listItemParts.emplace_back(std::make_unique<CParagraph>());
    body.SetTypeName(u"LBody");
    body.m_parent = &item;
    item.EditListItem().listBody = &body;
  }
  return *item.ListItem().listBody;
}

void InsertListBody(CParagraph& item, CParagraph& body) {
  if (body.m_attached != 0) return;
  CallHost(pdf::StructWrite::InsertKid, item.m_element, body.m_element, pdf::kInsertLast);
  body.m_attached = 1;
}

}  // namespace vlmx
