// The linear text of an Office Math equation.
#pragma once

#include <string>

#include <pugixml.hpp>

namespace standins::document {

/// The equation as linear text: fractions as (a)/(b), scripts with ^ and _, roots with √.
std::u16string LinearMathText(const pugi::xml_node& math);

}  // namespace standins::document
