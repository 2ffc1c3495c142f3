#include "standins/engine/figures/text_path.h"

#include <hb.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/win/text.h"
#include "standins/document/model/shape.h"
#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/pages/page.h"
#include "standins/word/shapes/shape_appearance.h"

namespace standins::engine {
namespace {

/// The family a text path uses when its style names none.
constexpr const char16_t* kDefaultFamily = u"Calibri";
/// The fill of a text path without a fill colour: Word's light grey of watermarks.
constexpr Rgb kDefaultFill{0.75, 0.75, 0.75};

/// A value of a CSS-like style attribute ("font-family:&quot;Arial&quot;;rotation:315").
std::string StyleValue(std::string_view style, std::string_view name) {
  for (size_t at = 0; at < style.size();) {
    const size_t end = std::min(style.find(';', at), style.size());
    const std::string_view declaration = style.substr(at, end - at);
    const size_t colon = declaration.find(':');
    if (colon != std::string_view::npos && declaration.substr(0, colon) == name) {
      std::string value(declaration.substr(colon + 1));
      std::erase_if(value, [](char c) { return c == '"' || c == '\''; });
      return value;
    }
    at = end + 1;
  }
  return {};
}

/// The text's fill: the shape's fill colour as its element states it, Word's light grey when it
/// states none.
Rgb FillOf(const std::string& stated, const word::StatedColor& color) {
  constexpr double kChannel = 255.0;
  if (stated.empty() || !color.rgb) return kDefaultFill;
  const uint32_t rgb = *color.rgb;
  return {((rgb >> 16) & 0xFF) / kChannel, ((rgb >> 8) & 0xFF) / kChannel, (rgb & 0xFF) / kChannel};
}

/// The placement of the outlines: font units to page points, turned about the frame's centre.
struct Placement {
  double scale = 1;  ///< Points per font unit.
  double originX = 0, baseline = 0;
  double centreX = 0, centreY = 0;
  double cosine = 1, sine = 0;

  void Point(double fontX, double fontY, double penX, std::string& out) const {
    const double dx = originX + (penX + fontX) * scale - centreX;
    const double dy = baseline + fontY * scale - centreY;
    // The rotation is clockwise on the page, whose y runs upwards here.
    out +=
        NumberText(centreX + dx * cosine + dy * sine) + " " + NumberText(centreY - dx * sine + dy * cosine);
  }
};

/// Collects one glyph's outline as path operators.
struct OutlineSink {
  const Placement* placement = nullptr;
  double penX = 0;
  std::string path;

  void Op(double x, double y, const char* op) {
    placement->Point(x, y, penX, path);
    path += ' ';
    path += op;
    path += ' ';
  }
};

void MoveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
  static_cast<OutlineSink*>(data)->Op(x, y, "m");
}
void LineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
  static_cast<OutlineSink*>(data)->Op(x, y, "l");
}
void CubicTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x,
             float y, void*) {
  OutlineSink& sink = *static_cast<OutlineSink*>(data);
  sink.placement->Point(x1, y1, sink.penX, sink.path);
  sink.path += ' ';
  sink.placement->Point(x2, y2, sink.penX, sink.path);
  sink.path += ' ';
  sink.Op(x, y, "c");
}
void QuadraticTo(hb_draw_funcs_t* funcs, void* data, hb_draw_state_t* state, float cx, float cy, float x,
                 float y, void* user) {
  // A quadratic segment as the cubic with the same curve.
  const float x1 = state->current_x + 2.0f / 3.0f * (cx - state->current_x);
  const float y1 = state->current_y + 2.0f / 3.0f * (cy - state->current_y);
  const float x2 = x + 2.0f / 3.0f * (cx - x);
  const float y2 = y + 2.0f / 3.0f * (cy - y);
  CubicTo(funcs, data, state, x1, y1, x2, y2, x, y, user);
}
void ClosePath(hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*) {
  static_cast<OutlineSink*>(data)->path += "h ";
}

