// Draws into the page's behind-text layer while it lives, so that a shape wrapped behind the text
// lies under every glyph of the page wherever its anchor stands in reading order.
#pragma once

#include "standins/engine/content/content_stream.h"
#include "standins/engine/pages/page_drawing.h"

namespace standins::engine {

/// Turns the drawing's stream and container numbering to the behind-text layer, and back when it
/// ends. Entered again inside itself (a shape in a behind-text text box), it changes nothing.
class BehindTextLayer {
 public:
  /// `layer` holds the behind-text layer's operators between scopes.
  BehindTextLayer(PageDrawing& drawing, ContentStream& layer);
  ~BehindTextLayer();
  BehindTextLayer(const BehindTextLayer&) = delete;
  BehindTextLayer& operator=(const BehindTextLayer&) = delete;

 private:
  void Exchange();

  PageDrawing& drawing_;
  ContentStream& layer_;
  bool entered_ = false;
};

/// Puts the behind-text layer under the rest of the page and numbers the containers that links
/// and keyed shapes name by their place in the finished content.
void StackLayers(PageDrawing& drawing, const ContentStream& behindText);

}  // namespace standins::engine
