#include "module/tagging/print/page_attach.h"

#include <memory>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "module/media/c3d_data.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/section.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/table_elements.h"
#include "module/tagging/print/filled_paragraphs.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/com/error.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

DocPrepContext& Marking() {
  if (g_pConversionContext == nullptr || !g_pConversionContext->docPrep)
    throw com::Error(com::E_POINTER, "no document-preparation context");
  return *g_pConversionContext->docPrep;
}

void AppendKid(const CStructElem& parent, pdf::Element kid) {
  CallHost(pdf::StructWrite::InsertKid, parent.m_element, kid, pdf::kInsertLast);
}

/// Whether the page tagging put content into the element: a paragraph opened a container or
/// span on the page, a shape took an object or a run.
bool HoldsContent(const CStructElem& element) {
  if (const auto* paragraph = dynamic_cast<const CParagraph*>(&element))
    return paragraph->m_containerFlag == 0;
  if (const auto* shape = dynamic_cast<const CShape*>(&element)) return shape->m_empty == 0;
  return false;
}

CSection* SectionOf(const DocPrepContext& marking, int32_t sectionIndex) {
  CStructElem* section = nullptr;
  marking.GetStructElem(&section, sectionIndex);
  return static_cast<CSection*>(section);
}

bool IsLastPage(const DocPrepContext& marking, const PageTagRecord& record) {
  return marking.pageCount == record.m_pageIndex + 1;
}

/// Whether an element without content goes into the tree on this page: only under a parent not
/// yet inserted, and then by the parent's type and the paragraph index that took a run last.
/// An empty cell before that index lies on this page or an earlier one, so it goes on now, in its
/// place among the cells that printed: a cell left out would leave its row short or missing.
bool EmptyElementGoesOn(const DocPrepContext& marking, const PageTagRecord& record,
                        const CStructElem& element, int32_t index) {
  const CStructElem* parent = element.m_parent;
  if (parent == nullptr || parent->m_attached != 0) return false;
  const pdf::Atom type = CallHost(pdf::StructRead::Type, parent->m_element);
  const uint64_t start = static_cast<uint64_t>(static_cast<int64_t>(record.m_paragraphStartIndex));
  const uint64_t position = static_cast<uint64_t>(index);
  const bool lastPage = IsLastPage(marking, record);
  if (type == GetTDAtom()) return position <= start || lastPage;
  if (type == GetTHAtom()) return position < start || lastPage;
  return lastPage;
}

/// The top of a chain goes under the Word section of the element the chain started from.
void PlaceChainTop(const DocPrepContext& marking, CStructElem& top, int32_t sectionIndex) {
  CSection* section = SectionOf(marking, sectionIndex);
  if (section == nullptr || dynamic_cast<CSection*>(&top) != nullptr) return;
  AppendKid(*section, top.m_element);
  top.m_parent = section;
}

/// Inserts every ancestor of the element that is not inserted yet, each under its parent; an
/// element without a parent becomes the top of its own chain. A cycle of parents ends the walk.
void AttachAncestors(const DocPrepContext& marking, CStructElem& element) {
  if (element.m_parent == nullptr) element.m_parent = &element;
  CStructElem* ancestor = element.m_parent;
  while (ancestor->m_attached == 0) {
    CStructElem* next = ancestor->m_parent;
    ancestor->m_attached = 1;
    if (next == nullptr) return;
    if (next == ancestor) return PlaceChainTop(marking, *ancestor, element.m_sectionIndex);
    AppendKid(*next, ancestor->m_element);
    ancestor = next;
  }
}

bool HasLinkAnnotation(const CShape& shape) {
  return !shape.m_link.m_target.empty() && !shape.m_link.m_annotation.IsNone();
}

bool Has3DAnnotation(const CShape& shape) {
  return shape.m_3dData != nullptr && !shape.m_3dData->m_annotation.IsNone();
}

/// A floating shape under its section, then its Link and 3D elements under it. The 3D element
/// goes in however the shape is reached, so that its annotation is never outside the tree.
void AttachFloatingShape(const DocPrepContext& marking, CNonInlineShape& shape) {
  CSection* section = SectionOf(marking, shape.m_sectionIndex);
  if (section != nullptr) AppendKid(*section, shape.m_element);
  if (HasLinkAnnotation(shape)) AppendKid(shape, shape.m_link.m_element);
  if (Has3DAnnotation(shape)) AppendKid(shape, shape.m_3dData->m_element);
  shape.m_attached = 1;
  shape.m_parent = section;
}

bool IsPlaceable(const CNonInlineShape& shape) { return shape.m_attached == 0 && HoldsContent(shape); }

