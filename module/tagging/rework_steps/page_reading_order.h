// The reading order of the pages that carry floating objects (text boxes, floating shapes,
// figures, watermarks): their section-level kids are put in the order in which the page is
// read, and the text boxes of each such page are styled as blocks where they stand alone.
#pragma once

#include <cstdint>
#include <vector>

namespace vlmx {

struct CIncorrectTagFixer;
struct PageRecord;

/// Files the kids met on `page` (0-based). A page that already has records got them from an
/// earlier section: the records are appended, the document counts as sharing pages, and every
/// page up to the later of `page` and `nextPage` is listed as carrying floating objects.
void FilePageRecords(CIncorrectTagFixer& fixer, int32_t page, const std::vector<PageRecord>& records,
                     int32_t nextPage);

/// Reorders every floating-object page outside sections with text columns, styles their text
/// boxes, examines the not rasterised text boxes of the pages with text columns, and empties
/// the shared page lists. Every error ends the pass quietly.
void ProcessTextBoxes(CIncorrectTagFixer& fixer);

}  // namespace vlmx
