// FilledParagraphs: the paragraphs whose content the print route's page tagging opened since the
// structure pass last released them, so that each page's attach and release steps visit what the
// page filled rather than every element of the document.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vlmx {

class CElementTable;
class CParagraph;
class CStructElem;

/// The element tables of the print route, in colour order.
using ElementTables = std::vector<std::unique_ptr<CElementTable>>;

/// One place of the element tables: element `index` of table number `table`.
struct ElementSlot {
  size_t table = 0;
  int32_t index = 0;
  auto operator<=>(const ElementSlot&) const = default;
};

/// Puts the slots in the order of the attach walk (table, then index), each once.
void PutInWalkOrder(std::vector<ElementSlot>& slots);

/// The log of filled paragraphs, with an index from each element to the slots that hold it.
/// A paragraph may be noted any number of times, and one outside the tables (a list part) too.
/// Every step of the page tagging that clears a paragraph's container flag or opens its
/// container notes it (MarkParagraphFilled; the callers of BuildRunSpans note the paragraph
/// first): a paragraph filled without a note would be neither attached nor released.
class FilledParagraphs {
 public:
  /// Records that the paragraph's container flag was cleared or its container opened.
  void Note(CParagraph& paragraph) { noted_.push_back(&paragraph); }
  /// The slots of the tables that hold a noted paragraph, in table and index order, each once.
  std::vector<ElementSlot> NotedSlots(const ElementTables& tables);
  /// The noted paragraphs that are among `parts`, in the order of `parts`, each once.
  std::vector<CParagraph*> NotedAmong(const std::vector<std::unique_ptr<CParagraph>>& parts);
  /// The slots below `limit` whose element lies in a table cell, in table and index order. A cell
  /// that prints nothing takes no run, so the attach walk reaches it by its place instead.
  std::vector<ElementSlot> CellSlotsBelow(const ElementTables& tables, int32_t limit);
  /// Forgets every noted paragraph; the index stays.
  void Clear() { noted_.clear(); }

 private:
  void IndexTables(const ElementTables& tables);
  bool TablesChanged(const ElementTables& tables) const;
  void IndexParts(const std::vector<std::unique_ptr<CParagraph>>& parts);

  std::vector<CParagraph*> noted_;
  std::unordered_multimap<const CStructElem*, ElementSlot> slots_;
  std::vector<ElementSlot> cellSlots_;
  std::vector<int32_t> indexedCounts_;
  std::unordered_map<const CParagraph*, size_t> partPositions_;
};

/// The current request's log, made on first use; E_POINTER when there is no request.
FilledParagraphs& RequestFilledParagraphs();
/// Clears the paragraph's container flag, as the page tagging does when it opens content for the
/// paragraph, and notes the paragraph in the request's log.
void MarkParagraphFilled(CParagraph& paragraph);

}  // namespace vlmx
