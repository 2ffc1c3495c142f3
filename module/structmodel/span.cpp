/*
 * Puts inline elements into the structure tree when their text is met, so the order of the
 * AttachToParent calls decides the order of the kids. The insertion target comes from
 * ElementParent, which skips spans that stand aside, and m_attached keeps a second call from
 * inserting again. Rectangles climb the m_parent chain until an override takes them.
 */
#include "module/structmodel/span.h"

#include <unordered_set>

#include "module/include/hft_table.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/hyperlink.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The first span attached inside a link attaches the link under its own parent, so that the
/// link's place among its parent's kids follows the order of its first spans.
void AttachEnclosingLink(CStructElem* parent) {
  auto* link = dynamic_cast<CHyperlink*>(parent);
  if (link == nullptr || link->m_attached != 0) return;
  CStructElem* holder = link->ElementParent();
  // Returning here leaves m_attached at 0, so the next span attached inside the link tries again.
  if (link->m_element.IsNone() || holder == nullptr || holder->m_element.IsNone()) return;
  CallHost(pdf::StructWrite::InsertKid, holder->m_element, link->m_element, pdf::kInsertLast);
  link->m_attached = 1;
}

}  // namespace

void CSpan::AttachToParent() {
  if (m_attached != 0 || !CanInsertUnderParent()) return;
  CStructElem* parent = ElementParent();
  CallHost(pdf::StructWrite::InsertKid, parent->m_element, m_element, pdf::kInsertLast);
  m_attached = 1;
  WriteAttributes();
  AttachEnclosingLink(parent);
}

void CSpan::AddRect(const pdf::FixedQuad& quad) {
  // Follows m_parent, not ElementParent, so spans that stand aside pass rectangles on too; at a
  // parent that is not a CSpan the rectangle is dropped.
  auto* parent = dynamic_cast<CSpan*>(m_parent);
  if (parent == nullptr || parent == this) return;
  parent->AddRect(quad);
}

void CSpan::CreateOwnElement(pdf::Atom type) { m_element = NewStructElement(CurrentElementCreation(), type); }

CStructElem* CSpan::ElementParent() const {
  // Guards against a cycle of parents: a span met twice fails the insert and ends the walk.
  std::unordered_set<const CStructElem*> seen{this};
  CStructElem* parent = m_parent;
  for (const auto* span = dynamic_cast<const CSpan*>(parent);
       span != nullptr && span->StandsAside() && seen.insert(span).second;
       span = dynamic_cast<const CSpan*>(parent)) {
    parent = span->m_parent;
  }
  return parent;
}

bool CSpan::CanInsertUnderParent() const {
  const CStructElem* parent = ElementParent();
  return !m_element.IsNone() && parent != nullptr && !parent->m_element.IsNone();
}

}  // namespace vlmx
