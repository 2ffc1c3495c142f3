// Reading the CSS-like style attribute of a VML shape.
#pragma once

#include <string_view>

namespace standins::document {

class Shape;

/// Applies a VML style ("position:absolute;width:100pt;z-index:-251;...") to the shape: size,
/// floating position, stacking and visibility.
void ApplyVmlStyle(std::string_view style, Shape& shape);

}  // namespace standins::document
