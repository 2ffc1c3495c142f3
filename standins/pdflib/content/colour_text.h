// Colours as the paint state keeps them (the operators that set them) and as records give them.
#pragma once

#include <string>
#include <vector>

namespace standins::pdflib {

/// A colour: its space ("DeviceRGB", or the resource name of a space) and its components.
struct ColourValue {
  std::string space = "DeviceGray";
  std::vector<double> components{0};
};

/// Reads the operators of a fill or stroke colour ("1 0 0 rg", "/Cs1 cs 0.5 scn").
ColourValue ParseColour(const std::string& operators);
/// The operators that set a colour, for fill or for stroke.
std::string ColourOperators(const ColourValue& colour, bool fill);

}  // namespace standins::pdflib
