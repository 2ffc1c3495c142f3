/*
 * Rearranges the structure kids of pages with floating objects by where their boxes stand on the
 * page. FilePageRecords collects the kids per page beforehand. ProcessTextBoxes then sets the
 * pages with text columns aside, works out the kid position at which each page starts, and takes
 * one page at a time through the shared g_PageKidBoxes: boxes in, sort, placement, text box
 * styling, clearing. g_FloatingObjectPages counts pages from 1, the page records count them from
 * 0. The shared lists are emptied at the end, so a further run needs them filled again.
 */
#include "module/tagging/rework_steps/page_reading_order.h"

#include <algorithm>
#include <optional>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/styling/section_columns.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/element_class_number.h"
#include "module/tagging/rework_steps/incorrect_tag_fixer.h"
#include "module/tagging/rework_steps/standalone_text_boxes.h"
#include "module/tagging/tagging_globals.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// A kid of the page being reordered, as the sort compares it.
struct VisualRecord {
  int32_t kidIndex = 0;
  float left = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  bool whitespace = false;
};

pdf::Element ParentOf(pdf::Element element) {
  pdf::Element parent;
  int32_t ignored = 0;
  if (!CallHost(pdf::StructRead::Parent, element, &parent, &ignored) || parent.IsNone() ||
      IsNullObject(parent))
    return {};
  return parent;
}

/// Takes the element out of its parent and puts it at `position` there.
void PlaceAt(pdf::Element element, int32_t position) {
  const pdf::Element parent = ParentOf(element);
  if (parent.IsNone()) return;
  // Removed first, so `position` counts the parent's kids without the element; the insert goes
  // behind the kid at position - 1.
  RemoveElementKid(parent, element);
  CallHost(pdf::StructWrite::InsertKid, parent, element, position - 1);
}

void CollectMultiColumnPages(CIncorrectTagFixer& fixer) {
  for (const MultiColumnSectionPage& section : MultiColumnSectionPages()) {
    if (!section.valid) continue;
    const int32_t first = section.startPage == -1 ? section.endPage : section.startPage;
    for (int32_t page = first; page <= section.endPage; ++page) {
      // The erase tells whether the page was listed, so a page covered by two sections is taken
      // over once and a page without floating objects not at all.
      if (g_FloatingObjectPages.erase(page) != 0) fixer.multiColumnPages.push_back(page);
    }
  }
}

int32_t KidsOnPage(const CIncorrectTagFixer& fixer, int32_t page, size_t records) {
  const auto found = fixer.nonContentCounts.find(page);
  return static_cast<int32_t>(records) + (found == fixer.nonContentCounts.end() ? 0 : found->second);
}

// Adds up the kid counts of the pages before each page: with 4 kids on page 0 and 5 on page 1,
// pages 0, 1 and 2 start at 0, 4 and 9. Without records for page 0 there is no base to count from,
// and StartPosition falls back on the first kid index of the page.
void ComputePageKidOffsets(CIncorrectTagFixer& fixer) {
  fixer.runningOffset = 0;
  const auto first = fixer.pageRecords.find(0);
  if (first == fixer.pageRecords.end()) {
    fixer.offsetsValid = false;
    return;
  }
  fixer.currentPageSize = KidsOnPage(fixer, 0, first->second.size());
  fixer.firstKidOffsets[0] = 0;
  for (auto page = std::next(first); page != fixer.pageRecords.end(); ++page) {
    fixer.runningOffset += fixer.currentPageSize;
    fixer.currentPageSize = KidsOnPage(fixer, page->first, page->second.size());
    fixer.firstKidOffsets[page->first] = fixer.runningOffset;
  }
}

/// False when a kid of the page has no valid box: the page is then left as it is.
bool CollectPageKidBoxes(const CIncorrectTagFixer& fixer, int32_t page) {
  bool result = true;
  Swallow(ErrorKinds::Any, "CollectPageKidBoxes", [&] {
    HostFrame frame;
    const auto records = fixer.pageRecords.find(page);
    if (records == fixer.pageRecords.end()) return;
    for (const PageRecord& record : records->second) {
      const std::optional<pdf::FixedRect> box = ValidBoxOf(record.element);
      if (!box) {
        g_PageKidBoxes.clear();
        result = false;
        return;
      }
      // An entry already there is kept, so the map has to be empty when a page's collection
      // starts.
      g_PageKidBoxes.try_emplace(record.kidIndex, PageKidBox{record.element, *box});
    }
  });
  return result;
}

