/*
 * Lays a document out on demand and keeps the pages current through small edits, so that queries
 * need no new layout. Questions pass through `Refresh`, which does nothing until `stale_` is set
 * and then rebuilds the pages and the index over them together. Marker edits patch the existing
 * lines and shift the index; when a patch cannot be made, they set `stale_` and leave the repair
 * to the next question. Glyph releases empty the shared cache and may be put off by a keep.
 */
#include "standins/layout/document_layout.h"

#include <algorithm>

#include "standins/layout/pages/paginator.h"
#include "standins/layout/paragraphs/marker_edits.h"

namespace standins::layout {
namespace {

std::vector<std::pair<Position, int32_t>> MarkerSpans(const ParagraphLayout& layout) {
  std::vector<std::pair<Position, int32_t>> spans;
  for (const Line& line : layout.lines) {
    for (const GlyphRun& run : line.runs) {
      // Each span is a start within the paragraph and a length, the form that `DeleteMarkers`
      // takes.
      if (run.kind == RunKind::Marker) spans.emplace_back(run.start, run.end - run.start);
    }
  }
  return spans;
}

// Takes every marker off `layout`, from the last, so the positions of the others hold.
void DeleteAllMarkers(ParagraphLayout& layout) {
  std::vector<std::pair<Position, int32_t>> spans = MarkerSpans(layout);
  // With markers at 2 (length 3) and 8 (length 1), the one at 8 goes first; taking the one at 2
  // first would move the other to 5.
  std::sort(spans.begin(), spans.end());
  for (auto span = spans.rbegin(); span != spans.rend(); ++span)
    DeleteMarkers(layout, span->first, span->second);
}

}  // namespace

DocumentLayout::DocumentLayout(InputSource source, FontResolver& fonts)
    : source_(std::move(source)), fonts_(fonts) {}

const LayoutResult& DocumentLayout::Result() {
  // The drawing after the one whose releases were put off: the lines it reuses are its own to
  // let go of.
  if (releasePutOff_) keepsGlyphs_ = releasePutOff_ = false;
  // Only here do a repaint and released glyphs count as stale. `Places` and the position queries
  // skip this step, so they go on answering from the present pages.
  if (repainted_ || glyphsReleased_) stale_ = true;
  return Places();
}

const LayoutResult& DocumentLayout::Places() {
  Refresh();
  // Comes after `Refresh`, which may replace the index.
  index_.Settle();
  return result_;
}

int32_t DocumentLayout::PageCount() {
  Refresh();
  return static_cast<int32_t>(result_.pages.size());
}

void DocumentLayout::Refresh() {
  // `stale_` starts out true, so the first question makes the first layout.
  if (!stale_) return;
  // The old pages (and the index, which shares their lines) go before the new input is read and
  // the new pages are made: what the new layout can reuse, the cache holds.
  index_ = StoryIndex{};
  drawnPages_.reset();
  result_ = LayoutResult{};
  DocumentInput input = source_();
  result_ = Paginate(input, fonts_, cache_);
  laidOut_.Release(std::move(input));
  index_.Build(result_);
  stale_ = false;
  repainted_ = false;
  glyphsReleased_ = false;
  ++layoutCount_;
}

void DocumentLayout::ReleaseGlyphs() {
  if (keepsGlyphs_) {
    releasePutOff_ = true;
    return;
  }
  // The cache shares these very lines: a later layout must shape its paragraphs afresh.
  cache_.Clear();
  // Qualified because the member of the same name hides the free function.
  layout::ReleaseGlyphs(result_);
  drawnPages_.reset();
  glyphsReleased_ = true;
}

void DocumentLayout::EndGlyphKeep() {
  // The flag is copied before both are cleared, and the keep must end before the call: with
  // `keepsGlyphs_` still set, `ReleaseGlyphs` would only put the release off again.
  const bool putOff = releasePutOff_;
  keepsGlyphs_ = releasePutOff_ = false;
  if (putOff) ReleaseGlyphs();
}

void DocumentLayout::ReleaseGlyphsDrawnUpTo(int32_t page) {
  if (keepsGlyphs_) {
    releasePutOff_ = true;
    return;
  }
  // After a full release nothing is left to let go of until `Refresh` makes new lines.
  if (glyphsReleased_) return;
  if (!drawnPages_) {
    cache_.Clear();  // it shares these lines, as in `ReleaseGlyphs`
    drawnPages_.emplace(result_);
  }
  drawnPages_->ReleaseAfter(page);
}

std::optional<int32_t> DocumentLayout::PageOf(StoryId story, Position position) {
  const std::optional<PagePoint> point = PointOf(story, position);
  if (!point) return std::nullopt;
  return point->page;
}

std::optional<PagePoint> DocumentLayout::PointOf(StoryId story, Position position) {
  Refresh();
  if (const FoundParagraph found = index_.Find(story, position)) {
    const ParagraphLayout& layout = found.paragraph->Layout();
    // Lines and runs count from the paragraph's start, so the story position is made relative
    // first.
    const Position offset = position - found.start;
    const size_t line = layout.LineAtOffset(offset);
    const LinePlace& place = found.paragraph->lines[line];
    // A negative page marks a line that stands on no page.
    if (place.page < 0) return std::nullopt;
    return PagePoint{place.page, place.x + layout.lines[line].CaretX(offset), place.top};
  }
  // A position in no indexed paragraph may still be a row's end mark; the caret then stands at the
  // right edge of the mark's rectangle.
  if (const RowMarkPlace* mark = index_.FindRowMark(story, position)) {
    return PagePoint{mark->page, mark->rect.Right(), mark->rect.y};
  }
  return std::nullopt;
}

std::vector<LineBox> DocumentLayout::LinesOf(StoryId story, Position start, Position end) {
  Refresh();
  std::vector<LineBox> boxes;
  for (const FoundParagraph& found : index_.Between(story, start, end)) {
    const ParagraphLayout& layout = found.paragraph->Layout();
    for (size_t i = 0; i < layout.lines.size(); ++i) {
      const Line& line = layout.lines[i];
      const LinePlace& place = found.paragraph->lines[i];
      // The end is inclusive, the start is not passed by a line that ends there: for [110, 120], a
      // line over 100 to 110 is skipped, while one that starts at 120 is kept.
      if (found.start + line.end <= start || found.start + line.start > end || place.page < 0) continue;
      boxes.push_back(LineBox{place.page, Rect{place.x + line.left, place.top, line.width, line.height}});
    }
  }
  return boxes;
}

bool DocumentLayout::MarkerTyped(StoryId story, Position position, const std::u16string& text,
                                 const TextStyle& style) {
  // Empty text changes nothing, so the answer is just whether the present layout still holds.
  if (stale_ || text.empty()) return !stale_;
  const FoundParagraph found = index_.Find(story, position);
  if (!found) {
    stale_ = true;
    return false;
  }
  const int32_t length = static_cast<int32_t>(text.size());
  const InlineItem marker{InlineKind::Text, position - found.start, length, text, style};
  // A paragraph may have several laid-out instances; each takes the marker, so that their offsets
  // stay alike. The index then moves by the same length.
  for (const auto& instance : found.paragraph->instances) InsertMarker(*instance, marker);
  index_.Shift(story, position, length);
  return true;
}

bool DocumentLayout::MarkerDeleted(StoryId story, Position position, int32_t length) {
  if (stale_) return false;
  const FoundParagraph found = index_.Find(story, position);
  const Position offset = position - found.start;
  // The range is tested before anything is touched, as a deletion past the paragraph's end cannot
  // be patched here. The first instance then decides for all whether only markers were deleted.
  if (!found || position + length > found.start + found.paragraph->Length() ||
      !DeleteMarkers(*found.paragraph->instances.front(), offset, length)) {
    stale_ = true;
    return false;
  }
  for (size_t i = 1; i < found.paragraph->instances.size(); ++i) {
    DeleteMarkers(*found.paragraph->instances[i], offset, length);
  }
  index_.Shift(story, position, -length);
  return true;
}

bool DocumentLayout::MarkersChanged(StoryId story, const ParagraphBlock& block) {
  if (stale_) return false;
  const FoundParagraph found = index_.Find(story, block.start);
  // The block must start exactly where an indexed paragraph does. `Retype` may fail with some
  // instances already changed, which is why a failure must set `stale_`.
  if (!found || found.start != block.start || !Retype(story, *found.paragraph, block)) {
    stale_ = true;
    return false;
  }
  return true;
}

bool DocumentLayout::Retype(StoryId story, IndexedParagraph& paragraph, const ParagraphBlock& block) {
  const StrippedParagraph stripped = StripMarkers(block);
  const int32_t before = paragraph.Length();
  for (const auto& instance : paragraph.instances) {
    DeleteAllMarkers(*instance);
    // With all markers gone, what remains must be as long as the stripped block; another length
    // means that more than markers changed.
    if (instance->length != stripped.block.end) return false;
    for (const InlineItem& marker : stripped.markers) InsertMarker(*instance, marker);
  }
  // Shifts by the net change only: a paragraph that goes from 12 to 15 positions moves what
  // follows by 3.
  index_.Shift(story, block.start, paragraph.Length() - before);
  return true;
}

}  // namespace standins::layout
