/*
 * Turns inline items into a shaped paragraph: the text is built first, bidi levels and break
 * opportunities are derived from its units, and the text is split into pieces. One walk over the
 * units then shapes each piece whole and gives a unit outside the pieces a cluster of its own.
 * Ruby fitting comes last, since it rewrites advances and breaks that must already be there.
 */
#include "standins/layout/shaping/shaped_paragraph.h"

#include "standins/layout/lines/line_assembler.h"
#include "standins/layout/shaping/font_itemizer.h"
#include "standins/layout/shaping/ruby_advances.h"
#include "standins/layout/shaping/shaper.h"
#include "standins/layout/text/bidi_levels.h"

namespace standins::layout {
namespace {

ClusterKind KindOfUnitItem(InlineKind kind) {
  switch (kind) {
    case InlineKind::Tab:
      return ClusterKind::Tab;
    case InlineKind::Object:
      return ClusterKind::Object;
    default:
      // Whatever lies outside the pieces and is neither a tab nor an object counts as a break.
      return ClusterKind::Break;
  }
}

/// The advance of an inline object: its frame's width, or for a placeholder a check box's side.
double ObjectAdvance(const InlineItem& item, FontResolver& fonts) {
  if (!item.object.placeholder) return item.object.width;
  const auto [ascent, descent] = ExtentOfStyle(item.style, fonts);
  return (ascent + descent) * kCheckBoxShare;
}

ShapedCluster UnitCluster(const ParagraphText& text, const std::vector<InlineItem>& items, int32_t at,
                          FontResolver& fonts) {
  const InlineItem& item = items[text.itemOf[at]];
  ShapedCluster cluster;
  cluster.textStart = at;
  cluster.textLength = 1;
  cluster.kind = KindOfUnitItem(item.kind);
  if (cluster.kind == ClusterKind::Object) cluster.advance = ObjectAdvance(item, fonts);
  return cluster;
}

}  // namespace

ShapedParagraph ShapeParagraph(const std::vector<InlineItem>& items, bool rightToLeft, FontResolver& fonts) {
  ShapedParagraph shaped;
  shaped.text = BuildParagraphText(items);
  shaped.levels = ResolveBidiLevels(shaped.text.units, rightToLeft);
  shaped.breaks = FindLineBreaks(shaped.text.units);
  const std::vector<TextPiece> pieces = ItemizeText(shaped.text, items, shaped.levels, fonts);
  shaped.drawnFaces = DrawnFaces(pieces, items);
  const int32_t length = static_cast<int32_t>(shaped.text.units.size());
  size_t next = 0;
  for (int32_t at = 0; at < length;) {
    // Pieces must come in ascending order without overlap, because next waits until its start
    // equals at. With pieces 0 to 3 and 4 to 6, unit 3 goes to UnitCluster and the walk meets the
    // second piece at 4.
    if (next < pieces.size() && pieces[next].start == at) {
      const TextPiece& piece = pieces[next++];
      // Taken before the push, so it is the index the new segment will have, which its clusters
      // store.
      const int32_t index = static_cast<int32_t>(shaped.segments.size());
      shaped.segments.push_back(
          ShapePiece(shaped.text, piece, items[piece.item].style, index, shaped.clusters));
      at = piece.end;
      continue;
    }
    shaped.clusters.push_back(UnitCluster(shaped.text, items, at, fonts));
    ++at;
  }
  FitRubyAdvances(items, shaped);
  return shaped;
}

}  // namespace standins::layout
