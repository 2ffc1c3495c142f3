/*
 * Puts markers among the runs of a finished line and takes them off again without moving the text.
 * Placing cuts the text run around the marker's position and inserts a marker run between the
 * halves; removal erases just the marker runs. The halves stay separate until JoinCutRuns merges
 * them, which works only after the marker between them is gone, since it looks at direct
 * neighbours.
 */
#include "standins/layout/lines/marker_placement.h"

#include <algorithm>

namespace standins::layout {
namespace {

// The clusters [from, to) of `run` (left to right) as a run of their own. A run whose glyphs
// were let go after drawing keeps its clusters; its parts hold no glyphs.
GlyphRun SubRun(const GlyphRun& run, size_t from, size_t to) {
  // With clusters 5, 6 and 7 wide in a run at x 100, a cut at 2 gives parts at 100 and 111, with
  // widths 11 and 7. `from` must name an existing cluster.
  GlyphRun part = run;
  part.content = run.content.Slice(from, to, run.RightToLeft());
  double x = run.x;
  for (size_t i = 0; i < from; ++i) x += run.content.ClusterAdvance(i);
  part.x = x;
  part.width = 0;
  part.start = part.end = run.content.ClusterStart(from);
  for (size_t i = 0; i < part.content.ClusterCount(); ++i) {
    const RunCluster cluster = part.content.Cluster(i);
    part.width += cluster.advance;
    // Right to left, positions fall as the index rises, so both ends are searched for.
    part.start = std::min(part.start, cluster.start);
    part.end = std::max(part.end, cluster.start + cluster.length);
  }
  return part;
}

// The index of the first cluster (left to right) that lies on the far side of `position`.
size_t CutIndex(const GlyphRun& run, Position position) {
  // With cluster starts 10, 11, 13 and position 12 the cut is 2; right to left, with 13, 11, 10,
  // it is 1. Either way the cluster holding 12 stays whole, on the side of the earlier text.
  for (size_t i = 0; i < run.content.ClusterCount(); ++i) {
    const bool after = run.content.ClusterStart(i) >= position;
    if (after != run.RightToLeft()) return i;
  }
  return run.content.ClusterCount();
}

// Cuts the text run that holds `position` in two, so a marker can stand between the halves.
void CutRunAt(Line& line, Position position) {
  for (size_t r = 0; r < line.runs.size(); ++r) {
    GlyphRun& run = line.runs[r];
    if (run.kind != RunKind::Text || run.listLabel || position <= run.start || position >= run.end) continue;
    const size_t cut = CutIndex(run, position);
    // The position is inside the run's last cluster in reading order, so there is nothing to split
    // off.
    if (cut == 0 || cut >= run.content.ClusterCount()) return;
    // Both halves are built before `run` is overwritten and before the insert, which may move the
    // runs in memory.
    GlyphRun right = SubRun(run, cut, run.content.ClusterCount());
    GlyphRun left = SubRun(run, 0, cut);
    line.runs[r] = std::move(left);
    line.runs.insert(line.runs.begin() + static_cast<std::ptrdiff_t>(r) + 1, std::move(right));
    return;
  }
}

size_t InsertionIndex(const Line& line, Position position, double x) {
  constexpr double kSlack = 0.001;
  for (size_t r = 0; r < line.runs.size(); ++r) {
    const GlyphRun& run = line.runs[r];
    if (run.listLabel) continue;
    // Positions do not rise from left to right in right-to-left runs, so those are compared by x,
    // with slack for rounding.
    if (run.RightToLeft() ? run.x >= x - kSlack : run.start >= position) return r;
  }
  return line.runs.size();
}

GlyphRun MarkerRun(const InlineItem& marker, int32_t style, double x) {
  GlyphRun run;
  run.kind = RunKind::Marker;
  run.start = marker.start;
  run.end = marker.End();
  run.style = style;
  run.fontSize = marker.style.size;
  run.x = x;
  run.content.Append(NewCluster{marker.start, marker.length, marker.text, {}, 0, 0});
  return run;
}

bool Joinable(const GlyphRun& left, const GlyphRun& right) {
  if (left.kind != RunKind::Text || right.kind != RunKind::Text || left.listLabel || right.listLabel)
    return false;
  if (left.style != right.style || left.face != right.face || left.bidiLevel != right.bidiLevel) return false;
  // Left to right, [10, 14) meets [14, 20); right to left, the run with the later text stands on
  // the left.
  return left.RightToLeft() ? right.end == left.start : left.end == right.start;
}

GlyphRun Join(const GlyphRun& left, const GlyphRun& right) {
  GlyphRun joined = left;
  joined.content = RunContent::Joined(left.content, right.content, left.RightToLeft());
  joined.start = std::min(left.start, right.start);
  joined.end = std::max(left.end, right.end);
  joined.width = left.width + right.width;
  return joined;
}

}  // namespace

void PlaceMarker(Line& line, const InlineItem& marker, int32_t style) {
  // The caret is read while the run is still whole; the index is sought after the cut, when the
  // right half exists to insert before.
  const double x = line.CaretX(marker.start);
  CutRunAt(line, marker.start);
  const size_t at = InsertionIndex(line, marker.start, x);
  line.runs.insert(line.runs.begin() + static_cast<std::ptrdiff_t>(at), MarkerRun(marker, style, x));
}

void RemoveMarkers(Line& line, Position start, Position end) {
  std::erase_if(line.runs, [&](const GlyphRun& run) {
    // A marker that reaches only partly into the range stays.
    return run.kind == RunKind::Marker && run.start >= start && run.end <= end;
  });
}

void JoinCutRuns(Line& line) {
  for (size_t r = 1; r < line.runs.size();) {
    if (!Joinable(line.runs[r - 1], line.runs[r])) {
      ++r;
      continue;
    }
    // `r` stays put after a join, so the merged run is tried against its next neighbour and a run
    // cut several times becomes one again.
    line.runs[r - 1] = Join(line.runs[r - 1], line.runs[r]);
    line.runs.erase(line.runs.begin() + static_cast<std::ptrdiff_t>(r));
  }
}

}  // namespace standins::layout