/// Whether two vertical extents share a line: each one's middle lies within the other.
bool ShareOneLine(const VisualRecord& a, const VisualRecord& b) {
  // Extents of 700 to 680 and 695 to 675 have the middles 690 and 685, each inside the other
  // extent, so they share a line.
  const float middleA = (a.top + a.bottom) * 0.5f;
  const float middleB = (b.top + b.bottom) * 0.5f;
  return b.bottom <= middleA && middleA <= b.top && a.bottom <= middleB && middleB <= a.top;
}

bool OneInsideTheOther(const VisualRecord& a, const VisualRecord& b) {
  return (b.bottom > a.bottom && a.top > b.top) || (a.bottom > b.bottom && b.top > a.top);
}

/// Boxes on one line read from left to right, others from top to bottom.
bool CompareVisualOrder(const VisualRecord& a, const VisualRecord& b) {
  if (!a.whitespace && !b.whitespace && ShareOneLine(a, b)) return b.left > a.left;
  // A tall box beside a small one is ordered by the left edges: with one box from 700 to 600 at
  // left 300 and another from 695 to 680 at left 72, the small box comes first although its top is
  // lower. A larger top is higher on the page.
  if (OneInsideTheOther(a, b)) return b.left > a.left;
  return a.top > b.top;
}

VisualRecord VisualRecordOf(int32_t kidIndex, const PageKidBox& kid) {
  return VisualRecord{kidIndex, pdf::FixedToFloat(kid.box.left), pdf::FixedToFloat(kid.box.top),
                      pdf::FixedToFloat(kid.box.bottom), IsWhitespaceOnlyParagraph(kid.element, true, false)};
}

bool IsContinuedOnPage(pdf::Element element, int32_t page) {
  return std::any_of(
      g_ContinuedElements.begin(), g_ContinuedElements.end(),
      [&](const ContinuedElement& entry) { return entry.element == element && entry.page == page; });
}

/// Takes the kid that continues on the next page out of the sort: it stays last on its page.
pdf::Element TakePinnedElement(int32_t page) {
  pdf::Element pinned;
  for (auto kid = g_PageKidBoxes.begin(); kid != g_PageKidBoxes.end();) {
    if (IsContinuedOnPage(kid->second.element, page)) {
      pinned = kid->second.element;
      kid = g_PageKidBoxes.erase(kid);
    } else {
      ++kid;
    }
  }
  return pinned;
}

std::vector<VisualRecord> SortedVisualRecords() {
  std::vector<VisualRecord> records;
  for (const auto& [kidIndex, kid] : g_PageKidBoxes) records.push_back(VisualRecordOf(kidIndex, kid));
  // The comparison need not be a strict weak ordering: a stable merge sort stays in bounds.
  std::stable_sort(records.begin(), records.end(), CompareVisualOrder);
  return records;
}

int32_t StartPosition(const CIncorrectTagFixer& fixer, int32_t page) {
  if (g_PageKidBoxes.empty()) return 0;
  if (!fixer.offsetsValid) return g_PageKidBoxes.begin()->first;
  const auto offset = fixer.firstKidOffsets.find(page);
  return offset == fixer.firstKidOffsets.end() ? 0 : offset->second;
}

