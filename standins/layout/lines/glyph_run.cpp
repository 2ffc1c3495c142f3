#include "standins/layout/lines/glyph_run.h"

namespace standins::layout {

double GlyphRun::CaretX(Position position) const {
  // Plain text finds its cluster from the position; the advances before it add up as below.
  if (!RightToLeft()) {
    if (const std::optional<size_t> cluster = content.PlainClusterAt(position))
      return content.AdvancedFrom(this->x, *cluster);
  }
  double x = this->x;
  for (size_t c = 0; c < content.ClusterCount(); ++c) {
    const RunCluster cluster = content.Cluster(c);
    const bool holds = position >= cluster.start && position < cluster.start + std::max(1, cluster.length);
    if (holds) return RightToLeft() ? x + cluster.advance : x;
    if (!RightToLeft() && position < cluster.start) return x;
    x += cluster.advance;
  }
  return RightToLeft() ? this->x : this->x + width;
}

}  // namespace standins::layout
