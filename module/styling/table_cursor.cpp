// The Word table cursor: which Word table a "Table" element stands for, how many pages it spans
// and how many of its rows are header rows.
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/module_logger.h"
#include "module/structmodel/heading_level.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/string_utilities.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/element_alt_text.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/word/range.h"
#include "platform/word/selection.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

int32_t EndPageOf(const word::Range& range) {
  return range.Get<int32_t>(u"Information", static_cast<int32_t>(word::WdInformation::ActiveEndPageNumber));
}

/// The page on which the table's first cell ends, read through Word's selection.
int32_t StartPageOf(const word::Document& document, const word::Table& table) {
  // Moves the selection in Word; this function does not put the earlier one back.
  table.Range().Cells().Item(1).Range().Select();
  const word::Selection selection = document.ActiveWindow().Selection();
  // Once collapsed, the selection's active end is its start, so a first cell that itself crosses a
  // page break gives the page it begins on.
  selection.Collapse(word::WdCollapseDirection::Start);
  return EndPageOf(selection.Range());
}

void RecordTableCountMismatch(const word::Document& document) {
  LogModuleLine(GetModuleLogger(), WideToUtf8(document.Name().c_str()));
  LogModuleLine(GetModuleLogger(), "DynamicPDFCreationFailureReason->TableCountMismatch");
  if (g_pConversionContext != nullptr)
    g_pConversionContext->SetDynamicViewFailure(dynamic_view_failure::TableCountDiffers);
}

/// Whether a row's kids end the count of header rows; `counts` when it is one more header row.
bool RowEndsHeaderCount(pdf::Element row, bool& counts) {
  counts = false;
  // An artifact row, like a row with fewer than two kids below, is passed over: it neither adds to
  // the count nor ends it.
  if (IsArtifactOrPaginationElem(row)) return false;
  const int32_t kids = KidCountOf(row);
  if (kids <= 1) return false;
  int32_t artifacts = 0;
  for (int32_t i = 0; i < kids; ++i) {
    const StructKid kid = ReadStructKid(row, i);
    if (!kid.IsElement()) continue;
    if (IsArtifactOrPaginationElem(kid.element)) {
      ++artifacts;
      continue;
    }
    // One element kid that is neither TH nor artifact makes this a body row, and the header rows
    // end before it.
    if (TypeOf(kid.element) != GetTHAtom()) return true;
  }
  // A row with a single kid left besides its artifacts also ends the count: of three kids, two
  // artifacts and one TH end it, while one artifact and two TH count as a header row.
  if (artifacts == kids - 1) return true;
  counts = true;
  return false;
}

}  // namespace

// Returns true when the element continues the table already under the cursor, and false when the
// cursor moved on. A table from page 3 to page 5 gets a pageSpan of 2: the first call gives false,
// the next two give true with the same index, and the fourth moves to the next table.
bool CDynamicViewStyler::NextWordTable(int32_t& index) {
  if (tableCursor.repeatsLeft != 0) {
    --tableCursor.repeatsLeft;
    index = tableCursor.tableIndex;
    return true;
  }
  ++tableCursor.tableIndex;
  // Past Word's last table the mismatch is recorded and the index still goes out; CountHeaderRows
  // answers -1 for such an index.
  if (tableCursor.tableIndex > wordTables.Count()) {
    RecordTableCountMismatch(wordDocument);
    index = tableCursor.tableIndex;
    return false;
  }
  const word::Table table = wordTables.Item(tableCursor.tableIndex);
  const int32_t endPage = EndPageOf(table.Range());
  const int32_t startPage = StartPageOf(wordDocument, table);
  // A page that cannot be read (or a span below 0) repeats nothing.
  tableCursor.pageSpan = tableCursor.repeatsLeft = std::max(0, endPage - startPage);
  index = tableCursor.tableIndex;
  return false;
}

// Gives -1 without a Word table or its rows, 0 when no row is a heading, and otherwise 1 plus the
// further header rows found in the structure. A host error during the scan keeps the count reached
// so far.
int32_t CDynamicViewStyler::CountHeaderRows(pdf::Element tableElement) {
  if (tableCursor.tableIndex > wordTables.Count()) return -1;
  const word::Table table = wordTables.Item(tableCursor.tableIndex);
  const word::Rows rows = table.Rows();
  int32_t result = -1;
  if (rows) {
    result = 0;
    // Word reports a mix of heading and other rows as a nonzero "undefined" value, so such a table
    // passes this test too.
    if (rows.HeadingFormat() != 0) {
      result = 1;
      TryHostStep("CountHeaderRows", [&] {
        const int32_t kids = KidCountOf(tableElement);
        // Kid 0 is covered by the 1 set above and the last kid is not looked at: with 5 kids, r
        // runs from 1 to 3.
        for (int32_t r = 1; r < kids - 1; ++r) {
          const StructKid row = ReadStructKid(tableElement, r);
          if (!row.IsElement()) continue;
          bool counts = false;
          if (RowEndsHeaderCount(row.element, counts)) break;
          if (counts) ++result;
        }
      });
    }
  }
  tableCursor.notUniform = table.Get<bool>(u"Uniform") ? 0 : 1;
  return result;
}

bool CDynamicViewStyler::HasTableCellLocator(pdf::Element element) {
  bool found = false;
  TryHostStep("HasTableCellLocator", [&] {
    pdf::Element target = element;
    // A text box is judged by its first Figure kid; if it has none, its own alternate text is
    // used.
    if (TypeOf(element) == GetTextBoxAtom()) {
      const int32_t kids = KidCountOf(element);
      for (int32_t i = 0; i < kids; ++i) {
        const StructKid kid = ReadStructKid(element, i);
        if (kid.IsElement() && TypeOf(kid.element) == GetFigureAtom()) {
          target = kid.element;
          break;
        }
      }
    }
    const std::string alt = ElementAltText(target);
    // Both patterns must match, in whatever order they occur.
    found = !alt.empty() && RegexSearch(alt, "C") && RegexSearch(alt, "T");
  });
  return found;
}

}  // namespace vlmx
