/*
 * Puts an existing shape into a paragraph in the same way as typed text: it locates the position,
 * splits the run there and steps past closing marks. The shape is then tied to its new paragraph,
 * and observers are told last.
 */
#include <stdexcept>

#include "standins/document/edit/change.h"
#include "standins/document/edit/editor.h"
#include "standins/document/edit/item_edits.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/story.h"

namespace standins::document {

void Editor::InsertInlineShape(Story& story, int32_t position, Shape& shape) {
  if (position < 0 || position >= story.Length())
    throw std::invalid_argument("the position is outside the story");
  const Location at = story.Locate(position);
  Paragraph& paragraph = *at.paragraph;
  if (paragraph.mark == ParagraphMark::Row)
    throw std::invalid_argument("a shape cannot go at the end of a row");
  size_t index = SplitItemsAt(paragraph, at.offset);
  while (index < paragraph.items.size() && ClosesRange(paragraph.items[index])) ++index;
  Inline item;
  item.kind = InlineKind::Shape;
  // The item holds a plain pointer to the caller's shape, so the shape has to outlive it.
  item.object = &shape;
  InsertItem(paragraph, index, std::move(item));
  shape.isInline = true;
  shape.Rehome(InlineKind::Shape, &paragraph);
  // The shape takes one text position, so anchors move by 1 before the story learns of the new
  // length.
  paragraph.ShiftAnchorsForInsert(at.offset, 1);
  story.LengthChanged(paragraph);
  document_.Notify({ChangeKind::Text, &story, &paragraph, true});
}

}  // namespace standins::document
