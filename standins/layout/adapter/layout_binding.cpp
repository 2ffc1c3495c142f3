/*
 * Keeps a document's layout in step with its edits. The binding registers as an observer once its
 * layout exists, then sorts each change by cost: repaint, full invalidation, or passing on one
 * freshly read paragraph when a text change leaves the layout as it is.
 */
#include "standins/layout/adapter/layout_binding.h"

#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/layout/adapter/document_reader.h"
#include "standins/layout/adapter/item_reader.h"
#include "standins/layout/adapter/story_reader.h"

namespace standins::layout {

ParagraphBlock ReadParagraphItems(const document::Document& document, const document::Paragraph& paragraph) {
  ReadingState state(document);
  ParagraphBlock block;
  // A paragraph outside a story is read as if it began at position 0.
  block.start = paragraph.GetStory() != nullptr ? paragraph.GetStory()->StartOf(paragraph) : 0;
  ReadItems(state, paragraph, block.start, block);
  block.end = block.start + paragraph.Length();
  return block;
}

LayoutBinding::LayoutBinding(document::Document& document, FontResolver& fonts)
    : document_(document), layout_([&document] { return ReadLayoutInput(document); }, fonts) {
  document_.AddObserver(this);
}

LayoutBinding::~LayoutBinding() { document_.RemoveObserver(this); }

void LayoutBinding::OnChange(const document::Change& change) {
  // Tested before the plain layout case below, which would otherwise turn paint-only changes into
  // full invalidations.
  if (change.affectsLayout && change.paintOnly) {
    layout_.Repaint();
    return;
  }
  if (change.affectsLayout) {
    layout_.Invalidate();
    return;
  }
  if (change.kind != document::ChangeKind::Text) return;
  // Without both the paragraph and its story there is nothing to re-read, so the whole layout is
  // invalidated.
  if (change.paragraph == nullptr || change.story == nullptr) {
    layout_.Invalidate();
    return;
  }
  layout_.MarkersChanged(LayoutStoryOf(document_, *change.story),
                         ReadParagraphItems(document_, *change.paragraph));
}

}  // namespace standins::layout
