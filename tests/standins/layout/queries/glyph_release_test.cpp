// Letting go of the glyphs once the pages are drawn: places keep their answers, and the next
// drawing lays the document out again and gets the very glyphs it had.
#include <gtest/gtest.h>

#include <algorithm>

#include "standins/layout/document_layout.h"
#include "tests/standins/layout/support/paragraph_builder.h"

namespace {

using namespace standins::layout;
using layout_test::ParagraphBuilder;
using layout_test::Report;

// Every glyph id and advance of the body, in page order: what drawing reads.
std::vector<std::pair<uint32_t, double>> BodyGlyphs(const LayoutResult& result) {
  std::vector<std::pair<uint32_t, double>> glyphs;
  for (const Page& page : result.pages) {
    for (const PageItem& item : page.body) {
      const ParagraphFragment* fragment = item.Paragraph();
      if (fragment == nullptr) continue;
      for (uint32_t i = 0; i < fragment->lineCount; ++i) {
        for (const GlyphRun& run : fragment->LineAt(i).runs) {
          for (const ShapedGlyph& glyph : layout_test::GlyphsOf(run))
            glyphs.emplace_back(glyph.id, glyph.advance);
        }
      }
    }
  }
  return glyphs;
}

// The text of every run of the body and the style it is drawn in, in page order: what drawing
// reads besides the glyphs.
std::vector<std::pair<std::u16string, double>> BodyTexts(const LayoutResult& result) {
  std::vector<std::pair<std::u16string, double>> texts;
  for (const Page& page : result.pages) {
    for (const PageItem& item : page.body) {
      const ParagraphFragment* fragment = item.Paragraph();
      if (fragment == nullptr) continue;
      const std::vector<TextStyle>& styles = fragment->paragraph->styles;
      for (uint32_t i = 0; i < fragment->lineCount; ++i) {
        for (const GlyphRun& run : fragment->LineAt(i).runs) {
          const size_t style = static_cast<size_t>(run.style);
          if (!run.content.Text().empty() || style < styles.size())
            texts.emplace_back(run.content.Text(), style < styles.size() ? styles[style].size : -1);
        }
      }
    }
  }
  return texts;
}

// Glyph ids and advances of the body of one page.
std::vector<std::pair<uint32_t, double>> PageGlyphs(const LayoutResult& result, size_t page) {
  LayoutResult one;
  one.pages.push_back(result.pages[page]);
  return BodyGlyphs(one);
}

// Page, x and y of the caret before every position of the main story up to `end`.
std::vector<std::optional<PagePoint>> Points(DocumentLayout& layout, Position end) {
  std::vector<std::optional<PagePoint>> points;
  for (Position position = 0; position < end; ++position)
    points.push_back(layout.PointOf(kMainStory, position));
  return points;
}

void ExpectSamePoints(const std::vector<std::optional<PagePoint>>& expected,
                      const std::vector<std::optional<PagePoint>>& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(expected[i].has_value(), actual[i].has_value()) << i;
    if (!expected[i]) continue;
    EXPECT_EQ(expected[i]->page, actual[i]->page) << i;
    EXPECT_DOUBLE_EQ(expected[i]->x, actual[i]->x) << i;
    EXPECT_DOUBLE_EQ(expected[i]->y, actual[i]->y) << i;
  }
}

