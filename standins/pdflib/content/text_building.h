// Making text: new text objects and runs in a given font, as a drawing engine shows its text.
#pragma once

#include <memory>
#include <string>

#include "standins/pdflib/content/page_object.h"

namespace standins::pdflib {

class ContentCache;

/// What a new run shows and how.
struct RunSpec {
  NodeId font = kNullNode;
  double fontSize = 12;
  /// Text space to user space at the start of the run.
  Matrix matrix;
  std::string bytes;
  TextSpacing spacing;
  std::shared_ptr<const PaintState> paint;
};

/// A new text object without runs, in a cache's document.
PageObjectId NewTextObject(ContentCache& cache);
/// Appends a run to a text object; the font's resource name is given when the page is written.
void AppendRun(ContentCache& cache, PageObjectId text, RunSpec run);
/// A new image or form object that draws an XObject under a matrix.
PageObjectId NewXObjectObject(ContentCache& cache, PageObjectKind kind, NodeId xobject, const Matrix& matrix);
/// A new path object of construction operators and a painting operator ("f", "S", "B", ...).
PageObjectId NewPathObject(ContentCache& cache, std::string construction, std::string painting,
                           const Matrix& matrix, std::shared_ptr<const PaintState> paint);

}  // namespace standins::pdflib
