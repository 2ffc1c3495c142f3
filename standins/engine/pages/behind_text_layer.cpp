/*
 * Gathers a page's behind-text drawing in a second stream, swapped with the drawing's own while a
 * scope is open, and splices it in at a remembered offset. MarkSlot comes before the body is drawn
 * and Stack after the last scope has closed.
 */
#include "standins/engine/pages/behind_text_layer.h"

namespace standins::engine {

void BehindTextLayer::MarkSlot(PageDrawing& drawing) {
  slot_ = drawing.stream.Size();
  drawing.tags.MarkBehindTextSlot();
}

// Meant to run once a page: a second call would insert the layer again and translate container
// numbers that are already final.
void BehindTextLayer::Stack(PageDrawing& drawing) const {
  drawing.stream.Insert(slot_, stream_);
  const PageTags& tags = drawing.tags;
  for (LinkPlacement& link : drawing.links) {
    link.firstContainer = tags.PositionOf(link.firstContainer);
    link.lastContainer = tags.PositionOf(link.lastContainer);
  }
  for (KeyedShape& shape : drawing.keyedShapes) {
    shape.firstContainer = tags.PositionOf(shape.firstContainer);
    shape.lastContainer = tags.PositionOf(shape.lastContainer);
  }
}

BehindTextScope::BehindTextScope(PageDrawing& drawing, BehindTextLayer& layer)
    : drawing_(drawing), layer_(layer) {
  // Swapping again here would turn the output back to the page's own stream, so a nested scope
  // leaves entered_ false and its destructor does nothing.
  if (drawing_.tags.Layer() == ContentLayer::BehindText) return;
  entered_ = true;
  drawing_.stream.Swap(layer_.Stream());
  drawing_.tags.SetLayer(ContentLayer::BehindText);
}

BehindTextScope::~BehindTextScope() {
  if (!entered_) return;
  drawing_.stream.Swap(layer_.Stream());
  drawing_.tags.SetLayer(ContentLayer::Text);
}

}  // namespace standins::engine
