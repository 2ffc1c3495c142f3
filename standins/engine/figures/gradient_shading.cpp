#include "standins/engine/figures/gradient_shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "standins/engine/host/pdf_objects.h"

namespace standins::engine {
namespace {

constexpr int32_t kAxialShading = 2, kRadialShading = 3, kTriangleMeshShading = 4;
constexpr int32_t kExponentialFunction = 2, kStitchingFunction = 3;
constexpr double kDegreesPerHalfTurn = 180.0;
/// A mesh vertex: a flag byte, two 32-bit coordinates and a 16-bit place along the gradient.
constexpr int32_t kFlagBits = 8, kCoordinateBits = 32, kPlaceBits = 16;
constexpr double kLargestCoordinate = 4294967295.0, kLargestPlace = 65535.0;

/// The values a stop gives the shading: its colour, or its opacity.
using StopValues = std::vector<double>;

StopValues ValuesOf(const GradientPaint::Stop& stop, GradientChannel channel) {
  if (channel == GradientChannel::Opacity) return {std::clamp(stop.opacity, 0.0, 1.0)};
  return {stop.color.red, stop.color.green, stop.color.blue};
}

pdf::Object NumberArray(const PdfObjects& objects, const StopValues& values) {
  const pdf::Object array = objects.Array();
  for (const double value : values) objects.Append(array, objects.Real(value));
  return array;
}

/// The linear blend from one stop's values to the next one's.
pdf::Object Blend(const PdfObjects& objects, const StopValues& from, const StopValues& to) {
  const pdf::Object function = objects.Dictionary();
  objects.Put(function, "FunctionType", objects.Integer(kExponentialFunction));
  objects.Put(function, "Domain", objects.Numbers({0, 1}));
  objects.Put(function, "C0", NumberArray(objects, from));
  objects.Put(function, "C1", NumberArray(objects, to));
  objects.Put(function, "N", objects.Integer(1));
  return function;
}

/// The stops with the first and last ones carried to the ends of the gradient.
std::vector<GradientPaint::Stop> StopsToTheEnds(const std::vector<GradientPaint::Stop>& stops) {
  std::vector<GradientPaint::Stop> full;
  if (stops.front().position > 0) full.push_back({0, stops.front().color, stops.front().opacity});
  full.insert(full.end(), stops.begin(), stops.end());
  if (stops.back().position < 1) full.push_back({1, stops.back().color, stops.back().opacity});
  return full;
}

/// The values at each place from 0 to 1: the blends between neighbouring stops, stitched.
pdf::Object StopFunction(const PdfObjects& objects, const std::vector<GradientPaint::Stop>& given,
                         GradientChannel channel) {
  const std::vector<GradientPaint::Stop> stops = StopsToTheEnds(given);
  if (stops.size() == 2) return Blend(objects, ValuesOf(stops[0], channel), ValuesOf(stops[1], channel));
  const pdf::Object blends = objects.Array(), bounds = objects.Array(), encode = objects.Array();
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    objects.Append(blends, Blend(objects, ValuesOf(stops[i], channel), ValuesOf(stops[i + 1], channel)));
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

/// The focus rectangle in PDF space: left, bottom, right and top.
struct Corners {
  double left = 0, bottom = 0, right = 0, top = 0;
};

Corners FocusIn(const word::GradientFocus& focus, const PdfBox& frame) {
  return {frame.x + focus.left * frame.width, frame.y + focus.bottom * frame.height,
          frame.x + (1 - focus.right) * frame.width, frame.y + (1 - focus.top) * frame.height};
}

/// Circles from the focus's centre out to the frame's farthest corner.
pdf::Object RadialCoordinates(const PdfObjects& objects, const word::GradientFocus& focus,
                              const PdfBox& frame) {
  const Corners inner = FocusIn(focus, frame);
  const double cx = (inner.left + inner.right) / 2, cy = (inner.bottom + inner.top) / 2;
  const double across = std::max(cx - frame.x, frame.x + frame.width - cx);
  const double up = std::max(cy - frame.y, frame.y + frame.height - cy);
  return objects.Numbers({cx, cy, 0, cx, cy, std::max(std::hypot(across, up), 1.0)});
}

/// One vertex of the mesh: where it lies and its place along the gradient (0 at the focus, 1 at
/// the frame's edge).
struct MeshVertex {
  double x = 0, y = 0, place = 0;
};

/// Rectangles around the focus out to the frame's edges, as triangles: the focus itself at the
/// gradient's start and, on each side, the band between the focus and that edge, across which
/// the place grows evenly; so each triangle's corners carry it exactly.
std::vector<std::array<MeshVertex, 3>> RectangleRings(const word::GradientFocus& focus, const PdfBox& frame) {
  const Corners in = FocusIn(focus, frame);
  const Corners out{frame.x, frame.y, frame.x + frame.width, frame.y + frame.height};
  const MeshVertex inLB{in.left, in.bottom, 0}, inRB{in.right, in.bottom, 0}, inRT{in.right, in.top, 0},
      inLT{in.left, in.top, 0};
  const MeshVertex outLB{out.left, out.bottom, 1}, outRB{out.right, out.bottom, 1},
      outRT{out.right, out.top, 1}, outLT{out.left, out.top, 1};
  return {{{inLB, inRB, inRT}},   {{inLB, inRT, inLT}},                            // the focus
          {{outLB, outLT, inLT}}, {{outLB, inLT, inLB}},  {{outRB, outRT, inRT}},  // left, right
          {{outRB, inRT, inRB}},  {{outLB, outRB, inRB}}, {{outLB, inRB, inLB}},   // bottom
          {{outLT, outRT, inRT}}, {{outLT, inRT, inLT}}};                          // top
}

void AppendBigEndian(std::string& data, uint64_t value, int32_t bits) {
  for (int32_t shift = bits - 8; shift >= 0; shift -= 8) data += static_cast<char>((value >> shift) & 0xFF);
}

/// The bytes of the mesh's vertices, each scaled into the frame that the Decode array names.
std::string MeshData(const std::vector<std::array<MeshVertex, 3>>& triangles, const PdfBox& frame,
                     double width, double height) {
  std::string data;
  for (const auto& triangle : triangles) {
    for (const MeshVertex& vertex : triangle) {
      const auto scaled = [](double share, double largest) {
        return static_cast<uint64_t>(std::llround(std::clamp(share, 0.0, 1.0) * largest));
      };
      AppendBigEndian(data, 0, kFlagBits);
      AppendBigEndian(data, scaled((vertex.x - frame.x) / width, kLargestCoordinate), kCoordinateBits);
      AppendBigEndian(data, scaled((vertex.y - frame.y) / height, kLargestCoordinate), kCoordinateBits);
      AppendBigEndian(data, scaled(vertex.place, kLargestPlace), kPlaceBits);
    }
  }
  return data;
}

pdf::Object RectangleMesh(const PdfObjects& objects, const GradientPaint& gradient, const PdfBox& frame,
                          GradientChannel channel, const char* colourSpace) {
  const double width = std::max(frame.width, std::numeric_limits<double>::min());
  const double height = std::max(frame.height, std::numeric_limits<double>::min());
  const pdf::Object mesh = objects.Dictionary();
  objects.Put(mesh, "ShadingType", objects.Integer(kTriangleMeshShading));
  objects.Put(mesh, "ColorSpace", objects.Name(colourSpace));
  objects.Put(mesh, "BitsPerCoordinate", objects.Integer(kCoordinateBits));
  objects.Put(mesh, "BitsPerComponent", objects.Integer(kPlaceBits));
  objects.Put(mesh, "BitsPerFlag", objects.Integer(kFlagBits));
  objects.Put(mesh, "Decode", objects.Numbers({frame.x, frame.x + width, frame.y, frame.y + height, 0, 1}));
  objects.Put(mesh, "Function", StopFunction(objects, gradient.stops, channel));
  return objects.Stream(MeshData(RectangleRings(gradient.focus, frame), frame, width, height), mesh,
                        "FlateDecode");
}

}  // namespace

pdf::Object GradientShading(const PdfObjects& objects, const GradientPaint& gradient, const PdfBox& frame,
                            GradientChannel channel) {
  const char* colourSpace = channel == GradientChannel::Colour ? "DeviceRGB" : "DeviceGray";
  if (gradient.path == word::GradientPath::Rectangle)
    return RectangleMesh(objects, gradient, frame, channel, colourSpace);
  const bool radial = gradient.path == word::GradientPath::Circle;
  const pdf::Object shading = objects.Dictionary(true);
  objects.Put(shading, "ShadingType", objects.Integer(radial ? kRadialShading : kAxialShading));
  objects.Put(shading, "ColorSpace", objects.Name(colourSpace));
  objects.Put(shading, "Coords",
              radial ? RadialCoordinates(objects, gradient.focus, frame)
                     : AxialCoordinates(objects, gradient.angle, frame));
  objects.Put(shading, "Function", StopFunction(objects, gradient.stops, channel));
  const pdf::Object extend = objects.Array();
  objects.Append(extend, objects.Boolean(true));
  objects.Append(extend, objects.Boolean(true));
  objects.Put(shading, "Extend", extend);
  return shading;
}

}  // namespace standins::engine
