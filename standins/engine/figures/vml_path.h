// A VML shape's own outline: the path commands of v:shape (or of the v:shapetype it names), in
// the space its coordsize and coordorigin give, and the points of a line, curve or polyline.
#pragma once

#include <optional>
#include <string_view>

#include "standins/engine/figures/geometry_path.h"

namespace pugi {
class xml_node;
}  // namespace pugi

namespace standins::engine {

/// The coordinate space a VML path counts in: its origin and size.
struct VmlSpace {
  double x = 0, y = 0, width = 1000, height = 1000;
};

/// The subpaths of VML path text ("m0,0l100,0,100,100xe") in a frame of `width` by `height`
/// points; none when the path uses what the engine does not evaluate (formulas, unknown
/// commands), so that the shape is drawn as its frame.
std::optional<GeometryPath> VmlPathGeometry(std::string_view path, const VmlSpace& space, double width,
                                            double height);

/// The v:shapetype that the element's type ("#_x0000_t202") names, among the elements of the
/// drawing that holds `root`; null when it names none.
pugi::xml_node ShapeTypeOf(const pugi::xml_node& root, const pugi::xml_node& element);

/// The outline of a VML element inside `root` (the w:pict): its path, a line's, curve's or
/// polyline's points, or none when it has neither.
std::optional<GeometryPath> VmlOwnGeometry(const pugi::xml_node& root, const pugi::xml_node& element,
                                           double width, double height);

}  // namespace standins::engine