/// Puts the page's kids in reading order from `counter` on; returns the position after them.
int32_t PlaceInReadingOrder(CIncorrectTagFixer& fixer, const std::vector<VisualRecord>& order,
                            int32_t counter) {
  // From the cursor on, the map holds exactly the kids not yet placed. When kids 4, 5 and 6 are to
  // be read as 5, 4, 6 from position 4, kid 5 is moved to 4 and erased, then 4 and 6 each meet the
  // cursor and stay where they are; 7 is returned. Once pages are shared between sections, a kid
  // is moved even when it meets the cursor.
  auto cursor = g_PageKidBoxes.begin();
  for (const VisualRecord& record : order) {
    if (cursor == g_PageKidBoxes.end()) break;
    const auto kid = g_PageKidBoxes.find(record.kidIndex);
    // A copy, because the entry may be erased before its element and box are used below.
    const PageKidBox placed = kid->second;
    if (record.kidIndex == cursor->first && !fixer.pageShared) {
      ++cursor;
    } else {
      PlaceAt(placed.element, counter);
      // Cursor and `kid` are the same entry here, so the cursor has to take the iterator that
      // erase returns.
      if (record.kidIndex == cursor->first)
        cursor = g_PageKidBoxes.erase(cursor);
      else
        g_PageKidBoxes.erase(kid);
    }
    if (TypeOf(placed.element) == GetTextBoxAtom())
      fixer.pageTextBoxes.push_back({placed.element, placed.box});
    ++counter;
  }
  return counter;
}

void ReorderPageKids(CIncorrectTagFixer& fixer, int32_t page) {
  Swallow(ErrorKinds::Any, "ReorderPageKids", [&] {
    HostFrame frame;
    if (g_PageKidBoxes.empty()) return;
    const pdf::Element pinned = TakePinnedElement(page);
    const std::vector<VisualRecord> order = SortedVisualRecords();
    const int32_t counter = PlaceInReadingOrder(fixer, order, StartPosition(fixer, page));
    StyleStandaloneTextBoxes(fixer);
    // The counter is 0 when the pinned kid was the page's only one, and it then stays in place.
    // With kids 4 to 6 and 4 pinned, the other two bring the counter from 4 to 6; taking 4 out
    // shifts them to 4 and 5, and the pinned kid goes back in at 6.
    if (!pinned.IsNone() && counter != 0) PlaceAt(pinned, counter);
  });
  // Outside the Swallow, so that an error on this page leaves no boxes behind for the next one.
  g_PageKidBoxes.clear();
  fixer.pageTextBoxes.clear();
}

/// On pages with text columns only the frames of not rasterised text boxes are examined.
void ExamineMultiColumnPage(CIncorrectTagFixer& fixer, int32_t page) {
  if (CollectPageKidBoxes(fixer, page - 1)) {
    for (const auto& [kidIndex, kid] : g_PageKidBoxes) {
      if (TypeOf(kid.element) == GetTextBoxAtom() &&
          GetElementClassNumber(kid.element, "TBNotRasterized") != 0)
        RemovePathOnlyFigure(kid.element);
    }
  }
  g_PageKidBoxes.clear();
}

void ReorderFloatingObjectPages(CIncorrectTagFixer& fixer) {
  // Has to come first: it removes pages from the set that the loop below walks.
  CollectMultiColumnPages(fixer);
  if (!fixer.pageRecords.empty()) ComputePageKidOffsets(fixer);
  for (const int32_t page : g_FloatingObjectPages) {
    const int32_t index = page - 1;
    if (index >= 0 && index <= fixer.pageCount && CollectPageKidBoxes(fixer, index))
      ReorderPageKids(fixer, index);
  }
  for (const int32_t page : fixer.multiColumnPages) ExamineMultiColumnPage(fixer, page);
}

}  // namespace

void FilePageRecords(CIncorrectTagFixer& fixer, int32_t page, const std::vector<PageRecord>& records,
                     int32_t nextPage) {
  const auto filed = fixer.pageRecords.find(page);
  if (filed == fixer.pageRecords.end()) {
    fixer.pageRecords.emplace(page, records);
    return;
  }
  fixer.pageShared = true;
  const int32_t last = std::max(page, nextPage);
  // Page 3 with a next page of 5 lists 1 to 6, the 1-based numbers of pages 0 to 5.
  for (int32_t number = 1; number <= last + 1; ++number) g_FloatingObjectPages.insert(number);
  filed->second.insert(filed->second.end(), records.begin(), records.end());
}

void ProcessTextBoxes(CIncorrectTagFixer& fixer) {
  Swallow(ErrorKinds::Any, "ProcessTextBoxes", [&] {
    HostFrame frame;
    ReorderFloatingObjectPages(fixer);
  });
  g_PageKidBoxes.clear();
  MultiColumnSectionPages().clear();
  g_FloatingObjectPages.clear();
  g_ContinuedElements.clear();
}

}  // namespace vlmx
