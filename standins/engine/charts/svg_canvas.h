// A small writer of SVG documents in point units, for the pictures the engine draws itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standins::engine {

struct SvgPoint {
  double x = 0;
  double y = 0;
};

enum class TextAnchor : uint8_t { Start, Middle, End };

/// Elements added in drawing order, the first over nothing; `Document()` closes them in an SVG
/// whose view box is `width` by `height` points. Colours are "RRGGBB".
class SvgCanvas {
 public:
  SvgCanvas(double width, double height);

  void Rectangle(double x, double y, double width, double height, std::string_view fill);
  void Polygon(const std::vector<SvgPoint>& points, std::string_view fill);
  void Polyline(const std::vector<SvgPoint>& points, std::string_view stroke, double lineWidth);
  void Line(SvgPoint from, SvgPoint to, std::string_view stroke, double lineWidth);
  void Circle(SvgPoint centre, double radius, std::string_view fill);
  /// A pie slice from `startDegrees` to `endDegrees`, clockwise from twelve o'clock.
  void Slice(SvgPoint centre, double radius, double startDegrees, double endDegrees, std::string_view fill);
  /// Text whose baseline starts, is centred or ends at `at`; in the labels' grey unless `colour`
  /// says otherwise.
  void Text(SvgPoint at, std::string_view text, double size, TextAnchor anchor, bool bold = false,
            std::string_view colour = {});

  std::string Document() const;

 private:
  double width_;
  double height_;
  std::string body_;
};

/// The width of text of this size, as the engine estimates it before drawing.
double EstimatedTextWidth(std::string_view text, double size);

}  // namespace standins::engine
