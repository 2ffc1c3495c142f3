#include <gtest/gtest.h>

#include "standins/layout/document_layout.h"
#include "tests/standins/layout/support/paragraph_builder.h"

namespace {

using namespace standins::layout;
using layout_test::ParagraphBuilder;
using layout_test::Report;

std::vector<Position> ParagraphStarts(const DocumentInput& input) {
  std::vector<Position> starts;
  for (const Block& block : input.sections[0].blocks) starts.push_back(block.Paragraph()->start);
  return starts;
}

TEST(Queries, PageAndPointOfPositions) {
  const DocumentInput input = Report(30, 60);
  DocumentLayout layout([&] { return input; });
  ASSERT_GE(layout.PageCount(), 3);
  const std::optional<PagePoint> start = layout.PointOf(kMainStory, 0);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->page, 0);
  EXPECT_NEAR(start->x, 72, 0.01);
  EXPECT_NEAR(start->y, 72, 0.01);
  // The fifth character stands after four letters; the same line, further right.
  const std::optional<PagePoint> fifth = layout.PointOf(kMainStory, 4);
  EXPECT_GT(fifth->x, start->x + 10);
  EXPECT_DOUBLE_EQ(fifth->y, start->y);
  // The last paragraph's mark is on the last page; a position past the story on none.
  const Position end = input.sections[0].blocks.back().Paragraph()->end;
  EXPECT_EQ(layout.PageOf(kMainStory, end - 1), layout.PageCount() - 1);
  EXPECT_FALSE(layout.PageOf(kMainStory, end));
  EXPECT_FALSE(layout.PageOf(StoryId{StoryType::Footnotes, 0}, 0));
  // Pages rise with positions.
  int32_t previous = 0;
  for (Position position : ParagraphStarts(input)) {
    const int32_t page = *layout.PageOf(kMainStory, position);
    EXPECT_GE(page, previous);
    previous = page;
  }
}

TEST(Queries, LinesOfARange) {
  const DocumentInput input = Report(2, 60);
  DocumentLayout layout([&] { return input; });
  const Position secondStart = input.sections[0].blocks[1].Paragraph()->start;
  const std::vector<LineBox> all = layout.LinesOf(kMainStory, 0, secondStart - 1);
  const std::vector<LineBox> one = layout.LinesOf(kMainStory, 3, 3);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_GT(all.size(), 2u);
  EXPECT_NEAR(one[0].rect.y, 72, 0.01);
  for (size_t i = 1; i < all.size(); ++i) EXPECT_GT(all[i].rect.y, all[i - 1].rect.y);
}

TEST(Queries, RowMarksAndCellsAnswerInTables) {
  const TableBlock table = layout_test::Table(0, 2, 2, 100, u"cell");
  DocumentLayout layout([&] { return layout_test::OneSection({Block{table}}); });
  const std::optional<PagePoint> cell =
      layout.PointOf(kMainStory, table.rows[0].cells[1].blocks[0].Paragraph()->start);
  ASSERT_TRUE(cell);
  EXPECT_NEAR(cell->x, 72 + 100 + 5.4, 0.01);
  const std::optional<PagePoint> mark = layout.PointOf(kMainStory, table.rows[1].markPosition);
  ASSERT_TRUE(mark);
  EXPECT_NEAR(mark->x, 72 + 200, 0.01);
  EXPECT_GT(mark->y, 72);
}

TEST(Queries, TheMarkOfARowCutByAPageBreakIsOnThePageWhereTheRowEnds) {
  const TableBlock table = layout_test::Table(0, 1, 1, 400, layout_test::Words(1500));
  DocumentLayout layout([&] { return layout_test::OneSection({Block{table}}); });
  ASSERT_GE(layout.PageCount(), 2);
  EXPECT_EQ(layout.PageOf(kMainStory, table.rows[0].cells[0].blocks[0].Paragraph()->start), 0);
  EXPECT_EQ(layout.PageOf(kMainStory, table.rows[0].markPosition), layout.PageCount() - 1);
}

TEST(Queries, TypingMarkersBeforeEveryParagraphMovesNothingAndLaysNothingOut) {
  DocumentInput input = Report(40, 50);
  DocumentLayout layout([&] { return input; });
  std::vector<std::optional<PagePoint>> before;
  std::vector<std::optional<PagePoint>> beforeStart;
  const std::vector<Position> starts = ParagraphStarts(input);
  for (Position start : starts) {
    before.push_back(layout.PointOf(kMainStory, start + 3));
    beforeStart.push_back(layout.PointOf(kMainStory, start));
  }
  const int32_t pages = layout.PageCount();
  ASSERT_EQ(layout.LayoutCount(), 1);

  // Type "12F" before the text of each paragraph, last first, as positions are then stable.
  for (size_t i = starts.size(); i-- > 0;) {
    ASSERT_TRUE(layout.MarkerTyped(kMainStory, starts[i], u"12F", layout_test::MarkerStyle()));
  }
  EXPECT_EQ(layout.LayoutCount(), 1);
  EXPECT_EQ(layout.PageCount(), pages);
  for (size_t i = 0; i < starts.size(); ++i) {
    // Paragraph i now starts 3 units on for each marker before it, and its own marker comes first.
    const Position marker = starts[i] + static_cast<Position>(3 * i);
    const std::optional<PagePoint> after = layout.PointOf(kMainStory, marker + 3 + 3);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->page, before[i]->page);
    EXPECT_DOUBLE_EQ(after->x, before[i]->x);
    EXPECT_DOUBLE_EQ(after->y, before[i]->y);
    // The marker itself stands where the paragraph's text began, and so does the text after it.
    EXPECT_DOUBLE_EQ(layout.PointOf(kMainStory, marker)->x, beforeStart[i]->x);
    EXPECT_DOUBLE_EQ(layout.PointOf(kMainStory, marker + 3)->x, beforeStart[i]->x);
    EXPECT_EQ(layout.PageOf(kMainStory, marker), beforeStart[i]->page);
  }
  EXPECT_EQ(layout.LayoutCount(), 1);
}

