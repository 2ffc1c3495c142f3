#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "standins/layout/paragraphs/paragraph_builder.h"
#include "standins/layout/shaping/shapes_ahead.h"
#include "tests/standins/layout/support/paragraph_builder.h"

namespace {

using namespace standins::layout;
using layout_test::ParagraphBuilder;

constexpr double kWidth = 240;
constexpr double kNarrowWidth = 150;
/// Enough paragraphs for several batches of shapes made ahead.
constexpr int kParagraphs = 600;

// The lines, runs and glyphs of `layout`.
std::string LinesOf(const ParagraphLayout& layout) {
  std::ostringstream out;
  for (const Line& line : layout.lines) {
    out << "line " << line.start << "-" << line.end << " " << line.left << "+" << line.width << "\n";
    for (const GlyphRun& run : line.runs) {
      out << "  run " << run.start << "-" << run.end << " x " << run.x << ":";
      for (const ShapedGlyph& glyph : layout_test::GlyphsOf(run))
        out << " " << glyph.id << "/" << glyph.advance;
      out << "\n";
    }
  }
  return out.str();
}

// Paragraphs unlike each other: mixed styles, right-to-left text, marker runs, tabs and text that
// the first face lacks.
ParagraphBlock Varied(int index, Position start) {
  ParagraphBuilder paragraph(start);
  paragraph.Text(layout_test::Words(5 + index % 40));
  if (index % 3 == 0) paragraph.Marker(u"\u200B\u200B");
  if (index % 4 == 0)
    paragraph.TextIn(u" in bold", [] {
      TextStyle bold = layout_test::Style(u"Liberation Serif", 14);
      bold.bold = true;
      return bold;
    }());
  if (index % 5 == 0) paragraph.Tab().Text(u"\u0645\u0631\u062D\u0628\u0627 \u05E9\u05DC\u05D5\u05DD");
  if (index % 7 == 0) paragraph.Text(u" \u4E2D\u6587 \u2603");
  return paragraph.Build();
}

DocumentInput VariedDocument(int count) {
  std::vector<Block> blocks;
  Position start = 0;
  for (int i = 0; i < count; ++i) {
    blocks.push_back(layout_test::AsBlock(Varied(i, start)));
    start = blocks.back().Paragraph()->end;
  }
  return layout_test::OneSection(std::move(blocks));
}

std::string LaidOut(const ParagraphBlock& block, ShapesAhead* ahead, double width = kWidth) {
  return LinesOf(
      *MakeParagraphLayout(block, kMainStory, width, FontResolver::Shared(), nullptr, nullptr, ahead));
}

// Lines broken ahead on another thread, from shapes made there, are the very lines that the
// flow's own shaping and breaking give, and serve the flow once, as does the paragraph that the
// threads took the markers out of.
TEST(ShapesAhead, LinesMadeAheadEqualLinesMadeInTurn) {
  const DocumentInput input = VariedDocument(kParagraphs);
  ShapesAhead ahead(input, FontResolver::Shared());
  ASSERT_EQ(ahead.Listed(), static_cast<size_t>(kParagraphs));
  for (const Block& block : input.sections[0].blocks) {
    const ParagraphBlock& paragraph = *block.Paragraph();
    const ParagraphAhead* found = ahead.Find(paragraph, kWidth);
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(found->lines.has_value()) << "paragraph at " << paragraph.start;
    ASSERT_TRUE(found->stripped.has_value()) << "paragraph at " << paragraph.start;
    ASSERT_EQ(LaidOut(paragraph, &ahead), LaidOut(paragraph, nullptr)) << "paragraph at " << paragraph.start;
    EXPECT_FALSE(ahead.Find(paragraph, kWidth)->lines.has_value());
    EXPECT_FALSE(ahead.Find(paragraph, kWidth)->stripped.has_value());
    EXPECT_EQ(LaidOut(paragraph, &ahead), LaidOut(paragraph, nullptr));
  }
}

// Where the flow's width changes, the lines broken ahead at the old one are passed over: the
// flow breaks the shapes itself until the threads break at the new width.
TEST(ShapesAhead, LinesAtAnotherWidthAreBrokenInTurn) {
  const DocumentInput input = VariedDocument(kParagraphs);
  ShapesAhead ahead(input, FontResolver::Shared());
  const std::vector<Block>& blocks = input.sections[0].blocks;
  const ParagraphBlock& last = *blocks.back().Paragraph();
  for (size_t i = 0; i + 1 < blocks.size(); ++i) {
    const ParagraphBlock& paragraph = *blocks[i].Paragraph();
    const double width = i < blocks.size() / 3 ? kWidth : kNarrowWidth;
    ASSERT_EQ(LaidOut(paragraph, &ahead, width), LaidOut(paragraph, nullptr, width)) << "paragraph " << i;
  }
  const ParagraphAhead* lastAhead = ahead.Find(last, kNarrowWidth);
  ASSERT_NE(lastAhead, nullptr);
  ASSERT_TRUE(lastAhead->lines.has_value());
  EXPECT_EQ(lastAhead->lines->boxWidth, kNarrowWidth);
  EXPECT_EQ(LaidOut(last, &ahead, kNarrowWidth), LaidOut(last, nullptr, kNarrowWidth));
}

// Only the input's own paragraphs, met in order, have shapes: a copy, a paragraph the flow has
// gone past, and a document too short to be worth threads are shaped by the flow.
TEST(ShapesAhead, FindsOnlyTheInputsParagraphsAheadOfTheFlow) {
  const DocumentInput input = VariedDocument(kParagraphs);
  const std::vector<Block>& blocks = input.sections[0].blocks;
  ShapesAhead ahead(input, FontResolver::Shared());
  const ParagraphBlock copy = *blocks[0].Paragraph();
  EXPECT_EQ(ahead.Find(copy, kWidth), nullptr);
  EXPECT_NE(ahead.Find(*blocks[0].Paragraph(), kWidth), nullptr);
  EXPECT_NE(ahead.Find(*blocks[kParagraphs - 1].Paragraph(), kWidth), nullptr);
  EXPECT_EQ(ahead.Find(*blocks[1].Paragraph(), kWidth), nullptr);

  const DocumentInput shortInput = VariedDocument(10);
  EXPECT_EQ(ShapesAhead(shortInput, FontResolver::Shared()).Listed(), 0u);
}

// Paragraphs in table cells and notes are shaped ahead too, each kind in its own order.
TEST(ShapesAhead, ListsCellAndNoteParagraphs) {
  DocumentInput input = VariedDocument(kParagraphs);
  TableBlock table;
  table.rows.emplace_back();
  table.rows[0].cells.emplace_back();
  table.rows[0].cells[0].blocks.push_back(layout_test::AsBlock(Varied(1, 100000)));
  input.sections[0].blocks.push_back(Block{std::move(table)});
  for (int i = 0; i < kParagraphs; ++i) {
    NoteInput note;
    note.id = i + 1;
    note.blocks.push_back(layout_test::AsBlock(Varied(i, 0)));
    input.footnotes.push_back(std::move(note));
  }
  ShapesAhead ahead(input, FontResolver::Shared());
  EXPECT_EQ(ahead.Listed(), static_cast<size_t>(2 * kParagraphs + 1));
  const ParagraphBlock& cell =
      *input.sections[0].blocks.back().Table()->rows[0].cells[0].blocks[0].Paragraph();
  EXPECT_NE(ahead.Find(*input.footnotes[kParagraphs - 1].blocks[0].Paragraph(), kWidth), nullptr);
  EXPECT_NE(ahead.Find(*input.sections[0].blocks[0].Paragraph(), kWidth), nullptr);
  const ParagraphAhead* cellAhead = ahead.Find(cell, kWidth);
  ASSERT_NE(cellAhead, nullptr);
  EXPECT_FALSE(cellAhead->lines.has_value());  // a cell's width is not the column's
  EXPECT_EQ(LaidOut(cell, &ahead), LaidOut(cell, nullptr));
}

}  // namespace