TEST(GlyphRelease, PlacesKeepTheirAnswersAndTheNextDrawingGetsTheSameGlyphs) {
  const DocumentInput input = Report(30, 60);
  const Position end = input.sections[0].blocks.back().Paragraph()->end;
  DocumentLayout layout([&] { return input; });
  const auto drawn = BodyGlyphs(layout.Result());
  ASSERT_FALSE(drawn.empty());
  const auto texts = BodyTexts(layout.Result());
  ASSERT_FALSE(texts.empty());
  const auto points = Points(layout, end);
  const std::vector<LineBox> lines = layout.LinesOf(kMainStory, 0, end);
  const int32_t pages = layout.PageCount();
  ASSERT_TRUE(layout.HoldsGlyphs());

  layout.ReleaseGlyphs();
  EXPECT_FALSE(layout.HoldsGlyphs());
  EXPECT_TRUE(BodyGlyphs(layout.Places()).empty());
  EXPECT_TRUE(BodyTexts(layout.Places()).empty());
  ExpectSamePoints(points, Points(layout, end));
  EXPECT_EQ(layout.LinesOf(kMainStory, 0, end).size(), lines.size());
  EXPECT_EQ(layout.PageCount(), pages);
  EXPECT_EQ(layout.LayoutCount(), 1);  // questions of place lay nothing out

  EXPECT_EQ(BodyGlyphs(layout.Result()), drawn);
  EXPECT_EQ(BodyTexts(layout.Result()), texts);
  EXPECT_TRUE(layout.HoldsGlyphs());
  EXPECT_EQ(layout.LayoutCount(), 2);
  ExpectSamePoints(points, Points(layout, end));
}

// A drawing that goes page by page lets go of a paragraph's glyphs only once no later page shows
// it: every page still to be drawn has all of its glyphs, a paragraph cut by a page break too.
TEST(GlyphRelease, PageByPageOnlyWhatNoLaterPageShowsIsLetGo) {
  const DocumentInput input = Report(8, 300);
  DocumentLayout layout([&] { return input; });
  const LayoutResult& result = layout.Result();
  ASSERT_GE(result.pages.size(), 3u);
  const bool anyCut = std::any_of(result.pages.begin() + 1, result.pages.end(), [](const Page& page) {
    return !page.body.empty() && page.body.front().Paragraph() != nullptr &&
           page.body.front().Paragraph()->continued;
  });
  ASSERT_TRUE(anyCut);
  const auto drawn = BodyGlyphs(result);
  std::vector<std::vector<std::pair<uint32_t, double>>> pages;
  for (size_t page = 0; page < result.pages.size(); ++page) pages.push_back(PageGlyphs(result, page));

  for (size_t page = 0; page < result.pages.size(); ++page) {
    EXPECT_EQ(PageGlyphs(result, page), pages[page]) << page;
    layout.ReleaseGlyphsDrawnUpTo(static_cast<int32_t>(page));
  }
  EXPECT_FALSE(HoldsGlyphs(result));
  EXPECT_EQ(layout.LayoutCount(), 1);

  layout.ReleaseGlyphs();
  EXPECT_EQ(BodyGlyphs(layout.Result()), drawn);
  EXPECT_EQ(layout.LayoutCount(), 2);
}

// Markers are typed into glyph-less lines as into drawn ones: a run cut in two for a marker
// keeps its clusters, and the places match those of a layout that kept its glyphs.
TEST(GlyphRelease, MarkersTypedAfterTheReleaseStandWhereTheyWouldHaveStood) {
  ParagraphBuilder paragraph;
  paragraph.Text(u"Alpha beta gamma delta");
  const auto input = [&] { return layout_test::OneSection({layout_test::AsBlock(paragraph.Build())}); };
  DocumentLayout released(input);
  DocumentLayout kept(input);
  released.Result();
  kept.Result();
  released.ReleaseGlyphs();
  for (DocumentLayout* layout : {&released, &kept}) {
    ASSERT_TRUE(layout->MarkerTyped(kMainStory, 8, u"3U", layout_test::MarkerStyle()));
    ASSERT_TRUE(layout->MarkerTyped(kMainStory, 0, u"12F", layout_test::MarkerStyle()));
  }
  const Position end = paragraph.End() + 5;
  ExpectSamePoints(Points(kept, end), Points(released, end));
  ASSERT_TRUE(released.MarkerDeleted(kMainStory, 0, 3));
  ASSERT_TRUE(kept.MarkerDeleted(kMainStory, 0, 3));
  ExpectSamePoints(Points(kept, end - 3), Points(released, end - 3));
  EXPECT_EQ(released.LayoutCount(), 1);
}

