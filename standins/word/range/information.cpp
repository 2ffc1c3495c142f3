/*
 * Answers questions about a span by its kind number, using the page layout for pages, points and
 * lines and the document model for tables, fields, controls and stories. InformationOf is the
 * entry point and hands each kind to a small helper. Helpers that find no place in the layout or
 * no table mostly answer -1 instead of failing, whereas an unknown kind does fail. Depending on
 * the question, a span is judged by its start or by its last character.
 */
#include "standins/word/range/information.h"

#include <algorithm>
#include <optional>

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/story.h"
#include "standins/document/model/story_objects.h"
#include "standins/document/model/table.h"
#include "standins/layout/adapter/document_reader.h"
#include "standins/layout/document_layout.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/values.h"
#include "standins/word/document/document_state.h"
#include "standins/word/range/line_places.h"
#include "standins/word/range/span.h"
#include "standins/word/tables/table_places.h"

namespace standins::word {
namespace {

using ::word::WdInformation;

/// What Word reports for a place the layout does not show.
constexpr int32_t kNotShown = -1;

/// The position whose page the active end names: the last character of a span, or the
/// insertion point of a collapsed one.
int32_t ActivePosition(const Span& span) { return span.Collapsed() ? span.Start() : span.End() - 1; }

// The layout names stories by its own ids, so page and point lookups translate the span's story
// first.
layout::StoryId StoryIdOf(DocumentState& document, const Span& span) {
  return layout::LayoutStoryOf(document.Model(), span.Story());
}

// The page index counts from 0 and is absent when the layout does not show the position. A span 10
// to 20 is looked up at 19, so one that ends exactly where a page begins still belongs to the page
// before.
std::optional<int32_t> PageIndexOf(DocumentState& document, const Span& span) {
  return document.Layout().PageOf(StoryIdOf(document, span), ActivePosition(span));
}

com::Variant PageNumber(DocumentState& document, const Span& span) {
  const std::optional<int32_t> page = PageIndexOf(document, span);
  // The physical page number, counted from 1: page index 2 is reported as 3.
  return com::Variant(page ? *page + 1 : kNotShown);
}

com::Variant AdjustedPageNumber(DocumentState& document, const Span& span) {
  const std::optional<int32_t> page = PageIndexOf(document, span);
  if (!page) return com::Variant(kNotShown);
  // The number the layout assigned to that page, which need not be its index plus 1.
  return com::Variant(document.Layout().Places().pages[static_cast<size_t>(*page)].number);
}

com::Variant SectionNumber(DocumentState& document, const Span& span) {
  document::Document& model = document.Model();
  // In the main story the section follows from the span's start in the model, without consulting
  // the layout. Both branches add 1 to a 0-based section index.
  if (&span.Story() == &model.Main()) {
    return com::Variant(static_cast<int32_t>(model.SectionIndexAt(span.Start())) + 1);
  }
  // Text of another story has no section position of its own here, so it takes the section of the
  // page that shows it.
  const std::optional<int32_t> page = PageIndexOf(document, span);
  // For a place that is not shown the answer is section 1, not -1.
  if (!page) return com::Variant(1);
  return com::Variant(document.Layout().Places().pages[static_cast<size_t>(*page)].section + 1);
}

/// Points from the page's left (horizontal) or top edge of the span's start.
com::Variant PagePosition(DocumentState& document, const Span& span, bool horizontal) {
  const std::optional<layout::PagePoint> point =
      document.Layout().PointOf(StoryIdOf(document, span), span.Start());
  // The marker is converted to float so that the Variant holds the same type whether or not the
  // place is shown.
  if (!point) return com::Variant(static_cast<float>(kNotShown));
  return com::Variant(static_cast<float>(horizontal ? point->x : point->y));
}

/// The line of the span's start among its story's lines on its page, from 1.
com::Variant FirstLineNumber(DocumentState& document, const Span& span) {
  // The line number already counts from 1, so unlike a page index it is passed on unchanged.
  const std::optional<int32_t> line = LineNumberOnPage(document, span.Story(), span.Start());
  return com::Variant(line ? *line : kNotShown);
}

/// Points from the page's text area, left or top margin.
com::Variant TextAreaPosition(DocumentState& document, const Span& span, bool horizontal) {
  const std::optional<layout::PagePoint> point =
      document.Layout().PointOf(StoryIdOf(document, span), span.Start());
  if (!point) return com::Variant(static_cast<float>(kNotShown));
  // The margins come from the page the point is on, as pages can differ in geometry.
  const layout::PageGeometry& page =
      document.Layout().Places().pages[static_cast<size_t>(point->page)].geometry;
  // A point at x 100 on a page with a left margin of 72 gives 28. Text left of or above the margin
  // gives a negative value.
  return com::Variant(
      static_cast<float>(horizontal ? point->x - page.marginLeft : point->y - page.marginTop));
}

const document::Paragraph& ParagraphAt(const Span& span, int32_t position) {
  // The located paragraph is dereferenced without a test, so the position must be one that lies in
  // a paragraph of the story.
  return *span.Story().Locate(position).paragraph;
}

const document::Row* RowAt(const Span& span, int32_t position) {
  const document::Paragraph& paragraph = ParagraphAt(span, position);
  // The mark that ends a row names its row directly, so it is asked first. Other paragraphs reach
  // their row through the cell that contains them, and text outside a table has neither.
  if (const document::Row* row = paragraph.RowOfMark()) return row;
  const document::Cell* cell = paragraph.ContainingCell();
  return cell != nullptr ? cell->GetRow() : nullptr;
}

com::Variant StartRowNumber(const Span& span) {
  const document::Row* row = RowAt(span, span.Start());
  return com::Variant(row != nullptr ? RowNumber(*row) : kNotShown);
}

/// The row of the span's end; a vertical merge that the last cell starts reaches further.
com::Variant EndRowNumber(const Span& span) {
  // The last character of the span, or its start when collapsed: 10 to 15 gives 14, and 10 to 10
  // gives 10 where end - 1 would be 9.
  const int32_t last = std::max(span.Start(), span.End() - 1);
  const document::Paragraph& paragraph = ParagraphAt(span, last);
  // The cell is tried before the row, because only a cell can lead to the last row of its vertical
  // merge. A cell merged over rows 2 to 4 answers 4.
  if (const document::Cell* cell = paragraph.ContainingCell())
    return com::Variant(RowNumber(LastMergedRow(*cell)));
  // Reached when no cell contains the paragraph, as can happen at a row's end mark. RowAt still
  // finds the row from the mark.
  const document::Row* row = RowAt(span, last);
  return com::Variant(row != nullptr ? RowNumber(*row) : kNotShown);
}

// In nested tables the innermost one counts, so the row and column totals below describe the inner
// table.
const document::Table* TableAt(const Span& span) { return InnermostTableOf(ParagraphAt(span, span.Start())); }

com::Variant MaximumColumns(const Span& span) {
  const document::Table* table = TableAt(span);
  if (table == nullptr) return com::Variant(kNotShown);
  size_t most = 0;
  // Rows may hold different numbers of cells, so the widest decides: rows of 3, 5 and 4 cells give
  // 5.
  for (const auto& row : table->rows) most = std::max(most, row->cells.size());
  return com::Variant(static_cast<int32_t>(most));
}

com::Variant MaximumRows(const Span& span) {
  const document::Table* table = TableAt(span);
  return com::Variant(table != nullptr ? static_cast<int32_t>(table->rows.size()) : kNotShown);
}

com::Variant ColumnNumberAt(const Span& span, int32_t position) {
  const document::Cell* cell = ParagraphAt(span, position).ContainingCell();
  return com::Variant(cell != nullptr ? ColumnNumber(*cell) : kNotShown);
}

/// Whether the span lies inside a content control of its story.
bool InContentControl(const Span& span) {
  for (const auto& control : span.Story().GetDocument().Controls()) {
    // A control needs both ends placed in paragraphs before its positions can be worked out.
    if (control->startHome == nullptr || control->endHome == nullptr) continue;
    if (control->startHome->GetStory() != &span.Story()) continue;
    const int32_t start =
        document::PositionOf(*control->startHome, control.get(), document::InlineKind::ControlStart);
    const int32_t end =
        document::PositionOf(*control->endHome, control.get(), document::InlineKind::ControlEnd);
    // The whole span must fit between the two marks, not just its start. A negative position for
    // either mark rules the control out.
    if (start >= 0 && end >= 0 && start <= span.Start() && span.End() <= end) return true;
  }
  return false;
}

/// Whether the span's start lies in the code (or the result) of a field.
bool InFieldPart(const Span& span, bool code) {
  for (const document::FieldSpan& field : document::FieldsOf(span.Story())) {
    // A negative separator means the field has no separate result. The end then stands in for it,
    // which makes the code part run to the end and leaves the result part empty.
    const int32_t separate = field.separate >= 0 ? field.separate : field.end;
    const int32_t from = code ? field.begin : separate, to = code ? separate : field.end;
    // The lower bound is excluded and the upper included. With begin 10, separator 15 and end 20,
    // starts 11 to 15 are in the code and 16 to 20 in the result. Position 10 itself, before the
    // begin mark, is in neither.
    if (from < span.Start() && span.Start() <= to) return true;
  }
  return false;
}

bool InHeaderFooter(const Span& span) {
  const document::StoryKind kind = span.Story().Kind();
  return kind == document::StoryKind::Header || kind == document::StoryKind::Footer;
}

}  // namespace

com::Variant InformationOf(DocumentState& document, const Span& span, int32_t kind) {
  // The caller's number is cast unchecked. A value that matches no case reaches the default and
  // then the failure below.
  switch (static_cast<WdInformation>(kind)) {
    case WdInformation::ActiveEndAdjustedPageNumber:
      return AdjustedPageNumber(document, span);
    case WdInformation::ActiveEndSectionNumber:
      return SectionNumber(document, span);
    case WdInformation::ActiveEndPageNumber:
      return PageNumber(document, span);
    case WdInformation::NumberOfPagesInDocument:
      return com::Variant(document.Layout().PageCount());
    case WdInformation::HorizontalPositionRelativeToPage:
      return PagePosition(document, span, true);
    case WdInformation::FirstCharacterLineNumber:
      return FirstLineNumber(document, span);
    case WdInformation::VerticalPositionRelativeToPage:
      return PagePosition(document, span, false);
    case WdInformation::HorizontalPositionRelativeToTextBoundary:
      return TextAreaPosition(document, span, true);
    case WdInformation::VerticalPositionRelativeToTextBoundary:
      return TextAreaPosition(document, span, false);
    case WdInformation::WithInTable:
      return com::Variant(TableAt(span) != nullptr);
    case WdInformation::StartOfRangeRowNumber:
      return StartRowNumber(span);
    case WdInformation::EndOfRangeRowNumber:
      return EndRowNumber(span);
    case WdInformation::StartOfRangeColumnNumber:
      return ColumnNumberAt(span, span.Start());
    case WdInformation::EndOfRangeColumnNumber:
      // Uses the same last-character rule as EndRowNumber, so a collapsed span is judged at its
      // start. Vertical merges do not matter for a column.
      return ColumnNumberAt(span, std::max(span.Start(), span.End() - 1));
    case WdInformation::MaximumNumberOfRows:
      return MaximumRows(span);
    case WdInformation::MaximumNumberOfColumns:
      return MaximumColumns(span);
    case WdInformation::AtEndOfRowMarker:
      // True only when the span starts in the paragraph that is a row's end mark, not elsewhere in
      // the row.
      return com::Variant(ParagraphAt(span, span.Start()).RowOfMark() != nullptr);
    case WdInformation::InCommentPane:
      return com::Variant(span.Story().Kind() == document::StoryKind::Comments);
    case WdInformation::InHeaderFooter:
      return com::Variant(InHeaderFooter(span));
    case WdInformation::InFieldCode:
      return com::Variant(InFieldPart(span, true));
    case WdInformation::InFieldResult:
      return com::Variant(InFieldPart(span, false));
    case WdInformation::InContentControl:
      return com::Variant(InContentControl(span));
    default:
      break;
  }
  Fail(kValueOutOfRange, "Information does not answer this kind");
}

}  // namespace standins::word
