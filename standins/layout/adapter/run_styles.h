// Character formatting of the document model as the layout sets it.
#pragma once

#include <map>
#include <tuple>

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

  /// The style of a run of `paragraph` with `direct` formatting (null for none).
  const TextStyle& Of(const document::Paragraph& paragraph, const document::CharacterProperties* direct);
  /// Whether a run with `direct` formatting in `paragraph` is hidden text.
  bool Hidden(const document::Paragraph& paragraph, const document::CharacterProperties* direct);

 private:
  struct Resolved {
    TextStyle style;
    bool hidden = false;
  };
  const Resolved& Resolve(const document::Paragraph& paragraph, const document::CharacterProperties* direct);

  const document::Document& document_;
  std::map<std::tuple<const void*, const void*, const void*>, Resolved> cache_;
};

/// The layout's style for text with fully resolved `properties`.
TextStyle TextStyleOf(const document::Document& document, const document::CharacterProperties& properties);

/// A colour of the model in the layout's encoding (red in the low byte); automatic stays automatic.
Color LayoutColor(const document::Document& document, const document::Color& color);

}  // namespace standins::layout
