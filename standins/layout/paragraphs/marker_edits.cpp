/*
 * Adds marker runs to finished lines, or takes them out, by shifting positions, so that no line is
 * broken again. Stripping splits a paragraph into text without markers and markers that keep their
 * full positions. Typing them back goes marker by marker, shifting the layout before each run is
 * placed. Deleting checks the range, drops the runs, closes the gap and then joins what was cut.
 */
#include "standins/layout/paragraphs/marker_edits.h"

#include <algorithm>

#include "standins/layout/lines/marker_placement.h"
#include "standins/layout/shaping/marker.h"

namespace standins::layout {
namespace {

// Text typed at `offset` pushes on whatever starts there, except a line's start: the typed text
// belongs to the line that it is typed into.
struct InsertionShift {
  Position offset;
  int32_t length;
  // With offset 5 and length 2, a run [5, 9) becomes [7, 11), a run [2, 5) stays, and a run [3, 8)
  // grows to [3, 10).
  Position Start(Position position) const { return position >= offset ? position + length : position; }
  Position End(Position position) const { return position > offset ? position + length : position; }
  Position LineStart(Position position) const { return End(position); }
};

// Deleting [offset, offset + length) pulls back whatever lies after it.
struct DeletionShift {
  Position offset;
  int32_t length;
  Position Start(Position position) const {
    return position >= offset + length ? position - length : position;
  }
  Position End(Position position) const { return Start(position); }
  Position LineStart(Position position) const { return Start(position); }
};

template <typename Shift>
void ShiftRun(GlyphRun& run, const Shift& shift) {
  // Label runs take up no position of the paragraph, so they stay put when text moves.
  if (run.listLabel) return;
  run.start = shift.Start(run.start);
  // An empty run at the typed offset has its start moved but not its end, so the end is raised to
  // the start.
  run.end = std::max(run.start, shift.End(run.end));
  run.content.ShiftStarts([&shift](Position position) { return shift.Start(position); });
}

template <typename Shift>
void ShiftLayout(ParagraphLayout& layout, const Shift& shift, int32_t delta) {
  for (Line& line : layout.lines) {
    line.start = shift.LineStart(line.start);
    line.end = shift.End(line.end);
    for (GlyphRun& run : line.runs) ShiftRun(run, shift);
  }
  if (!layout.lines.empty()) layout.lines.front().start = 0;
  layout.length += delta;
}

bool OnlyMarkersIn(const ParagraphLayout& layout, Position offset, int32_t length) {
  int32_t covered = 0;
  for (const Line& line : layout.lines) {
    for (const GlyphRun& run : line.runs) {
      const bool inside = run.start >= offset && run.end <= offset + length;
      // A marker run that reaches past the range adds nothing, so half a marker is refused: for
      // the range [5, 8) over a run [5, 9), `covered` is 0, not 3.
      if (run.kind == RunKind::Marker && inside) covered += run.end - run.start;
    }
  }
  return covered == length;
}

// Text on both sides of a marker is shaped as one, so that the marker breaks no kerning pair
// and no ligature.
bool Joins(const InlineItem& left, const InlineItem& right) {
  return left.kind == InlineKind::Text && right.kind == InlineKind::Text && left.End() == right.start &&
         left.text.size() == static_cast<size_t>(left.length) &&
         right.text.size() == static_cast<size_t>(right.length) && left.style == right.style &&
         left.field == right.field && left.noteId == right.noteId && left.listLabel == right.listLabel;
}

void AppendJoined(std::vector<InlineItem>& items, InlineItem item) {
  if (!items.empty() && Joins(items.back(), item)) {
    items.back().text += item.text;
    items.back().length += item.length;
    return;
  }
  items.push_back(std::move(item));
}

void PlaceMarkerRun(ParagraphLayout& layout, const InlineItem& marker) {
  // The shift comes first, so that line starts agree with the marker's position when its line is
  // looked up. The style goes last, which keeps the indexes in other runs valid and gives the
  // order that `Recoloured` rebuilds.
  ShiftLayout(layout, InsertionShift{marker.start, marker.length}, marker.length);
  layout.styles.push_back(marker.style);
  Line& line = layout.lines[layout.LineAtOffset(marker.start)];
  PlaceMarker(line, marker, static_cast<int32_t>(layout.styles.size() - 1));
}

}  // namespace

bool IsMarkerRun(const InlineItem& item) {
  return item.kind == InlineKind::Text && IsMarkerFamily(item.style.family);
}

StrippedParagraph StripMarkers(const ParagraphBlock& block) {
  StrippedParagraph stripped;
  stripped.block = block;
  stripped.block.items.clear();
  int32_t removed = 0;
  for (const InlineItem& item : block.items) {
    InlineItem relative = item;
    relative.start -= block.start;
    if (IsMarkerRun(item)) {
      // Text [0, 3), marker [3, 5), text [5, 9) gives one text [0, 7) and a marker still at 3.
      stripped.markers.push_back(relative);
      removed += item.length;
      continue;
    }
    relative.start -= removed;
    AppendJoined(stripped.block.items, std::move(relative));
  }
  for (FloatObject& object : stripped.block.floats) object.anchor -= block.start;
  stripped.block.start = 0;
  stripped.block.end = block.end - block.start - removed;
  return stripped;
}

void TypeMarkers(ParagraphLayout& layout, const std::vector<InlineItem>& markers) {
  // Story order matters: a marker's position counts the markers before it, which must be in the
  // lines already.
  for (const InlineItem& marker : markers) PlaceMarkerRun(layout, marker);
}

void InsertMarker(ParagraphLayout& layout, const InlineItem& marker) {
  layout.markersTyped = true;
  PlaceMarkerRun(layout, marker);
}

bool DeleteMarkers(ParagraphLayout& layout, Position offset, int32_t length) {
  // A refusal comes before the first change, so the layout is left as it was.
  if (length <= 0 || !OnlyMarkersIn(layout, offset, length)) return false;
  layout.markersTyped = true;
  // The range is in old positions, so runs are removed before the shift; the text on both sides
  // meets only after it.
  for (Line& line : layout.lines) RemoveMarkers(line, offset, offset + length);
  ShiftLayout(layout, DeletionShift{offset, length}, -length);
  for (Line& line : layout.lines) JoinCutRuns(line);
  return true;
}

}  // namespace standins::layout
