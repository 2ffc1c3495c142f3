/*
 * Takes a shape item or a paragraph's frame out of the document and records a closure that
 * restores it. Both functions keep the same order: check that there is something to remove, save a
 * copy and its story position, edit through Editor(), then record the undo step. The closures find
 * their paragraph again by position, so that number has to fit the text as it stood right after
 * the removal.
 */
#include "standins/word/shapes/shape_removal.h"

#include <memory>

#include "standins/document/edit/item_edits.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/document/document_state.h"

namespace standins::word {
namespace {

// Matches by the object's address, not by content, so two identical pictures are told apart. A
// shape that no item points to counts as deleted.
size_t IndexOfShape(const document::Paragraph& paragraph, const document::Shape& shape) {
  for (size_t i = 0; i < paragraph.items.size(); ++i) {
    if (paragraph.items[i].kind == document::InlineKind::Shape && paragraph.items[i].object == &shape)
      return i;
  }
  Fail(kObjectDeleted, "the shape was deleted");
}

/// Puts a removed shape item back at `position` of `story`. An inline shape takes a position:
/// a placeholder typed through the editor moves the anchors and lengths, then becomes the shape.
void PutBack(DocumentState& document, document::Story& story, int32_t position, document::Inline item) {
  auto* shape = static_cast<document::Shape*>(item.object);
  if (item.Length() > 0) {
    document.Editor().InsertText(story, position, std::u16string(1, document::kInlineShapeChar),
                                 std::make_shared<const document::CharacterProperties>());
  }
  const document::Location at = story.Locate(position);
  document::Paragraph& paragraph = *at.paragraph;
  const size_t index = document::SplitItemsAt(paragraph, at.offset);
  if (item.Length() > 0) {
    // The second split cuts the placeholder loose from the text after it: for a shape at offset 5,
    // cuts at 5 and 6 leave a one-character item that can be overwritten without touching its
    // neighbours.
    document::SplitItemsAt(paragraph, at.offset + 1);
    paragraph.items[index] = std::move(item);
  } else {
    paragraph.items.insert(paragraph.items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  }
  shape->Rehome(document::InlineKind::Shape, &paragraph);
  document.Model().Notify({document::ChangeKind::Object, &story, &paragraph, true});
}

}  // namespace

void RemoveShapeUndoably(DocumentState& document, document::Shape& shape) {
  if (shape.home == nullptr || shape.home->GetStory() == nullptr)
    Fail(kObjectDeleted, "the shape was deleted");
  document::Paragraph& paragraph = *shape.home;
  document::Story& story = *paragraph.GetStory();
  const size_t index = IndexOfShape(paragraph, shape);
  // A paragraph starting at 40 with the shape at offset 5 gives position 45.
  const int32_t position = story.StartOf(paragraph) + paragraph.OffsetOfItem(index);
  // Copied before RemoveItem changes the list that holds it.
  document::Inline removed = paragraph.items[index];
  document.Editor().RemoveItem(paragraph, index);
  document.Undo().Record(
      [&document, &story, position, removed]() { PutBack(document, story, position, removed); });
}

void RemoveFrameUndoably(DocumentState& document, document::Paragraph& paragraph) {
  if (!paragraph.properties.frame) Fail(kObjectDeleted, "the frame was deleted");
  document::Story& story = *paragraph.GetStory();
  const int32_t position = story.StartOf(paragraph);
  // Copied by value because reset() below empties the optional this is read from.
  const document::Frame frame = *paragraph.properties.frame;
  document.Editor().FormatParagraph(paragraph, [](document::ParagraphProperties& p) { p.frame.reset(); });
  document.Undo().Record([&document, &story, position, frame]() {
    document::Paragraph& home = *story.Locate(position).paragraph;
    document.Editor().FormatParagraph(home, [&frame](document::ParagraphProperties& p) { p.frame = frame; });
  });
}

}  // namespace standins::word