hb_draw_funcs_t* OutlineFuncs() {
  static hb_draw_funcs_t* const funcs = [] {
    hb_draw_funcs_t* made = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(made, MoveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(made, LineTo, nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(made, QuadraticTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(made, CubicTo, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(made, ClosePath, nullptr, nullptr);
    hb_draw_funcs_make_immutable(made);
    return made;
  }();
  return funcs;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

/// The code points of UTF-16 text; a lone surrogate stands for itself.
std::u32string CodePoints(std::u16string_view text) {
  std::u32string points;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                      text[i + 1] < 0xE000;
    points += pair ? 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00) : unit;
  }
  return points;
}

/// The text path's own element and the shape element that holds it.
struct TextPathSource {
  std::string family, fill, rotation;
};

TextPathSource ReadSource(const document::Shape& shape) {
  TextPathSource source;
  if (!shape.source) return source;
  const pugi::xml_node root(shape.source.Node());
  const pugi::xpath_node textPath = root.select_node(".//*[local-name()='textpath']");
  if (!textPath) return source;
  source.family = StyleValue(textPath.node().attribute("style").value(), "font-family");
  const pugi::xml_node owner = textPath.node().parent();
  source.fill = owner.attribute("fillcolor").value();
  source.rotation = StyleValue(owner.attribute("style").value(), "rotation");
  return source;
}

}  // namespace

TextPathOutlines OutlineTextPath(const document::Shape& shape, const layout::Rect& frame, double pageHeight) {
  TextPathOutlines outlines;
  if (shape.textPath.empty() || frame.width <= 0 || frame.height <= 0) return outlines;
  const TextPathSource source = ReadSource(shape);
  const std::u16string family = source.family.empty() ? kDefaultFamily : win::Utf8ToUtf16(source.family);
  const layout::FaceRef face = layout::FontResolver::Shared().Primary({family, false, false}).face;
  if (!face) return outlines;
  const word::ShapeFill fill = word::AppearanceOf(shape).fill;
  outlines.fill = FillOf(source.fill, fill.color);
  outlines.opacity = 1.0 - fill.color.transparency;
  const std::u32string text = CodePoints(shape.textPath);
  double width = 0;  // em
  for (char32_t c : text) width += face->AdvanceOf(face->GlyphOf(c));
  const layout::FaceMetrics& metrics = face->Metrics();
  if (width <= 0 || metrics.LineHeight() <= 0) return outlines;
  const double size = std::min(frame.width / width, frame.height / metrics.LineHeight());
  Placement placement;
  placement.scale = size / face->UnitsPerEm();
  placement.centreX = frame.x + frame.width / 2;
  placement.centreY = pageHeight - (frame.y + frame.height / 2);
  placement.originX = placement.centreX - width * size / 2;
  placement.baseline = placement.centreY - (metrics.ascent - metrics.descent) * size / 2;
  const double degrees = source.rotation.empty() ? 0 : std::strtod(source.rotation.c_str(), nullptr);
  placement.cosine = std::cos(degrees * std::numbers::pi / 180);
  placement.sine = std::sin(degrees * std::numbers::pi / 180);
  OutlineSink sink;
  sink.placement = &placement;
  for (char32_t c : text) {
    const uint32_t glyph = face->GlyphOf(c);
    if (!IsBlank(c)) {
      sink.path.clear();
      hb_font_get_glyph_shape(face->ShapingFont(), glyph, OutlineFuncs(), &sink);
      // A character without an outline is still one path, so that the count of paths is the
      // count of non-blank characters.
      if (sink.path.empty()) sink.Op(0, 0, "m");
      outlines.characters.push_back(sink.path);
    }
    sink.penX += face->AdvanceOf(glyph) * face->UnitsPerEm();
  }
  return outlines;
}

}  // namespace standins::engine
