// A text path (WordArt, a text watermark) drawn as outlines: one filled path per character that
// is not blank, the whole text fitted level into the shape's frame (the painter turns it with the
// shape).
#pragma once

#include <string>
#include <vector>

#include "standins/engine/content/content_stream.h"

namespace standins::document {
class Shape;
}  // namespace standins::document

namespace standins::layout {
struct Rect;
}  // namespace standins::layout

namespace standins::engine {

/// The outlines of a text path.
struct TextPathOutlines {
  /// Path construction operators in PDF points, one entry per non-blank character.
  std::vector<std::string> characters;
  Rgb fill;
  double opacity = 1.0;  ///< of the fill: a watermark's is often a half
};

/// The outlines of a shape's text path in `frame` (layout coordinates) on a page of `pageHeight`;
/// empty when the shape has no text path or no font shows it.
TextPathOutlines OutlineTextPath(const document::Shape& shape, const layout::Rect& frame, double pageHeight);

}  // namespace standins::engine
