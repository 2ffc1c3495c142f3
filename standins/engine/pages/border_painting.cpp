#include "standins/engine/pages/border_painting.h"

#include <algorithm>
#include <string>

namespace standins::engine {
namespace {

using layout::BorderPattern;

// Dashes and dots keep visible gaps on the thinnest lines.
constexpr double kShortestDash = 3;
constexpr double kDashesPerThickness = 3;
constexpr double kNarrowestGap = 1;

void AddRectangle(std::string& path, double x, double y, double width, double height) {
  for (double value : {x, y, width, height}) path += NumberText(value) + " ";
  path += "re ";
}

/// The lines of a double or triple side: every other one of its equal bands across the width.
std::string BandsAcross(const BorderSide& side, int bands) {
  const bool horizontal = side.width >= side.height;
  const double band = (horizontal ? side.height : side.width) / bands;
  std::string path;
  for (int i = 0; i < bands; i += 2) {
    if (horizontal) {
      AddRectangle(path, side.x, side.y + i * band, side.width, band);
    } else {
      AddRectangle(path, side.x + i * band, side.y, band, side.height);
    }
  }
  return path;
}

/// The dashes of a dashed or dotted side along its length, from its start.
std::string DashesAlong(const BorderSide& side, double dash, double gap) {
  const bool horizontal = side.width >= side.height;
  const double length = horizontal ? side.width : side.height;
  std::string path;
  for (double at = 0; at < length; at += dash + gap) {
    const double piece = std::min(dash, length - at);
    if (horizontal) {
      AddRectangle(path, side.x + at, side.y, piece, side.height);
    } else {
      AddRectangle(path, side.x, side.y + side.height - at - piece, side.width, piece);
    }
  }
  return path;
}

std::string PathOf(const BorderSide& side, BorderPattern pattern) {
  const double thickness = std::min(side.width, side.height);
  switch (pattern) {
    case BorderPattern::Double:
      return BandsAcross(side, 3);
    case BorderPattern::Triple:
      return BandsAcross(side, 5);
    case BorderPattern::Dashed:
      return DashesAlong(side, std::max(kShortestDash, kDashesPerThickness * thickness),
                         std::max(kNarrowestGap, thickness));
    case BorderPattern::Dotted:
      return DashesAlong(side, thickness, std::max(kNarrowestGap, thickness));
    case BorderPattern::Solid:
      break;
  }
  std::string path;
  AddRectangle(path, side.x, side.y, side.width, side.height);
  return path;
}

}  // namespace

void PaintBorderSide(ContentStream& stream, const BorderSide& side, BorderPattern pattern, const Rgb& color) {
  if (side.width <= 0 || side.height <= 0) return;
  if (pattern == BorderPattern::Solid)
    return stream.FillRectangle(side.x, side.y, side.width, side.height, color);
  stream.FillPath(PathOf(side, pattern), color);
}

}  // namespace standins::engine
