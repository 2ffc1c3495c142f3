/*
 * Walks the pages in order and joins the paragraph lines in a floating object's content into one
 * span of story positions.
 */
#include "standins/layout/query/float_text.h"

#include <algorithm>

namespace standins::layout {
namespace {

/// Widens `span` by the lines of `item`, a paragraph fragment; tables add nothing.
void AddLines(const PageItem& item, std::optional<std::pair<Position, Position>>& span) {
  const ParagraphFragment* fragment = item.Paragraph();
  if (fragment == nullptr || fragment->lineCount == 0) return;
  // Line positions count from the paragraph's start: lines covering 0 to 40 in a paragraph at 100
  // give [100, 140).
  const Position start = fragment->paragraph->start;
  const Position first = start + fragment->LineAt(0).start;
  const Position end = start + fragment->LineAt(fragment->lineCount - 1).end;
  if (!span) span = std::make_pair(first, end);
  span->first = std::min(span->first, first);
  span->second = std::max(span->second, end);
}

}  // namespace

std::optional<std::pair<Position, Position>> FloatTextSpan(const LayoutResult& result, int32_t id) {
  for (const Page& page : result.pages) {
    for (const FloatFragment& placed : page.floats) {
      if (placed.id != id) continue;
      std::optional<std::pair<Position, Position>> span;
      for (const PageItem& item : placed.content) AddLines(item, span);
      // A piece without lines, say one holding just a table, does not end the search; a later one
      // may have some.
      if (span) return span;
    }
  }
  return std::nullopt;
}

}  // namespace standins::layout
