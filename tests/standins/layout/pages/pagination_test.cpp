/*
 * Checks how body text is split over pages and columns: widow control, keeping a heading with its
 * text, manual breaks, sections and the space between paragraphs. Most tests fill a page with
 * one-line filler paragraphs and then add the paragraph under test, so that the page boundary
 * falls at a chosen place. Lay paginates the blocks, and the fragments on each page are compared
 * by line counts, text and position. The arithmetic uses a Letter page with margins of 72, which
 * leaves 468 by 648 for text.
 */
#include <gtest/gtest.h>

#include <utility>

#include "standins/layout/pages/paginator.h"
#include "standins/layout/paragraphs/paragraph_builder.h"
#include "tests/standins/layout/support/paragraph_builder.h"

namespace {

using namespace standins::layout;
using layout_test::ParagraphBuilder;

LayoutResult Lay(const DocumentInput& input) {
  ParagraphCache cache;
  return Paginate(input, FontResolver::Shared(), cache);
}

// Paragraphs of `lines` lines each at the default Letter width, from position `start`.
ParagraphBuilder LongParagraph(Position start, int words) {
  // The length is given in words; how many lines come of it depends on the font and the column
  // width, so a test that needs the line count has to measure it.
  ParagraphBuilder paragraph(start);
  paragraph.Text(layout_test::Words(words));
  return paragraph;
}

double BottomOf(const ParagraphFragment& fragment) {
  // Lines are indexed within the fragment, not within the whole paragraph. The fragment must hold
  // at least one line, or the unsigned lineCount - 1 would wrap around.
  return fragment.TopOf(fragment.lineCount - 1) + fragment.LineAt(fragment.lineCount - 1).height;
}

TEST(Pagination, ParagraphCrossesThePageBreakWithinTheMargins) {
  // Filler paragraphs, then one long paragraph that cannot end on the first page.
  std::vector<Block> blocks = layout_test::Paragraphs(std::vector<std::u16string>(40, u"filler"));
  Position at = 0;
  // After the loop, at holds the end of the last filler, which is where the long paragraph has to
  // start.
  for (const Block& block : blocks) at = block.Paragraph()->end;
  blocks.push_back(layout_test::AsBlock(LongParagraph(at, 200).Build()));
  const LayoutResult result = Lay(layout_test::OneSection(std::move(blocks)));
  ASSERT_EQ(result.pages.size(), 2u);
  const auto first = layout_test::ParagraphsOf(result.pages[0].body);
  const auto second = layout_test::ParagraphsOf(result.pages[1].body);
  ASSERT_FALSE(second.empty());
  const ParagraphFragment& head = *first.back();
  const ParagraphFragment& tail = *second.front();
  EXPECT_EQ(head.paragraph, tail.paragraph);
  EXPECT_TRUE(head.continues);
  EXPECT_TRUE(tail.continued);
  EXPECT_EQ(tail.firstLine, head.firstLine + head.lineCount);
  EXPECT_LE(BottomOf(head), 792 - 72 + 0.01);
  EXPECT_NEAR(tail.y, 72, 0.01);
  // Widow and orphan control leaves at least two lines on each side.
  EXPECT_GE(head.lineCount, 2u);
  EXPECT_GE(tail.lineCount, 2u);
}

TEST(Pagination, WidowControlMovesALineSoNoneStandsAlone) {
  // Enough filler lines that the last paragraph's final line alone would go over.
  const ParagraphLayout probe = LayOutParagraph(LongParagraph(0, 60).Build(), 468, FontResolver::Shared());
  const size_t lines = probe.lines.size();
  // With two lines moved to the next page, at least two must still be left on the first one.
  ASSERT_GE(lines, 4u);
  // 648 is the height of the text area, and the cast drops the part of a line that does not fit.
  // This assumes that filler lines are as high as the paragraph's lines.
  const int perPage = static_cast<int>(648 / probe.lines[0].height);
  for (const bool widowControl : {true, false}) {
    // Fillers and paragraph together come to one line more than a page holds. If 46 lines fit and
    // the paragraph has 5, there are 42 fillers, and 42 + 5 = 47.
    std::vector<Block> blocks = layout_test::Paragraphs(
        std::vector<std::u16string>(perPage + 1 - static_cast<int>(lines), u"filler"));
    ParagraphBuilder last = LongParagraph(blocks.back().Paragraph()->end, 60);
    last.Properties().widowControl = widowControl;
    blocks.push_back(layout_test::AsBlock(last.Build()));
    const LayoutResult result = Lay(layout_test::OneSection(std::move(blocks)));
    ASSERT_EQ(result.pages.size(), 2u);
    const ParagraphFragment& tail = *layout_test::ParagraphsOf(result.pages[1].body).front();
    // Without widow control only the surplus line moves; with it, a second line goes along so that
    // the last one does not stand alone.
    EXPECT_EQ(tail.lineCount, widowControl ? 2u : 1u);
  }
}

TEST(Pagination, KeepWithNextMovesAHeadingToTheParagraphAfterIt) {
  std::vector<Block> blocks = layout_test::Paragraphs(std::vector<std::u16string>(46, u"filler"));
  ParagraphBuilder heading(blocks.back().Paragraph()->end, layout_test::Style(u"Liberation Sans", 16));
  heading.Text(u"Heading");
  heading.Properties().keepWithNext = true;
  blocks.push_back(layout_test::AsBlock(heading.Build()));
  blocks.push_back(layout_test::AsBlock(LongParagraph(heading.End(), 120).Build()));
  const LayoutResult result = Lay(layout_test::OneSection(std::move(blocks)));
  ASSERT_EQ(result.pages.size(), 2u);
  const auto second = layout_test::ParagraphsOf(result.pages[1].body);
  // The heading must open page two, together with the paragraph that follows it, and not remain at
  // the foot of page one.
  EXPECT_EQ(layout_test::TextOf(*second.front()), u"Heading");
}

TEST(Pagination, ManualBreaksAndSectionsStartNewPagesAndColumns) {
  ParagraphBuilder first;
  first.Text(u"before").PageBreak().Text(u"after");
  DocumentInput input = layout_test::OneSection({layout_test::AsBlock(first.Build())});
  SectionInput columns;
  columns.columns.count = 2;
  ParagraphBuilder second(first.End());
  second.Text(u"left").ColumnBreak().Text(u"right");
  columns.blocks.push_back(layout_test::AsBlock(second.Build()));
  input.sections.push_back(columns);

  const LayoutResult result = Lay(input);
  // The page break makes the second page and the new section the third. The column break adds no
  // page, as the section still has a free column.
  ASSERT_EQ(result.pages.size(), 3u);
  EXPECT_EQ(layout_test::TextOf(*layout_test::ParagraphsOf(result.pages[1].body).front()), u"after");
  const auto third = layout_test::ParagraphsOf(result.pages[2].body);
  ASSERT_EQ(third.size(), 2u);
  EXPECT_EQ(layout_test::TextOf(*third[0]), u"left");
  EXPECT_EQ(layout_test::TextOf(*third[1]), u"right");
  EXPECT_NEAR(third[0]->x, 72, 0.01);
  // Two columns with a gap of 36 are (468 - 36) / 2 = 216 wide each, so the second starts at 72 +
  // 216 + 36 = 324.
  EXPECT_NEAR(third[1]->x, 72 + (468 - 36) / 2 + 36, 0.01);
  EXPECT_NEAR(third[1]->y, third[0]->y, 0.01);
  // Sections are numbered from zero, so 1 is the one added second.
  EXPECT_EQ(result.pages[2].section, 1);
}

TEST(Pagination, EmptyDocumentHasOnePage) {
  // The input has not even a section, and pagination must still give one page.
  const LayoutResult result = Lay(DocumentInput{});
  ASSERT_EQ(result.pages.size(), 1u);
  EXPECT_TRUE(result.pages[0].body.empty());
}

}  // namespace

