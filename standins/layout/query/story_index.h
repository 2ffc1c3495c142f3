// Where each paragraph of each story landed: the look-up behind the position queries and behind
// typing markers into the layout.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "standins/layout/pages/layout_result.h"
#include "standins/layout/position.h"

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
  Position Start() const { return instances.front()->start; }
  Position End() const { return instances.front()->End(); }
};

/// The paragraphs of every story in position order, and the row marks.
class StoryIndex {
 public:
  /// Indexes the fragments of `result`; the first page a paragraph shows on gives its places.
  void Build(const LayoutResult& result);

  /// The paragraph of `story` that holds `position`, or null.
  IndexedParagraph* Find(StoryId story, Position position);
  const IndexedParagraph* Find(StoryId story, Position position) const;
  /// The paragraphs of `story` that share positions with [start, end].
  std::vector<const IndexedParagraph*> Between(StoryId story, Position start, Position end) const;
  /// The row mark of `story` at `position`, or null.
  const RowMarkPlace* FindRowMark(StoryId story, Position position) const;
  /// Moves on by `delta` every paragraph and row mark of `story` that starts after `position`.
  void Shift(StoryId story, Position position, int32_t delta);

 private:
  void Add(const PageItem& item, int32_t page, bool repeated);
  void Add(const ParagraphFragment& fragment, int32_t page, bool repeated);

  std::map<StoryId, std::vector<IndexedParagraph>> paragraphs_;
  std::map<StoryId, std::vector<RowMarkPlace>> rowMarks_;
  std::map<std::pair<StoryId, Position>, size_t> building_;  ///< Only while building.
};

}  // namespace standins::layout