// The cache shared the released lines: an edit after the release lays out with glyphs again.
TEST(GlyphRelease, ALayoutAfterAnEditShapesAgainInsteadOfReusingReleasedLines) {
  const DocumentInput input = Report(5, 40);
  DocumentLayout layout([&] { return input; });
  const auto drawn = BodyGlyphs(layout.Result());
  layout.ReleaseGlyphs();
  layout.Invalidate();
  layout.PageCount();
  EXPECT_TRUE(layout.HoldsGlyphs());
  EXPECT_EQ(BodyGlyphs(layout.Result()), drawn);
  EXPECT_EQ(layout.LayoutCount(), 2);
}

// The paragraph layouts that the body of the pages shows, in no particular order: equal
// paragraphs may trade theirs.
std::vector<const ParagraphLayout*> BodyLayouts(const LayoutResult& result) {
  std::vector<const ParagraphLayout*> layouts;
  for (const Page& page : result.pages) {
    for (const PageItem& item : page.body) {
      if (const ParagraphFragment* fragment = item.Paragraph()) layouts.push_back(fragment->paragraph.get());
    }
  }
  std::sort(layouts.begin(), layouts.end());
  return layouts;
}

// Draws every page as a releasing drawing does: page by page, then all at the end.
void DrawAndRelease(DocumentLayout& layout) {
  const LayoutResult& result = layout.Result();
  for (size_t page = 0; page < result.pages.size(); ++page)
    layout.ReleaseGlyphsDrawnUpTo(static_cast<int32_t>(page));
  layout.ReleaseGlyphs();
}

// A drawing kept for the next one lets go of nothing; the next drawing, after a repaint, lays
// out again from the very lines the first drew, and its own releases let go as usual.
TEST(GlyphRelease, AKeptDrawingLeavesItsLinesToTheNextDrawing) {
  const DocumentInput input = Report(8, 300);
  DocumentLayout layout([&] { return input; });
  layout.KeepGlyphsForNextDrawing();
  const auto drawn = BodyGlyphs(layout.Result());
  const auto layouts = BodyLayouts(layout.Result());
  DrawAndRelease(layout);
  EXPECT_TRUE(layout.HoldsGlyphs());
  EXPECT_TRUE(HoldsGlyphs(layout.Places()));
  EXPECT_EQ(BodyGlyphs(layout.Places()), drawn);

  layout.Repaint();
  EXPECT_EQ(BodyGlyphs(layout.Result()), drawn);
  EXPECT_EQ(layout.LayoutCount(), 2);
  EXPECT_EQ(BodyLayouts(layout.Result()), layouts);
  DrawAndRelease(layout);
  EXPECT_FALSE(layout.HoldsGlyphs());
  EXPECT_FALSE(HoldsGlyphs(layout.Places()));
  EXPECT_EQ(BodyGlyphs(layout.Result()), drawn);
  EXPECT_EQ(layout.LayoutCount(), 3);
}

// Ending a keep makes the release that it put off, and only one that it put off.
TEST(GlyphRelease, EndingAKeepMakesTheReleaseItPutOff) {
  const DocumentInput input = Report(5, 40);
  DocumentLayout drawnOnce([&] { return input; });
  drawnOnce.KeepGlyphsForNextDrawing();
  DrawAndRelease(drawnOnce);
  drawnOnce.EndGlyphKeep();
  EXPECT_FALSE(drawnOnce.HoldsGlyphs());
  EXPECT_FALSE(HoldsGlyphs(drawnOnce.Places()));

  DocumentLayout neverDrawn([&] { return input; });
  neverDrawn.KeepGlyphsForNextDrawing();
  neverDrawn.Result();
  neverDrawn.EndGlyphKeep();
  EXPECT_TRUE(neverDrawn.HoldsGlyphs());
  DrawAndRelease(neverDrawn);  // the keep is over: this drawing lets go
  EXPECT_FALSE(neverDrawn.HoldsGlyphs());
}

}  // namespace
