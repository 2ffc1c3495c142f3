// A stretch of a content stream drawn inside a clipping rectangle.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "standins/engine/content/content_stream.h"
#include "standins/layout/pages/page.h"

namespace standins::engine {

/// Clips what is drawn during the scope's life to `clip` (PDF points, y upwards), then restores
/// the graphics state. `settle` ends whatever is open in the stream (a text object, a
/// marked-content sequence), so that it nests inside the saved state; it runs before the state
/// is saved and again before it is restored. Without a clip the scope changes nothing.
class ClipScope {
 public:
  ClipScope(ContentStream& stream, const std::optional<layout::Rect>& clip, std::function<void()> settle)
      : stream_(stream), settle_(std::move(settle)), active_(clip.has_value()) {
    if (!active_) return;
    settle_();
    stream_.SaveState();
    stream_.ClipRectangle(clip->x, clip->y, clip->width, clip->height);
  }
  ~ClipScope() {
    if (!active_) return;
    settle_();
    stream_.RestoreState();
  }
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  ContentStream& stream_;
  std::function<void()> settle_;
  bool active_ = false;
};

}  // namespace standins::engine
