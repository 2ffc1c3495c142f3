/*
 * Lays out single paragraphs at a fixed width and checks the lines that result: where they break,
 * how tall they are and where their runs stand. A case builds its paragraph, passes it through
 * `Lay` with the shared font resolver, and reads positions, widths and text off the lines and
 * their runs. Expected places are worked out from the measured widths and the given stops, indents
 * and widths, so they hold without knowing the advances of the font. Small tolerances absorb
 * rounding.
 */
#include <gtest/gtest.h>

#include "standins/layout/paragraphs/paragraph_builder.h"
#include "tests/standins/layout/support/paragraph_builder.h"

namespace {

using namespace standins::layout;
using layout_test::ParagraphBuilder;

ParagraphLayout Lay(const ParagraphBuilder& paragraph, double width) {
  return LayOutParagraph(paragraph.Build(), width, FontResolver::Shared());
}

// Takes only runs of kind Text, so the filler that a tab run holds for its leader stays out.
std::u16string TextOfLine(const Line& line) {
  std::u16string text;
  for (const GlyphRun& run : line.runs) {
    if (run.kind == RunKind::Text) text += run.content.Text();
  }
  return text;
}

// Gives the first run of the kind in the line's own order, or null. The pointer leads into the
// line, so the layout must outlive it.
const GlyphRun* RunOfKind(const Line& line, RunKind kind) {
  for (const GlyphRun& run : line.runs) {
    if (run.kind == kind) return &run;
  }
  return nullptr;
}

TEST(Lines, BreakBetweenWordsWithinTheWidthAndLoseNoText) {
  ParagraphBuilder paragraph;
  const std::u16string text = layout_test::Words(40);
  paragraph.Text(text);
  const ParagraphLayout layout = Lay(paragraph, 150);
  ASSERT_GT(layout.lines.size(), 3u);
  std::u16string joined;
  for (const Line& line : layout.lines) {
    EXPECT_LE(line.width, 150.01);
    const std::u16string shown = TextOfLine(line);
    // Lines end after a space, never inside a word.
    if (&line != &layout.lines.back()) {
      EXPECT_EQ(shown.back(), u' ');
    }
    joined += shown;
  }
  EXPECT_EQ(joined, text);
  // The lines tile the paragraph: each starts at the position where the one before ended, and
  // directly below it, so neither a position nor any height goes missing between two lines.
  for (size_t i = 1; i < layout.lines.size(); ++i) {
    EXPECT_EQ(layout.lines[i].start, layout.lines[i - 1].end);
    EXPECT_NEAR(layout.lines[i].top, layout.lines[i - 1].top + layout.lines[i - 1].height, 1e-9);
  }
  EXPECT_EQ(layout.lines.back().end, layout.length);
}

TEST(Lines, WordWiderThanTheLineIsCutBetweenCharacters) {
  ParagraphBuilder paragraph;
  // With no space to break at, the cut has to fall inside the word; the joined text shows that no
  // character is dropped or doubled there.
  paragraph.Text(u"Pneumonoultramicroscopicsilicovolcanoconiosis");
  const ParagraphLayout layout = Lay(paragraph, 60);
  ASSERT_GT(layout.lines.size(), 1u);
  std::u16string joined;
  for (const Line& line : layout.lines) {
    EXPECT_LE(line.width, 60.01);
    joined += TextOfLine(line);
  }
  EXPECT_EQ(joined, u"Pneumonoultramicroscopicsilicovolcanoconiosis");
}

TEST(Lines, ManualLineBreakEndsTheLine) {
  ParagraphBuilder paragraph;
  paragraph.Text(u"one").LineBreak().Text(u"two");
  const ParagraphLayout layout = Lay(paragraph, 400);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[0].ending, LineEnd::LineBreak);
  EXPECT_EQ(TextOfLine(layout.lines[1]), u"two");
  // The break takes up a position of its own: "one" covers 0 to 2 and the break 3, so the next
  // line starts at 4.
  EXPECT_EQ(layout.lines[1].start, 4);
}

struct TabCase {
  TabAlignment alignment;
  double stop;
  std::u16string after;
  // Which point of the text after the tab stands at the stop: 0 its start, 0.5 its middle, 1 its end.
  double anchor;
};

