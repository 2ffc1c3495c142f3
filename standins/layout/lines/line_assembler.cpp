/*
 * Turns a slice of shaped clusters into a finished line of positioned runs. AssembleLine first
 * widens the spaces of a justified line, then RunBuilder groups the clusters into runs in story
 * order, and the runs are put in visual order and given their x from left to right. The extent is
 * measured last, from the finished runs. The advances of the slice, not those of the shaped
 * clusters, decide all widths, and they are indexed from the slice's first cluster.
 */
#include "standins/layout/lines/line_assembler.h"

#include <algorithm>
#include <cmath>

#include "standins/layout/lines/ruby_placement.h"
#include "standins/layout/text/bidi_levels.h"

namespace standins::layout {
namespace {

const InlineItem& ItemOfCluster(const LineContext& context, const ShapedCluster& cluster) {
  return context.items[context.shaped.text.itemOf[cluster.textStart]];
}

int32_t ItemIndexOf(const LineContext& context, const ShapedCluster& cluster) {
  return context.shaped.text.itemOf[cluster.textStart];
}

// The story positions of a cluster: up to the next shown unit of the same item, else to the
// item's end, so hidden positions inside an item are never orphaned.
std::pair<Position, int32_t> SourceOf(const LineContext& context, const ShapedCluster& cluster) {
  const ParagraphText& text = context.shaped.text;
  const Position start = text.sourceOf[cluster.textStart];
  const size_t after = static_cast<size_t>(cluster.textStart + cluster.textLength);
  const int32_t item = text.itemOf[cluster.textStart];
  // With an item covering 10 to 20, a cluster at 12 whose next shown unit is at 15 gets length 3;
  // if it is the item's last, it gets length 8 and reaches 20.
  const Position end = after < text.units.size() && text.itemOf[after] == item ? text.sourceOf[after]
                                                                               : context.items[item].End();
  return {start, std::max(0, end - start)};
}

bool JustifiesLine(const LineContext& context, const LineSlice& slice) {
  // Distribute stretches every line, even the paragraph's last; Justify leaves lines that end in a
  // break or the paragraph's end at their natural width.
  if (context.properties.alignment == Alignment::Distribute) return true;
  return context.properties.alignment == Alignment::Justify && slice.ending == LineEnd::Wrapped;
}

// Extra width goes to the spaces after the last tab and before the trailing spaces.
void Justify(const LineContext& context, LineSlice& slice) {
  if (!JustifiesLine(context, slice)) return;
  const double extra = slice.frame.width - slice.width;
  // A line that is already full or too wide is never squeezed.
  if (extra <= 0) return;
  int32_t last = slice.end;
  while (last > slice.first && context.shaped.clusters[last - 1].kind == ClusterKind::Space) --last;
  int32_t begin = slice.first;
  // Spaces up to the last tab keep their width, or the text before it would shift away from where
  // the tab was placed.
  for (const PlacedTab& tab : slice.tabs) begin = std::max(begin, tab.cluster + 1);
  std::vector<int32_t> spaces;
  for (int32_t i = begin; i < last; ++i) {
    if (context.shaped.clusters[i].kind == ClusterKind::Space) spaces.push_back(i);
  }
  if (spaces.empty()) return;
  // With a frame of 200, a width of 188 and 4 spaces, each space grows by 3. Only the slice's
  // advances change; the shaped clusters stay as they were.
  for (int32_t i : spaces) slice.advances[i - slice.first] += extra / static_cast<double>(spaces.size());
  // Now that the width equals the frame's, LeftOfContent finds no free room to share out.
  slice.width = slice.frame.width;
}

// Builds the runs of one slice. It keeps references, so the context and the slice must outlive it,
// and Build moves the runs out, so a builder serves once.
class RunBuilder {
 public:
  RunBuilder(const LineContext& context, const LineSlice& slice) : context_(context), slice_(slice) {}

  std::vector<GlyphRun> Build() {
    for (int32_t i = slice_.first; i < slice_.end; ++i) Add(i, slice_.advances[i - slice_.first]);
    // Runs are finished only when all clusters are in, as more clusters may be appended to a run
    // until then.
    for (GlyphRun& run : runs_) FinishRun(run);
    return std::move(runs_);
  }

 private:
  void Add(int32_t index, double advance) {
    const ShapedCluster& cluster = context_.shaped.clusters[index];
    if (cluster.kind == ClusterKind::Tab) return AddTab(index, cluster, advance);
    // A cluster without a segment has no shaped glyphs and gets a run of its own.
    if (cluster.segment < 0) return AddUnit(cluster, advance);
    // A text run holds clusters of a single segment, so face, size and level are the same
    // throughout it.
    if (runs_.empty() || runs_.back().kind != RunKind::Text || segmentOfLast_ != cluster.segment)
      StartText(cluster);
    AppendCluster(runs_.back(), cluster, advance);
  }

