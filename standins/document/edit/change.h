// What an edit changed, so that the layout can redo only that.
#pragma once

#include <cstdint>

namespace standins::document {

class Paragraph;
class Story;

/// The kind of an edit.
enum class ChangeKind : uint8_t {
  Text,        ///< text or items inserted or deleted within paragraphs
  Formatting,  ///< character or paragraph properties
  Structure,   ///< paragraphs added, removed, split or joined
  Object,      ///< a property of a shape, field or other object (alternative text, ...)
  Identifier,  ///< Paragraph::id; never changes the layout
};

/// What a character-format edit can change.
enum class FormatEffect : uint8_t {
  Layout,     ///< anything, the places of glyphs among it
  PaintOnly,  ///< only the colour text is painted in: every glyph keeps its place
};

/// One edit. `affectsLayout` is false for marker runs, identifiers and alternative text;
/// `paintOnly` marks a layout change that moves nothing (a new text colour).
struct Change {
  ChangeKind kind = ChangeKind::Text;
  Story* story = nullptr;
  Paragraph* paragraph = nullptr;  ///< the first paragraph touched, when one is
  bool affectsLayout = true;
  bool paintOnly = false;
};

/// Told of each edit, after it is made.
class ChangeObserver {
 public:
  virtual ~ChangeObserver() = default;
  virtual void OnChange(const Change& change) = 0;
};

}  // namespace standins::document
