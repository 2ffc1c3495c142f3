#include "standins/engine/pages/border_painting.h"

#include <array>
#include <string>
#include <vector>

#include "standins/engine/pages/border_strokes.h"

namespace standins::engine {
namespace {

using layout::BandShade;
using layout::BorderBand;
using layout::BoxEdge;

// A lit line is half way from its colour to white, a shaded one half way to black.
constexpr double kShadeMix = 0.5;

bool Horizontal(BoxEdge edge) { return edge == BoxEdge::Top || edge == BoxEdge::Bottom; }

/// The rectangle of `band` in `side`, measured across from the side's outer edge.
BandRect BandIn(const BorderSide& side, const BorderBand& band) {
  const BoxEdge edge = side.join.edge;
  const double across = Horizontal(edge) ? side.height : side.width;
  const double from = band.from * across, width = (band.to - band.from) * across;
  switch (edge) {
    case BoxEdge::Top:
      return {side.x, side.y + side.height - from - width, side.width, width, true};
    case BoxEdge::Bottom:
      return {side.x, side.y + from, side.width, width, true};
    case BoxEdge::Left:
      return {side.x + from, side.y, width, side.height, false};
    case BoxEdge::Right:
      break;
  }
  return {side.x + side.width - from - width, side.y, width, side.height, false};
}

struct Point {
  double x = 0, y = 0;
};

/// The side's outline, outer edge first, with its ends cut on the diagonals from the box's outer
/// corners to its inner ones.
std::array<Point, 4> MitreOutline(const BorderSide& side) {
  const double x0 = side.x, y0 = side.y, x1 = side.x + side.width, y1 = side.y + side.height;
  const double start = side.join.start, end = side.join.end;
  switch (side.join.edge) {
    case BoxEdge::Top:
      return {{{x0, y1}, {x1, y1}, {x1 - end, y0}, {x0 + start, y0}}};
    case BoxEdge::Bottom:
      return {{{x0, y0}, {x1, y0}, {x1 - end, y1}, {x0 + start, y1}}};
    case BoxEdge::Left:
      return {{{x0, y1}, {x0, y0}, {x1, y0 + end}, {x1, y1 - start}}};
    case BoxEdge::Right:
      break;
  }
  return {{{x1, y1}, {x1, y0}, {x0, y0 + end}, {x0, y1 - start}}};
}

std::string PathOf(const std::array<Point, 4>& outline) {
  std::string path;
  for (size_t i = 0; i < outline.size(); ++i) {
    AppendNumberText(path, outline[i].x);
    AppendNumberText(path, outline[i].y);
    path += i == 0 ? "m " : "l ";
  }
  return path + "h ";
}

Rgb Mix(const Rgb& color, double toward) {
  const auto mix = [&](double value) { return value + (toward - value) * kShadeMix; };
  return {mix(color.red), mix(color.green), mix(color.blue)};
}

/// The colour of a band: a raised band is lit on the top and left sides of its box and shaded on
/// the others, a sunken one the other way round.
Rgb ShadeOf(const Rgb& color, BandShade shade, BoxEdge edge) {
  if (shade == BandShade::Plain) return color;
  const bool litSide = edge == BoxEdge::Top || edge == BoxEdge::Left;
  const bool lit = (shade == BandShade::Raised) == litSide;
  return Mix(color, lit ? 1.0 : 0.0);
}

/// A bottom or right side's shadow: the side again, moved out of the box by its width and along
/// it by as much, so that the shadows of the two sides meet beyond the corner.
void PaintShadow(ContentStream& stream, const BorderSide& side, const Rgb& color) {
  if (side.join.edge == BoxEdge::Bottom) {
    stream.FillRectangle(side.x + side.height, side.y - side.height, side.width, side.height, color);
  } else if (side.join.edge == BoxEdge::Right) {
    stream.FillRectangle(side.x + side.width, side.y - side.width, side.width, side.height, color);
  }
}

/// Save and restore around a mitre's clip.
class SavedState {
 public:
  explicit SavedState(ContentStream& stream) : stream_(stream) { stream_.SaveState(); }
  ~SavedState() { stream_.RestoreState(); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  ContentStream& stream_;
};

bool IsOnePlainLine(layout::BorderPattern pattern) {
  const std::vector<BorderBand> bands = layout::BandsOf(pattern);
  return bands.size() == 1 && bands.front().shade == BandShade::Plain &&
         bands.front().stroke == layout::BandStroke::Solid;
}

void PaintBands(ContentStream& stream, const BorderSide& side, layout::BorderPattern pattern,
                const Rgb& color) {
  for (const BorderBand& band : layout::BandsOf(pattern)) {
    std::string path;
    AddStrokePath(path, BandIn(side, band), band.stroke);
    stream.FillPath(path, ShadeOf(color, band.shade, side.join.edge));
  }
}

}  // namespace

void PaintBorderSide(ContentStream& stream, const BorderSide& side, layout::BorderPattern pattern,
                     const Rgb& color) {
  if (side.width <= 0 || side.height <= 0) return;
  if (side.shadow) PaintShadow(stream, side, color);
  // One plain line looks the same mitred or overlapping its neighbours, and a clip would only
  // blur it on coarse renderings.
  const bool butted = side.join.start <= 0 && side.join.end <= 0;
  if (butted || IsOnePlainLine(pattern)) return PaintBands(stream, side, pattern, color);
  const SavedState saved(stream);
  stream.ClipPath(PathOf(MitreOutline(side)));
  PaintBands(stream, side, pattern, color);
}

}  // namespace standins::engine
