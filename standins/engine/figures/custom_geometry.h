// A free-form shape's geometry (a:custGeom): its paths of moves, lines, curves and arcs, each in
// its own coordinate space, scaled to the shape's frame.
#pragma once

#include "standins/engine/figures/geometry_path.h"

namespace pugi {
class xml_node;
}  // namespace pugi

namespace standins::engine {

/// The paths of `geometry` in a frame of `width` by `height` points; `emuWidth` and `emuHeight` are
/// the shape's size in the file's units, which its guides and unsized paths count in.
GeometryPath CustomGeometry(const pugi::xml_node& geometry, double width, double height, double emuWidth,
                            double emuHeight);

}  // namespace standins::engine
