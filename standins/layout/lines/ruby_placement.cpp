#include "standins/layout/lines/ruby_placement.h"

#include <algorithm>

namespace standins::layout {
namespace {

/// The runs of one ruby on the line, left to right.
struct RubyRuns {
  std::vector<GlyphRun*> reading;
  double left = 0;   ///< The ruby's left edge.
  double right = 0;  ///< Its right edge: readings and base take the ruby's room between them.
};

size_t ClusterCount(const std::vector<GlyphRun*>& runs) {
  size_t count = 0;
  for (const GlyphRun* run : runs) count += run->content.ClusterCount();
  return count;
}

double DrawnWidth(const GlyphRun& run) {
  double width = 0;
  for (size_t g = 0; g < run.content.GlyphCount(); ++g) width += run.content.Glyph(g).advance;
  return width;
}

double DrawnWidth(const std::vector<GlyphRun*>& runs) {
  double width = 0;
  for (const GlyphRun* run : runs) width += DrawnWidth(*run);
  return width;
}

// Adds `gap` after each cluster of the readings (after the last one too when `trailing`).
void SpreadClusters(std::vector<GlyphRun*>& runs, double gap, bool trailing) {
  const size_t last = ClusterCount(runs);
  size_t index = 0;
  for (GlyphRun* run : runs) {
    for (size_t c = 0; c < run->content.ClusterCount(); ++c) {
      const RunCluster cluster = run->content.Cluster(c);
      ++index;
      if (cluster.glyphCount == 0 || (index == last && !trailing)) continue;
      run->content.WidenGlyph(cluster.firstGlyph + cluster.glyphCount - 1, gap);
    }
  }
}

// Where the readings start in the ruby, having spread them when the alignment distributes them.
double LeadOf(RubyRuns& ruby, RubyAlign align) {
  const double room = ruby.right - ruby.left;
  const double free = room - DrawnWidth(ruby.reading);
  const size_t clusters = ClusterCount(ruby.reading);
  if (free <= 0) return free / 2;
  switch (align) {
    case RubyAlign::Left:
      return 0;
    case RubyAlign::Right:
      return free;
    case RubyAlign::DistributeLetter:
      if (clusters < 2) return free / 2;
      SpreadClusters(ruby.reading, free / static_cast<double>(clusters - 1), false);
      return 0;
    case RubyAlign::DistributeSpace: {
      const double gap = free / static_cast<double>(clusters);
      SpreadClusters(ruby.reading, gap, true);
      return gap / 2;
    }
    default:
      return free / 2;
  }
}

void Place(RubyRuns& ruby, RubyAlign align) {
  if (ruby.reading.empty()) return;
  double x = ruby.left + LeadOf(ruby, align);
  for (GlyphRun* run : ruby.reading) {
    run->x = x;
    x += DrawnWidth(*run);
  }
}

}  // namespace

void PlaceRubyReadings(Line& line, const std::vector<InlineItem>& items) {
  RubyRuns ruby;
  int32_t group = -1;
  RubyAlign align = RubyAlign::Center;
  for (GlyphRun& run : line.runs) {
    const RubyMember& member = items[static_cast<size_t>(run.style)].ruby;
    if (run.kind != RunKind::Text || member.group != group) {
      Place(ruby, align);
      ruby = RubyRuns{};
      group = run.kind == RunKind::Text ? member.group : -1;
      align = member.align;
      ruby.left = run.x;
    }
    if (!member.InRuby() || run.kind != RunKind::Text) continue;
    if (member.part == RubyPart::Reading) ruby.reading.push_back(&run);
    ruby.right = std::max(ruby.right, run.x + run.width);
  }
  Place(ruby, align);
}

}  // namespace standins::layout
