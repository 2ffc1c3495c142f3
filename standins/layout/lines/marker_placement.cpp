#include "standins/layout/lines/marker_placement.h"

#include <algorithm>

namespace standins::layout {
namespace {

// The clusters [from, to) of `run` (left to right) as a run of their own.
GlyphRun SubRun(const GlyphRun& run, size_t from, size_t to) {
  GlyphRun part = run;
  part.glyphs.clear();
  part.clusters.clear();
  part.text.clear();
  part.width = 0;
  double x = run.x;
  for (size_t i = 0; i < from; ++i) x += run.clusters[i].advance;
  part.x = x;
  part.start = part.end = run.clusters[from].start;
  // A run whose glyphs were let go after drawing keeps its clusters; its parts hold no glyphs.
  const bool withGlyphs = !run.glyphs.empty();
  uint32_t nextGlyph = 0;
  for (size_t i = from; i < to; ++i) {
    RunCluster cluster = run.clusters[i];
    if (withGlyphs) {
      part.glyphs.insert(part.glyphs.end(), run.glyphs.begin() + cluster.firstGlyph,
                         run.glyphs.begin() + cluster.firstGlyph + cluster.glyphCount);
    }
    cluster.firstGlyph = nextGlyph;
    nextGlyph += cluster.glyphCount;
    part.clusters.push_back(cluster);
    part.width += cluster.advance;
    part.start = std::min(part.start, cluster.start);
    part.end = std::max(part.end, cluster.start + cluster.length);
  }
  // The text stays in logical order: left to right, or right to left for such runs.
  if (part.RightToLeft()) std::reverse(part.clusters.begin(), part.clusters.end());
  for (RunCluster& cluster : part.clusters) {
    const int32_t offset = static_cast<int32_t>(part.text.size());
    part.text.append(run.text, cluster.textOffset, cluster.textLength);
    cluster.textOffset = offset;
  }
  if (part.RightToLeft()) std::reverse(part.clusters.begin(), part.clusters.end());
  return part;
}

// The index of the first cluster (left to right) that lies on the far side of `position`.
size_t CutIndex(const GlyphRun& run, Position position) {
  for (size_t i = 0; i < run.clusters.size(); ++i) {
    const bool after = run.clusters[i].start >= position;
    if (after != run.RightToLeft()) return i;
  }
  return run.clusters.size();
}

// Cuts the text run that holds `position` in two, so a marker can stand between the halves.
void CutRunAt(Line& line, Position position) {
  for (size_t r = 0; r < line.runs.size(); ++r) {
    GlyphRun& run = line.runs[r];
    if (run.kind != RunKind::Text || run.listLabel || position <= run.start || position >= run.end) continue;
    const size_t cut = CutIndex(run, position);
    if (cut == 0 || cut >= run.clusters.size()) return;
    GlyphRun right = SubRun(run, cut, run.clusters.size());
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
  run.text = marker.text;
  run.fontSize = marker.style.size;
  run.x = x;
  run.clusters.push_back(
      RunCluster{marker.start, marker.length, 0, static_cast<int32_t>(marker.text.size()), 0, 0, 0});
  return run;
}

bool Joinable(const GlyphRun& left, const GlyphRun& right) {
  if (left.kind != RunKind::Text || right.kind != RunKind::Text || left.listLabel || right.listLabel)
    return false;
  if (left.style != right.style || left.face != right.face || left.bidiLevel != right.bidiLevel) return false;
  return left.RightToLeft() ? right.end == left.start : left.end == right.start;
}

GlyphRun Join(const GlyphRun& left, const GlyphRun& right) {
  GlyphRun joined = left;
  const uint32_t glyphBase = static_cast<uint32_t>(left.glyphs.size());
  joined.glyphs.insert(joined.glyphs.end(), right.glyphs.begin(), right.glyphs.end());
  // Logical text: the left run's text comes first unless the runs read right to left.
  const GlyphRun& first = left.RightToLeft() ? right : left;
  const GlyphRun& second = left.RightToLeft() ? left : right;
  joined.text = first.text + second.text;
  joined.clusters.clear();
  const int32_t secondBase = static_cast<int32_t>(first.text.size());
  for (RunCluster cluster : left.clusters) {
    if (&left == &second) cluster.textOffset += secondBase;
    joined.clusters.push_back(cluster);
  }
  for (RunCluster cluster : right.clusters) {
    cluster.firstGlyph += glyphBase;
    if (&right == &second) cluster.textOffset += secondBase;
    joined.clusters.push_back(cluster);
  }
  joined.start = std::min(left.start, right.start);
  joined.end = std::max(left.end, right.end);
  joined.width = left.width + right.width;
  return joined;
}

}  // namespace

void PlaceMarker(Line& line, const InlineItem& marker, int32_t style) {
  const double x = line.CaretX(marker.start);
  CutRunAt(line, marker.start);
  const size_t at = InsertionIndex(line, marker.start, x);
  line.runs.insert(line.runs.begin() + static_cast<std::ptrdiff_t>(at), MarkerRun(marker, style, x));
}

void RemoveMarkers(Line& line, Position start, Position end) {
  std::erase_if(line.runs, [&](const GlyphRun& run) {
    return run.kind == RunKind::Marker && run.start >= start && run.end <= end;
  });
}

void JoinCutRuns(Line& line) {
  for (size_t r = 1; r < line.runs.size();) {
    if (!Joinable(line.runs[r - 1], line.runs[r])) {
      ++r;
      continue;
    }
    line.runs[r - 1] = Join(line.runs[r - 1], line.runs[r]);
    line.runs.erase(line.runs.begin() + static_cast<std::ptrdiff_t>(r));
  }
}

}  // namespace standins::layout
