#include "standins/layout/paragraphs/paragraph_builder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "standins/layout/lines/line_assembler.h"
#include "standins/layout/paragraphs/marker_edits.h"
#include "standins/layout/shaping/marker.h"
#include "standins/layout/shaping/shaped_paragraph.h"
#include "standins/layout/shaping/shapes_ahead.h"

namespace standins::layout {
namespace {

// Items with positions counted from the paragraph's start, the list label in front.
std::vector<InlineItem> RelativeItems(const ParagraphBlock& block) {
  std::vector<InlineItem> items;
  items.reserve(block.items.size() + 2);
  if (const auto& label = block.properties->label) {
    InlineItem text{label->picture ? InlineKind::Object : InlineKind::Text, 0, 0,
                    label->picture ? u"" : label->text, label->style};
    if (label->picture) text.object = *label->picture;
    text.listLabel = true;
    items.push_back(text);
    if (label->suffix != LabelSuffix::Nothing) {
      InlineItem suffix{label->suffix == LabelSuffix::Tab ? InlineKind::Tab : InlineKind::Text, 0, 0,
                        label->suffix == LabelSuffix::Space ? u" " : u"", label->style};
      suffix.listLabel = true;
      items.push_back(suffix);
    }
  }
  for (InlineItem item : block.items) {
    item.start -= block.start;
    items.push_back(std::move(item));
  }
  return items;
}

// The styles that runs name by index: one for each item, the label's first.
std::vector<TextStyle> StylesOf(const std::vector<InlineItem>& items) {
  std::vector<TextStyle> styles;
  styles.reserve(items.size());
  for (const InlineItem& item : items) styles.push_back(item.style);
  return styles;
}

// Text a hair taller than a whole number of grid lines still fits them, as Word rounds.
constexpr double kGridTolerance = 0.05;

double HeightOnGrid(double natural, double pitch) {
  if (pitch <= 0) return natural;
  return std::max(1.0, std::ceil(natural / pitch - kGridTolerance)) * pitch;
}

LineFrame NormalFrame(const ParagraphProperties& properties, double boxWidth, bool firstLine) {
  const double start = properties.startIndent + (firstLine ? properties.firstLineIndent : 0);
  return LineFrame{start, std::max(0.0, boxWidth - start - properties.endIndent)};
}

/// The room a border line takes beside the text.
double RoomOf(const BorderLine& border) { return border.Present() ? border.width + border.space : 0; }

// A layout lives as long as the pages that show it, so its vectors keep no room to grow.
void ReleaseSpareRoom(ParagraphLayout& layout) {
  layout.lines.shrink_to_fit();
  layout.styles.shrink_to_fit();
  for (Line& line : layout.lines) {
    line.runs.shrink_to_fit();
    for (GlyphRun& run : line.runs) run.content.ShrinkToFit();
  }
}

class ParagraphBuilder {
 public:
  ParagraphBuilder(const ParagraphBlock& block, double boxWidth, FontResolver& fonts,
                   const LineFrameSource* frames)
      : block_(block), items_(RelativeItems(block)), boxWidth_(boxWidth), fonts_(fonts), frames_(frames) {}

  ShapedParagraph Shape() const { return ShapeParagraph(items_, block_.properties->rightToLeft, fonts_); }

  ParagraphLayout Run(const ShapedParagraph& shaped) {
    StartLayout();
    BreakLines(shaped);
    SetPositions(shaped);
    ReleaseSpareRoom(layout_);
    return std::move(layout_);
  }

 private:
  void StartLayout() {
    layout_.start = block_.start;
    layout_.length = block_.end - block_.start;
    layout_.properties = block_.properties;
    layout_.boxWidth = boxWidth_;
    layout_.styles = StylesOf(items_);
    const ParagraphProperties& properties = block_.properties;
    layout_.insetTop = properties.bordersJoinPrevious ? 0 : RoomOf(properties.borders.top);
    layout_.insetBottom =
        RoomOf(properties.bordersJoinNext ? properties.borders.between : properties.borders.bottom);
  }

