/*
 * Links an element and its unattached ancestors into the structure tree, working from the element
 * upwards.
 */
#include "module/tagging/print/attach_chain.h"

#include <unordered_set>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_elem.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

void AttachParentChain(CStructElem& object) {
  std::unordered_set<const CStructElem*> seen;
  for (CStructElem* current = &object; current->m_attached == 0 && seen.insert(current).second;
       current = current->m_parent) {
    CStructElem* parent = current->m_parent;
    // An object with no parent, or its own parent, ends the walk and keeps m_attached at 0.
    if (parent == nullptr || parent == current) return;
    CallHost(pdf::StructWrite::InsertKid, parent->m_element, current->m_element, pdf::kInsertLast);
    current->m_attached = 1;
  }
}

}  // namespace vlmx
