// Reading drawn objects: DrawingML (w:drawing) and VML (w:pict, w:object).
#pragma once

#include <functional>
#include <string>

#include <pugixml.hpp>

namespace standins::document {

class Shape;
struct ReadContext;

/// Reads the text-box content (w:txbxContent) of a shape.
using TextBoxReader = std::function<void(const pugi::xml_node& content, Shape& shape)>;

/// Reads w:drawing, w:pict or w:object into a new shape of the document; null when it holds none.
Shape* ReadDrawnObject(ReadContext& context, const std::string& partName, const pugi::xml_node& node,
                       const TextBoxReader& readTextBox);

}  // namespace standins::document
