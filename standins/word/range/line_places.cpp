/*
 * Finds text lines in the finished page layout and answers which line surrounds, precedes or
 * follows a position. Lines are gathered as pairs of start and end by walking page items, nested
 * tables and floating boxes, then sorted and stripped of duplicates. LineIndexOf searches that
 * order, and the public functions build on the index it returns. The list is gathered anew on each
 * call, from every page except in LineNumberOnPage, which reads a single page.
 */
#include "standins/word/range/line_places.h"

#include <algorithm>
#include <vector>

#include "standins/document/model/story.h"
#include "standins/layout/adapter/document_reader.h"
#include "standins/layout/document_layout.h"
#include "standins/word/document/document_state.h"

namespace standins::word {
namespace {

using Extent = std::pair<int32_t, int32_t>;

// Declared ahead because it and CollectTable call each other: a cell holds page items, and those
// can be tables again.
void CollectLines(const std::vector<layout::PageItem>& items, layout::StoryId story,
                  std::vector<Extent>& lines);

void CollectTable(const layout::TableFragment& table, layout::StoryId story, std::vector<Extent>& lines) {
  for (const layout::RowFragment& row : table.rows) {
    // A repeated heading row shows text that already has its lines elsewhere, so it adds none
    // here.
    if (row.repeatedHeading) continue;
    for (const layout::CellFragment& cell : row.cells) CollectLines(cell.content, story, lines);
  }
}

void CollectLines(const std::vector<layout::PageItem>& items, layout::StoryId story,
                  std::vector<Extent>& lines) {
  for (const layout::PageItem& item : items) {
    // Tables are entered whatever story is wanted. The story is tested further down, on each
    // paragraph fragment.
    if (const layout::TableFragment* table = item.Table()) {
      CollectTable(*table, story, lines);
      continue;
    }
    const layout::ParagraphFragment* fragment = item.Paragraph();
    // Positions are only comparable within one story, so fragments of other stories must stay out
    // of the list.
    if (fragment == nullptr || fragment->story != story) continue;
    for (uint32_t i = 0; i < fragment->lineCount; ++i) {
      const layout::Line& line = fragment->LineAt(i);
      lines.emplace_back(line.start, line.end);
    }
  }
}

/// The lines of `story` in the page's floating text boxes and in the text of their groups' members.
void CollectFloatLines(const layout::Page& page, layout::StoryId id, std::vector<Extent>& lines) {
  for (const layout::FloatFragment& floating : page.floats) {
    CollectLines(floating.content, id, lines);
    for (const layout::MemberText& member : floating.memberTexts) CollectLines(member.content, id, lines);
  }
}

/// Every line of `story` in position order, each once.
std::vector<Extent> LinesOfStory(DocumentState& document, const document::Story& story) {
  const layout::StoryId id = layout::LayoutStoryOf(document.Model(), story);
  std::vector<Extent> lines;
  for (const layout::Page& page : document.Layout().Places().pages) {
    // The order of these areas does not matter, because the lines are sorted afterwards.
    for (const auto* items : {&page.header, &page.body, &page.footnotes, &page.footer}) {
      CollectLines(*items, id, lines);
    }
    CollectFloatLines(page, id, lines);
  }
  // Sorting has to come first: unique drops only neighbouring duplicates, and LineIndexOf needs
  // ascending starts.
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

/// The lines of `story` on one page, in position order, each once.
std::vector<Extent> LinesOnPage(const layout::Page& page, layout::StoryId id) {
  std::vector<Extent> lines;
  for (const auto* items : {&page.header, &page.body, &page.footnotes, &page.footer})
    CollectLines(*items, id, lines);
  CollectFloatLines(page, id, lines);
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

/// The index of the line that holds `position`: the last one starting at or before it.
std::optional<size_t> LineIndexOf(const std::vector<Extent>& lines, int32_t position) {
  const auto after = std::upper_bound(lines.begin(), lines.end(), Extent{position, INT32_MAX});
  // The position lies before the first line, or there are no lines at all.
  if (after == lines.begin()) return std::nullopt;
  return static_cast<size_t>(after - lines.begin()) - 1;
}

}  // namespace

std::optional<int32_t> LineAfter(DocumentState& document, const document::Story& story, int32_t position) {
  const std::vector<Extent> lines = LinesOfStory(document, story);
  const std::optional<size_t> index = LineIndexOf(lines, position);
  // No value when the position is on the last line. Comparing *index + 1 avoids subtracting from
  // an unsigned size.
  if (!index || *index + 1 >= lines.size()) return std::nullopt;
  return lines[*index + 1].first;
}

std::optional<int32_t> LineBefore(DocumentState& document, const document::Story& story, int32_t position) {
  const std::vector<Extent> lines = LinesOfStory(document, story);
  const std::optional<size_t> index = LineIndexOf(lines, position);
  if (!index) return std::nullopt;
  // From inside a line this goes to that line's own start, and only from the start itself to the
  // line before. With lines starting at 0 and 10, position 17 gives 10, position 10 gives 0, and
  // position 0 gives no value.
  if (lines[*index].first < position) return lines[*index].first;
  if (*index == 0) return std::nullopt;
  return lines[*index - 1].first;
}

std::optional<int32_t> LineNumberOnPage(DocumentState& document, const document::Story& story,
                                        int32_t position) {
  const layout::StoryId id = layout::LayoutStoryOf(document.Model(), story);
  const std::optional<int32_t> page = document.Layout().PageOf(id, position);
  if (!page) return std::nullopt;
  // Only this page's lines are gathered, so numbering begins again at 1 on each page.
  const std::vector<Extent> lines =
      LinesOnPage(document.Layout().Places().pages[static_cast<size_t>(*page)], id);
  const std::optional<size_t> index = LineIndexOf(lines, position);
  if (!index) return std::nullopt;
  return static_cast<int32_t>(*index) + 1;
}

std::pair<int32_t, int32_t> LineAround(DocumentState& document, const document::Story& story,
                                       int32_t position) {
  const std::vector<Extent> lines = LinesOfStory(document, story);
  const std::optional<size_t> index = LineIndexOf(lines, position);
  // With no line found, the answer is an empty extent at the position itself, so callers get a
  // usable pair in either case.
  if (!index) return {position, position};
  return lines[*index];
}

}  // namespace standins::word