TEST(Lines, TabsAlignTheFollowingTextOnTheirStop) {
  const std::vector<TabCase> cases = {
      {TabAlignment::Left, 100, u"left", 0},
      {TabAlignment::Right, 300, u"right", 1},
      {TabAlignment::Center, 200, u"centre", 0.5},
  };
  for (const TabCase& c : cases) {
    ParagraphBuilder paragraph;
    paragraph.Properties().tabs = {TabStop{c.stop, c.alignment, TabLeader::None}};
    paragraph.Text(u"a").Tab().Text(c.after);
    const ParagraphLayout layout = Lay(paragraph, 400);
    const Line& line = layout.lines.front();
    const GlyphRun& text = line.runs.back();
    ASSERT_EQ(text.content.Text(), c.after);
    // The anchor picks the point of the run that must meet the stop. If "right" were 30 points
    // wide, its run would have to start at 270 to end at 300; a centred text as wide would start
    // at 185 to have its middle at 200.
    EXPECT_NEAR(text.x + c.anchor * text.width, c.stop, 0.05) << static_cast<int>(c.alignment);
  }
}

TEST(Lines, DecimalTabAlignsTheDecimalPoint) {
  ParagraphBuilder paragraph;
  paragraph.Properties().tabs = {TabStop{200, TabAlignment::Decimal, TabLeader::None}};
  paragraph.Text(u"x").Tab().Text(u"12.50");
  const ParagraphLayout layout = Lay(paragraph, 400);
  const Line& line = layout.lines.front();
  const GlyphRun& number = line.runs.back();
  // The first two clusters are "1" and "2", so their advances lead to the left edge of the point
  // in "12.50". That edge is what stands at the stop, not the start or the end of the number.
  EXPECT_NEAR(number.x + number.content.ClusterAdvance(0) + number.content.ClusterAdvance(1), 200, 0.05);
}

TEST(Lines, LeaderFillsTheTabWithRealTextEndingAtTheStop) {
  ParagraphBuilder paragraph;
  paragraph.Properties().tabs = {TabStop{300, TabAlignment::Right, TabLeader::Dot}};
  paragraph.Text(u"Introduction").Tab().Text(u"7");
  const ParagraphLayout layout = Lay(paragraph, 400);
  const Line& line = layout.lines.front();
  const GlyphRun* tab = RunOfKind(line, RunKind::Tab);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->leader, TabLeader::Dot);
  EXPECT_GT(tab->content.Text().size(), 10u);
  // Spaces may pad the leader, but not at its end, where a dot has to stand.
  EXPECT_EQ(tab->content.Text().find_first_not_of(u" ."), std::u16string::npos);
  EXPECT_EQ(tab->content.Text().back(), u'.');
  // The glyphs must add up to the width of the tab, or the leader would stop short of the text
  // after it or run into it. One glyph for each character keeps the text and what is drawn in
  // step.
  double advances = 0;
  for (const ShapedGlyph& glyph : layout_test::GlyphsOf(*tab)) advances += glyph.advance;
  EXPECT_NEAR(advances, tab->width, 1e-6);
  EXPECT_EQ(tab->content.GlyphCount(), tab->content.Text().size());
  EXPECT_NEAR(line.runs.back().x + line.runs.back().width, 300, 0.05);
}

TEST(Lines, JustifiedLinesFillTheWidthExceptTheLast) {
  ParagraphBuilder paragraph;
  paragraph.Properties().alignment = Alignment::Justify;
  paragraph.Text(layout_test::Words(30));
  const ParagraphLayout layout = Lay(paragraph, 200);
  ASSERT_GT(layout.lines.size(), 2u);
  for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    const Line& line = layout.lines[i];
    const GlyphRun& last = line.runs.back();
    // The last character before the trailing space ends at the right edge.
    const double end = last.x + last.width - last.content.ClusterAdvance(last.content.ClusterCount() - 1);
    EXPECT_NEAR(end, 200, 0.05) << i;
  }
  // The last line keeps its natural width. This holds only while the words leave it more than a
  // point short of 200, so a change to their number or to the width can upset it.
  EXPECT_LT(layout.lines.back().width, 199);
}

