// Reading the CSS-like style attribute of a VML shape.
#pragma once

#include <string_view>

namespace standins::document {

class Shape;

/// Applies a VML style ("position:absolute;width:100pt;z-index:-251;...") to the shape: size,
/// floating position, stacking and visibility.
void ApplyVmlStyle(std::string_view style, Shape& shape);

/// The value of one property of a VML style, as written ("19050", "12pt"), or empty where the
/// style does not state it; the last statement holds.
std::string_view VmlStyleValue(std::string_view style, std::string_view key);

/// A VML length in points: "7.2pt", "0.1in", "2mm", "1cm", "4px", a bare number in pixels.
double VmlLengthPoints(std::string_view text);

}  // namespace standins::document