void AttachAnchoredShapes(const DocPrepContext& marking, const PageTagRecord& record,
                          const CStructElem& anchor) {
  for (CShape* s = record.m_floatingShapes; s != nullptr; s = s->m_nextShape) {
    auto* shape = static_cast<CNonInlineShape*>(s);
    if (IsPlaceable(*shape) && shape->m_anchorParagraph == &anchor) AttachFloatingShape(marking, *shape);
  }
}

void AttachElement(DocPrepContext& marking, PageTagRecord& record, CStructElem& element, int32_t index) {
  if (!HoldsContent(element) && !EmptyElementGoesOn(marking, record, element, index)) return;
  AttachAncestors(marking, element);
  auto* paragraph = dynamic_cast<CParagraph*>(&element);
  if (paragraph != nullptr) paragraph->CreateLinkAnnotations(record.m_page);
  if (element.m_attached == 0 && element.m_parent != &element) {
    AppendKid(*element.m_parent, element.m_element);
    element.m_attached = 1;
  }
  if (paragraph != nullptr && paragraph->HasAnchoredShape() != 0)
    AttachAnchoredShapes(marking, record, element);
}

/// Whether the table's element holds a "TR" without kids: the empty row given before.
bool HasEmptyRow(const CTable& table) {
  for (int32_t i = 0, n = CallHost(pdf::StructRead::KidCount, table.m_element); i < n; ++i) {
    pdf::Element kid;
    pdf::ContentObject content;
    if (CallHost(pdf::StructRead::KidAt, table.m_element, i, &kid, &content, nullptr) != GetStructElemAtom())
      continue;
    if (CallHost(pdf::StructRead::Type, kid) == GetTRAtom() && CallHost(pdf::StructRead::KidCount, kid) == 0)
      return true;
  }
  return false;
}

void GiveEmptyRows(const DocPrepContext& marking) {
  for (CTable* table : marking.tablesWithoutBodyRows) {
    if (table == nullptr || HasEmptyRow(*table)) continue;
    const auto row = std::make_unique<CRow>();
    row->m_attached = 1;
    AppendKid(*table, row->m_element);
  }
}

/// Every slot of every table, in table and index order.
std::vector<ElementSlot> AllSlots(const ElementTables& tables) {
  std::vector<ElementSlot> slots;
  for (size_t t = 0; t < tables.size(); ++t)
    for (int32_t i = 0, n = tables[t]->GetCount(); i < n; ++i) slots.push_back({t, i});
  return slots;
}

/// The slots whose element can go on before the last page: those the page filled, the cells'
/// paragraphs below the paragraph start index, and in each table the one at that index, where an
/// empty element under an unattached "TD" goes on. Every other slot holds a paragraph (the tables
/// hold the captured paragraphs only) without content, which waits for the last page.
std::vector<ElementSlot> SlotsBeforeLastPage(const ElementTables& tables, int32_t startIndex) {
  FilledParagraphs& filled = RequestFilledParagraphs();
  std::vector<ElementSlot> slots = filled.NotedSlots(tables);
  const std::vector<ElementSlot> cells = filled.CellSlotsBelow(tables, startIndex);
  slots.insert(slots.end(), cells.begin(), cells.end());
  for (size_t t = 0; t < tables.size(); ++t)
    if (startIndex >= 0 && startIndex < tables[t]->GetCount()) slots.push_back({t, startIndex});
  PutInWalkOrder(slots);
  return slots;
}

/// The slots the walk must visit on this page, in the order of the whole walk; the rest would
/// neither hold content nor go on as empty elements.
std::vector<ElementSlot> SlotsThatMayGoOn(const DocPrepContext& marking, const PageTagRecord& record) {
  if (IsLastPage(marking, record)) return AllSlots(marking.elementTables);
  return SlotsBeforeLastPage(marking.elementTables, record.m_paragraphStartIndex);
}

void EnsureStructureRoot() {
  const pdf::Document document = g_pConversionContext->pdfDocument;
  pdf::Element root;
  if (!CallHost(pdf::StructRead::Root, document, &root))
    CallHost(pdf::StructWrite::CreateRoot, document, &root);
}

}  // namespace

void AttachPageElements(PageTagRecord& record) {
  DocPrepContext& marking = Marking();
  EnsureStructureRoot();
  std::vector<CElementTable*> tables;
  for (const auto& table : marking.elementTables) tables.push_back(table.get());
  for (const ElementSlot& slot : SlotsThatMayGoOn(marking, record)) {
    CStructElem* element = nullptr;
    tables[slot.table]->GetElementAt(slot.index, &element);
    if (element != nullptr) AttachElement(marking, record, *element, slot.index);
  }
  for (CShape* s = record.m_floatingShapes; s != nullptr; s = s->m_nextShape) {
    auto* shape = static_cast<CNonInlineShape*>(s);
    if (IsPlaceable(*shape)) AttachFloatingShape(marking, *shape);
  }
  GiveEmptyRows(marking);
}

}  // namespace vlmx
