// Tables, rows and cells, and the moves of a cursor through them.
#include <gtest/gtest.h>

#include "../support/word_fixture.h"

namespace word_test {
namespace {

// Two rows; the first column's cells merge vertically.
constexpr char kMergedTable[] =
    "<w:tbl><w:tblPr/><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>"
    "<w:tr><w:tc><w:tcPr><w:vMerge w:val=\"restart\"/></w:tcPr><w:p><w:r><w:t>m</w:t></w:r></w:p></w:tc>"
    "<w:tc><w:p><w:r><w:t>b</w:t></w:r></w:p></w:tc></w:tr>"
    "<w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc>"
    "<w:tc><w:p><w:r><w:t>d</w:t></w:r></w:p></w:tc></w:tr></w:tbl>";

// One cell that holds a table of its own.
constexpr char kNestedTable[] =
    "<w:tbl><w:tblPr/><w:tblGrid><w:gridCol w:w=\"4000\"/></w:tblGrid><w:tr><w:tc>"
    "<w:tbl><w:tblPr/><w:tblGrid><w:gridCol "
    "w:w=\"2000\"/></w:tblGrid><w:tr><w:tc><w:p><w:r><w:t>in</w:t></w:r></w:p>"
    "</w:tc></w:tr></w:tbl><w:p/></w:tc></w:tr></w:tbl>";

// The top level holds "before", a plain 2 by 2 table, "between", the merged table, the nested
// table and "after". Tests address the tables by these places: 1 plain, 2 merged, 3 nested.
class TablesTest : public WordTest {
 protected:
  void SetUp() override {
    WordTest::SetUp();
    DocxBuilder builder;
    builder.Paragraph("before")
        .Table({{"a", "b"}, {"c", "d"}})
        .Paragraph("between")
        .RawBlock(kMergedTable)
        .RawBlock(kNestedTable)
        .Paragraph("after");
    document = Open(builder);
  }
  word::Document document;
};

TEST_F(TablesTest, TheDocumentHoldsItsTopTablesInOrder) {
  word::Tables tables = document.Tables();
  ASSERT_EQ(tables.Count(), 3);
  EXPECT_TRUE(tables.Item(1).Uniform());
  EXPECT_FALSE(tables.Item(2).Uniform());
  // The inner table is left out of the document's count of 3 and is reached through the table that
  // holds it, at nesting level 2.
  EXPECT_EQ(tables.Item(3).Tables().Count(), 1);
  EXPECT_EQ(tables.Item(3).Tables().Item(1).NestingLevel(), 2);
  // The inner text is "in", the cell's end mark "\r\a" and the row's end mark "\r\a".
  EXPECT_EQ(tables.Item(3).Tables().Item(1).Range().Text(), u"in\r\a\r\a");
}

// The tables about a span are found again after paragraphs were added in front of them, a
// nested table through the cell that holds it.
TEST_F(TablesTest, ASpansTablesFollowParagraphsAddedBetweenTwoQueries) {
  // Execute moves `found` itself onto the match, so the tables returned are those about the
  // matched text. Each call starts from a fresh Content range, which takes in text typed since the
  // last query.
  const auto tablesOver = [&](std::u16string_view text) {
    const word::Range found = document.Content();
    found.Find().SetText(text);
    EXPECT_TRUE(found.Find().Execute());
    return found.Tables();
  };
  // The first pass queries the untouched document. The second repeats the same queries after 8
  // typed units have shifted all tables, so an answer remembered by old positions would fail.
  for (const bool added : {false, true}) {
    if (added) {
      Selection().HomeKey(word::WdUnits::Story);
      Selection().TypeText(u"one\rtwo\r");
    }
    EXPECT_EQ(tablesOver(u"between").Count(), 0) << added;
    ASSERT_EQ(tablesOver(u"d\r").Count(), 1) << added;
    // Four cells identify the first table, because the merged table also has a "d" but counts
    // three cells.
    EXPECT_EQ(tablesOver(u"d\r").Item(1).Range().Cells().Count(), 4) << added;
    ASSERT_EQ(tablesOver(u"in").Count(), 1) << added;
    EXPECT_EQ(tablesOver(u"in").Item(1).NestingLevel(), 2) << added;
  }
  EXPECT_EQ(document.Paragraphs().Item(2).Range().Text(), u"two\r");
}

TEST_F(TablesTest, CellsWalkRowByRowAndTheRangeAfterATableIsItsNextParagraph) {
  word::Table table = document.Tables().Item(1);
  word::Cells cells = table.Range().Cells();
  ASSERT_EQ(cells.Count(), 4);
  std::vector<std::pair<int32_t, int32_t>> places;
  word::Cell cell = cells.Item(1);
  // Next turns into a null cell after the table's last one, which ends the loop; it does not run
  // on into the following table.
  for (; cell; cell = cell.Next()) places.emplace_back(cell.RowIndex(), cell.ColumnIndex());
  EXPECT_EQ(places, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
  EXPECT_EQ(table.Cell(2, 1).Range().Text(), u"c\r\a");
  EXPECT_EQ(table.Rows().First().Range().Text(), u"a\r\ab\r\a\r\a");
  EXPECT_TRUE(table.Columns().First());

  word::Range after = table.Range().Next();
  EXPECT_EQ(after.Start(), table.Range().End());
  EXPECT_EQ(after.Paragraphs().Item(1).Range().Text(), u"between\r");
}

// The grid has four places but three cells: the one at row 2, column 1 is covered by the merge.
// Asking for it throws, and so does asking for a single row, while the row count still works.
TEST_F(TablesTest, MergesHideCoveredCellsAndSpanRowsInInformation) {
  word::Table table = document.Tables().Item(2);
  EXPECT_THROW(table.Cell(2, 1), com::Error);
  EXPECT_THROW(table.Rows().First(), com::Error);
  EXPECT_EQ(table.Rows().Count(), 2);
  EXPECT_EQ(table.Range().Cells().Count(), 3);

  word::Cell merged = table.Cell(1, 1);
  merged.Select();
  word::Selection selection = Selection();
  EXPECT_EQ(com::FromVariant<int32_t>(selection.Information(word::WdInformation::StartOfRangeRowNumber)), 1);
  // Selecting the merged cell covers rows 1 and 2, so the start and end row numbers differ for one
  // cell.
  EXPECT_EQ(com::FromVariant<int32_t>(selection.Information(word::WdInformation::EndOfRangeRowNumber)), 2);
  EXPECT_TRUE(com::FromVariant<bool>(selection.Information(word::WdInformation::WithInTable)));
}

// Steps cross row ends in both directions and pass over the cell a vertical merge covers.
TEST_F(TablesTest, NextAndPreviousSkipCoveredCellsAcrossRows) {
  word::Table table = document.Tables().Item(2);
  std::u16string forward, backward;
  word::Cell cell = table.Cell(1, 1);
  // Taking the first character drops the cell's end mark, so each visited cell adds one letter.
  for (; cell; cell = cell.Next()) forward += cell.Range().Text().substr(0, 1);
  for (cell = table.Cell(2, 2); cell; cell = cell.Previous()) backward += cell.Range().Text().substr(0, 1);
  EXPECT_EQ(forward, u"mbd");
  EXPECT_EQ(backward, u"dbm");
}

// "before\r" takes 7 positions, so cell (1,1) starts at 7, cell (1,2) at 9 and the table ends at
// 17. A move by table puts the cursor at 17, on "between". One paragraph back is the last row's
// end mark at 16, which counts as a paragraph of its own.
TEST_F(TablesTest, ACursorMovesByCellsOutOfTheTableAndByParagraphs) {
  word::Selection selection = Selection();
  const word::Range first = document.Tables().Item(1).Cell(1, 1).Range();
  selection.SetRange(first.Start(), first.Start());
  selection.Move(word::WdUnits::Cell, 1);
  EXPECT_EQ(selection.Start(), document.Tables().Item(1).Cell(1, 2).Range().Start());
  selection.Move(word::WdUnits::Table, 1);
  EXPECT_EQ(selection.Start(), document.Tables().Item(1).Range().End());
  EXPECT_FALSE(com::FromVariant<bool>(selection.Information(word::WdInformation::WithInTable)));
  selection.Move(word::WdUnits::Paragraph, -1);
  EXPECT_TRUE(com::FromVariant<bool>(selection.Information(word::WdInformation::AtEndOfRowMarker)));
}

}  // namespace
}  // namespace word_test
