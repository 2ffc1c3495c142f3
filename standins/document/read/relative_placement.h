// Reading the places and sizes that a floating object takes as shares of the page rather than as
// lengths: DrawingML's wp14 percentages and VML's mso-...-percent style properties.
#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace standins::document {

class Shape;

/// The child `name` of a wp:anchor, directly or in the chosen branch of an mc:AlternateContent
/// that Word writes around a position with a percentage.
pugi::xml_node AnchorChild(const pugi::xml_node& anchor, std::string_view name);

/// Reads wp14:pctPosHOffset, pctPosVOffset, sizeRelH and sizeRelV of a wp:anchor.
void ReadDrawingRelativePlacement(const pugi::xml_node& anchor, Shape& shape);

/// Reads mso-left-percent, mso-top-percent, mso-width-percent and mso-height-percent, with the
/// areas they refer to, from a VML style.
void ReadVmlRelativePlacement(std::string_view style, Shape& shape);

}  // namespace standins::document
