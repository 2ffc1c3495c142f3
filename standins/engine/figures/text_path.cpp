#include "standins/engine/figures/text_path.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string_view>

#include "platform/win/text.h"
#include "standins/document/model/shape.h"
#include "standins/engine/figures/glyph_outline.h"
#include "standins/engine/figures/vml_path.h"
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

/// The placement of the outlines: font units to page points, level; the painter turns them with
/// the rest of the shape.
struct Placement {
  double scaleX = 1, scaleY = 1;  ///< Points per font unit, across and up.
  double originX = 0, baseline = 0;

  void Point(double fontX, double fontY, double penX, std::string& out) const {
    out += NumberText(originX + (penX + fontX) * scaleX) + " " + NumberText(baseline + fontY * scaleY);
  }
};

/// The text's size in points across and up: stretched to fill the frame where the text path
/// fits the shape, else the largest that fits it whole.
struct TextSize {
  double across = 0, up = 0;
};

TextSize SizeIn(const layout::Rect& frame, double widthEm, double lineHeightEm, bool fitShape) {
  const double across = frame.width / widthEm;
  const double up = frame.height / lineHeightEm;
  if (fitShape) return {across, up};
  const double size = std::min(across, up);
  return {size, size};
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

/// What the shape element and its text path state: the family, the fill colour and whether the
/// text is stretched to the shape's frame. The shape type a shape names has a text path too, one
/// that states neither family nor fill but may state the fit.
struct TextPathSource {
  std::string family, fill;
  bool fitShape = false;
};

bool IsTrue(std::string_view value) { return value == "t" || value == "true" || value == "1"; }

// The text path's own fitshape, else its shape type's; off when neither states it.
bool FitsShape(const pugi::xml_node& element, const pugi::xml_node& textPath) {
  if (const pugi::xml_attribute own = textPath.attribute("fitshape")) return IsTrue(own.value());
  const pugi::xml_node type = ShapeTypeOf(element, element);
  return IsTrue(type.child("v:textpath").attribute("fitshape").value());
}

TextPathSource ReadSource(const document::Shape& shape) {
  TextPathSource source;
  if (!shape.source) return source;
  const pugi::xml_node element = word::VmlShapeElement(pugi::xml_node(shape.source.Node()));
  const pugi::xml_node textPath = element.child("v:textpath");
  if (!textPath) return source;
  source.family = StyleValue(textPath.attribute("style").value(), "font-family");
  source.fill = element.attribute("fillcolor").value();
  source.fitShape = FitsShape(element, textPath);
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
  const TextSize size = SizeIn(frame, width, metrics.LineHeight(), source.fitShape);
  Placement placement;
  placement.scaleX = size.across / face->UnitsPerEm();
  placement.scaleY = size.up / face->UnitsPerEm();
  const double centreX = frame.x + frame.width / 2;
  const double centreY = pageHeight - (frame.y + frame.height / 2);
  placement.originX = centreX - width * size.across / 2;
  placement.baseline = centreY - (metrics.ascent - metrics.descent) * size.up / 2;
  double penX = 0;
  const OutlinePlacement place = [&](double x, double y, std::string& out) {
    placement.Point(x, y, penX, out);
  };
  for (char32_t c : text) {
    const uint32_t glyph = face->GlyphOf(c);
    if (!IsBlank(c)) {
      std::string path = GlyphOutline(face->ShapingFont(), glyph, place);
      // A character without an outline is still one path, so that the count of paths is the
      // count of non-blank characters.
      if (path.empty()) {
        place(0, 0, path);
        path += " m ";
      }
      outlines.characters.push_back(path);
    }
    penX += face->AdvanceOf(glyph) * face->UnitsPerEm();
  }
  return outlines;
}

}  // namespace standins::engine
