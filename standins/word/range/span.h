// A live span of one story: two anchors that follow the edits around them.
#pragma once

#include <cstdint>

#include "standins/document/model/anchor.h"

namespace standins::document {
class Story;
}

namespace standins::word {

/// [Start, End) of a story. Text typed at either end lies outside the span; a collapsed span
/// moves after text typed at it.
class Span {
 public:
  Span(document::Story& story, int32_t start, int32_t end);

  document::Story& Story() const { return *story_; }
  int32_t Start() const;
  /// Never before Start.
  int32_t End() const;
  bool Collapsed() const { return Start() == End(); }
  /// Sets both ends, clamped to the story; an end before the start is moved to it.
  void Set(int32_t start, int32_t end);
  /// Moves the start; a start past the end drags the end along.
  void SetStart(int32_t start);
  /// Moves the end; an end before the start drags the start back.
  void SetEnd(int32_t end);
  void Collapse(bool toStart);
  /// The same positions in another story.
  void MoveTo(document::Story& story, int32_t start, int32_t end);

 private:
  int32_t Clamp(int32_t position) const;

  document::Story* story_;
  document::Anchor start_;
  document::Anchor end_;
};

}  // namespace standins::word