TEST(Queries, MarkersTypedIntoTheLayoutMatchALayoutOfTheMarkedDocument) {
  ParagraphBuilder paragraph;
  paragraph.Text(u"Alpha beta gamma delta");
  ParagraphBuilder marked;
  marked.Text(u"Alpha ").Marker(u"3U").Text(u"beta gamma delta");
  DocumentLayout typed([&] { return layout_test::OneSection({layout_test::AsBlock(paragraph.Build())}); });
  typed.PageCount();
  ASSERT_TRUE(typed.MarkerTyped(kMainStory, 6, u"3U", layout_test::MarkerStyle()));
  DocumentLayout direct([&] { return layout_test::OneSection({layout_test::AsBlock(marked.Build())}); });
  for (Position position = 0; position < marked.End(); ++position) {
    EXPECT_DOUBLE_EQ(typed.PointOf(kMainStory, position)->x, direct.PointOf(kMainStory, position)->x)
        << position;
  }
  // Deleting it again restores the first layout, still without laying out.
  ASSERT_TRUE(typed.MarkerDeleted(kMainStory, 6, 2));
  DocumentLayout plain([&] { return layout_test::OneSection({layout_test::AsBlock(paragraph.Build())}); });
  for (Position position = 0; position < paragraph.End(); ++position) {
    EXPECT_DOUBLE_EQ(typed.PointOf(kMainStory, position)->x, plain.PointOf(kMainStory, position)->x)
        << position;
  }
  EXPECT_EQ(typed.LayoutCount(), 1);
}

// The paragraph cache shares the lines that the pages show; once a marker was typed into them
// they are no longer the paragraph's without markers, and laying out again must not reuse them.
TEST(Queries, ALayoutAgainAfterTypingAMarkerShowsThePlainParagraph) {
  ParagraphBuilder paragraph;
  paragraph.Text(u"Alpha beta gamma delta");
  DocumentLayout layout([&] { return layout_test::OneSection({layout_test::AsBlock(paragraph.Build())}); });
  layout.PageCount();
  ASSERT_TRUE(layout.MarkerTyped(kMainStory, 6, u"3U", layout_test::MarkerStyle()));
  layout.Invalidate();
  DocumentLayout plain([&] { return layout_test::OneSection({layout_test::AsBlock(paragraph.Build())}); });
  for (Position position = 0; position < paragraph.End(); ++position) {
    EXPECT_DOUBLE_EQ(layout.PointOf(kMainStory, position)->x, plain.PointOf(kMainStory, position)->x)
        << position;
  }
  EXPECT_EQ(layout.LayoutCount(), 2);
}

TEST(Queries, RealEditsLayTheDocumentOutAgain) {
  DocumentInput input = Report(3, 20);
  DocumentLayout layout([&] { return input; });
  EXPECT_EQ(layout.PageCount(), 1);
  EXPECT_FALSE(layout.MarkerDeleted(kMainStory, 0, 3));  // plain text is no marker
  input = Report(80, 60);
  EXPECT_GT(layout.PageCount(), 3);
  EXPECT_EQ(layout.LayoutCount(), 2);
  layout.Invalidate();
  EXPECT_GT(layout.PageCount(), 3);
  EXPECT_EQ(layout.LayoutCount(), 3);
}

// A layout again lets go of the old pages before it reads the document, so that the new input
// does not stand beside them.
TEST(Queries, ALayoutAgainReadsTheDocumentOnlyOnceTheOldPagesAreGone) {
  std::weak_ptr<TableFragment> oldTable;
  std::vector<bool> oldPagesGone;
  DocumentLayout layout([&] {
    oldPagesGone.push_back(oldTable.expired());
    return layout_test::OneSection({Block{layout_test::Table(0, 2, 2, 100, u"cell")}});
  });
  const auto& table =
      std::get<std::shared_ptr<TableFragment>>(layout.Result().pages.at(0).body.at(0).content);
  oldTable = table;
  layout.Invalidate();
  layout.PageCount();
  EXPECT_EQ(oldPagesGone, (std::vector<bool>{true, true}));
}

}  // namespace
