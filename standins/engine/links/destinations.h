// Explicit destinations of places in the document: a page of the PDF and a point on it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pdf/handles.h"

namespace standins::engine {

struct DrawContext;

/// Turns places of the document into view destinations of the drawn pages.
class Destinations {
 public:
  Destinations(const DrawContext& context, pdf::Document document) : context_(context), document_(document) {}

  /// The point on a laid-out page (layout coordinates); none when the page is not drawn.
  pdf::Destination AtPoint(int32_t layoutPage, double x, double y) const;
  /// The place of a main-story position.
  pdf::Destination AtPosition(int32_t position) const;
  /// The start of a bookmark; none for an unknown one.
  pdf::Destination AtBookmark(const std::u16string& name) const;
  /// A GoTo action to a destination; none for none.
  pdf::Action GoTo(pdf::Destination destination) const;

 private:
  const DrawContext& context_;
  pdf::Document document_;
};

}  // namespace standins::engine