  void StartText(const ShapedCluster& cluster) {
    const ShapedSegment& segment = context_.shaped.segments[cluster.segment];
    GlyphRun run = RunOfItem(cluster, RunKind::Text);
    run.face = segment.face.face;
    run.syntheticBold = segment.face.syntheticBold;
    run.syntheticItalic = segment.face.syntheticItalic;
    run.fontSize = segment.fontSize;
    run.baselineShift = segment.baselineShift;
    run.bidiLevel = segment.level;
    segmentOfLast_ = cluster.segment;
    runs_.push_back(std::move(run));
  }

  GlyphRun RunOfItem(const ShapedCluster& cluster, RunKind kind) const {
    const InlineItem& item = ItemOfCluster(context_, cluster);
    GlyphRun run;
    run.kind = kind;
    // The style is the item's index, which Measure uses to find the item again.
    run.style = ItemIndexOf(context_, cluster);
    run.listLabel = item.listLabel;
    run.field = item.field;
    run.noteId = item.noteId;
    run.bidiLevel = context_.shaped.levels[cluster.textStart];
    run.start = SourceOf(context_, cluster).first;
    // The range starts empty; the callers extend it to what the run covers.
    run.end = run.start;
    return run;
  }

  void AppendCluster(GlyphRun& run, const ShapedCluster& cluster, double advance) {
    const ShapedSegment& segment = context_.shaped.segments[cluster.segment];
    const auto [start, length] = SourceOf(context_, cluster);
    const std::u16string_view text =
        std::u16string_view(context_.shaped.text.written).substr(cluster.textStart, cluster.textLength);
    // `firstGlyph` counts within the cluster's own segment, not within the paragraph.
    const std::span<const ShapedGlyph> glyphs(segment.glyphs.data() + cluster.firstGlyph, cluster.glyphCount);
    // The last value is the width that justification added, 0 for an untouched cluster.
    run.content.Append(NewCluster{start, length, text, glyphs, advance, advance - cluster.advance});
    run.start = std::min(run.start, start);
    run.end = std::max(run.end, start + length);
    run.width += advance;
  }

  void AddUnit(const ShapedCluster& cluster, double advance) {
    const InlineItem& item = ItemOfCluster(context_, cluster);
    GlyphRun run = RunOfItem(cluster, cluster.kind == ClusterKind::Object ? RunKind::Object : RunKind::Break);
    run.object = item.object;
    run.end = item.End();
    run.width = advance;
    run.content.Append(NewCluster{item.start, item.length, {}, {}, advance, 0});
    runs_.push_back(std::move(run));
    // No text cluster has segment -1, so the next one starts a new run even if it continues the
    // segment from before.
    segmentOfLast_ = -1;
  }

  // A tab is drawn as real text: leader glyphs that end at the stop, after one space glyph that
  // takes up the rest.
  void AddTab(int32_t index, const ShapedCluster& cluster, double advance) {
    const InlineItem& item = ItemOfCluster(context_, cluster);
    GlyphRun run = RunOfItem(cluster, RunKind::Tab);
    const ResolvedFace& face = context_.fonts.Primary(item.style.Request());
    run.face = face.face;
    run.fontSize = item.style.EffectiveSize();
    run.baselineShift = item.style.BaselineShift();
    run.leader = LeaderOf(index);
    run.end = item.End();
    run.width = advance;
    TabFill fill;
    // Without a face the tab draws nothing but still takes up its width.
    if (run.face != nullptr) fill = FillTab(run, advance);
    run.content.Append(NewCluster{item.start, item.length, fill.text, fill.glyphs, advance, 0});
    runs_.push_back(std::move(run));
    segmentOfLast_ = -1;
  }

  TabLeader LeaderOf(int32_t cluster) const {
    for (const PlacedTab& tab : slice_.tabs) {
      if (tab.cluster == cluster) return tab.leader;
    }
    return TabLeader::None;
  }

  struct TabFill {
    std::u16string text;
    std::vector<ShapedGlyph> glyphs;
  };

  // Fits as many whole leaders as it can and puts the remainder in front: an advance of 50 with
  // leaders 4 wide gives a space of 2 and then 12 leaders, the last ending at the stop.
  static TabFill FillTab(const GlyphRun& run, double advance) {
    TabFill fill;
    const char16_t leader = LeaderCharacter(run.leader);
    // Glyph 0 means that the face lacks the character; the tab is then filled by the space alone.
    const uint32_t leaderGlyph = leader != 0 ? run.face->GlyphOf(leader) : 0;
    const double leaderAdvance = leaderGlyph != 0 ? run.face->AdvanceOf(leaderGlyph) * run.fontSize : 0;
    const int count = leaderAdvance > 0 ? static_cast<int>(std::floor(advance / leaderAdvance)) : 0;
    const double rest = advance - count * leaderAdvance;
    // Without leaders the space is added even at zero width, so the tab always has a glyph and a
    // character.
    if (rest > 0 || count == 0) {
      fill.glyphs.push_back(ShapedGlyph{.id = run.face->GlyphOf(u' '), .advance = rest});
      fill.text.push_back(u' ');
    }
    for (int i = 0; i < count; ++i) {
      fill.glyphs.push_back(ShapedGlyph{.id = leaderGlyph, .advance = leaderAdvance});
      fill.text.push_back(leader);
    }
    return fill;
  }

