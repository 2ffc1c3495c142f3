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

/// One edit. `affectsLayout` is false for marker runs, identifiers and alternative text.
struct Change {
  ChangeKind kind = ChangeKind::Text;
  Story* story = nullptr;
  Paragraph* paragraph = nullptr;  ///< the first paragraph touched, when one is
  bool affectsLayout = true;
};

/// Told of each edit, after it is made.
class ChangeObserver {
 public:
  virtual ~ChangeObserver() = default;
  virtual void OnChange(const Change& change) = 0;
};

}  // namespace standins::document
