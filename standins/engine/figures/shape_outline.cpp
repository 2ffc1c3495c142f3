/*
 * Turns a shape's markup into page paths in two steps: GeometryOf reads the DrawingML or VML
 * source into a geometry in the frame's points, then PlaceGeometry fits it, with its mirrorings,
 * to a position on the page and writes the operators. The rectangle flag links the two: while it
 * is set, the paths are ignored and the frame is drawn, which is also the fallback for markup that
 * yields no geometry.
 */
#include "standins/engine/figures/shape_outline.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "standins/document/model/shape.h"
#include "standins/engine/content/content_stream.h"
#include "standins/engine/figures/custom_geometry.h"
#include "standins/engine/figures/preset_geometry.h"
#include "standins/engine/figures/vml_path.h"
#include "standins/word/shapes/shape_appearance.h"

namespace standins::engine {
namespace {

// An inch has 914400 EMU and 72 points, and 914400 / 72 = 12700.
constexpr double kEmuPerPoint = 12700.0;
/// VML's default arc size: the corner radius as a share of half the shorter side.
constexpr double kVmlArcSize = 0.2;
/// Adjust values count in 100000ths of the shorter side; VML's arc size counts in halves of it.
constexpr double kAdjustPerArcSize = 50000.0;

bool Named(const pugi::xml_node& node, std::string_view name) {
  return std::string_view(node.name()) == name;
}

/// The shape properties of the drawing's shape (or of the member itself, in a group).
pugi::xml_node DrawingProperties(const pugi::xml_node& root) {
  // For each name a direct child wins over the search of the whole subtree, and a wps:spPr at any
  // depth wins over a pic:spPr.
  for (const std::string_view name : {"wps:spPr", "pic:spPr"}) {
    if (const pugi::xml_node own = root.child(name.data())) return own;
    if (const pugi::xml_node found =
            root.find_node([&](const pugi::xml_node& node) { return Named(node, name); }))
      return found;
  }
  return {};
}

/// VML's arc size: a share ("0.2") or a 16.16 fixed-point number ("13107f").
double VmlArcSize(const pugi::xml_attribute& attribute) {
  constexpr double kFixedOne = 65536.0;
  const std::string_view text = attribute.as_string();
  if (text.empty()) return kVmlArcSize;
  // strtod stops at the f, so "13107f" reads as 13107 and gives 13107 / 65536, about 0.2.
  const double value = std::strtod(std::string(text).c_str(), nullptr);
  return text.ends_with('f') ? value / kFixedOne : value;
}

Adjustments AdjustmentsOf(const pugi::xml_node& list) {
  Adjustments adjustments;
  for (const pugi::xml_node& guide : list.children("a:gd")) {
    const std::string_view formula = guide.attribute("fmla").as_string();
    // Only constant guides count: "val 16667" gives 16667, and a guide with another formula is
    // left out.
    if (formula.starts_with("val "))
      adjustments[guide.attribute("name").as_string()] = std::strtod(formula.data() + 4, nullptr);
  }
  return adjustments;
}

ShapeGeometry DrawingGeometry(const pugi::xml_node& root, double width, double height) {
  ShapeGeometry geometry;
  const pugi::xml_node properties = DrawingProperties(root);
  const pugi::xml_node transform = properties.child("a:xfrm");
  geometry.flipHorizontal = transform.attribute("flipH").as_bool();
  geometry.flipVertical = transform.attribute("flipV").as_bool();
  if (const pugi::xml_node custom = properties.child("a:custGeom")) {
    const pugi::xml_node extent = transform.child("a:ext");
    // Without a stated extent the frame's own size stands in, converted to EMU: 100 points become
    // 1270000.
    geometry.path =
        CustomGeometry(custom, width, height, extent.attribute("cx").as_double(width * kEmuPerPoint),
                       extent.attribute("cy").as_double(height * kEmuPerPoint));
    geometry.rectangle = geometry.path.paths.empty();
    return geometry;
  }
  const pugi::xml_node preset = properties.child("a:prstGeom");
  // A missing prst, or no a:prstGeom at all, counts as a rectangle.
  const std::string_view name = preset.attribute("prst").as_string("rect");
  if (name == "rect") return geometry;
  if (auto path = PresetGeometry(name, AdjustmentsOf(preset.child("a:avLst")), width, height)) {
    geometry.path = std::move(*path);
    geometry.rectangle = false;
  }
  return geometry;
}

ShapeGeometry VmlGeometry(const pugi::xml_node& root, double width, double height) {
  const pugi::xml_node element = word::VmlShapeElement(root);
  ShapeGeometry geometry;
  Adjustments adjustments;
  std::string_view preset;
  if (Named(element, "v:oval")) {
    preset = "ellipse";
  } else if (Named(element, "v:roundrect")) {
    preset = "roundRect";
    // The default share of 0.2 becomes 10000, a tenth of the shorter side: a radius of 4 points in
    // a frame 40 points high and 100 wide.
    adjustments["adj"] = VmlArcSize(element.attribute("arcsize")) * kAdjustPerArcSize;
  } else if (std::optional<GeometryPath> own = VmlOwnGeometry(root, element, width, height)) {
    geometry.path = std::move(*own);
    geometry.rectangle = false;
    return geometry;
  } else {
    return geometry;
  }
  // Only ellipse and roundRect get here, and PresetGeometry has to know both, because its result
  // is dereferenced directly.
  geometry.path = *PresetGeometry(preset, adjustments, width, height);
  geometry.rectangle = false;
  return geometry;
}

}  // namespace

ShapeGeometry GeometryOf(const document::Shape& shape, double width, double height) {
  if (!shape.source) return {};
  const pugi::xml_node root(shape.source.Node());
  return shape.markup == document::ShapeMarkup::Vml ? VmlGeometry(root, width, height)
                                                    : DrawingGeometry(root, width, height);
}

std::vector<PlacedPath> PlaceGeometry(const ShapeGeometry& geometry, double x, double y, double width,
                                      double height) {
  // Mirroring leaves a rectangle unchanged, so the flips are not read here. The SubPath keeps its
  // defaults; only the operators describe the frame.
  if (geometry.rectangle) {
    PlacedPath frame;
    frame.operators =
        NumberText(x) + ' ' + NumberText(y) + ' ' + NumberText(width) + ' ' + NumberText(height) + " re\n";
    return {frame};
  }
  const PathPlacement placement{
      x, y, width, height, width, height, geometry.flipHorizontal, geometry.flipVertical};
  std::vector<PlacedPath> placed;
  for (const SubPath& path : geometry.path.paths) {
    PlacedPath onPage{Placed(path, placement), {}};
    onPage.operators = PathOperators(onPage.path);
    // Paths without operators are dropped, so the result can be shorter than the geometry's list.
    // PaintShapeFrame pairs two placements of one geometry by index, which relies on both dropping
    // the same paths.
    if (!onPage.operators.empty()) placed.push_back(std::move(onPage));
  }
  return placed;
}

}  // namespace standins::engine
