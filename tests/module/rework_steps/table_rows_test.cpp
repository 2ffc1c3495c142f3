// The row steps: rows continued over a page break, repeated heading rows and column ageing.
#include "module/tagging/rework_steps/table_rows.h"

#include <vector>

#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

using vlmx::BeginTableRow;
using vlmx::CellSlot;

// Drives BeginTableRow and the row merge on hand-built structure elements. The table state that
// the table step would leave behind is written straight into the context.
class TableRowsTest : public ReworkTest {
 protected:
  void SetUp() override {
    ReworkTest::SetUp();
    tagging = &Open(DocxBuilder().Paragraph("x"));
  }

  /// A row of cells of the given types.
  pdf::Element Row(const std::vector<const char*>& cells, pdf::Element table = {}) {
    const pdf::Element row = Add("TR", table);
    for (const char* type : cells) Add(type, row);
    return row;
  }

  /// Makes the next row the first of a part that continues a table on a new page.
  void StartContinuedPart(int32_t headerRows, uint32_t rowsToDrop) {
    // These two values together mark the top of a continued part: the table is the same one as
    // before, and no row of it has been met on this page yet.
    tagging->m_sameTable = 1;
    tagging->m_rowsOnPage = 0;
    tagging->m_headerRows = static_cast<uint32_t>(headerRows);
    tagging->m_headerRowsToDrop = rowsToDrop;
  }

  vlmx::TaggingContext* tagging = nullptr;
};

// The second cell decides each case. A page span of 1 with a row span of 1 continues the row; a
// row span of 2 means that the cell reaches into a further row, so the new row is a real one; a
// page span of 0 means that nothing crosses the break.
TEST_F(TableRowsTest, ARowContinuesWhenACellGoesOnPastThePageBreakAndCoversNoFurtherRow) {
  struct SpanCase {
    int32_t pageSpan;
    int32_t rowSpan;
    bool continues;
  };
  for (const SpanCase& span : {SpanCase{1, 1, true}, SpanCase{1, 2, false}, SpanCase{0, 1, false}}) {
    tagging->m_cellRecords = {CellSlot{}, CellSlot{{}, span.pageSpan, span.rowSpan, 1, 2, false}};
    // Two slots stand for a previous row that reached both columns. BeginTableRow reads this
    // before it sets the index back to 0 for the new row.
    tagging->m_slotIndex = 2;
    tagging->m_rowsOnPage = 4;
    EXPECT_EQ(BeginTableRow(*tagging, Row({"TD", "TD"})), com::S_OK);
    EXPECT_EQ(tagging->m_rowContinues != 0, span.continues) << span.pageSpan << "/" << span.rowSpan;
    EXPECT_EQ(tagging->m_slotIndex, 0u);
    EXPECT_EQ(tagging->m_rowsOnPage, 5u);
  }
}

// With an undetermined count the cell types decide: an Artifact among TH cells does no harm, but
// one TD rules the row out. With a known count only the number still to drop matters, so TD cells
// are dropped while one is expected and TH cells are kept when none is.
TEST_F(TableRowsTest, RepeatedHeadingRowsAreFoundOnlyWithTheDynamicView) {
  struct HeaderCase {
    const char* name;
    bool dynamic;
    int32_t headerRows;
    uint32_t rowsToDrop;
    std::vector<const char*> cells;
    bool repeated;
  };
  const std::vector<HeaderCase> cases = {
      {"undetermined, header cells and an artifact",
       true,
       vlmx::kHeaderRowsUndetermined,
       0,
       {"TH", "Artifact", "TH"},
       true},
      {"undetermined, a data cell", true, vlmx::kHeaderRowsUndetermined, 0, {"TH", "TD"}, false},
      {"counted, one still expected", true, 1, 1, {"TD", "TD"}, true},
      {"counted, none expected", true, 1, 0, {"TH", "TH"}, false},
      {"print-only route", false, vlmx::kHeaderRowsUndetermined, 0, {"TH", "TH"}, false},
  };
  for (const HeaderCase& header : cases) {
    conversion.settings.dynamicViewOff = header.dynamic ? 0 : 1;
    StartContinuedPart(header.headerRows, header.rowsToDrop);
    BeginTableRow(*tagging, Row(header.cells));
    EXPECT_EQ(tagging->m_repeatedHeaderRow != 0, header.repeated) << header.name;
  }
}

// The first row is dropped and lowers the counter from 2 to 1. That call also raises m_rowsOnPage
// from 0 to 1, so the second row is no longer at the top and is kept, although the counter still
// stands at 1.
TEST_F(TableRowsTest, CountedHeadingRowsAreDroppedOnlyAtTheTopOfThePart) {
  UseDynamicView();
  StartContinuedPart(2, 2);
  BeginTableRow(*tagging, Row({"TH"}));
  EXPECT_EQ(tagging->m_repeatedHeaderRow, 1);
  EXPECT_EQ(tagging->m_headerRowsToDrop, 1u);
  BeginTableRow(*tagging, Row({"TH"}));
  EXPECT_EQ(tagging->m_repeatedHeaderRow, 0);
}