TEST(Lines, AlignmentAndIndentsPlaceTheLine) {
  for (const Alignment alignment : {Alignment::Start, Alignment::Center, Alignment::End}) {
    ParagraphBuilder paragraph;
    paragraph.Properties().alignment = alignment;
    paragraph.Properties().startIndent = 20;
    paragraph.Properties().endIndent = 30;
    paragraph.Text(u"short");
    const ParagraphLayout layout = Lay(paragraph, 300);
    const Line& line = layout.lines.front();
    const double free = 300 - 20 - 30 - line.width;
    const double expected = alignment == Alignment::Start    ? 20
                            : alignment == Alignment::Center ? 20 + free / 2
                                                             : 20 + free;
    EXPECT_NEAR(line.runs.front().x, expected, 0.01);
  }
}

TEST(Lines, ListLabelHangsBeforeTheTextAtTheIndent) {
  ParagraphBuilder paragraph;
  paragraph.Properties().startIndent = 36;
  // The negative indent makes the first line hang: the label starts at 36 - 18 = 18, and the tab
  // after it brings the text back to 36, in line with the start indent.
  paragraph.Properties().firstLineIndent = -18;
  paragraph.Properties().label = ListLabel{u"1.", layout_test::Style(), LabelSuffix::Tab};
  paragraph.Text(u"Item");
  const ParagraphLayout layout = Lay(paragraph, 300);
  const Line& line = layout.lines.front();
  ASSERT_GE(line.runs.size(), 3u);
  EXPECT_TRUE(line.runs[0].listLabel);
  EXPECT_EQ(line.runs[0].content.Text(), u"1.");
  EXPECT_NEAR(line.runs[0].x, 18, 0.01);
  EXPECT_EQ(line.runs.back().content.Text(), u"Item");
  EXPECT_NEAR(line.runs.back().x, 36, 0.01);
  // The label is not in the text: the paragraph's first position is the start of "Item".
  EXPECT_NEAR(line.CaretX(0), 36, 0.01);
}

TEST(Lines, RightToLeftTextIsShownInVisualOrder) {
  ParagraphBuilder paragraph;
  paragraph.Properties().rightToLeft = true;
  paragraph.Text(u"\u05D0\u05D1 abc");
  const ParagraphLayout layout = Lay(paragraph, 300);
  const Line& line = layout.lines.front();
  // Hebrew leads on the right; the Latin word stands to its left.
  const GlyphRun* latin = nullptr;
  const GlyphRun* hebrew = nullptr;
  // Finds the runs by their text, not by index, so the check rests on where they stand and not on
  // the order in which the line keeps them.
  for (const GlyphRun& run : line.runs) {
    if (run.content.Text().find(u"abc") != std::u16string::npos) latin = &run;
    if (run.content.Text().find(u'\u05D0') != std::u16string::npos) hebrew = &run;
  }
  ASSERT_NE(latin, nullptr);
  ASSERT_NE(hebrew, nullptr);
  EXPECT_LT(latin->x, hebrew->x);
  EXPECT_TRUE(hebrew->RightToLeft());
  // Places are measured from the left edge, so a right-to-left paragraph begins where its first
  // run ends, at the full width of 300.
  EXPECT_NEAR(hebrew->x + hebrew->width, 300, 0.5);
}

TEST(Lines, LineSpacingRules) {
  struct Case {
    LineSpacing spacing;
    double factor;  // of single spacing, or 0 for the exact value
    double exact;
  };
  // Single spacing is measured from a paragraph with default properties, so the factors below hold
  // whatever the metrics of the face.
  const double single = Lay(ParagraphBuilder().Text(u"x"), 300).lines[0].height;
  const std::vector<Case> cases = {
      {{LineSpacingRule::Multiple, 2.0}, 2.0, 0}, {{LineSpacingRule::Exact, 30}, 0, 30},
      {{LineSpacingRule::Exact, 5}, 0, 5},        {{LineSpacingRule::AtLeast, 5}, 1.0, 0},
      {{LineSpacingRule::AtLeast, 40}, 0, 40},
  };
  for (const Case& c : cases) {
    ParagraphBuilder paragraph;
    paragraph.Properties().lineSpacing = c.spacing;
    paragraph.Text(u"x");
    const ParagraphLayout layout = Lay(paragraph, 300);
    const Line& line = layout.lines[0];
    // An exact height wins even when it is lower than the text, as with 5. A least height counts
    // only above single spacing: 5 leaves the line as it is, while 40 raises it to 40.
    EXPECT_NEAR(line.height, c.factor > 0 ? single * c.factor : c.exact, 0.01);
    // Even in a line squeezed to 5 points the baseline may not fall below the bottom of the line.
    EXPECT_LE(line.baseline, line.height);
  }
}

}  // namespace