// Space between two paragraphs of 10 points before and after, given as points or as "auto".
TEST(Pagination, AutomaticSpacesMeetAsHtmlMarginsDo) {
  struct Case {
    const char* name;
    bool automatic;
    // A list id of 0 means no list: two paragraphs that both have 0 still get the collapsed gap of
    // 10, while two with 3 get none.
    int32_t firstList, secondList;
    double gap;
  };
  const Case cases[] = {
      {"fixed spaces add up", false, 0, 0, 20},
      {"automatic spaces collapse into one", true, 0, 0, 10},
      {"automatic spaces vanish between items of one list", true, 3, 3, 0},
      {"automatic spaces collapse between two lists", true, 3, 4, 10},
  };
  for (const Case& c : cases) {
    ParagraphBuilder first(0);
    first.Text(u"first");
    // "first" takes positions 0 to 4 and its mark 5, so the second paragraph starts at 6.
    ParagraphBuilder second(6);
    second.Text(u"second");
    int32_t list = c.firstList;
    for (ParagraphBuilder* paragraph : {&first, &second}) {
      ParagraphProperties& properties = paragraph->Properties();
      properties.spaceBefore = properties.spaceAfter = 10;
      properties.autoSpaceBefore = properties.autoSpaceAfter = c.automatic;
      // The exchange hands out the current id and stores the second one for the next round, so in
      // the last case the first paragraph gets 3 and the second 4.
      properties.listId = std::exchange(list, c.secondList);
    }
    const LayoutResult result = Lay(
        layout_test::OneSection({layout_test::AsBlock(first.Build()), layout_test::AsBlock(second.Build())}));
    ASSERT_EQ(result.pages.size(), 1u) << c.name;
    const auto body = layout_test::ParagraphsOf(result.pages[0].body);
    ASSERT_EQ(body.size(), 2u) << c.name;
    // The gap runs from the bottom of the first paragraph's last line to the top of the second
    // fragment, so it holds both the space after and the space before: 10 + 10 = 20 when they add
    // up, 10 when they collapse.
    EXPECT_NEAR(body[1]->y - BottomOf(*body[0]), c.gap, 0.01) << c.name;
  }
}
