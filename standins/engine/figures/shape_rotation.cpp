#include "standins/engine/figures/shape_rotation.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <string>
#include <string_view>

#include "standins/document/model/shape.h"

namespace standins::engine {
namespace {

/// DrawingML angles count 60000ths of a degree.
constexpr double kAngleUnitsPerDegree = 60000;
constexpr std::string_view kRotationStyle = "rotation";

/// The number after "rotation:" in a VML style; 0 without one.
double VmlStyleRotation(std::string_view style) {
  for (size_t at = 0; at < style.size();) {
    const size_t end = std::min(style.find(';', at), style.size());
    const std::string_view declaration = style.substr(at, end - at);
    const size_t colon = declaration.find(':');
    if (colon != std::string_view::npos && declaration.substr(0, colon) == kRotationStyle)
      return std::strtod(std::string(declaration.substr(colon + 1)).c_str(), nullptr);
    at = end + 1;
  }
  return 0;
}

/// The shape's own transform comes first in its graphic: a group's members follow it. A member of
/// a group is its own element, whose properties (spPr, grpSpPr) hold its transform.
double DrawingRotation(const pugi::xml_node& drawing) {
  const char* path = std::string_view(drawing.name()) == "w:drawing"
                         ? ".//*[local-name()='graphicData']//*[local-name()='xfrm']"
                         : "./*/*[local-name()='xfrm']";
  const pugi::xpath_node transform = drawing.select_node(path);
  if (!transform) return 0;
  return transform.node().attribute("rot").as_double() / kAngleUnitsPerDegree;
}

double VmlRotation(const pugi::xml_node& pict) {
  for (const pugi::xml_node& element : pict.children()) {
    const std::string_view name = element.name();
    if (name.substr(0, 2) == "v:" && name != "v:shapetype")
      return VmlStyleRotation(element.attribute("style").value());
  }
  return 0;
}

}  // namespace

double ShapeRotation(const document::Shape& shape) {
  if (!shape.source) return 0;
  const pugi::xml_node root(shape.source.Node());
  return shape.markup == document::ShapeMarkup::Vml ? VmlRotation(root) : DrawingRotation(root);
}

}  // namespace standins::engine
