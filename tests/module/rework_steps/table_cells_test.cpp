// The cell step: vertical merges, rows split by a page break, and cells the dynamic view drops.
#include "module/tagging/rework_steps/table_cells.h"

#include <map>

#include "module/tagging/rework_steps/table_rows.h"
#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

using vlmx::CellSlot;
using vlmx::ReworkTableCell;
using vlmx::TableCellResult;

class TableCellsTest : public ReworkTest {
 protected:
  void SetUp() override {
    ReworkTest::SetUp();
    tagging = &Open(DocxBuilder().Paragraph("x"));
    // Word cells are numbered from 1, which is also the first key the tests put in `wordCells`.
    tagging->m_cellNumber = 1;
    services.merge = MoveAllKids();
    services.readWordCellSpan = [this](vlmx::TaggingContext&, uint32_t index) {
      read.push_back(index);
      // An index the test did not plan gets a default slot from the map. It still lands in `read`,
      // so the comparison of that list shows it.
      CellSlot slot = wordCells[index];
      slot.cellNumber = static_cast<int32_t>(index);
      return slot;
    };
    services.bindWordCell = [this](vlmx::TaggingContext&, pdf::Element cell, const com::Dispatch&, int32_t,
                                   bool*) {
      bound.push_back(cell);
      return com::S_OK;
    };
    // Only the number moves on, so a gap in `read` means a cell that was counted but not looked
    // up.
    services.advanceWordCell = [](vlmx::TaggingContext& context) {
      ++context.m_cellNumber;
      return com::S_OK;
    };
  }

  /// A cell under the row; `content` gives it a paragraph.
  pdf::Element Cell(pdf::Element row, bool content) {
    const pdf::Element cell = Add("TD", row);
    if (content) Add("P", cell);
    return cell;
  }

  /// Walks one row as the rework does; the cells it would remove.
  std::vector<pdf::Element> WalkRow(pdf::Element row) {
    EXPECT_EQ(vlmx::BeginTableRow(*tagging, row), com::S_OK);
    std::vector<pdf::Element> removed;
    // Removed cells are only collected and stay in the row, so tests can compare them with
    // Kids(row) afterwards.
    for (const pdf::Element cell : Kids(row)) {
      TableCellResult result;
      EXPECT_EQ(ReworkTableCell(*tagging, cell, result, services), com::S_OK);
      EXPECT_FALSE(result.descend);
      if (result.remove) removed.push_back(cell);
    }
    return removed;
  }

  vlmx::TaggingContext* tagging = nullptr;
  vlmx::TableReworkServices services;
  /// Word cells by index: pages and rows they span.
  std::map<uint32_t, CellSlot> wordCells;
  std::vector<uint32_t> read;
  std::vector<pdf::Element> bound;
};

TEST_F(TableCellsTest, ACellMergedOverThreeRowsKeepsItsPlaceholdersOutOfTheTree) {
  // The second value of a slot is its page span and the third its row span, so cell 1 covers three
  // rows.
  wordCells = {{1, {{}, 0, 3, 1, 0, false}},
               {2, {{}, 0, 1, 1, 0, false}},
               {4, {{}, 0, 1, 1, 0, false}},
               {6, {{}, 0, 1, 1, 0, false}}};
  const pdf::Element table = Add("Table");
  std::vector<pdf::Element> rows;
  std::vector<pdf::Element> removed;
  pdf::Element top;
  for (int r = 0; r < 3; ++r) {
    const pdf::Element row = Add("TR", table);
    const pdf::Element first = Cell(row, r == 0);
    if (r == 0) top = first;
    Cell(row, true);
    for (const pdf::Element cell : WalkRow(row)) removed.push_back(cell);
    rows.push_back(row);
  }
  // Two cells in each of three rows use the numbers 1 to 6. Numbers 3 and 5 are the placeholders
  // under cell 1: they are counted but neither read nor bound.
  EXPECT_EQ(read, (std::vector<uint32_t>{1, 2, 4, 6}));
  ASSERT_EQ(removed.size(), 2u);
  EXPECT_EQ(removed[0], Kids(rows[1])[0]);
  EXPECT_EQ(removed[1], Kids(rows[2])[0]);
  // The record of the first column still names the top cell after the last row, so the
  // placeholders never replaced it.
  EXPECT_EQ(tagging->m_cellRecords[0].element, top);
  EXPECT_EQ(bound.size(), 4u);
}