  void BreakLines(const ShapedParagraph& shaped) {
    const LineContext context{shaped, items_, block_.properties, boxWidth_, fonts_};
    const double typical = TypicalLineHeight();
    LineBreaker breaker(shaped, items_, block_.properties);
    double top = 0;
    while (!breaker.Done()) {
      LineFrame frame = NormalFrame(block_.properties, boxWidth_, layout_.lines.empty());
      if (frames_ != nullptr) frame = frames_->FrameAt(layout_.insetTop + top, typical, frame);
      LineSlice slice = breaker.Next(frame);
      slices_.push_back({slice.first, slice.end});
      top += frame.drop;
      Line line = AssembleLine(context, std::move(slice));
      FinishLine(line);
      line.top = top;
      top += line.height;
      layout_.lines.push_back(std::move(line));
    }
  }

  double TypicalLineHeight() const {
    const auto [ascent, descent] = ExtentOfStyle(block_.properties->markStyle, fonts_);
    return ascent + descent;
  }

  // An empty line, and the line that holds the paragraph mark, are at least as tall as the mark.
  void FinishLine(Line& line) {
    const bool empty = std::none_of(line.runs.begin(), line.runs.end(),
                                    [](const GlyphRun& run) { return run.kind != RunKind::Break; });
    if (empty || line.ending == LineEnd::Paragraph) {
      const auto [ascent, descent] = ExtentOfStyle(block_.properties->markStyle, fonts_);
      line.ascent = std::max(line.ascent, ascent);
      line.descent = std::max(line.descent, descent);
    }
    if (empty) line.left = NormalFrame(block_.properties, boxWidth_, layout_.lines.empty()).start;
    ApplyLineSpacing(line, block_.properties);
  }

  // Each line starts at its first shown character, the first line at the paragraph's start, so
  // positions hidden between lines belong to the line before.
  void SetPositions(const ShapedParagraph& shaped) {
    for (size_t i = 0; i < layout_.lines.size(); ++i) {
      Line& line = layout_.lines[i];
      line.start = i == 0 ? 0 : FirstPositionOf(shaped, slices_[i].first);
      line.end = layout_.length;
      if (i > 0) layout_.lines[i - 1].end = line.start;
    }
  }

  // Past the last cluster only the paragraph mark is left, on the line a closing break gave it.
  Position FirstPositionOf(const ShapedParagraph& shaped, int32_t cluster) const {
    if (cluster >= static_cast<int32_t>(shaped.clusters.size()))
      return std::max<Position>(0, layout_.length - 1);
    return shaped.text.sourceOf[shaped.clusters[cluster].textStart];
  }

