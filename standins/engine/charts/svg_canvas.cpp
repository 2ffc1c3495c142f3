/*
 * Builds an SVG document as text: each drawing call appends its elements to body_, and Document
 * wraps what has gathered there in the root element. Call order is therefore paint order, with
 * later shapes covering earlier ones. Coordinates have y growing downwards, and colours come as
 * hex digits without the leading #.
 */
#include "standins/engine/charts/svg_canvas.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "standins/common/xml_escape.h"

namespace standins::engine {
namespace {

/// Text is mid grey, as charts show their labels.
constexpr char kTextColour[] = "595959";
// Single quotes inside, because Text puts the list in a double-quoted attribute.
constexpr char kFontFamily[] = "Carlito, 'Liberation Sans', sans-serif";
/// The mean advance of a character, as a share of the font size.
constexpr double kMeanAdvance = 0.52;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string Colour(std::string_view hex) { return "#" + std::string(hex); }

std::string PointList(const std::vector<SvgPoint>& points) {
  std::string list;
  for (const SvgPoint& point : points) list += Number(point.x) + "," + Number(point.y) + " ";
  return list;
}

SvgPoint OnCircle(SvgPoint centre, double radius, double degrees) {
  // Taking off 90 puts zero degrees at twelve o'clock. With y growing downwards, larger angles
  // then run clockwise: 90 gives the rightmost point.
  const double radians = (degrees - 90) * std::numbers::pi / 180;
  return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

const char* AnchorName(TextAnchor anchor) {
  if (anchor == TextAnchor::Middle) return "middle";
  if (anchor == TextAnchor::End) return "end";
  return "start";
}

}  // namespace

SvgCanvas::SvgCanvas(double width, double height) : width_(width), height_(height) {}

void SvgCanvas::Rectangle(double x, double y, double width, double height, std::string_view fill) {
  body_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) + "\" height=\"" +
           Number(height) + "\" fill=\"" + Colour(fill) + "\"/>";
}

void SvgCanvas::Polygon(const std::vector<SvgPoint>& points, std::string_view fill) {
  body_ += "<polygon points=\"" + PointList(points) + "\" fill=\"" + Colour(fill) + "\"/>";
}

void SvgCanvas::Polyline(const std::vector<SvgPoint>& points, std::string_view stroke, double lineWidth) {
  // Without fill="none" SVG would fill the area the line encloses with black.
  body_ += "<polyline points=\"" + PointList(points) + "\" fill=\"none\" stroke=\"" + Colour(stroke) +
           "\" stroke-width=\"" + Number(lineWidth) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>";
}

void SvgCanvas::Line(SvgPoint from, SvgPoint to, std::string_view stroke, double lineWidth) {
  // The round caps of Polyline carry the line half its width past both ends.
  Polyline({from, to}, stroke, lineWidth);
}

void SvgCanvas::Circle(SvgPoint centre, double radius, std::string_view fill) {
  body_ += "<circle cx=\"" + Number(centre.x) + "\" cy=\"" + Number(centre.y) + "\" r=\"" + Number(radius) +
           "\" fill=\"" + Colour(fill) + "\"/>";
}

void SvgCanvas::Slice(SvgPoint centre, double radius, double startDegrees, double endDegrees,
                      std::string_view fill) {
  // At a full turn the arc's start and end coincide, and SVG leaves out such an arc, so a circle
  // is drawn instead.
  if (endDegrees - startDegrees >= 360) return Circle(centre, radius, fill);
  const SvgPoint start = OnCircle(centre, radius, startDegrees), end = OnCircle(centre, radius, endDegrees);
  // Two arcs of this radius join the points in the clockwise direction; the flag picks the longer.
  // A sweep of 270 needs "1", one of 90 needs "0".
  const char* large = endDegrees - startDegrees > 180 ? "1" : "0";
  // From the centre out to the start, along the arc, and closed back to the centre; the fixed 1
  // after the large flag means clockwise.
  body_ += "<path d=\"M" + Number(centre.x) + "," + Number(centre.y) + " L" + Number(start.x) + "," +
           Number(start.y) + " A" + Number(radius) + "," + Number(radius) + " 0 " + large + " 1 " +
           Number(end.x) + "," + Number(end.y) + " Z\" fill=\"" + Colour(fill) + "\"/>";
}

void SvgCanvas::Text(SvgPoint at, std::string_view text, double size, TextAnchor anchor, bool bold,
                     std::string_view colour) {
  // The point is on the text's baseline, not its top. An empty colour takes the default grey.
  body_ += "<text x=\"" + Number(at.x) + "\" y=\"" + Number(at.y) + "\" font-size=\"" + Number(size) +
           "\" font-family=\"" + kFontFamily + "\" text-anchor=\"" + AnchorName(anchor) + "\"" +
           (bold ? " font-weight=\"bold\"" : "") + " fill=\"" +
           Colour(colour.empty() ? kTextColour : colour) + "\">" + EscapeXml(text) + "</text>";
}

std::string SvgCanvas::Document() const {
  // The viewBox repeats the size in points, so one drawing unit is one point.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width_) + "pt\" height=\"" +
         Number(height_) + "pt\" viewBox=\"0 0 " + Number(width_) + " " + Number(height_) + "\">" + body_ +
         "</svg>";
}

// An estimate without font data: "Café" is five bytes but four characters, so at size 10 it gives
// 4 * 10 * 0.52 = 20.8.
double EstimatedTextWidth(std::string_view text, double size) {
  size_t characters = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;  // UTF-8 lead bytes only
  return static_cast<double>(characters) * size * kMeanAdvance;
}

}  // namespace standins::engine
