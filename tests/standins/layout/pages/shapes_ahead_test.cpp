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

std::string LaidOut(const ParagraphBlock& block, ShapesAhead* ahead) {
  return LinesOf(
      *MakeParagraphLayout(block, kMainStory, kWidth, FontResolver::Shared(), nullptr, nullptr, ahead));
}

// A shape made ahead on another thread gives the very lines that the flow's own shaping gives.
TEST(ShapesAhead, LinesFromShapesMadeAheadEqualLinesShapedInTurn) {
  const DocumentInput input = VariedDocument(kParagraphs);
  ShapesAhead ahead(input, FontResolver::Shared());
  ASSERT_EQ(ahead.Listed(), static_cast<size_t>(kParagraphs));
  for (const Block& block : input.sections[0].blocks) {
    const ParagraphBlock& paragraph = *block.Paragraph();
    ASSERT_NE(ahead.Find(paragraph), nullptr);
    ASSERT_EQ(LaidOut(paragraph, &ahead), LaidOut(paragraph, nullptr)) << "paragraph at " << paragraph.start;
  }
}

// Only the input's own paragraphs, met in order, have shapes: a copy, a paragraph the flow has
// gone past, and a document too short to be worth threads are shaped by the flow.
TEST(ShapesAhead, FindsOnlyTheInputsParagraphsAheadOfTheFlow) {
  const DocumentInput input = VariedDocument(kParagraphs);
  const std::vector<Block>& blocks = input.sections[0].blocks;
  ShapesAhead ahead(input, FontResolver::Shared());
  const ParagraphBlock copy = *blocks[0].Paragraph();
  EXPECT_EQ(ahead.Find(copy), nullptr);
  EXPECT_NE(ahead.Find(*blocks[0].Paragraph()), nullptr);
  EXPECT_NE(ahead.Find(*blocks[kParagraphs - 1].Paragraph()), nullptr);
  EXPECT_EQ(ahead.Find(*blocks[1].Paragraph()), nullptr);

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
  EXPECT_NE(ahead.Find(*input.footnotes[kParagraphs - 1].blocks[0].Paragraph()), nullptr);
  EXPECT_NE(ahead.Find(*input.sections[0].blocks[0].Paragraph()), nullptr);
  EXPECT_EQ(LaidOut(cell, &ahead), LaidOut(cell, nullptr));
}

}  // namespace
