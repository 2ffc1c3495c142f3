// Reading the numbering part.
#pragma once

#include <pugixml.hpp>

namespace standins::document {

class Numbering;
class StyleSheet;

/// Reads w:numbering; abstract numberings that link to a numbering style take that style's levels.
void ReadNumbering(const pugi::xml_node& numbering, const StyleSheet& styles, Numbering& into);

}  // namespace standins::document
