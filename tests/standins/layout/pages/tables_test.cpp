/*
 * Lays out small documents containing tables and checks the fragments that land on each page:
 * repeated heading rows, rows cut at a page end, vertical merges and deep nesting. A test builds a
 * table block, passes it through Lay, which paginates it, and usually picks the table's piece on a
 * page with FirstTable. The row number in a fragment refers back to the source table, which is how
 * the tests tell which rows a page shows. Expected places are sums of the page margin and the
 * column widths given to the table builder.
 */
#include <gtest/gtest.h>

#include "standins/layout/pages/paginator.h"
#include "tests/standins/layout/support/paragraph_builder.h"

namespace {

using namespace standins::layout;

// The cache is new for each call, so no test can get lines left over from another layout.
LayoutResult Lay(const DocumentInput& input) {
  ParagraphCache cache;
  return Paginate(input, FontResolver::Shared(), cache);
}

// Looks only at the top level of the page body, so a table nested in a cell is not found. Null
// means that no part of a table stands directly on the page, which some tests expect. The result
// must outlive the pointer.
const TableFragment* FirstTable(const Page& page) {
  for (const PageItem& item : page.body) {
    if (const TableFragment* table = item.Table()) return table;
  }
  return nullptr;
}

TEST(Tables, HeadingRowRepeatsOnTheNextPage) {
  const TableBlock table = layout_test::Table(0, 80, 3, 120, u"cell", 1);
  const LayoutResult result = Lay(layout_test::OneSection({Block{table}}));
  ASSERT_EQ(result.pages.size(), 2u);
  const TableFragment* first = FirstTable(result.pages[0]);
  const TableFragment* second = FirstTable(result.pages[1]);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->continues);
  EXPECT_TRUE(second->continued);
  EXPECT_FALSE(first->rows.front().repeatedHeading);
  EXPECT_EQ(second->rows.front().row, 0);
  EXPECT_TRUE(second->rows.front().repeatedHeading);
  EXPECT_NEAR(second->rows.front().rect.y, 72, 0.01);
  // The rows go on where the first page stopped, each once, and stay inside the margins.
  EXPECT_EQ(second->rows[1].row, first->rows.back().row + 1);
  // The repeated heading is counted on both pages, hence the one taken off: 50 rows on the first
  // page would leave 30 and the heading on the second, and 50 + 31 - 1 = 80.
  EXPECT_EQ(first->rows.size() + second->rows.size() - 1, 80u);
  EXPECT_LE(first->rows.back().rect.Bottom(), 720.01);
  for (const RowFragment& row : second->rows) {
    ASSERT_EQ(row.cells.size(), 3u);
    // The third column starts two columns of 120 past the left margin at 72.
    EXPECT_NEAR(row.cells[2].rect.x, 72 + 240, 0.01);
  }
  // The repeated heading's text is drawn again.
  const auto heading = layout_test::ParagraphsOf(second->rows.front().cells[0].content);
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_EQ(layout_test::TextOf(*heading[0]), u"Heading");
}

// Heading rows never stand alone at a page's foot: when not a line of the row under them fits,
// the table starts on the next page. Filler of each length puts the table's top at every height.
TEST(Tables, HeadingRowsAreNotLeftAloneAtThePageFoot) {
  // Records that at least one filler count pushed the table to page two; without it the loop could
  // pass while never meeting that case.
  bool movedWhole = false;
  for (int fillers = 30; fillers < 50; ++fillers) {
    SCOPED_TRACE(fillers);
    std::vector<Block> blocks = layout_test::Paragraphs(std::vector<std::u16string>(fillers, u"filler"));
    blocks.push_back(Block{layout_test::Table(blocks.back().Paragraph()->end, 20, 2, 200, u"cell", 2)});
    const LayoutResult result = Lay(layout_test::OneSection(std::move(blocks)));
    const TableFragment* first = FirstTable(result.pages[0]);
    if (first == nullptr) {
      movedWhole = true;
      ASSERT_GE(result.pages.size(), 2u);
      const TableFragment* moved = FirstTable(result.pages[1]);
      ASSERT_NE(moved, nullptr);
      EXPECT_FALSE(moved->continued);
      EXPECT_EQ(moved->rows.front().row, 0);
      continue;
    }
    // Rows 0 and 1 are headings, so a third fragment must exist before index 2 is read below.
    ASSERT_GT(first->rows.size(), 2u) << "the heading rows and a piece of the first row below them";
    EXPECT_EQ(first->rows[2].row, 2);
  }
  EXPECT_TRUE(movedWhole) << "some filler leaves room for the heading rows only";
}

