/*
 * Checks what stands around or beside the body text: floating objects, headers and footers with
 * page fields, and drop caps. Each test builds its input in memory, paginates it through Lay and
 * measures the resulting fragments in points. The expected numbers rest on the default Letter page
 * of 612 by 792 with margins of 72, and on headers and footers 36 from the page edge. Positions
 * within a story run on from one paragraph to the next, so a following paragraph is built from the
 * end of the one before.
 */
#include <gtest/gtest.h>

#include "standins/layout/pages/paginator.h"
#include "tests/standins/layout/support/paragraph_builder.h"

namespace {

using namespace standins::layout;
using layout_test::ParagraphBuilder;

LayoutResult Lay(const DocumentInput& input) {
  // A new cache for each call keeps paragraphs laid out for one input from being reused for
  // another, for instance when a test compares two layouts.
  ParagraphCache cache;
  return Paginate(input, FontResolver::Shared(), cache);
}

// The vertical placement is left at its default, which puts the object at the top of the text when
// its paragraph comes first. The id 42 is what the report of undrawn objects is checked against.
FloatObject Picture(WrapMode wrap, bool drawable = true) {
  FloatObject object;
  object.id = 42;
  object.width = 150;
  object.height = 100;
  object.horizontalFrom = HorizontalFrom::Margin;
  object.horizontalAlign = FloatAlign::Start;
  object.wrap = wrap;
  object.drawable = drawable;
  return object;
}

// Every glyph's box on the page, for the lines of the body.
std::vector<Rect> TextBoxesOf(const Page& page) {
  std::vector<Rect> boxes;
  for (const ParagraphFragment* fragment : layout_test::ParagraphsOf(page.body)) {
    for (size_t i = 0; i < fragment->lineCount; ++i) {
      const Line& line = fragment->LineAt(i);
      for (const GlyphRun& run : line.runs) {
        // Runs that are not text, or that have no width, cover nothing and would only add
        // meaningless boxes.
        if (run.kind != RunKind::Text || run.width <= 0) continue;
        // Run offsets are relative to the fragment, so its x is added. The box has the height of
        // the whole line, which makes the overlap check stricter than the glyph shapes alone
        // would.
        boxes.push_back(Rect{fragment->x + run.x, fragment->TopOf(i), run.width, line.height});
      }
    }
  }
  return boxes;
}

TEST(Floats, TextKeepsClearOfAWrappedObject) {
  for (const WrapMode wrap : {WrapMode::Square, WrapMode::TopAndBottom}) {
    ParagraphBuilder paragraph;
    // The text is long enough to run beside or below the 100-point-high picture and on past it.
    paragraph.Float(Picture(wrap)).Text(layout_test::Words(300));
    const LayoutResult result = Lay(layout_test::OneSection({layout_test::AsBlock(paragraph.Build())}));
    ASSERT_EQ(result.pages[0].floats.size(), 1u);
    const Rect frame = result.pages[0].floats[0].rect;
    // Start alignment from the margin puts the frame at the left margin, and its paragraph is the
    // first on the page, so both coordinates are 72.
    EXPECT_NEAR(frame.x, 72, 0.01);
    EXPECT_NEAR(frame.y, 72, 0.01);
    for (const Rect& box : TextBoxesOf(result.pages[0]))
      EXPECT_FALSE(box.Overlaps(frame)) << box.x << "," << box.y;
  }
}

TEST(Floats, ObjectInFrontOfTextLeavesTheLinesAlone) {
  ParagraphBuilder plain;
  plain.Text(layout_test::Words(100));
  ParagraphBuilder floating;
  floating.Float(Picture(WrapMode::InFrontOfText)).Text(layout_test::Words(100));
  const LayoutResult without = Lay(layout_test::OneSection({layout_test::AsBlock(plain.Build())}));
  const LayoutResult with = Lay(layout_test::OneSection({layout_test::AsBlock(floating.Build())}));
  const auto a = TextBoxesOf(without.pages[0]);
  const auto b = TextBoxesOf(with.pages[0]);
  // The sizes must agree before the boxes are compared index by index; ASSERT stops the test
  // before b could be read past its end.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_DOUBLE_EQ(a[i].x, b[i].x);
}

TEST(Floats, UndrawableObjectKeepsItsFrameAndIsReported) {
  ParagraphBuilder paragraph;
  paragraph.Float(Picture(WrapMode::Square, false)).Text(u"Chart below").Object(200, 120, 9);
  paragraph.Build();
  ParagraphBlock block = paragraph.Build();
  // The inline object was added last, so it is the back item of the block. The float was already
  // made undrawable through Picture's second argument.
  block.items.back().object.drawable = false;
  const LayoutResult result = Lay(layout_test::OneSection({layout_test::AsBlock(block)}));
  // The floating object is reported before the inline one, and both keep their ids.
  ASSERT_EQ(result.undrawn.size(), 2u);
  EXPECT_EQ(result.undrawn[0].id, 42);
  EXPECT_EQ(result.undrawn[1].id, 9);
  EXPECT_NEAR(result.undrawn[1].frame.width, 200, 0.01);
  // Being undrawable does not take the float off the page: it keeps its entry in floats, marked as
  // not drawable.
  EXPECT_FALSE(result.pages[0].floats[0].drawable);
}

HeaderFooter PageNumberFooter() {
  ParagraphBuilder paragraph(0);
  paragraph.Text(u"Page ");
  paragraph.Build();
  ParagraphBlock block = paragraph.Build();
  // The fields are appended by hand at the positions that follow the text: "Page " fills 0 to 4,
  // the page number 5, " of " 6 to 9 and the page count 10. The "1" is a placeholder that
  // pagination replaces.
  InlineItem field{InlineKind::Text, 5, 1, u"1", layout_test::Style()};
  field.field = PageField::PageNumber;
  block.items.push_back(field);
  block.items.push_back(InlineItem{InlineKind::Text, 6, 4, u" of ", layout_test::Style()});
  InlineItem count{InlineKind::Text, 10, 1, u"1", layout_test::Style()};
  count.field = PageField::PageCount;
  block.items.push_back(count);
  // The items end at 11, and the paragraph mark takes one more position.
  block.end = 12;
  return HeaderFooter{StoryId{StoryType::PrimaryFooter, 0}, {layout_test::AsBlock(block)}};
}

TEST(HeadersAndFooters, PageNumberFieldsShowEachPagesNumber) {
  ParagraphBuilder body;
  body.Text(u"one").PageBreak().Text(u"two").PageBreak().Text(u"three");
  DocumentInput input = layout_test::OneSection({layout_test::AsBlock(body.Build())});
  input.sections[0].footers.primary = PageNumberFooter();
  // Numbering starts at 4, so the three pages are iv, v and vi. The total is still the number of
  // pages, 3, and is not written in the section's roman format.
  input.sections[0].restartNumbering = 4;
  input.sections[0].numberFormat = NumberFormat::LowerRoman;
  const LayoutResult result = Lay(input);
  ASSERT_EQ(result.pages.size(), 3u);
  const std::vector<std::u16string> expected = {u"Page iv of 3", u"Page v of 3", u"Page vi of 3"};
  for (size_t p = 0; p < 3; ++p) {
    const auto footer = layout_test::ParagraphsOf(result.pages[p].footer);
    ASSERT_EQ(footer.size(), 1u);
    EXPECT_EQ(layout_test::TextOf(*footer[0]), expected[p]);
    EXPECT_EQ(footer[0]->region, Region::Footer);
    // The footer's last line ends 36 above the bottom edge of the page, at 756.
    EXPECT_NEAR(footer[0]->TopOf(0) + footer[0]->LineAt(0).height, 792 - 36, 0.01);
  }
}

TEST(HeadersAndFooters, PageFieldInTheTextShowsItsOwnPage) {
  ParagraphBuilder first;
  first.Text(u"first").PageBreak();
  ParagraphBlock second = ParagraphBuilder(first.End()).Text(u"on page ").Build();
  // The field takes the position of the paragraph mark, and the end then grows by one to make room
  // for the mark again. If the paragraph starts at S, its 8 units of text put the field at S + 8,
  // and the end goes from S + 9 to S + 10.
  InlineItem field{InlineKind::Text, second.end - 1, 1, u"1", layout_test::Style()};
  field.field = PageField::PageNumber;
  second.items.push_back(field);
  second.end += 1;
  const LayoutResult result =
      Lay(layout_test::OneSection({layout_test::AsBlock(first.Build()), layout_test::AsBlock(second)}));
  ASSERT_EQ(result.pages.size(), 2u);
  // The stored "1" must have been replaced by the number of the page on which the field landed.
  EXPECT_EQ(layout_test::TextOf(*layout_test::ParagraphsOf(result.pages[1].body).front()), u"on page 2");
}

TEST(HeadersAndFooters, FirstPageHeaderAndInheritanceAcrossSections) {
  ParagraphBuilder body;
  body.Text(u"one").PageBreak().Text(u"two");
  DocumentInput input = layout_test::OneSection({layout_test::AsBlock(body.Build())});
  const auto header = [](const std::u16string& text) {
    return HeaderFooter{StoryId{StoryType::PrimaryHeader, 0}, layout_test::Paragraphs({text})};
  };
  // With titlePage set, the section's first page takes the "first" header and its later pages take
  // the primary one.
  input.sections[0].titlePage = true;
  input.sections[0].headers.first = header(u"First");
  input.sections[0].headers.primary = header(u"Running");
  // The second section sets no header and no titlePage, so its page takes over "Running" from the
  // section before it, not "First".
  SectionInput second;
  second.blocks = layout_test::Paragraphs({u"three"}, body.End());
  input.sections.push_back(second);
  const LayoutResult result = Lay(input);
  ASSERT_EQ(result.pages.size(), 3u);
  const std::vector<std::u16string> expected = {u"First", u"Running", u"Running"};
  for (size_t p = 0; p < 3; ++p) {
    const auto shown = layout_test::ParagraphsOf(result.pages[p].header);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(layout_test::TextOf(*shown[0]), expected[p]);
    EXPECT_NEAR(shown[0]->y, 36, 0.01);
  }
}

TEST(HeadersAndFooters, ObjectAnchoredInTheHeaderStandsOnEveryPage) {
  ParagraphBuilder body;
  body.Text(u"one").PageBreak().Text(u"two");
  DocumentInput input = layout_test::OneSection({layout_test::AsBlock(body.Build())});
  ParagraphBuilder header;
  FloatObject watermark = Picture(WrapMode::BehindText);
  // Both directions are measured from the page and not from the margins or the header paragraph,
  // so the place is the same on each page whatever the header's own position.
  watermark.horizontalFrom = HorizontalFrom::Page;
  watermark.horizontalAlign = FloatAlign::Center;
  watermark.verticalFrom = VerticalFrom::Page;
  watermark.verticalAlign = FloatAlign::Center;
  header.Float(watermark).Text(u"Header");
  input.sections[0].headers.primary =
      HeaderFooter{StoryId{StoryType::PrimaryHeader, 0}, {layout_test::AsBlock(header.Build())}};
  const LayoutResult result = Lay(input);
  ASSERT_EQ(result.pages.size(), 2u);
  for (const Page& page : result.pages) {
    ASSERT_EQ(page.floats.size(), 1u);
    // The float is listed with the page's other floats; only its region tells that it came from
    // the header.
    EXPECT_EQ(page.floats[0].region, Region::Header);
    // Centred on the page, the frame stands at x = 231 and y = 346.
    EXPECT_NEAR(page.floats[0].rect.x, (612 - 150) / 2.0, 0.01);
    EXPECT_NEAR(page.floats[0].rect.y, (792 - 100) / 2.0, 0.01);
  }
}

TEST(HeadersAndFooters, TallHeaderPushesTheBodyDown) {
  DocumentInput input = layout_test::OneSection(layout_test::Paragraphs({u"Body"}));
  input.sections[0].headers.primary =
      HeaderFooter{StoryId{StoryType::PrimaryHeader, 0}, layout_test::Paragraphs({u"a", u"b", u"c", u"d"})};
  const LayoutResult result = Lay(input);
  const auto header = layout_test::ParagraphsOf(result.pages[0].header);
  const double headerBottom = header.back()->TopOf(0) + header.back()->LineAt(0).height;
  // This confirms the premise: four lines starting at 36 pass the top margin at 72 as soon as each
  // is higher than 9 points. With a lower header the next check would not show any push.
  EXPECT_GT(headerBottom, 72);
  EXPECT_NEAR(layout_test::ParagraphsOf(result.pages[0].body)[0]->y, headerBottom, 0.01);
}

}  // namespace

