/*
 * Compares layouts built with and without markers, which are runs that hold text and take up
 * positions but have no width and no glyphs. Lay turns a built paragraph into lines; GlyphPlaces
 * then reads the places of everything but the markers, and Markers collects the markers alone. The
 * last two tests change a finished layout with InsertMarker and DeleteMarkers and expect the same
 * lines that a fresh layout gives.
 */
#include <gtest/gtest.h>

#include "standins/layout/paragraphs/marker_edits.h"
#include "standins/layout/paragraphs/paragraph_builder.h"
#include "tests/standins/layout/support/paragraph_builder.h"

namespace {

using namespace standins::layout;
using layout_test::ParagraphBuilder;

ParagraphLayout Lay(const ParagraphBuilder& paragraph, double width) {
  return LayOutParagraph(paragraph.Build(), width, FontResolver::Shared());
}

// Every glyph's left edge on every line, with the line's top: what a marker must not move.
std::vector<std::pair<double, double>> GlyphPlaces(const ParagraphLayout& layout) {
  std::vector<std::pair<double, double>> places;
  for (const Line& line : layout.lines) {
    for (const GlyphRun& run : line.runs) {
      // Markers are left out so that the lists of a marked and an unmarked paragraph can be
      // compared entry by entry.
      if (run.kind == RunKind::Marker) continue;
      double x = run.x;
      for (const ShapedGlyph& glyph : layout_test::GlyphsOf(run)) {
        // The offset moves only this glyph; the next one starts from the advance alone.
        places.emplace_back(x + glyph.xOffset, line.top);
        x += glyph.advance;
      }
    }
  }
  return places;
}

// The pointers lead into the layout's own runs, so the layout must outlive them and keep its runs
// unchanged meanwhile.
std::vector<const GlyphRun*> Markers(const ParagraphLayout& layout) {
  std::vector<const GlyphRun*> markers;
  for (const Line& line : layout.lines) {
    for (const GlyphRun& run : line.runs) {
      if (run.kind == RunKind::Marker) markers.push_back(&run);
    }
  }
  return markers;
}

TEST(Markers, TakeNoRoomAndBreakNothingWhereverTheyStand) {
  // Markers between the letters of a kerned pair and of a ligature, and at a line's end.
  TextStyle kerned = layout_test::Style(u"Liberation Serif", 12);
  kerned.kerning = true;
  kerned.ligatures = true;
  ParagraphBuilder plain(0, kerned);
  plain.Text(u"AV office ").Text(layout_test::Words(20));
  ParagraphBuilder marked(0, kerned);
  marked.Marker(u"0P")
      .Text(u"A")
      .Marker(u"12F")
      .Text(u"V of")
      .Marker(u"U")
      .Text(u"fice ")
      .Text(layout_test::Words(20))
      .Marker(u"9E");
  const ParagraphLayout without = Lay(plain, 160);
  const ParagraphLayout with = Lay(marked, 160);
  ASSERT_EQ(with.lines.size(), without.lines.size());
  // The places are compared as exact doubles, so even a rounding difference caused by a marker
  // would fail here.
  EXPECT_EQ(GlyphPlaces(with), GlyphPlaces(without));
  const auto markers = Markers(with);
  ASSERT_EQ(markers.size(), 4u);
  for (const GlyphRun* marker : markers) {
    EXPECT_EQ(marker->width, 0);
    EXPECT_EQ(marker->content.GlyphCount(), 0u);
  }
  EXPECT_EQ(markers[1]->content.Text(), u"12F");
  // "0P" takes positions 0 and 1 and "A" takes 2, so the second marker starts at 3.
  EXPECT_EQ(markers[1]->start, 3);
}

TEST(Markers, StandAtTheCaretOfTheirPositionAndCutTheRunThere) {
  ParagraphBuilder marked;
  marked.Text(u"Hello").Marker(u"7H").Text(u" world");
  const ParagraphLayout layout = Lay(marked, 400);
  const Line& line = layout.lines.front();
  ASSERT_EQ(line.runs.size(), 3u);
  EXPECT_EQ(line.runs[0].content.Text(), u"Hello");
  EXPECT_EQ(line.runs[1].kind, RunKind::Marker);
  EXPECT_NEAR(line.runs[1].x, line.runs[0].x + line.runs[0].width, 1e-9);
  // "Hello" covers 0 to 4 and the marker 5 and 6, which leaves 7 for the text after it.
  EXPECT_EQ(line.runs[2].start, 7);
}

TEST(Markers, TypedLaterGiveTheSameLinesAsLaidOutWithThem) {
  ParagraphBuilder plain;
  plain.Text(u"Hello world, again and again");
  ParagraphBuilder marked;
  marked.Text(u"Hello").Marker(u"7H").Text(u" world, again and again");
  ParagraphLayout typed = Lay(plain, 100);
  // The marker goes in at 5 with a length of 2, so the text that stood at 5 must now start at 7,
  // as in the paragraph built with it.
  InsertMarker(typed, InlineItem{InlineKind::Text, 5, 2, u"7H", layout_test::MarkerStyle()});
  const ParagraphLayout direct = Lay(marked, 100);
  ASSERT_EQ(typed.lines.size(), direct.lines.size());
  for (size_t i = 0; i < typed.lines.size(); ++i) {
    EXPECT_EQ(typed.lines[i].start, direct.lines[i].start);
    EXPECT_EQ(typed.lines[i].end, direct.lines[i].end);
    ASSERT_EQ(typed.lines[i].runs.size(), direct.lines[i].runs.size());
    for (size_t r = 0; r < typed.lines[i].runs.size(); ++r) {
      EXPECT_EQ(typed.lines[i].runs[r].start, direct.lines[i].runs[r].start);
      EXPECT_EQ(typed.lines[i].runs[r].content.Text(), direct.lines[i].runs[r].content.Text());
      EXPECT_DOUBLE_EQ(typed.lines[i].runs[r].x, direct.lines[i].runs[r].x);
    }
  }
  EXPECT_EQ(typed.length, direct.length);
}

TEST(Markers, DeletedLeaveTheLinesAsBefore) {
  ParagraphBuilder plain;
  plain.Text(u"Hello world");
  const ParagraphLayout before = Lay(plain, 400);
  ParagraphLayout edited = before;
  InsertMarker(edited, InlineItem{InlineKind::Text, 5, 2, u"7H", layout_test::MarkerStyle()});
  // Positions 0 to 2 are the letters "Hel", so the call must refuse; the comparisons below also
  // show that the refusal changed nothing.
  EXPECT_FALSE(DeleteMarkers(edited, 0, 3));  // not only markers
  ASSERT_TRUE(DeleteMarkers(edited, 5, 2));
  // The count matches only if the two pieces that the marker parted are one run again.
  ASSERT_EQ(edited.lines[0].runs.size(), before.lines[0].runs.size());
  EXPECT_EQ(edited.lines[0].runs[0].content.Text(), before.lines[0].runs[0].content.Text());
  EXPECT_EQ(edited.lines[0].runs[0].end, before.lines[0].runs[0].end);
  EXPECT_EQ(edited.length, before.length);
}

}  // namespace
