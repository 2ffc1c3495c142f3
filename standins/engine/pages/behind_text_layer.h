// The shapes of a page that lie behind its text: drawn while their anchors are, so that their
// elements keep their place in reading order, and put under the body's text when the page is done.
#pragma once

#include <cstddef>

#include "standins/engine/content/content_stream.h"
#include "standins/engine/pages/page_drawing.h"

namespace standins::engine {

/// What the behind-text shapes of one page draw, and where it goes in the page's content: after
/// the pagination drawn before the body (a header lies under everything of the body) and before
/// the body's first container.
class BehindTextLayer {
 public:
  /// Places the layer after what the page has drawn so far.
  void MarkSlot(PageDrawing& drawing);
  /// Puts the layer into its slot and numbers the containers that links and keyed shapes name by
  /// their place in the finished content.
  void Stack(PageDrawing& drawing) const;
  ContentStream& Stream() { return stream_; }

 private:
  ContentStream stream_;
  size_t slot_ = 0;
};

/// Turns the drawing's stream and container numbering to the behind-text layer, and back when it
/// ends. Entered again inside itself (a shape in a behind-text text box), it changes nothing.
class BehindTextScope {
 public:
  BehindTextScope(PageDrawing& drawing, BehindTextLayer& layer);
  ~BehindTextScope();
  BehindTextScope(const BehindTextScope&) = delete;
  BehindTextScope& operator=(const BehindTextScope&) = delete;

 private:
  PageDrawing& drawing_;
  BehindTextLayer& layer_;
  bool entered_ = false;
};

}  // namespace standins::engine
