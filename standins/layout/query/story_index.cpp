/*
 * Collects the paragraph fragments and row marks of the laid-out pages by story, then answers
 * look-ups by position. Build visits the pages through Add, and Finish sorts each story's entries
 * and copies their positions into two shifted lists that match them index for index. From then on
 * those lists, not the layouts, hold the current positions: Shift moves just them and the queries
 * read from them, until Settle writes the values back into the layouts and row fragments.
 */
#include "standins/layout/query/story_index.h"

#include <algorithm>

namespace standins::layout {

void StoryIndex::Build(const LayoutResult& result) {
  stories_.clear();
  // Clearing the map destroys the entries this pointed to, so it must not outlive them.
  lastEntries_ = nullptr;
  for (const Page& page : result.pages) {
    for (const auto* region : {&page.header, &page.body, &page.footnotes, &page.footer}) {
      for (const PageItem& item : *region) Add(item, page.index, false);
    }
    for (const FloatFragment& object : page.floats) {
      for (const PageItem& item : object.content) Add(item, page.index, false);
      for (const MemberText& member : object.memberTexts) {
        for (const PageItem& item : member.content) Add(item, page.index, false);
      }
    }
  }
  lastEntries_ = nullptr;
  Finish();
}

StoryIndex::StoryEntries& StoryIndex::EntriesOf(StoryId story) {
  if (lastEntries_ == nullptr || lastStory_ != story) {
    // Map nodes stay put when other stories are added, so the pointer holds until the map is
    // cleared.
    lastEntries_ = &stories_[story];
    lastStory_ = story;
  }
  return *lastEntries_;
}

namespace {

// Pages mostly show a story's paragraphs in its order already: sorting them then would only move
// every entry.
template <typename Entry, typename Before>
void SortStably(std::vector<Entry>& entries, const Before& before) {
  if (!std::is_sorted(entries.begin(), entries.end(), before))
    std::stable_sort(entries.begin(), entries.end(), before);
}

}  // namespace

void StoryIndex::Finish() {
  for (auto& [story, entries] : stories_) {
    entries.building = {};
    SortStably(entries.paragraphs, [](const IndexedParagraph& a, const IndexedParagraph& b) {
      return a.instances.front()->start < b.instances.front()->start;
    });
    // Taken after sorting, since entry i of the list must stand for paragraph i.
    std::vector<Position> starts;
    starts.reserve(entries.paragraphs.size());
    for (const IndexedParagraph& paragraph : entries.paragraphs)
      starts.push_back(paragraph.instances.front()->start);
    entries.starts.Assign(std::move(starts));
    SortStably(entries.rowMarks,
               [](const RowMarkPlace& a, const RowMarkPlace& b) { return a.position < b.position; });
    std::vector<Position> marks;
    marks.reserve(entries.rowMarks.size());
    for (const RowMarkPlace& mark : entries.rowMarks) marks.push_back(mark.position);
    entries.markPositions.Assign(std::move(marks));
  }
}

void StoryIndex::Add(const PageItem& item, int32_t page, bool repeated) {
  if (const ParagraphFragment* fragment = item.Paragraph()) return Add(*fragment, page, repeated);
  const TableFragment& table = *item.Table();
  for (const RowFragment& row : table.rows) {
    // A row cut by a page break ends, with its mark, on the page of its last piece.
    if (!row.repeatedHeading && !row.continues && !repeated) {
      // The pages are the layout's own; the index keeps each row's mark position current.
      auto* piece = const_cast<RowFragment*>(&row);
      EntriesOf(table.story)
          .rowMarks.push_back(RowMarkPlace{table.story, row.markPosition, page, row.rect, piece});
    }
    for (const CellFragment& cell : row.cells) {
      // Whatever is nested in a repeated heading counts as repeated too, so tables inside it add
      // no second row marks and its lines no places.
      for (const PageItem& content : cell.content) Add(content, page, repeated || row.repeatedHeading);
    }
  }
}

// The layout owns every paragraph layout it made; the pages show them read-only and the index
// keeps the right to type markers into them.
void StoryIndex::Add(const ParagraphFragment& fragment, int32_t page, bool repeated) {
  auto layout = std::const_pointer_cast<ParagraphLayout>(fragment.paragraph);
  StoryEntries& entries = EntriesOf(fragment.story);
  std::vector<IndexedParagraph>& paragraphs = entries.paragraphs;
  // Layouts that start at the same position are instances of one paragraph, like a header's on
  // several pages. The size is the index a new entry is about to take; a known one keeps its own.
  const auto [known, added] = entries.building.try_emplace(layout->start, paragraphs.size());
  if (added) paragraphs.push_back(IndexedParagraph{{layout}, std::vector<LinePlace>(layout->lines.size())});
  IndexedParagraph& entry = paragraphs[known->second];
  if (std::find(entry.instances.begin(), entry.instances.end(), layout) == entry.instances.end()) {
    entry.instances.push_back(layout);
  }
  // Places are indexed by the first layout's lines; another instance may be broken differently, so
  // its line numbers would not fit.
  if (repeated || entry.instances.front() != layout) return;
  for (uint32_t i = 0; i < fragment.lineCount; ++i) {
    LinePlace& place = entry.lines[fragment.firstLine + i];
    if (place.page < 0) place = LinePlace{page, fragment.x, fragment.TopOf(i)};
  }
}

FoundParagraph StoryIndex::Find(StoryId story, Position position) const {
  auto found = stories_.find(story);
  if (found == stories_.end()) return {};
  StoryEntries& entries = found->second;
  const size_t after = entries.starts.FirstAfter(position);
  if (after == 0) return {};
  const Position start = entries.starts.At(after - 1);
  IndexedParagraph& paragraph = entries.paragraphs[after - 1];
  // The last start at or before a position may belong to a paragraph that ends short of it: one at
  // 10 of length 15 holds 24 but not 25.
  if (position >= start + paragraph.Length()) return {};
  return FoundParagraph{&paragraph, start};
}

std::vector<FoundParagraph> StoryIndex::Between(StoryId story, Position start, Position end) const {
  std::vector<FoundParagraph> between;
  auto found = stories_.find(story);
  if (found == stories_.end()) return between;
  StoryEntries& entries = found->second;
  size_t index = entries.starts.FirstAfter(start);
  // The paragraph before may reach into the range: with starts 0, 10 and 25 and a range from 12,
  // the search gives 2, yet paragraph 1 covers 12.
  if (index > 0) --index;
  for (; index < entries.paragraphs.size(); ++index) {
    const Position first = entries.starts.At(index);
    // The end is inclusive, so a paragraph that starts right at it still counts.
    if (first > end) break;
    if (first + entries.paragraphs[index].Length() > start)
      between.push_back({&entries.paragraphs[index], first});
  }
  return between;
}

const RowMarkPlace* StoryIndex::FindRowMark(StoryId story, Position position) const {
  auto found = stories_.find(story);
  if (found == stories_.end()) return nullptr;
  StoryEntries& entries = found->second;
  const size_t index = entries.markPositions.FirstFrom(position);
  if (index >= entries.rowMarks.size() || entries.markPositions.At(index) != position) return nullptr;
  // The stored position lags behind pending moves, so it is refreshed before the caller sees it.
  entries.rowMarks[index].position = position;
  return &entries.rowMarks[index];
}

void StoryIndex::Shift(StoryId story, Position position, int32_t delta) {
  auto found = stories_.find(story);
  if (found == stories_.end()) return;
  StoryEntries& entries = found->second;
  // A paragraph that starts right at the position stays, while a row mark there moves on: a shift
  // of 2 at 10 turns starts 0, 10, 25 into 0, 10, 27 and a mark at 10 into 12.
  entries.starts.ShiftFrom(entries.starts.FirstAfter(position), delta);
  entries.markPositions.ShiftFrom(entries.markPositions.FirstFrom(position), delta);
}

void StoryIndex::Settle() {
  for (auto& [story, entries] : stories_) {
    if (entries.starts.Settle()) {
      for (size_t i = 0; i < entries.paragraphs.size(); ++i) {
        // The instances are separate layouts of one paragraph, so each needs the new start.
        for (const auto& instance : entries.paragraphs[i].instances) instance->start = entries.starts.At(i);
      }
    }
    if (entries.markPositions.Settle()) {
      for (size_t i = 0; i < entries.rowMarks.size(); ++i) {
        RowMarkPlace& mark = entries.rowMarks[i];
        mark.position = entries.markPositions.At(i);
        if (mark.fragment != nullptr) mark.fragment->markPosition = mark.position;
      }
    }
  }
}

}  // namespace standins::layout