namespace {

/// A dropped "W" at 40 points and the paragraph it begins; the letter's frame is in the text or
/// in the margin.
LayoutResult DropCapAndItsParagraph(DropCap place) {
  // The letter is a paragraph of its own: "W" at position 0 and its mark at 1, which is why the
  // body begins at 2.
  ParagraphBuilder letter(0, layout_test::Style(u"Liberation Sans", 40));
  letter.Text(u"W");
  letter.Properties().dropCap = place;
  letter.Properties().dropCapDistance = 4;
  ParagraphBuilder body(2);
  body.Text(layout_test::Words(120));
  return Lay(
      layout_test::OneSection({layout_test::AsBlock(letter.Build()), layout_test::AsBlock(body.Build())}));
}

TEST(DropCaps, TheParagraphStartsLevelWithTheLetterAndItsLinesBesideItKeepClear) {
  const LayoutResult result = DropCapAndItsParagraph(DropCap::InText);
  const auto paragraphs = layout_test::ParagraphsOf(result.pages[0].body);
  ASSERT_EQ(paragraphs.size(), 2u);
  const ParagraphFragment& letter = *paragraphs[0];
  const ParagraphFragment& body = *paragraphs[1];
  const Line& dropped = letter.LineAt(0);
  // A line's left is its offset inside the fragment, so the right edge is the sum of fragment x,
  // line left and line width.
  const double letterRight = letter.x + dropped.left + dropped.width;
  EXPECT_NEAR(body.y, letter.y, 0.01) << "the letter takes no room of its own";
  // The gap is the dropCapDistance of 4 set on the letter; 0.01 allows for rounding.
  EXPECT_GE(body.x + body.LineAt(0).left, letterRight + 4 - 0.01);
  // Below the letter the lines have the whole column again.
  size_t below = 0;
  while (below < body.lineCount && body.TopOf(below) < letter.TopOf(0) + dropped.height) ++below;
  // The body must have a line below the letter, or there would be nothing to measure; the 120
  // words provide for it.
  ASSERT_LT(below, body.lineCount);
  EXPECT_NEAR(body.x + body.LineAt(below).left, 72, 0.01);
}

TEST(DropCaps, ALetterInTheMarginLeavesTheColumnToTheText) {
  const LayoutResult result = DropCapAndItsParagraph(DropCap::InMargin);
  const auto paragraphs = layout_test::ParagraphsOf(result.pages[0].body);
  ASSERT_EQ(paragraphs.size(), 2u);
  const ParagraphFragment& letter = *paragraphs[0];
  // The letter's right edge, not just its left, has to lie before the column that starts at 72.
  EXPECT_LT(letter.x + letter.LineAt(0).left + letter.LineAt(0).width, 72);
  EXPECT_NEAR(paragraphs[1]->x + paragraphs[1]->LineAt(0).left, 72, 0.01);
}

}  // namespace
