// The preset geometries of DrawingML (a:prstGeom) that the engine draws, built from the frame's
// size and the shape's adjust values.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "standins/engine/figures/geometry_path.h"

namespace standins::engine {

/// A shape's adjust values by guide name ("adj", "adj1", ...), as a:avLst states them.
using Adjustments = std::map<std::string, double, std::less<>>;

/// The preset's outline in a frame of `width` by `height` points; none for a preset the engine
/// does not know.
std::optional<GeometryPath> PresetGeometry(std::string_view preset, const Adjustments& adjustments,
                                           double width, double height);

}  // namespace standins::engine
