// Where each paragraph of each story landed: the look-up behind the position queries and behind
// typing markers into the layout.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "standins/layout/pages/layout_result.h"
#include "standins/layout/position.h"
#include "standins/layout/query/shifted_positions.h"

namespace standins::layout {

/// Where one line landed: its page, the paragraph box's left edge and the line's top.
struct LinePlace {
  int32_t page = -1;  ///< -1 for a line that is on no page.
  double x = 0;
  double top = 0;
};

/// A paragraph of a story with every layout of it (a header has one for each page number it
/// shows) and the place of each line of the first.
struct IndexedParagraph {
  std::vector<std::shared_ptr<ParagraphLayout>> instances;
  std::vector<LinePlace> lines;

  const ParagraphLayout& Layout() const { return *instances.front(); }
  int32_t Length() const { return instances.front()->length; }
};

/// Where the end-of-row mark of a table row lies: at the right edge of the row's first piece.
struct RowMarkPlace {
  StoryId story;
  Position position = 0;
  int32_t page = 0;
  Rect rect;
  RowFragment* fragment = nullptr;  ///< The piece whose `markPosition` follows `position`.
};

/// A paragraph found in the index, with its current start.
struct FoundParagraph {
  IndexedParagraph* paragraph = nullptr;
  Position start = 0;

  explicit operator bool() const { return paragraph != nullptr; }
};

/// The paragraphs of every story in position order, and the row marks. Text typed into a story
/// moves the entries after it in logarithmic time; `Settle` writes the moves into the layouts.
class StoryIndex {
 public:
  /// Indexes the fragments of `result`; the first page a paragraph shows on gives its places.
  void Build(const LayoutResult& result);

  /// The paragraph of `story` that holds `position`.
  FoundParagraph Find(StoryId story, Position position) const;
  /// The paragraphs of `story` that share positions with [start, end].
  std::vector<FoundParagraph> Between(StoryId story, Position start, Position end) const;
  /// The row mark of `story` at `position`, or null.
  const RowMarkPlace* FindRowMark(StoryId story, Position position) const;
  /// Moves on by `delta` every paragraph of `story` that starts after `position`, and every row
  /// mark at or after it.
  void Shift(StoryId story, Position position, int32_t delta);
  /// Gives every paragraph layout its current start.
  void Settle();

 private:
  struct StoryEntries {
    std::vector<IndexedParagraph> paragraphs;
    ShiftedPositions starts;
    std::vector<RowMarkPlace> rowMarks;
    ShiftedPositions markPositions;
    /// Only while building: where the paragraph that starts at a position is in `paragraphs`.
    std::unordered_map<Position, size_t> building;
  };

  void Add(const PageItem& item, int32_t page, bool repeated);
  void Add(const ParagraphFragment& fragment, int32_t page, bool repeated);
  /// The entries of `story`, made when it has none; most fragments in a row are of one story.
  StoryEntries& EntriesOf(StoryId story);
  void Finish();

  mutable std::map<StoryId, StoryEntries> stories_;
  StoryEntries* lastEntries_ = nullptr;  ///< Only while building: those of `lastStory_`.
  StoryId lastStory_;
};

}  // namespace standins::layout
