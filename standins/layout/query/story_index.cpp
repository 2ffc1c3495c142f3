#include "standins/layout/query/story_index.h"

#include <algorithm>

namespace standins::layout {
namespace {

template <typename Paragraphs>
auto FindIn(Paragraphs& paragraphs, Position position) -> decltype(&paragraphs.front()) {
  auto after = std::upper_bound(
      paragraphs.begin(), paragraphs.end(), position,
      [](Position value, const IndexedParagraph& paragraph) { return value < paragraph.Start(); });
  if (after == paragraphs.begin()) return nullptr;
  auto& found = *(after - 1);
  return position < found.End() ? &found : nullptr;
}

}  // namespace

void StoryIndex::Build(const LayoutResult& result) {
  paragraphs_.clear();
  rowMarks_.clear();
  building_.clear();
  for (const Page& page : result.pages) {
    for (const auto* region : {&page.header, &page.body, &page.footnotes, &page.footer}) {
      for (const PageItem& item : *region) Add(item, page.index, false);
    }
    for (const FloatFragment& object : page.floats) {
      for (const PageItem& item : object.content) Add(item, page.index, false);
    }
  }
  building_.clear();
  for (auto& [story, paragraphs] : paragraphs_) {
    std::stable_sort(
        paragraphs.begin(), paragraphs.end(),
        [](const IndexedParagraph& a, const IndexedParagraph& b) { return a.Start() < b.Start(); });
  }
  for (const RowMarkPlace& mark : result.rowMarks) rowMarks_[mark.story].push_back(mark);
  for (auto& [story, marks] : rowMarks_) {
    std::stable_sort(marks.begin(), marks.end(),
                     [](const RowMarkPlace& a, const RowMarkPlace& b) { return a.position < b.position; });
  }
}

void StoryIndex::Add(const PageItem& item, int32_t page, bool repeated) {
  if (const ParagraphFragment* fragment = item.Paragraph()) return Add(*fragment, page, repeated);
  const TableFragment& table = *item.Table();
  for (const RowFragment& row : table.rows) {
    for (const CellFragment& cell : row.cells) {
      for (const PageItem& content : cell.content) Add(content, page, repeated || row.repeatedHeading);
    }
  }
}

// The layout owns every paragraph layout it made; the pages show them read-only and the index
// keeps the right to type markers into them.
void StoryIndex::Add(const ParagraphFragment& fragment, int32_t page, bool repeated) {
  auto layout = std::const_pointer_cast<ParagraphLayout>(fragment.paragraph);
  std::vector<IndexedParagraph>& paragraphs = paragraphs_[fragment.story];
  const auto key = std::make_pair(fragment.story, layout->start);
  auto known = building_.find(key);
  if (known == building_.end()) {
    paragraphs.push_back(IndexedParagraph{{layout}, std::vector<LinePlace>(layout->lines.size())});
    known = building_.emplace(key, paragraphs.size() - 1).first;
  }
  IndexedParagraph& entry = paragraphs[known->second];
  if (std::find(entry.instances.begin(), entry.instances.end(), layout) == entry.instances.end()) {
    entry.instances.push_back(layout);
  }
  if (repeated || entry.instances.front() != layout) return;
  for (uint32_t i = 0; i < fragment.lineCount; ++i) {
    LinePlace& place = entry.lines[fragment.firstLine + i];
    if (place.page < 0) place = LinePlace{page, fragment.x, fragment.TopOf(i)};
  }
}

IndexedParagraph* StoryIndex::Find(StoryId story, Position position) {
  auto found = paragraphs_.find(story);
  return found == paragraphs_.end() ? nullptr : FindIn(found->second, position);
}

const IndexedParagraph* StoryIndex::Find(StoryId story, Position position) const {
  auto found = paragraphs_.find(story);
  return found == paragraphs_.end() ? nullptr : FindIn(found->second, position);
}

std::vector<const IndexedParagraph*> StoryIndex::Between(StoryId story, Position start, Position end) const {
  std::vector<const IndexedParagraph*> between;
  auto found = paragraphs_.find(story);
  if (found == paragraphs_.end()) return between;
  for (const IndexedParagraph& paragraph : found->second) {
    if (paragraph.End() > start && paragraph.Start() <= end) between.push_back(&paragraph);
  }
  return between;
}

const RowMarkPlace* StoryIndex::FindRowMark(StoryId story, Position position) const {
  auto found = rowMarks_.find(story);
  if (found == rowMarks_.end()) return nullptr;
  for (const RowMarkPlace& mark : found->second) {
    if (mark.position == position) return &mark;
  }
  return nullptr;
}

void StoryIndex::Shift(StoryId story, Position position, int32_t delta) {
  auto paragraphs = paragraphs_.find(story);
  if (paragraphs != paragraphs_.end()) {
    for (IndexedParagraph& paragraph : paragraphs->second) {
      if (paragraph.Start() <= position) continue;
      for (const auto& instance : paragraph.instances) instance->start += delta;
    }
  }
  auto marks = rowMarks_.find(story);
  if (marks == rowMarks_.end()) return;
  for (RowMarkPlace& mark : marks->second) {
    if (mark.position >= position) mark.position += delta;
  }
}

}  // namespace standins::layout