  const ParagraphBlock& block_;
  const std::vector<InlineItem> items_;
  double boxWidth_;
  FontResolver& fonts_;
  const LineFrameSource* frames_;
  ParagraphLayout layout_;
  std::vector<std::pair<int32_t, int32_t>> slices_;
};

}  // namespace

ShapedParagraph ShapeParagraphBlock(const ParagraphBlock& block, FontResolver& fonts) {
  return ShapeParagraph(RelativeItems(block), block.properties->rightToLeft, fonts);
}

ParagraphLayout BreakShapedParagraph(const ParagraphBlock& block, double boxWidth,
                                     const ShapedParagraph& shaped, FontResolver& fonts) {
  return ParagraphBuilder(block, boxWidth, fonts, nullptr).Run(shaped);
}

namespace {

/// What laying one paragraph out may draw on besides the paragraph itself.
struct LayoutServices {
  FontResolver& fonts;
  const LineFrameSource* frames;
  ParagraphCache* cache;
};

// The resolver hears of the faces a paragraph draws with as the flow lays it out, in the
// document's order, wherever its lines were made.
void NoteDrawnFaces(const ShapedParagraph& shaped, FontResolver& fonts) {
  if (!shaped.drawnFaces.empty()) fonts.NoteDrawn(shaped.drawnFaces);
}

// Lines broken ahead serve a request at their width with nothing beside the paragraph, once.
std::optional<ParagraphLayout> TakeLinesAhead(ParagraphAhead& ahead, double boxWidth,
                                              const LineFrameSource* frames) {
  if (frames != nullptr || !ahead.lines || ahead.lines->boxWidth != boxWidth) return std::nullopt;
  std::optional<ParagraphLayout> taken = std::move(ahead.lines);
  ahead.lines.reset();
  return taken;
}

// The lines of `block` (markers taken out), from what was made ahead where it serves.
std::shared_ptr<ParagraphLayout> BuildLayout(const ParagraphBlock& block, double boxWidth,
                                             const LayoutServices& services, ParagraphAhead* ahead) {
  if (ahead != nullptr) {
    NoteDrawnFaces(ahead->shape, services.fonts);
    if (std::optional<ParagraphLayout> lines = TakeLinesAhead(*ahead, boxWidth, services.frames))
      return std::make_shared<ParagraphLayout>(std::move(*lines));
    return std::make_shared<ParagraphLayout>(
        ParagraphBuilder(block, boxWidth, services.fonts, services.frames).Run(ahead->shape));
  }
  ParagraphBuilder builder(block, boxWidth, services.fonts, services.frames);
  const ShapedParagraph shaped = builder.Shape();
  NoteDrawnFaces(shaped, services.fonts);
  return std::make_shared<ParagraphLayout>(builder.Run(shaped));
}

/// Lines for a paragraph, and whether its markers are typed into them already.
struct FoundLines {
  std::shared_ptr<ParagraphLayout> layout;
  bool holdMarkers = false;
};

// The colour of text moves nothing: the lines of the paragraph in its old colours serve, with
// the new colours in its styles. The styles of markers that the lines hold follow the text's, in
// the order that `TypeMarkers` adds them.
FoundLines Recoloured(FoundLines lines, const StrippedParagraph& stripped) {
  ParagraphLayout& layout = *lines.layout;
  layout.properties = stripped.block.properties;
  layout.styles = StylesOf(RelativeItems(stripped.block));
  if (lines.holdMarkers) {
    for (const InlineItem& marker : stripped.markers) layout.styles.push_back(marker.style);
  }
  return lines;
}

// The lines of the paragraph in its old colours: taken over from the cache when nobody else
// holds them (a document recoloured between two layouts), else copied; none when none is kept.
std::optional<FoundLines> OldColourLines(ParagraphCache& cache, const ParagraphKey& key,
                                         const std::vector<InlineItem>& markers) {
  if (std::optional<CachedLayout> taken = cache.TakeRecoloured(key, markers))
    return FoundLines{std::move(taken->layout), !taken->markers.empty()};
  const CachedLayout* kept = cache.FindRecoloured(key, markers);
  if (kept == nullptr) return std::nullopt;
  return FoundLines{std::make_shared<ParagraphLayout>(*kept->layout), !kept->markers.empty()};
}

// The lines of `stripped`, an input paragraph without its markers: those of a recoloured
// paragraph, else laid out from its shape made ahead, or its own. `key` files `stripped` in the
// services' cache, when there is one.
FoundLines LinesFor(const StrippedParagraph& stripped, double boxWidth, const LayoutServices& services,
                    const ParagraphKey* key, ParagraphAhead* ahead) {
  if (key != nullptr) {
    if (std::optional<FoundLines> old = OldColourLines(*services.cache, *key, stripped.markers))
      return Recoloured(std::move(*old), stripped);
  }
  return FoundLines{BuildLayout(stripped.block, boxWidth, services, ahead)};
}

// Input paragraph `block` without its markers, as the threads made it ahead where they did: that
// serves the first request for the paragraph, which keeps it.
StrippedParagraph TakeStripped(const ParagraphBlock& block, ParagraphAhead* ahead) {
  if (ahead == nullptr || !ahead->stripped) return StripMarkers(block);
  StrippedParagraph taken = std::move(*ahead->stripped);
  ahead->stripped.reset();
  return taken;
}

// The layout kept for an equal paragraph, when its lines hold the same markers: markers typed
// into lines cannot be taken out again without a trace, so lines with other markers serve nobody.
const CachedLayout* FindWithMarkers(ParagraphCache& cache, const ParagraphKey& key,
                                    const std::vector<InlineItem>& markers, StoryId story, Position start) {
  const CachedLayout* cached = cache.Find(key, story, start);
  return cached != nullptr && cached->markers == markers ? cached : nullptr;
}

}  // namespace

// Markers are typed into the lines of the paragraph without them, exactly as they are when typed
// later, so a marker never moves anything whichever way it arrives. The same paragraph asked for
// again (to see whether it keeps with the next, say, or in the next layout) gets the very layout it
// got before; the cache shares it rather than keeping a copy of its lines without the markers. An
// equal paragraph gets a copy of its own, which the cache keeps for it in turn.
std::shared_ptr<ParagraphLayout> MakeParagraphLayout(const ParagraphBlock& block, StoryId story,
                                                     double boxWidth, FontResolver& fonts,
                                                     const LineFrameSource* frames, ParagraphCache* cache,
                                                     ShapesAhead* shapesAhead) {
  ParagraphAhead* ahead = shapesAhead != nullptr ? shapesAhead->Find(block, boxWidth) : nullptr;
  StrippedParagraph stripped = TakeStripped(block, ahead);
  if (frames != nullptr) cache = nullptr;
  std::optional<ParagraphKey> key;
  if (cache != nullptr) key.emplace(stripped.block, boxWidth);
  if (const CachedLayout* cached =
          key ? FindWithMarkers(*cache, *key, stripped.markers, story, block.start) : nullptr) {
    if (cached->IsLayoutOf(story, block.start)) return cached->layout;
    auto copy = std::make_shared<ParagraphLayout>(*cached->layout);
    copy->start = block.start;
    cache->Store(*key, std::move(stripped.block), CachedLayout{copy, story, std::move(stripped.markers)});
    return copy;
  }
  const LayoutServices services{fonts, frames, cache};
  const FoundLines lines = LinesFor(stripped, boxWidth, services, key ? &*key : nullptr, ahead);
  const std::shared_ptr<ParagraphLayout>& layout = lines.layout;
  layout->start = block.start;
  if (!stripped.markers.empty() && !lines.holdMarkers) {
    TypeMarkers(*layout, stripped.markers);
    ReleaseSpareRoom(*layout);  // the runs that markers cut and the vectors they grew
  }
  if (key)
    cache->Store(*key, std::move(stripped.block), CachedLayout{layout, story, std::move(stripped.markers)});
  return layout;
}

ParagraphLayout LayOutParagraph(const ParagraphBlock& block, double boxWidth, FontResolver& fonts,
                                const LineFrameSource* frames, ParagraphCache* cache) {
  const auto layout = MakeParagraphLayout(block, kMainStory, boxWidth, fonts, frames, cache);
  // Without a cache nobody else holds the layout, so its lines can be moved out.
  if (cache == nullptr) return std::move(*layout);
  return *layout;
}

// On a document grid single spacing is the whole number of grid lines the text needs; multiple
// and least spacing start from that, an exact height keeps off the grid. Extra space from
// multiple spacing goes above the text, as does the whole of an exact height that is taller than
// the text.
void ApplyLineSpacing(Line& line, const ParagraphProperties& properties) {
  const LineSpacing& spacing = properties.lineSpacing;
  const double natural = line.ascent + line.descent;
  const double single = properties.snapToGrid ? HeightOnGrid(natural, properties.gridPitch) : natural;
  switch (spacing.rule) {
    case LineSpacingRule::Multiple:
      line.height = single * std::max(0.0, spacing.value);
      break;
    case LineSpacingRule::Exact:
      line.height = spacing.value;
      break;
    case LineSpacingRule::AtLeast:
      line.height = std::max(single, spacing.value);
      break;
  }
  line.baseline = std::max(line.height - line.descent, std::min(line.ascent, line.height));
}

}  // namespace standins::layout