TEST_F(TableCellsTest, ARowSplitByAPageBreakJoinsTheCellsAbove) {
  // Both cells have a page span of 1, meaning one page break is still to come within them.
  wordCells = {{1, {{}, 1, 1, 1, 0, false}}, {2, {{}, 1, 1, 1, 0, false}}};
  const pdf::Element first = Add("TR", Add("Table"));
  const pdf::Element a = Cell(first, true);
  const pdf::Element b = Cell(first, true);
  EXPECT_TRUE(WalkRow(first).empty());

  tagging->m_rowsOnPage = 0;  // the part on the next page
  const pdf::Element continued = Add("TR", Add("Table"));
  Cell(continued, true);
  Cell(continued, true);
  const std::vector<pdf::Element> removed = WalkRow(continued);

  EXPECT_EQ(tagging->m_rowContinues, 1);
  // Both cells of the continued row are to be removed, since their content has gone to the cells
  // above.
  EXPECT_EQ(removed, Kids(continued));
  // Each upper cell has its own paragraph plus the one moved up from the continued row.
  EXPECT_EQ(Kids(a).size(), 2u);
  EXPECT_EQ(Kids(b).size(), 2u);
  // Joining the part after the break uses up the page span, from 1 to 0.
  EXPECT_EQ(tagging->m_cellRecords[0].pageSpan, 0);
}

TEST_F(TableCellsTest, TheDynamicViewDropsEmptyAndArtifactCellsWithoutTakingAColumn) {
  UseDynamicView();
  wordCells = {{1, {{}, 0, 1, 1, 0, false}}};
  const pdf::Element row = Add("TR", Add("Table"));
  const pdf::Element empty = Cell(row, false);
  const pdf::Element artifact = Add("TD", row);
  Add("Artifact", artifact);
  Cell(row, true);
  EXPECT_EQ(WalkRow(row), (std::vector<pdf::Element>{empty, artifact}));
  // Three cells were walked but only the last took a column. It also reads Word cell 1, so the
  // dropped cells did not use up a number.
  EXPECT_EQ(tagging->m_slotIndex, 1u);
  EXPECT_EQ(read, (std::vector<uint32_t>{1}));
}

TEST_F(TableCellsTest, WithTheDynamicViewOffAnEmptyCellTakesItsColumnAndIsRemoved) {
  wordCells = {{1, {{}, 0, 1, 1, 0, false}}, {2, {{}, 0, 1, 1, 0, false}}};
  const pdf::Element row = Add("TR", Add("Table"));
  const pdf::Element empty = Cell(row, false);
  Cell(row, true);
  EXPECT_EQ(WalkRow(row), (std::vector<pdf::Element>{empty}));
  // In contrast to the dynamic view, the empty cell uses Word cell 1 here, and the filled one gets
  // cell 2.
  EXPECT_EQ(read, (std::vector<uint32_t>{1, 2}));
}

TEST_F(TableCellsTest, ARepeatedHeadingRowBindsNothingAndEndsTheContinuedPartWhenTheLastIsDropped) {
  UseDynamicView();
  tagging->m_repeatedHeaderRow = 1;
  tagging->m_sameTable = 1;
  tagging->m_headerRowsToDrop = 0;
  // The state is set by hand and the step is called directly, without BeginTableRow.
  const pdf::Element cell = Cell(Add("TR"), true);
  TableCellResult result;
  EXPECT_EQ(ReworkTableCell(*tagging, cell, result, services), com::S_OK);
  EXPECT_FALSE(result.descend);
  EXPECT_FALSE(result.remove);
  EXPECT_EQ(tagging->m_sameTable, 0);
  EXPECT_TRUE(read.empty());
}

TEST_F(TableCellsTest, AFailedMergeIsReturned) {
  // The record spans two rows, so the new cell lies under it and its paragraph has to be merged
  // upwards, which reaches the failing merge.
  tagging->m_cellRecords = {CellSlot{Add("TD"), 0, 2, 1, 1, false}};
  tagging->m_rowsOnPage = 1;  // the first row of a part: the covered column is not passed
  services.merge = [](vlmx::TaggingContext&, pdf::Element, pdf::Element, bool*, bool) {
    return com::E_ABORT;
  };
  TableCellResult result;
  EXPECT_EQ(ReworkTableCell(*tagging, Cell(Add("TR"), true), result, services), com::E_ABORT);
}

}  // namespace
}  // namespace rework_test
