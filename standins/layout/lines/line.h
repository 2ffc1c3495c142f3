// A laid-out line of a paragraph.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/layout/lines/glyph_run.h"
#include "standins/layout/position.h"

namespace standins::layout {

/// Why a line ends.
enum class LineEnd : uint8_t { Wrapped, LineBreak, ColumnBreak, PageBreak, Paragraph };

/// One line: its runs in visual order, its extent and the story positions it holds.
struct Line {
  Position start = 0;   ///< First story position on the line.
  Position end = 0;     ///< Just after the last; the next line starts here.
  double top = 0;       ///< Points from the top of the paragraph's first line.
  double height = 0;    ///< The line's pitch, after line spacing.
  double baseline = 0;  ///< Points from the line's top.
  double ascent = 0;    ///< Of the tallest content, above the baseline.
  double descent = 0;   ///< Below the baseline.
  double left = 0;      ///< Left edge of the content, points from the paragraph box's left edge.
  double width = 0;     ///< Content width, trailing spaces left out.
  LineEnd ending = LineEnd::Wrapped;
  std::vector<GlyphRun> runs;    ///< Left to right.
  std::vector<int32_t> noteIds;  ///< Notes whose references stand on this line.

  /// Whether story position `position` lies on this line.
  bool Holds(Position position) const { return position >= start && position < end; }
  /// The x of the caret before `position`, points from the paragraph box's left edge.
  double CaretX(Position position) const;
};

}  // namespace standins::layout