  // Right-to-left runs are shown with their last cluster leftmost.
  static void FinishRun(GlyphRun& run) {
    if (run.RightToLeft() && run.kind == RunKind::Text) run.content.PutRightToLeft();
  }

  const LineContext& context_;
  const LineSlice& slice_;
  std::vector<GlyphRun> runs_;
  int32_t segmentOfLast_ = -1;
};

std::vector<GlyphRun> InVisualOrder(std::vector<GlyphRun> runs) {
  std::vector<uint8_t> levels;
  levels.reserve(runs.size());
  // The levels are copied before the runs are moved from.
  for (const GlyphRun& run : runs) levels.push_back(run.bidiLevel);
  const std::vector<int32_t> order = VisualOrder(levels);
  std::vector<GlyphRun> visual;
  visual.reserve(runs.size());
  for (int32_t logical : order) visual.push_back(std::move(runs[logical]));
  return visual;
}

// The left edge of the line's content, from the paragraph box's left edge.
double LeftOfContent(const LineContext& context, const LineSlice& slice) {
  // A line wider than its frame has no free room, so it is not shifted by its alignment.
  const double free = std::max(0.0, slice.frame.width - slice.width);
  double offset = 0;
  switch (context.properties.alignment) {
    case Alignment::Center:
      offset = free / 2;
      break;
    case Alignment::End:
      offset = free;
      break;
    default:
      break;
  }
  if (!context.properties.rightToLeft) return slice.frame.start + offset;
  // Right to left, the frame's start is measured from the box's right edge. With a box of 400,
  // start 20, frame 300 and content 100, an offset of 0 gives 280, so the content ends at 380;
  // Alignment::End gives 80, the frame's left edge.
  return context.boxWidth - slice.frame.start - slice.frame.width + (free - offset);
}

void Measure(const LineContext& context, Line& line) {
  for (const GlyphRun& run : line.runs) {
    double ascent = 0;
    double descent = 0;
    if (run.kind == RunKind::Object) {
      // An object stands on the baseline, so it adds nothing below it.
      ascent = run.object.height;
    } else if (run.face != nullptr) {
      ascent = run.face->Metrics().ascent * run.fontSize + run.baselineShift;
      descent = run.face->Metrics().descent * run.fontSize - run.baselineShift;
    } else {
      // Markers and breaks have no face; their item's style gives the line a height even when
      // nothing is drawn.
      std::tie(ascent, descent) = ExtentOfStyle(context.items[run.style].style, context.fonts);
    }
    line.ascent = std::max(line.ascent, ascent);
    line.descent = std::max(line.descent, descent);
  }
}

}  // namespace

std::pair<double, double> ExtentOfStyle(const TextStyle& style, FontResolver& fonts) {
  const ResolvedFace& face = fonts.Primary(style.Request());
  // Without a face the size is split, so that size 10 gives an ascent of 8 and a descent of 2.
  if (face.face == nullptr) return {style.size * 0.8, style.size * 0.2};
  return {face.face->Metrics().ascent * style.EffectiveSize() + style.BaselineShift(),
          face.face->Metrics().descent * style.EffectiveSize() - style.BaselineShift()};
}

Line AssembleLine(const LineContext& context, LineSlice slice) {
  // Comes first because the runs and the line's width are both taken from the slice; it changes
  // this function's own copy.
  Justify(context, slice);
  Line line;
  line.ending = slice.ending;
  line.width = slice.width;
  line.runs = InVisualOrder(RunBuilder(context, slice).Build());
  line.left = LeftOfContent(context, slice);
  double x = line.left;
  if (context.properties.rightToLeft) {
    double trailing = 0;
    for (const GlyphRun& run : line.runs) trailing += run.width;
    // The runs include trailing spaces, which the slice's width leaves out and which lie at the
    // left here. Runs of 110 for a width of 100 start 10 further left, so the visible content
    // still begins at `line.left`.
    x -= std::max(0.0, trailing - slice.width);
  }
  for (GlyphRun& run : line.runs) {
    run.x = x;
    x += run.width;
  }
  // Stands before Measure, so whatever it changes in the runs counts in the line's extent.
  PlaceRubyReadings(line, context.items);
  for (const GlyphRun& run : line.runs) {
    // The ids follow visual order.
    if (run.noteId >= 0) line.noteIds.push_back(run.noteId);
  }
  Measure(context, line);
  return line;
}

}  // namespace standins::layout
