#include "standins/layout/document_layout.h"

#include "standins/layout/pages/paginator.h"
#include "standins/layout/paragraphs/marker_edits.h"

namespace standins::layout {

DocumentLayout::DocumentLayout(InputSource source, FontResolver& fonts)
    : source_(std::move(source)), fonts_(fonts) {}

const LayoutResult& DocumentLayout::Result() {
  Refresh();
  return result_;
}

void DocumentLayout::Refresh() {
  if (!stale_) return;
  const DocumentInput input = source_();
  result_ = Paginate(input, fonts_, cache_);
  index_.Build(result_);
  stale_ = false;
  ++layoutCount_;
}

std::optional<int32_t> DocumentLayout::PageOf(StoryId story, Position position) {
  const std::optional<PagePoint> point = PointOf(story, position);
  if (!point) return std::nullopt;
  return point->page;
}

std::optional<PagePoint> DocumentLayout::PointOf(StoryId story, Position position) {
  Refresh();
  if (const IndexedParagraph* paragraph = index_.Find(story, position)) {
    const ParagraphLayout& layout = paragraph->Layout();
    const size_t line = layout.LineOf(position);
    const LinePlace& place = paragraph->lines[line];
    if (place.page < 0) return std::nullopt;
    return PagePoint{place.page, place.x + layout.lines[line].CaretX(position - layout.start), place.top};
  }
  if (const RowMarkPlace* mark = index_.FindRowMark(story, position)) {
    return PagePoint{mark->page, mark->rect.Right(), mark->rect.y};
  }
  return std::nullopt;
}

std::vector<LineBox> DocumentLayout::LinesOf(StoryId story, Position start, Position end) {
  Refresh();
  std::vector<LineBox> boxes;
  for (const IndexedParagraph* paragraph : index_.Between(story, start, end)) {
    const ParagraphLayout& layout = paragraph->Layout();
    for (size_t i = 0; i < layout.lines.size(); ++i) {
      const Line& line = layout.lines[i];
      const Position lineStart = layout.start + line.start;
      const Position lineEnd = layout.start + line.end;
      const LinePlace& place = paragraph->lines[i];
      if (lineEnd <= start || lineStart > end || place.page < 0) continue;
      boxes.push_back(LineBox{place.page, Rect{place.x + line.left, place.top, line.width, line.height}});
    }
  }
  return boxes;
}

bool DocumentLayout::MarkerTyped(StoryId story, Position position, const std::u16string& text,
                                 const TextStyle& style) {
  if (stale_ || text.empty()) return !stale_;
  IndexedParagraph* paragraph = index_.Find(story, position);
  if (paragraph == nullptr) {
    stale_ = true;
    return false;
  }
  const int32_t length = static_cast<int32_t>(text.size());
  const InlineItem marker{InlineKind::Text, position - paragraph->Start(), length, text, style};
  for (const auto& instance : paragraph->instances) InsertMarker(*instance, marker);
  index_.Shift(story, position, length);
  return true;
}

bool DocumentLayout::MarkerDeleted(StoryId story, Position position, int32_t length) {
  if (stale_) return false;
  IndexedParagraph* paragraph = index_.Find(story, position);
  if (paragraph == nullptr || position + length > paragraph->End() ||
      !DeleteMarkers(*paragraph->instances.front(), position - paragraph->Start(), length)) {
    stale_ = true;
    return false;
  }
  for (size_t i = 1; i < paragraph->instances.size(); ++i) {
    DeleteMarkers(*paragraph->instances[i], position - paragraph->Start(), length);
  }
  index_.Shift(story, position, -length);
  return true;
}

}  // namespace standins::layout
