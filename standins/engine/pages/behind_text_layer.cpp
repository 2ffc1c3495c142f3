#include "standins/engine/pages/behind_text_layer.h"

namespace standins::engine {

BehindTextLayer::BehindTextLayer(PageDrawing& drawing, ContentStream& layer)
    : drawing_(drawing), layer_(layer) {
  if (drawing_.tags.Layer() == ContentLayer::BehindText) return;
  entered_ = true;
  Exchange();
  drawing_.tags.SetLayer(ContentLayer::BehindText);
}

BehindTextLayer::~BehindTextLayer() {
  if (!entered_) return;
  Exchange();
  drawing_.tags.SetLayer(ContentLayer::Text);
}

void BehindTextLayer::Exchange() { drawing_.stream.Swap(layer_); }

void StackLayers(PageDrawing& drawing, const ContentStream& behindText) {
  drawing.stream.Prepend(behindText);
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

}  // namespace standins::engine
