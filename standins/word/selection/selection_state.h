// What a window's selection keeps between calls.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "standins/document/model/character_properties.h"
#include "standins/word/range/span.h"

namespace standins::document {
class Shape;
}

namespace standins::word {

struct FindCriteria;

/// A window's selection: a span of some story, a pending font, a selected shape.
struct SelectionState {
  explicit SelectionState(document::Story& main) : span(main, 0, 0) {}

  Span span;
  /// Formatting set on the collapsed selection: it applies to the next TypeText only, and only
  /// while the selection stays where it was set (`pendingAt` of `pendingStory`).
  std::optional<document::CharacterProperties> pending;
  int32_t pendingAt = -1;
  const document::Story* pendingStory = nullptr;
  /// A floating shape selected by Shape.Select; null when text is selected.
  document::Shape* shape = nullptr;
  /// The criteria of Selection.Find, kept across reads of it.
  std::shared_ptr<FindCriteria> find;

  /// The pending font, when the selection has not moved since it was set.
  const document::CharacterProperties* Pending() const {
    if (!pending || pendingStory != &span.Story() || !span.Collapsed() || span.Start() != pendingAt)
      return nullptr;
    return &*pending;
  }
  void DropPending() { pending.reset(); }
};

}  // namespace standins::word
