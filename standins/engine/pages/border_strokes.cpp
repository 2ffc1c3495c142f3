#include "standins/engine/pages/border_strokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "standins/engine/content/content_stream.h"

namespace standins::engine {
namespace {

using layout::BandStroke;

// Dashes and dots keep visible gaps on the thinnest lines.
constexpr double kShortestDash = 3;
constexpr double kDashesPerThickness = 3;
constexpr double kNarrowestGap = 1;
// A wave's line is a third of the width it swings across, and one swing is twice that width long.
constexpr double kWaveLinePart = 1.0 / 3;
constexpr double kWaveLengthPerWidth = 2;
constexpr int kWavePointsPerLength = 16;
// A slanted stroke leans one thickness along the line and is half as wide, with as much again
// between strokes.
constexpr double kSlantWidthPart = 0.5;

/// Lengths along a side, line across its width.
struct Along {
  const BandRect& band;
  double Length() const { return band.horizontal ? band.width : band.height; }
  double Thickness() const { return band.horizontal ? band.height : band.width; }
  /// The page point `at` along the line (from its start) and `across` from its first edge.
  void Point(std::string& path, double at, double across, const char* op) const {
    const double x = band.horizontal ? band.x + at : band.x + across;
    const double y = band.horizontal ? band.y + across : band.y + band.height - at;
    AppendNumberText(path, x);
    AppendNumberText(path, y);
    path += op;
    path += ' ';
  }
  /// The piece from `at` to `at + length` along the line, across its whole width.
  void Piece(std::string& path, double at, double length) const {
    length = std::min(length, Length() - at);
    if (band.horizontal) return AddRectangle(path, band.x + at, band.y, length, band.height);
    AddRectangle(path, band.x, band.y + band.height - at - length, band.width, length);
  }
};

/// Repeats `onOff` (a drawn length, a gap, ...) along the line from its start.
void AddBroken(std::string& path, const Along& along, const std::vector<double>& onOff) {
  double at = 0;
  for (size_t i = 0; at < along.Length(); i = (i + 1) % onOff.size()) {
    if (i % 2 == 0) along.Piece(path, at, onOff[i]);
    at += onOff[i];
  }
}

std::vector<double> OnOffOf(BandStroke stroke, double thickness) {
  const double dash = std::max(kShortestDash, kDashesPerThickness * thickness);
  const double gap = std::max(kNarrowestGap, thickness);
  switch (stroke) {
    case BandStroke::Dashed:
      return {dash, gap};
    case BandStroke::Dotted:
      return {thickness, gap};
    case BandStroke::DotDash:
      return {dash, gap, thickness, gap};
    case BandStroke::DotDotDash:
      return {dash, gap, thickness, gap, thickness, gap};
    default:
      return {};
  }
}

/// Strokes leaning forward along the line, cut to the line's ends.
void AddSlanted(std::string& path, const Along& along) {
  const double thickness = along.Thickness();
  const double width = std::max(kNarrowestGap, kSlantWidthPart * thickness);
  for (double at = 0; at + width <= along.Length(); at += 2 * width) {
    const double lean = std::min(thickness, along.Length() - at - width);
    along.Point(path, at, 0, "m");
    along.Point(path, at + width, 0, "l");
    along.Point(path, at + width + lean, thickness, "l");
    along.Point(path, at + lean, thickness, "l");
    path += "h ";
  }
}

/// A sine wave as a band of its line's width, out along the top edge and back along the bottom.
void AddWave(std::string& path, const Along& along) {
  const double thickness = along.Thickness();
  const double line = thickness * kWaveLinePart;
  const double swing = (thickness - line) / 2;
  const double waveLength = kWaveLengthPerWidth * thickness;
  const int points =
      std::max(2, static_cast<int>(std::ceil(along.Length() / waveLength * kWavePointsPerLength)));
  const auto centre = [&](int i) {
    const double at = along.Length() * i / points;
    return std::pair{at, thickness / 2 + swing * std::sin(2 * std::numbers::pi * at / waveLength)};
  };
  for (int i = 0; i <= points; ++i) {
    const auto [at, middle] = centre(i);
    along.Point(path, at, middle + line / 2, i == 0 ? "m" : "l");
  }
  for (int i = points; i >= 0; --i) {
    const auto [at, middle] = centre(i);
    along.Point(path, at, middle - line / 2, "l");
  }
  path += "h ";
}

}  // namespace

void AddRectangle(std::string& path, double x, double y, double width, double height) {
  for (double value : {x, y, width, height}) AppendNumberText(path, value);
  path += "re ";
}

void AddStrokePath(std::string& path, const BandRect& band, BandStroke stroke) {
  const Along along{band};
  switch (stroke) {
    case BandStroke::Solid:
      return AddRectangle(path, band.x, band.y, band.width, band.height);
    case BandStroke::Slanted:
      return AddSlanted(path, along);
    case BandStroke::Wave:
      return AddWave(path, along);
    default:
      return AddBroken(path, along, OnOffOf(stroke, along.Thickness()));
  }
}

}  // namespace standins::engine
