// The hyperlink of a picture or shape (a:hlinkClick in DrawingML, href in VML).
#pragma once

#include <string>

namespace standins::document {
class Document;
class Shape;
}  // namespace standins::document

namespace standins::engine {

/// The address a shape links to, "#" and a bookmark's name for a place in the document; empty
/// when it links nowhere.
std::u16string ShapeHyperlink(const document::Document& document, const document::Shape& shape);

}  // namespace standins::engine
