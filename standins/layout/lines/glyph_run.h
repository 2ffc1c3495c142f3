// A run of positioned glyphs on a line: the unit that the engine draws and the queries read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standins/layout/fonts/font_face.h"
#include "standins/layout/lines/inline_item.h"
#include "standins/layout/lines/tab_stop.h"
#include "standins/layout/position.h"
#include "standins/layout/shaping/shaped_paragraph.h"

namespace standins::layout {

/// What a run shows.
enum class RunKind : uint8_t {
  Text,    ///< Glyphs of the document's text.
  Tab,     ///< A tab: a space glyph as wide as the tab, or leader glyphs that end at the stop.
  Object,  ///< An inline picture or shape, as wide as its frame.
  Marker,  ///< A marker run: its text at its true position, with no advance.
  Break,   ///< A manual break, with no width.
};

/// A cluster of a run: story positions, the text it shows and its glyphs.
struct RunCluster {
  Position start = 0;      ///< First story position.
  int32_t length = 0;      ///< Story positions covered.
  int32_t textOffset = 0;  ///< Into the run's text.
  int32_t textLength = 0;
  uint32_t firstGlyph = 0;  ///< Into the run's glyphs.
  uint32_t glyphCount = 0;
  double advance = 0;  ///< Points.
};

/// A run of one kind, one style, one face and one direction.
struct GlyphRun {
  RunKind kind = RunKind::Text;
  Position start = 0;      ///< First story position covered.
  Position end = 0;        ///< Just after the last.
  int32_t style = 0;       ///< Index into the paragraph layout's styles.
  bool listLabel = false;  ///< Part of the list label, which is not in the text.
  std::u16string text;     ///< The Unicode text of the clusters, in logical order.
  FaceRef face;            ///< Null for objects, markers and breaks.
  bool syntheticBold = false;
  bool syntheticItalic = false;
  double fontSize = 0;       ///< Points, after superscript or subscript.
  double baselineShift = 0;  ///< Points, positive upwards.
  uint8_t bidiLevel = 0;
  double x = 0;  ///< Left edge, points from the paragraph box's left edge.
  double width = 0;
  std::vector<ShapedGlyph> glyphs;     ///< Left to right.
  std::vector<RunCluster> clusters;    ///< Left to right.
  InlineObject object;                 ///< Object runs.
  TabLeader leader = TabLeader::None;  ///< Tab runs.
  PageField field = PageField::None;   ///< A page-number field shown by this run.
  int32_t noteId = -1;                 ///< The note whose reference mark this run shows.

  /// Whether the run is drawn right to left.
  bool RightToLeft() const { return bidiLevel % 2 == 1; }
  /// The x of the caret before story position `position`, which lies in [start, end].
  double CaretX(Position position) const;
  /// The text of cluster `index`.
  std::u16string_view ClusterText(size_t index) const {
    return std::u16string_view(text).substr(clusters[index].textOffset, clusters[index].textLength);
  }
};

}  // namespace standins::layout
