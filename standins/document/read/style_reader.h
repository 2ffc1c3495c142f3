// Reading the styles part.
#pragma once

#include <pugixml.hpp>

namespace standins::document {

class StyleSheet;

/// Reads w:styles into `sheet`, resolving basedOn chains; loops are cut.
void ReadStyles(const pugi::xml_node& styles, StyleSheet& sheet);

}  // namespace standins::document
