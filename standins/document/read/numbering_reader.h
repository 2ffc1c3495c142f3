// Reading the numbering part.
#pragma once

#include <string>

#include <pugixml.hpp>

namespace standins::document {

class Numbering;
class StyleSheet;
struct ReadContext;

/// Reads w:numbering of the part `partName`; abstract numberings that link to a numbering style
/// take that style's levels, and picture bullets become shapes of the document.
void ReadNumbering(ReadContext& context, const std::string& partName, const pugi::xml_node& numbering,
                   const StyleSheet& styles, Numbering& into);

}  // namespace standins::document
