// Character formatting of the document model as the layout sets it.
#pragma once

#include <compare>
#include <map>

#include "standins/layout/shaping/text_style.h"

namespace standins::document {
class Document;
class Paragraph;
struct CharacterProperties;
struct Color;
}  // namespace standins::document

namespace standins::layout {

/// Resolves run formatting once for each paragraph style and direct formatting.
class RunStyles {
 public:
  explicit RunStyles(const document::Document& document) : document_(document) {}

  /// What the formatting of a run comes to.
  struct Resolved {
    TextStyle style;
    bool hidden = false;  ///< Whether the run is hidden text.
  };

  /// How a run of `paragraph` with `direct` formatting (null for none) is shown.
  const Resolved& Resolve(const document::Paragraph& paragraph, const document::CharacterProperties* direct);
  /// The style of a run of `paragraph` with `direct` formatting (null for none).
  const TextStyle& Of(const document::Paragraph& paragraph, const document::CharacterProperties* direct) {
    return Resolve(paragraph, direct).style;
  }

 private:
  /// The paragraph style, the direct formatting and the containing cell that a run's formatting
  /// is resolved from.
  struct Key {
    const void* paragraphStyle;
    const void* direct;
    const void* cell;

    auto operator<=>(const Key&) const = default;
  };

  const document::Document& document_;
  std::map<Key, Resolved> cache_;
};

/// The layout's style for text with fully resolved `properties`.
TextStyle TextStyleOf(const document::Document& document, const document::CharacterProperties& properties);

/// A colour of the model in the layout's encoding (red in the low byte); automatic stays automatic.
Color LayoutColor(const document::Document& document, const document::Color& color);

}  // namespace standins::layout
