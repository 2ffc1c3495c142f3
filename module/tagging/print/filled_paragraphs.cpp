#include "module/tagging/print/filled_paragraphs.h"

#include <algorithm>

#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/table_elements.h"
#include "module/tagging/print/print_request.h"

namespace vlmx {

namespace {

bool LiesInTableCell(const CStructElem& element) {
  return dynamic_cast<const CCell*>(element.m_parent) != nullptr;
}

template <typename T>
void SortUnique(std::vector<T>& values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

void PutInWalkOrder(std::vector<ElementSlot>& slots) { SortUnique(slots); }

// The tables are filled while the document is captured, before any page is tagged; a change of
// a count all the same makes the index anew rather than leave a slot out.
bool FilledParagraphs::TablesChanged(const ElementTables& tables) const {
  if (indexedCounts_.size() != tables.size()) return true;
  for (size_t t = 0; t < tables.size(); ++t)
    if (tables[t]->GetCount() != indexedCounts_[t]) return true;
  return false;
}

// Each slot is read as the attach walk reads it, so that an element held in several slots, or a
// slot that the lookup does not reach, is indexed exactly as the walk would meet it.
void FilledParagraphs::IndexTables(const ElementTables& tables) {
  slots_.clear();
  cellSlots_.clear();
  indexedCounts_.clear();
  for (size_t t = 0; t < tables.size(); ++t) {
    const int32_t count = tables[t]->GetCount();
    indexedCounts_.push_back(count);
    for (int32_t i = 0; i < count; ++i) {
      CStructElem* element = nullptr;
      tables[t]->GetElementAt(i, &element);
      if (element == nullptr) continue;
      slots_.emplace(element, ElementSlot{t, i});
      if (LiesInTableCell(*element)) cellSlots_.push_back({t, i});
    }
  }
}

std::vector<ElementSlot> FilledParagraphs::NotedSlots(const ElementTables& tables) {
  if (TablesChanged(tables)) IndexTables(tables);
  std::vector<ElementSlot> found;
  for (const CParagraph* paragraph : noted_) {
    const auto [first, last] = slots_.equal_range(paragraph);
    for (auto it = first; it != last; ++it) found.push_back(it->second);
  }
  PutInWalkOrder(found);
  return found;
}

std::vector<ElementSlot> FilledParagraphs::CellSlotsBelow(const ElementTables& tables, int32_t limit) {
  if (TablesChanged(tables)) IndexTables(tables);
  std::vector<ElementSlot> found;
  for (const ElementSlot& slot : cellSlots_)
    if (slot.index < limit) found.push_back(slot);
  return found;
}

// The parts only grow, one at the end at a time, while the pages are tagged.
void FilledParagraphs::IndexParts(const std::vector<std::unique_ptr<CParagraph>>& parts) {
  if (partPositions_.size() > parts.size()) partPositions_.clear();
  for (size_t p = partPositions_.size(); p < parts.size(); ++p) partPositions_.emplace(parts[p].get(), p);
}

std::vector<CParagraph*> FilledParagraphs::NotedAmong(const std::vector<std::unique_ptr<CParagraph>>& parts) {
  IndexParts(parts);
  std::vector<size_t> positions;
  for (const CParagraph* paragraph : noted_) {
    const auto at = partPositions_.find(paragraph);
    if (at != partPositions_.end() && at->second < parts.size() && parts[at->second].get() == paragraph)
      positions.push_back(at->second);
  }
  SortUnique(positions);
  std::vector<CParagraph*> found;
  for (const size_t p : positions) found.push_back(parts[p].get());
  return found;
}

FilledParagraphs& RequestFilledParagraphs() {
  std::unique_ptr<FilledParagraphs>& log = PrintPreparation().filledParagraphs;
  if (!log) log = std::make_unique<FilledParagraphs>();
  return *log;
}

void MarkParagraphFilled(CParagraph& paragraph) {
  RequestFilledParagraphs().Note(paragraph);
  paragraph.m_containerFlag = 0;
}

}  // namespace vlmx
