// The path of one line of a border along its side: solid, broken into dashes and dots, slanted
// strokes or a wave.
#pragma once

#include <string>

#include "standins/layout/paragraphs/border_profile.h"

namespace standins::engine {

/// A line's rectangle in PDF points, y upwards, and whether it runs across the page (a top or
/// bottom side) or down it. A line down the page starts at its top.
struct BandRect {
  double x = 0, y = 0, width = 0, height = 0;
  bool horizontal = true;
};

/// Appends the path construction of `band` drawn with `stroke`, to be filled.
void AddStrokePath(std::string& path, const BandRect& band, layout::BandStroke stroke);

/// Appends a rectangle to a path construction.
void AddRectangle(std::string& path, double x, double y, double width, double height);

}  // namespace standins::engine