TEST(Tables, TallRowIsCutAtThePageEndUnlessItMustStayWhole) {
  for (const bool cantSplit : {false, true}) {
    std::vector<Block> blocks = layout_test::Paragraphs(std::vector<std::u16string>(30, u"filler"));
    TableBlock table = layout_test::Table(blocks.back().Paragraph()->end, 1, 1, 300, layout_test::Words(400));
    table.rows[0].cantSplit = cantSplit;
    blocks.push_back(Block{table});
    const LayoutResult result = Lay(layout_test::OneSection(std::move(blocks)));
    ASSERT_EQ(result.pages.size(), 2u);
    const TableFragment* first = FirstTable(result.pages[0]);
    const TableFragment* second = FirstTable(result.pages[1]);
    ASSERT_NE(second, nullptr);
    if (cantSplit) {
      EXPECT_EQ(first, nullptr);
      EXPECT_FALSE(second->rows.front().continued);
    } else {
      ASSERT_NE(first, nullptr);
      EXPECT_TRUE(first->rows.front().continues);
      EXPECT_TRUE(second->rows.front().continued);
      const auto head = layout_test::ParagraphsOf(first->rows.front().cells[0].content);
      const auto tail = layout_test::ParagraphsOf(second->rows.front().cells[0].content);
      EXPECT_EQ(tail.front()->firstLine, head.back()->firstLine + head.back()->lineCount);
    }
  }
}

TEST(Tables, VerticalMergeLeavesCoveredCellsOutAndSpansTheRows) {
  TableBlock table = layout_test::Table(0, 3, 2, 100, u"x");
  table.rows[0].cells[0].verticalMerge = VerticalMerge::Restart;
  table.rows[1].cells[0].verticalMerge = VerticalMerge::Continue;
  table.rows[2].cells[0].verticalMerge = VerticalMerge::Continue;
  const LayoutResult result = Lay(layout_test::OneSection({Block{table}}));
  const TableFragment* fragment = FirstTable(result.pages[0]);
  ASSERT_NE(fragment, nullptr);
  ASSERT_EQ(fragment->rows.size(), 3u);
  // Covered cells come along for position queries, flagged so that nothing draws them.
  ASSERT_EQ(fragment->rows[1].cells.size(), 2u);
  EXPECT_FALSE(fragment->rows[0].cells[0].covered);
  EXPECT_TRUE(fragment->rows[1].cells[0].covered);
  EXPECT_FALSE(fragment->rows[1].cells[1].covered);
  EXPECT_EQ(fragment->rows[1].cells[1].gridColumn, 1);
  // The cell that opens the merge reaches down to the bottom of the last row it covers, not just
  // of its own row.
  EXPECT_NEAR(fragment->rows[0].cells[0].rect.Bottom(), fragment->rows[2].rect.Bottom(), 0.01);
}

TEST(Tables, AbsurdNestingKeepsEveryParagraph) {
  // A table in a table, two hundred deep, with a paragraph at the bottom.
  TableBlock table = layout_test::Table(0, 1, 1, 300, u"deepest");
  for (int depth = 0; depth < 200; ++depth) {
    TableBlock outer = layout_test::Table(0, 1, 1, 300, u"level");
    outer.rows[0].cells[0].blocks.push_back(Block{table});
    // The block pushed above holds its own copy of the inner table, so the variable can be
    // overwritten with the new outer one.
    table = std::move(outer);
  }
  const LayoutResult result = Lay(layout_test::OneSection({Block{table}}));
  // Walk down the nest, on every page, to the deepest text.
  std::vector<const PageItem*> items;
  for (const Page& page : result.pages) {
    for (const PageItem& item : page.body) items.push_back(&item);
  }
  bool found = false;
  // Uses an explicit stack instead of recursion, and stops as soon as the deepest text turns up.
  while (!items.empty() && !found) {
    const PageItem* item = items.back();
    items.pop_back();
    if (const ParagraphFragment* paragraph = item->Paragraph()) {
      found = layout_test::TextOf(*paragraph) == u"deepest";
      // A paragraph has no rows to descend into; whatever gets past here is read as a table.
      continue;
    }
    for (const RowFragment& row : item->Table()->rows) {
      for (const CellFragment& cell : row.cells) {
        for (const PageItem& inner : cell.content) items.push_back(&inner);
      }
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
