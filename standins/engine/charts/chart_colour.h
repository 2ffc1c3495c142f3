// The colours of a chart's series and points: those its part states, resolved through the
// document's theme, and those Word gives the ones that state none.
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <string>

namespace standins::document {
struct Theme;
}  // namespace standins::document

namespace standins::engine {

/// The colour of the solid fill among the children of `properties` (c:spPr, a:ln), "RRGGBB"; an
/// sRGB, system, preset or theme colour with its modifiers. Empty where it states none the theme
/// can resolve.
std::string SolidColourOf(const pugi::xml_node& properties, const document::Theme& theme);

/// The colour of the `index`th series (or pie slice) that states none: the theme's six accents in
/// turn, then each of them darker, lighter and so on, as Word's default chart colours run.
std::string AccentColour(const document::Theme& theme, size_t index);

}  // namespace standins::engine
