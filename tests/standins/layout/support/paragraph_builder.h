// A small readable builder of layout input for the tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "standins/layout/input/block.h"
#include "standins/layout/input/document_input.h"
#include "standins/layout/input/paragraph_block.h"
#include "standins/layout/pages/page.h"

namespace layout_test {

using namespace standins::layout;

/// A style in `family` at `size` points.
inline TextStyle Style(std::u16string family = u"Liberation Sans", double size = 12) {
  TextStyle style;
  style.family = std::move(family);
  style.size = size;
  return style;
}

/// A marker run's style.
inline TextStyle MarkerStyle() { return Style(u"DOVovadA Marker", 1); }

/// Builds one paragraph, item by item, keeping story positions consecutive.
class ParagraphBuilder {
 public:
  explicit ParagraphBuilder(Position start = 0, TextStyle style = Style()) : style_(std::move(style)) {
    block_.start = start;
    block_.properties.Edit().markStyle = style_;
    at_ = start;
  }

  ParagraphBuilder& Text(std::u16string text) { return TextIn(std::move(text), style_); }
  ParagraphBuilder& TextIn(std::u16string text, const TextStyle& style) {
    InlineItem item{InlineKind::Text, at_, static_cast<int32_t>(text.size()), std::move(text), style};
    return Add(std::move(item));
  }
  ParagraphBuilder& Marker(std::u16string text) { return TextIn(std::move(text), MarkerStyle()); }
  ParagraphBuilder& Tab() { return Add(InlineItem{InlineKind::Tab, at_, 1, u"", style_}); }
  ParagraphBuilder& LineBreak() { return Add(InlineItem{InlineKind::LineBreak, at_, 1, u"", style_}); }
  ParagraphBuilder& PageBreak() { return Add(InlineItem{InlineKind::PageBreak, at_, 1, u"", style_}); }
  ParagraphBuilder& ColumnBreak() { return Add(InlineItem{InlineKind::ColumnBreak, at_, 1, u"", style_}); }
  ParagraphBuilder& Hidden(int32_t length) {
    return Add(InlineItem{InlineKind::Hidden, at_, length, u"", style_});
  }
  ParagraphBuilder& Object(double width, double height, int32_t id = 1) {
    InlineItem item{InlineKind::Object, at_, 1, u"", style_};
    item.object = InlineObject{id, width, height, true};
    return Add(std::move(item));
  }
  ParagraphBuilder& NoteReference(int32_t noteId, std::u16string mark = u"1") {
    TextStyle style = style_;
    style.verticalAlign = VerticalAlign::Superscript;
    InlineItem item{InlineKind::Text, at_, static_cast<int32_t>(mark.size()), std::move(mark), style};
    item.noteId = noteId;
    return Add(std::move(item));
  }
  ParagraphBuilder& Float(FloatObject object) {
    object.anchor = at_;
    block_.floats.push_back(object);
    return *this;
  }
  ParagraphProperties& Properties() { return block_.properties.Edit(); }
  ParagraphBuilder& With(void (*change)(ParagraphProperties&)) {
    change(block_.properties.Edit());
    return *this;
  }

  /// The paragraph, with its mark after the last item.
  ParagraphBlock Build() const {
    ParagraphBlock block = block_;
    block.end = at_ + 1;
    return block;
  }
  /// The story position just after the paragraph mark.
  Position End() const { return at_ + 1; }

 private:
  ParagraphBuilder& Add(InlineItem item) {
    at_ += item.length;
    block_.items.push_back(std::move(item));
    return *this;
  }

  TextStyle style_;
  ParagraphBlock block_;
  Position at_ = 0;
};

/// A block of a paragraph.
inline Block AsBlock(ParagraphBlock paragraph) { return Block{std::move(paragraph)}; }

/// Paragraphs of the given texts, one after another from position `start`.
inline std::vector<Block> Paragraphs(const std::vector<std::u16string>& texts, Position start = 0,
                                     TextStyle style = Style()) {
  std::vector<Block> blocks;
  for (const std::u16string& text : texts) {
    ParagraphBuilder builder(start, style);
    builder.Text(text);
    blocks.push_back(AsBlock(builder.Build()));
    start = builder.End();
  }
  return blocks;
}

/// A text of `words` words, each five letters long.
inline std::u16string Words(int words) {
  std::u16string text;
  for (int i = 0; i < words; ++i) {
    if (i > 0) text += u' ';
    text += u"word";
    text += static_cast<char16_t>(u'a' + i % 26);
  }
  return text;
}

}  // namespace layout_test

namespace layout_test {

/// A document of one Letter section holding `blocks`.
inline DocumentInput OneSection(std::vector<Block> blocks) {
  DocumentInput input;
  input.sections.emplace_back();
  input.sections.back().blocks = std::move(blocks);
  return input;
}

/// A document of `count` paragraphs of `words` words each, over several pages when long.
inline DocumentInput Report(int count, int words) {
  std::vector<std::u16string> texts(static_cast<size_t>(count), Words(words));
  return OneSection(Paragraphs(texts));
}

/// The paragraph fragments of a list of page items, tables left out.
inline std::vector<const ParagraphFragment*> ParagraphsOf(const std::vector<PageItem>& items) {
  std::vector<const ParagraphFragment*> paragraphs;
  for (const PageItem& item : items) {
    if (const ParagraphFragment* paragraph = item.Paragraph()) paragraphs.push_back(paragraph);
  }
  return paragraphs;
}

/// The text a fragment shows, markers and list labels left out.
inline std::u16string TextOf(const ParagraphFragment& fragment) {
  std::u16string text;
  for (size_t i = 0; i < fragment.lineCount; ++i) {
    for (const GlyphRun& run : fragment.LineAt(i).runs) {
      if (run.kind == RunKind::Text && !run.listLabel) text += run.content.Text();
    }
  }
  return text;
}

/// The glyphs a run holds, left to right.
inline std::vector<ShapedGlyph> GlyphsOf(const GlyphRun& run) {
  std::vector<ShapedGlyph> glyphs;
  for (size_t g = 0; g < run.content.GlyphCount(); ++g) glyphs.push_back(run.content.Glyph(g));
  return glyphs;
}

}  // namespace layout_test

namespace layout_test {

/// A table of `rows` rows and `columns` columns of `width` points, each cell one paragraph of
/// `cellText`, from position `start`; the first `headingRows` rows repeat on each page.
inline TableBlock Table(Position start, int rows, int columns, double width, const std::u16string& cellText,
                        int headingRows = 0) {
  TableBlock table;
  table.start = start;
  table.gridColumns.assign(static_cast<size_t>(columns), width);
  Position at = start;
  for (int r = 0; r < rows; ++r) {
    TableRow row;
    row.heading = r < headingRows;
    for (int c = 0; c < columns; ++c) {
      ParagraphBuilder paragraph(at);
      paragraph.Text(r < headingRows ? u"Heading" : cellText);
      TableCell cell;
      cell.blocks.push_back(AsBlock(paragraph.Build()));
      cell.markPosition = paragraph.End() - 1;
      at = paragraph.End();
      row.cells.push_back(std::move(cell));
    }
    row.markPosition = at++;
    table.rows.push_back(std::move(row));
  }
  table.end = at;
  return table;
}

}  // namespace layout_test
