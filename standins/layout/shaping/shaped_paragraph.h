// A paragraph's text shaped into clusters of glyphs, in logical order, before it is broken into lines.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/lines/inline_item.h"
#include "standins/layout/lines/paragraph_text.h"
#include "standins/layout/shaping/font_itemizer.h"
#include "standins/layout/text/line_breaks.h"

namespace standins::layout {

/// A glyph of a face, measured in points. Runs keep millions of these: the advance, which places
/// the text, keeps its precision; the offsets, small shifts of marks, are floats.
struct ShapedGlyph {
  uint32_t id = 0;
  bool smallCapital = false;  ///< Drawn at the small-capital fraction of the run's size.
  double advance = 0;
  float xOffset = 0;
  float yOffset = 0;  ///< Positive upwards.
};

/// What a cluster is, for breaking and justifying lines.
enum class ClusterKind : uint8_t { Glyphs, Space, Tab, Object, Break };

/// The smallest piece of text that is measured and placed whole.
struct ShapedCluster {
  int32_t textStart = 0;  ///< First unit in the paragraph text.
  int32_t textLength = 0;
  int32_t segment = -1;     ///< The shaped segment that holds the glyphs; -1 for tabs, objects, breaks.
  uint32_t firstGlyph = 0;  ///< Into the segment's glyphs.
  uint32_t glyphCount = 0;
  double advance = 0;  ///< Points; tabs get theirs on the line.
  ClusterKind kind = ClusterKind::Glyphs;
};

/// Text of one item, one face and one direction, shaped in one go.
struct ShapedSegment {
  int32_t item = 0;
  ResolvedFace face;
  uint8_t level = 0;
  double fontSize = 0;              ///< The size the glyphs are set at.
  double baselineShift = 0;         ///< Points, positive upwards.
  std::vector<ShapedGlyph> glyphs;  ///< Grouped by cluster, clusters in logical order.
};

/// The shaped paragraph.
struct ShapedParagraph {
  ParagraphText text;
  std::vector<uint8_t> levels;
  std::vector<BreakOpportunity> breaks;
  std::vector<ShapedSegment> segments;
  std::vector<ShapedCluster> clusters;  ///< Logical order; together they cover the text.
  std::vector<DrawnFace> drawnFaces;    ///< For the resolver's substitution notes.
};

/// Shapes the shown text of `items`; marker runs and hidden items are left out.
ShapedParagraph ShapeParagraph(const std::vector<InlineItem>& items, bool rightToLeft, FontResolver& fonts);

}  // namespace standins::layout
