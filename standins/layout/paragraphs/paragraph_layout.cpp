/*
 * Measures a paragraph's lines and finds the line that holds a position, by a binary search that
 * needs line starts in ascending order.
 */
#include "standins/layout/paragraphs/paragraph_layout.h"

#include <algorithm>

namespace standins::layout {

double ParagraphLayout::HeightOf(size_t first, size_t count) const {
  double height = 0;
  for (size_t i = first; i < first + count && i < lines.size(); ++i) height += lines[i].height;
  if (first == 0) height += insetTop;
  // A range that runs past the last line still counts the bottom inset, once.
  if (first + count >= lines.size()) height += insetBottom;
  return height;
}

double ParagraphLayout::WidestLine() const {
  double width = 0;
  for (const Line& line : lines) width = std::max(width, line.left + line.width);
  return width;
}

size_t ParagraphLayout::LineAtOffset(Position offset) const {
  auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                [](Position value, const Line& line) { return value < line.start; });
  // A position before the first line, or a layout without lines, gives 0; one past the end gives
  // the last line.
  if (after == lines.begin()) return 0;
  return static_cast<size_t>(after - lines.begin()) - 1;
}

}  // namespace standins::layout
