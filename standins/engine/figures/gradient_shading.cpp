#include "standins/engine/figures/gradient_shading.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "standins/engine/host/pdf_objects.h"

namespace standins::engine {
namespace {

constexpr int32_t kAxialShading = 2, kRadialShading = 3;
constexpr int32_t kExponentialFunction = 2, kStitchingFunction = 3;
constexpr double kDegreesPerHalfTurn = 180.0;

pdf::Object ColorArray(const PdfObjects& objects, const Rgb& color) {
  return objects.Numbers({color.red, color.green, color.blue});
}

/// The linear blend from one colour to the next.
pdf::Object Blend(const PdfObjects& objects, const Rgb& from, const Rgb& to) {
  const pdf::Object function = objects.Dictionary();
  objects.Put(function, "FunctionType", objects.Integer(kExponentialFunction));
  objects.Put(function, "Domain", objects.Numbers({0, 1}));
  objects.Put(function, "C0", ColorArray(objects, from));
  objects.Put(function, "C1", ColorArray(objects, to));
  objects.Put(function, "N", objects.Integer(1));
  return function;
}

/// The stops with the first and last colours carried to the ends of the gradient.
std::vector<GradientPaint::Stop> StopsToTheEnds(const std::vector<GradientPaint::Stop>& stops) {
  std::vector<GradientPaint::Stop> full;
  if (stops.front().position > 0) full.push_back({0, stops.front().color});
  full.insert(full.end(), stops.begin(), stops.end());
  if (stops.back().position < 1) full.push_back({1, stops.back().color});
  return full;
}

/// The colour at each place from 0 to 1: the blends between neighbouring stops, stitched.
pdf::Object ColourFunction(const PdfObjects& objects, const std::vector<GradientPaint::Stop>& given) {
  const std::vector<GradientPaint::Stop> stops = StopsToTheEnds(given);
  if (stops.size() == 2) return Blend(objects, stops[0].color, stops[1].color);
  const pdf::Object blends = objects.Array(), bounds = objects.Array(), encode = objects.Array();
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    objects.Append(blends, Blend(objects, stops[i].color, stops[i + 1].color));
    if (i > 0) objects.Append(bounds, objects.Real(stops[i].position));
    objects.Append(encode, objects.Integer(0));
    objects.Append(encode, objects.Integer(1));
  }
  const pdf::Object function = objects.Dictionary();
  objects.Put(function, "FunctionType", objects.Integer(kStitchingFunction));
  objects.Put(function, "Domain", objects.Numbers({0, 1}));
  objects.Put(function, "Functions", blends);
  objects.Put(function, "Bounds", bounds);
  objects.Put(function, "Encode", encode);
  return function;
}

/// The axis across the frame through its centre, long enough that the first and last colours
/// reach the frame's corners; PDF's y runs upwards, so the page's clockwise turns the other way.
pdf::Object AxialCoordinates(const PdfObjects& objects, double degrees, const PdfBox& frame) {
  const double radians = degrees * std::numbers::pi / kDegreesPerHalfTurn;
  const double dx = std::cos(radians), dy = -std::sin(radians);
  const double reach = std::abs(dx) * frame.width / 2 + std::abs(dy) * frame.height / 2;
  const double cx = frame.x + frame.width / 2, cy = frame.y + frame.height / 2;
  return objects.Numbers({cx - dx * reach, cy - dy * reach, cx + dx * reach, cy + dy * reach});
}

pdf::Object RadialCoordinates(const PdfObjects& objects, const PdfBox& frame) {
  const double cx = frame.x + frame.width / 2, cy = frame.y + frame.height / 2;
  return objects.Numbers({cx, cy, 0, cx, cy, std::hypot(frame.width, frame.height) / 2});
}

}  // namespace

pdf::Object GradientShading(const PdfObjects& objects, const GradientPaint& gradient, const PdfBox& frame) {
  const pdf::Object shading = objects.Dictionary(true);
  objects.Put(shading, "ShadingType", objects.Integer(gradient.radial ? kRadialShading : kAxialShading));
  objects.Put(shading, "ColorSpace", objects.Name("DeviceRGB"));
  objects.Put(
      shading, "Coords",
      gradient.radial ? RadialCoordinates(objects, frame) : AxialCoordinates(objects, gradient.angle, frame));
  objects.Put(shading, "Function", ColourFunction(objects, gradient.stops));
  const pdf::Object extend = objects.Array();
  objects.Append(extend, objects.Boolean(true));
  objects.Append(extend, objects.Boolean(true));
  objects.Put(shading, "Extend", extend);
  return shading;
}

}  // namespace standins::engine
