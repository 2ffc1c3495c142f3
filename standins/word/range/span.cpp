/*
 * Keeps a start and an end anchor in order while edits and callers move them. The setters all go
 * through Set, which clamps to the story, and End() repairs the order on reading.
 */
#include "standins/word/range/span.h"

#include <algorithm>

#include "standins/document/model/story.h"

namespace standins::word {

Span::Span(document::Story& story, int32_t start, int32_t end)
    : story_(&story),
      start_(story, start, document::Gravity::After),
      end_(story, std::max(start, end), document::Gravity::Before) {}

int32_t Span::Clamp(int32_t position) const { return std::clamp(position, 0, story_->Length()); }

int32_t Span::Start() const { return start_.Position(); }

// With a collapsed span at 5, typing three characters there carries the start to 8 and leaves the
// end anchor at 5; the maximum reports 8 for both.
int32_t Span::End() const { return std::max(start_.Position(), end_.Position()); }

void Span::Set(int32_t start, int32_t end) {
  start = Clamp(start);
  start_.MoveTo(start);
  end_.MoveTo(std::max(start, Clamp(end)));
}

void Span::SetStart(int32_t start) { Set(start, std::max(Clamp(start), End())); }

void Span::SetEnd(int32_t end) {
  end = Clamp(end);
  Set(std::min(Start(), end), end);
}

void Span::Collapse(bool toStart) {
  const int32_t at = toStart ? Start() : End();
  Set(at, at);
}

void Span::MoveTo(document::Story& story, int32_t start, int32_t end) {
  // Must come before Set, which clamps against the length of story_.
  story_ = &story;
  start_ = document::Anchor(story, start, document::Gravity::After);
  end_ = document::Anchor(story, end, document::Gravity::Before);
  Set(start, end);
}

}  // namespace standins::word
