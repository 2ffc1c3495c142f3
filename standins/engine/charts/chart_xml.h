// Element lookups in chart parts, by local name whatever prefix the part binds.
#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace standins::engine::chart_xml {

inline std::string_view LocalName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

/// The first child element with this local name.
inline pugi::xml_node Child(const pugi::xml_node& node, std::string_view local) {
  for (const pugi::xml_node& child : node.children())
    if (LocalName(child) == local) return child;
  return {};
}

/// The `val` attribute of the child element with this local name.
inline std::string_view ValueOf(const pugi::xml_node& node, std::string_view local) {
  return Child(node, local).attribute("val").value();
}

/// A boolean child (c:showVal, c:delete, ...): true when it says so, or is there without a value,
/// as the schema's default has it; false when it is missing.
inline bool FlagOf(const pugi::xml_node& node, std::string_view local) {
  const pugi::xml_node flag = Child(node, local);
  if (!flag) return false;
  const std::string_view value = flag.attribute("val").value();
  return value.empty() || value == "1" || value == "true";
}

/// The code of the c:numFmt child where it is the element's own; empty where there is none or it
/// is linked to the source data, whose format then holds.
inline std::string_view OwnNumberFormat(const pugi::xml_node& node) {
  const pugi::xml_node format = Child(node, "numFmt");
  const std::string_view linked = format.attribute("sourceLinked").value();
  if (!format || linked == "1" || linked == "true") return {};
  return format.attribute("formatCode").value();
}

}  // namespace standins::engine::chart_xml
