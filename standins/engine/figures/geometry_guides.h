// The guides of a custom geometry (a:avLst, a:gdLst): named values computed by formulas from
// the shape's size and from each other.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}  // namespace pugi

namespace standins::engine {

/// Guide values by name, with the built-in ones (w, h, l, t, r, b, hc, vc, ss, ...) of a shape of
/// `width` by `height` (in the file's units, EMU).
class GeometryGuides {
 public:
  GeometryGuides(double width, double height);
  /// Evaluates the a:gd children of a list in order; a guide may use those before it.
  void Read(const pugi::xml_node& list);
  /// A number or a guide's name; 0 for a name that no guide gives.
  double Value(std::string_view operand) const;

 private:
  double Evaluate(std::string_view formula) const;
  std::map<std::string, double, std::less<>> values_;
};

}  // namespace standins::engine
