#include "module/structmodel/span.h"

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
  if (link->m_element.IsNone() || link->m_parent == nullptr || link->m_parent->m_element.IsNone()) return;
  CallHost(pdf::StructWrite::InsertKid, link->m_parent->m_element, link->m_element, pdf::kInsertLast);
  link->m_attached = 1;
}

}  // namespace

void CSpan::AttachToParent() {
  if (m_attached != 0 || !CanInsertUnderParent()) return;
  CallHost(pdf::StructWrite::InsertKid, m_parent->m_element, m_element, pdf::kInsertLast);
  m_attached = 1;
  WriteAttributes();
  AttachEnclosingLink(m_parent);
}

void CSpan::AddRect(const pdf::FixedQuad& quad) {
  auto* parent = dynamic_cast<CSpan*>(m_parent);
  if (parent == nullptr || parent == this) return;
  parent->AddRect(quad);
}

void CSpan::CreateOwnElement(pdf::Atom type) { m_element = NewStructElement(CurrentElementCreation(), type); }

bool CSpan::CanInsertUnderParent() const {
  return !m_element.IsNone() && m_parent != nullptr && !m_parent->m_element.IsNone();
}

}  // namespace vlmx
