// A paragraph broken into lines, independent of the page it lands on.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/layout/lines/line.h"
#include "standins/layout/lines/line_frame.h"
#include "standins/layout/paragraphs/shared_properties.h"
#include "standins/layout/position.h"
#include "standins/layout/shaping/text_style.h"

namespace standins::layout {

/// The lines of a paragraph. Positions in its lines and runs count from `start`, so that text
/// typed before the paragraph moves it without touching its lines.
struct ParagraphLayout {
  Position start = 0;             ///< Story position of the paragraph's first character.
  int32_t length = 0;             ///< Story positions up to and including the paragraph mark.
  SharedProperties properties;    ///< The very record of the block it was made from.
  std::vector<TextStyle> styles;  ///< Indexed by the runs' `style`.
  std::vector<Line> lines;        ///< Tops count from the first line's top.
  double boxWidth = 0;            ///< Width of the column or cell it was laid out in.
  double insetTop = 0;            ///< Top border and its space, above the first line.
  double insetBottom = 0;         ///< Bottom border and its space, below the last line.
  /// Set once a marker was typed into the lines or deleted from them after they were made: they
  /// no longer are the lines the paragraph cache keeps them as, so it passes over them.
  bool markersTyped = false;

  /// Story position just after the paragraph mark.
  Position End() const { return start + length; }
  /// Height of lines [first, first + count) with the insets that belong to them.
  double HeightOf(size_t first, size_t count) const;
  /// Height of all lines and insets, without space before or after.
  double Height() const { return HeightOf(0, lines.size()); }
  /// How far the longest line reaches from the box's left edge.
  double WidestLine() const;
  /// The line that holds story position `position`; the last line for the paragraph mark.
  size_t LineOf(Position position) const { return LineAtOffset(position - start); }
  /// The line that holds the position `offset` units after the paragraph's start.
  size_t LineAtOffset(Position offset) const;
};

/// Narrows lines where floating objects stand; the default keeps the normal frame.
class LineFrameSource {
 public:
  virtual ~LineFrameSource() = default;
  /// The frame of a line whose top is `top` points below the paragraph's top and that is about
  /// `height` tall, given the frame it would have without floating objects.
  virtual LineFrame FrameAt(double top, double height, const LineFrame& normal) const = 0;
};

}  // namespace standins::layout
