// The floating shapes of a header or footer: drawn as any other, with their text boxes' text and
// their groups' members, but untagged, inside the header's or footer's pagination artifact.
#include "standins/document/model/document.h"
#include "standins/document/model/shape.h"
#include "standins/engine/figures/member_texts.h"
#include "standins/engine/figures/shape_index.h"
#include "standins/engine/figures/shape_paint.h"
#include "standins/engine/pages/box_text_color.h"
#include "standins/engine/pages/clip_scope.h"
#include "standins/engine/pages/page_painter.h"
#include "standins/layout/adapter/group_layout.h"

namespace standins::engine {
namespace {

bool IsGroupWithMembers(const document::Shape* shape) {
  return shape != nullptr && shape->kind == document::ShapeKind::Group && !shape->members.empty();
}

}  // namespace

void PagePainter::PaintArtifactFloat(const layout::FloatFragment& placed) {
  const document::Shape* shape = context_.shapes.Find(placed.id);
  if (IsGroupWithMembers(shape)) {
    int32_t ordinal = 0;
    return PaintArtifactMembers(*shape, placed.rect, placed.memberTexts, ordinal);
  }
  PaintShapeContent(shape, placed.rect);
  PaintArtifactText(shape, placed.content, placed.textClip);
}

void PagePainter::PaintArtifactMembers(const document::Shape& group, const layout::Rect& frame,
                                       const std::vector<layout::MemberText>& texts, int32_t& ordinal) {
  const std::vector<layout::Rect> frames = layout::MemberFrames(group, frame);
  for (size_t i = 0; i < group.members.size(); ++i) {
    const document::Shape& member = *group.members[i];
    const int32_t place = ordinal++;
    if (IsGroupWithMembers(&member)) {
      PaintArtifactMembers(member, frames[i], texts, ordinal);
      continue;
    }
    PaintShapeContent(&member, frames[i]);
    if (const layout::MemberText* text = MemberTextOf(texts, place))
      PaintArtifactText(&member, text->content, text->textClip);
  }
}

void PagePainter::PaintArtifactText(const document::Shape* shape, const std::vector<layout::PageItem>& items,
                                    const std::optional<layout::Rect>& clip) {
  if (items.empty()) return;
  const BoxTextColorScope color(
      boxTextColor_, shape != nullptr ? StyleTextColorOf(*shape, context_.model.GetTheme()) : std::nullopt);
  // The artifact stays open around the clip; only the text object must end inside it.
  const ClipScope cut(drawing_.stream, TextClipOf(clip), [this] { EndText(); });
  PaintUntagged(items);
}

}  // namespace standins::engine