// A slot index of 1 says that the previous row filled column 0 only. Column 0 keeps its span of 3,
// column 1 goes from 3 to 2, and column 2 stays at 1 because a span is not lowered below one row.
TEST_F(TableRowsTest, ColumnsThePreviousRowDidNotReachLoseARowOnTheDynamicRoute) {
  UseDynamicView();
  tagging->m_cellRecords = {CellSlot{{}, 0, 3, 1, 1, false}, CellSlot{{}, 0, 3, 1, 2, false},
                            CellSlot{{}, 0, 1, 1, 3, false}};
  tagging->m_slotIndex = 1;
  BeginTableRow(*tagging, Row({"TD"}));
  EXPECT_EQ(tagging->m_cellRecords[0].rowSpan, 3);
  EXPECT_EQ(tagging->m_cellRecords[1].rowSpan, 2);
  EXPECT_EQ(tagging->m_cellRecords[2].rowSpan, 1);
}

TEST_F(TableRowsTest, AContinuedRowJoinsTheLastRowOfThePreviousTable) {
  const pdf::Element previous = Add("Table");
  // This earlier row makes sure that the cells go to the last row of the table and not to the
  // first.
  Row({"TD"}, previous);
  const pdf::Element lastRow = Row({"TD"}, previous);
  const pdf::Element table = Add("Table");
  const pdf::Element row = Row({"TD", "TD"}, table);
  // The target is looked up through this list: the table before the current one has to be its
  // direct neighbour here.
  tagging->m_topLevelElements = {previous, table};

  bool emptied = false;
  EXPECT_EQ(vlmx::MergeRowIntoPreviousTable(*tagging, row, MoveAllKids(), &emptied), com::S_OK);
  // One cell was there already and two are moved in, which leaves the source row empty and sets
  // the flag.
  EXPECT_EQ(Kids(lastRow).size(), 3u);
  EXPECT_TRUE(Kids(row).empty());
  EXPECT_TRUE(emptied);
}

// Three reasons for finding no target: the table is the only element, the element before it is a
// paragraph, or the table before it has no rows. None is an error, so S_OK comes back and the row
// keeps its cell.
TEST_F(TableRowsTest, NoRowIsJoinedWithoutATableBefore) {
  const pdf::Element paragraph = Add("P");
  const pdf::Element table = Add("Table");
  const pdf::Element row = Row({"TD"}, table);
  for (const std::vector<pdf::Element>& elements :
       {std::vector<pdf::Element>{table}, std::vector<pdf::Element>{paragraph, table},
        std::vector<pdf::Element>{Add("Table"), table}}) {
    tagging->m_topLevelElements = elements;
    // Starts as true so that the check below proves the function writes false itself, even when it
    // merges nothing.
    bool emptied = true;
    EXPECT_EQ(vlmx::MergeRowIntoPreviousTable(*tagging, row, MoveAllKids(), &emptied), com::S_OK);
    EXPECT_EQ(Kids(row).size(), 1u);
    EXPECT_FALSE(emptied);  // the walk keeps the row and its cells
  }
}

TEST_F(TableRowsTest, AFailedMergeIsPassedOn) {
  const pdf::Element previous = Add("Table");
  Row({"TD"}, previous);
  const pdf::Element row = Row({"TD"}, Add("Table"));
  tagging->m_topLevelElements = {previous, row};
  // Stands in for the element merge and moves nothing. Its error code has to come back unchanged
  // rather than as a general failure.
  const vlmx::ElementMerge failing = [](vlmx::TaggingContext&, pdf::Element, pdf::Element, bool*, bool) {
    return com::E_ABORT;
  };
  EXPECT_EQ(vlmx::MergeRowIntoPreviousTable(*tagging, row, failing), com::E_ABORT);
}

// The kid must be alone, of type Artifact and a structure element. A second kid, another type, and
// a cell without kids each fail the test.
TEST_F(TableRowsTest, OnlyALoneArtifactElementCounts) {
  const pdf::Element lone = Add("TD");
  Add("Artifact", lone);
  const pdf::Element two = Add("TD");
  Add("Artifact", two);
  Add("P", two);
  const pdf::Element paragraph = Add("TD");
  Add("P", paragraph);
  const pdf::Element content = Add("TD");
  // Marked content tagged Artifact is a kid too, but not a structure element, so it does not
  // count.
  AddMarkedContent(content, "Artifact");
  EXPECT_TRUE(vlmx::HasSingleArtifactKid(lone));
  EXPECT_FALSE(vlmx::HasSingleArtifactKid(two));
  EXPECT_FALSE(vlmx::HasSingleArtifactKid(paragraph));
  EXPECT_FALSE(vlmx::HasSingleArtifactKid(content));
  EXPECT_FALSE(vlmx::HasSingleArtifactKid(Add("TD")));
}

}  // namespace
}  // namespace rework_test
