// The points that outline a VML line (v:line), curve (v:curve) or polyline (v:polyline): these
// elements give their ends and corners in place of a size, so both their frame and their path
// come from them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace standins::document {

/// A point in EMU from the origin the element is positioned against.
struct VmlPoint {
  double x = 0, y = 0;
};

/// More corners than a polyline drawn by hand ever has; the rest of a longer list is left out.
inline constexpr size_t kMostVmlPoints = 4096;

/// The points of a list of lengths taken in pairs ("10pt,20pt,30pt,5pt"); a bare number counts
/// in pixels, a missing one as 0. Each lies within Word's largest length.
std::vector<VmlPoint> VmlPointList(std::string_view text);

/// Whether the element is one whose outline its points give.
bool IsVmlPointShape(const pugi::xml_node& element);

/// The element's points in drawing order: a line's two ends, a curve's end, two control points
/// and other end, a polyline's corners.
std::vector<VmlPoint> VmlOutlinePoints(const pugi::xml_node& element);

/// The box the points span: its top left corner and size, in EMU.
struct VmlBounds {
  double x = 0, y = 0, width = 0, height = 0;
};
std::optional<VmlBounds> BoundsOf(const std::vector<VmlPoint>& points);

}  // namespace standins::document
