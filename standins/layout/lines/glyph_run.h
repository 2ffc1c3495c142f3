// A run of positioned glyphs on a line: the unit that the engine draws and the queries read.
#pragma once

#include <cstdint>

#include "standins/layout/fonts/font_face.h"
#include "standins/layout/lines/inline_item.h"
#include "standins/layout/lines/run_content.h"
#include "standins/layout/lines/tab_stop.h"
#include "standins/layout/position.h"

namespace standins::layout {

/// What a run shows.
enum class RunKind : uint8_t {
  Text,    ///< Glyphs of the document's text.
  Tab,     ///< A tab: a space glyph as wide as the tab, or leader glyphs that end at the stop.
  Object,  ///< An inline picture or shape, as wide as its frame.
  Marker,  ///< A marker run: its text at its true position, with no advance.
  Break,   ///< A manual break, with no width.
};

/// A run of one kind, one style, one face and one direction. Lines keep many of these: the
/// one-byte members come first, so that they share a word.
struct GlyphRun {
  RunKind kind = RunKind::Text;
  bool listLabel = false;  ///< Part of the list label, which is not in the text.
  bool syntheticBold = false;
  bool syntheticItalic = false;
  uint8_t bidiLevel = 0;
  TabLeader leader = TabLeader::None;  ///< Tab runs.
  PageField field = PageField::None;   ///< A page-number field shown by this run.
  Position start = 0;                  ///< First story position covered.
  Position end = 0;                    ///< Just after the last.
  int32_t style = 0;                   ///< Index into the paragraph layout's styles.
  int32_t noteId = -1;                 ///< The note whose reference mark this run shows.
  FaceRef face;                        ///< Null for objects, markers and breaks.
  double fontSize = 0;                 ///< Points, after superscript or subscript.
  double baselineShift = 0;            ///< Points, positive upwards.
  double x = 0;                        ///< Left edge, points from the paragraph box's left edge.
  double width = 0;
  RunContent content;   ///< Clusters left to right, their text and glyphs.
  InlineObject object;  ///< Object runs.

  /// Whether the run is drawn right to left.
  bool RightToLeft() const { return bidiLevel % 2 == 1; }
  /// The x of the caret before story position `position`, which lies in [start, end].
  double CaretX(Position position) const;
};

}  // namespace standins::layout
