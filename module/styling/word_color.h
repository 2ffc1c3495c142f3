// Word colour values (plain RGB or theme colour with tint or shade) decoded to RGB components.
#pragma once

#include <cstdint>

namespace vlmx {

/// The colours of the current document's theme. The Word layer implements it over the document's
/// `OfficeTheme`, its `ThemeColorScheme` and the scheme's `ThemeColor` objects; a failing Word call
/// (or a missing document, theme, scheme or colour) throws the Word layer's COM error, which
/// passes through the decoders below to their caller.
class ThemeColorLookup {
 public:
  virtual ~ThemeColorLookup() = default;
  /// The packed RGB (red in bits 0-7, green 8-15, blue 16-23) of the scheme colour at an index
  /// of the theme's colour scheme: 1 dark 1, 2 light 1, 3 dark 2, 4 light 2, 5-10 accents 1-6,
  /// 11 hyperlink, 12 followed hyperlink.
  virtual uint32_t SchemeColorRgb(int32_t schemeIndex) const = 0;
};

/// Red, green and blue, each 0-255.
struct RgbComponents {
  uint32_t red = 0;
  uint32_t green = 0;
  uint32_t blue = 0;
};

/// The scheme index of Word's theme colour index (0-15): the roles "background 1", "text 1",
/// "background 2" and "text 2" (12-15) share the scheme colours of light 1, dark 1, light 2, dark 2.
int32_t ThemeSchemeIndex(int32_t themeColorIndex);

/// The tint (above 0) or shade (below 0) factor of a theme colour's shade and tint bytes, kept to
/// two decimals; 255 in a byte means none, and the tint decides when both are set.
double ThemeTintShadeFactor(uint8_t shade, uint8_t tint);

/// Resolves a theme colour (index 0-15) of the document and applies a tint or shade factor;
/// returns packed RGB.
uint32_t ThemeColorToRgb(const ThemeColorLookup& theme, int32_t themeColorIndex, double factor);

/// Decodes a Word colour value: true with the components for a plain RGB colour (high byte 0) or a
/// theme colour (high byte 0xD0-0xDF); false, with `out` untouched, for any other value
/// (automatic colour, system colours).
bool WordColorToRgb(int32_t color, const ThemeColorLookup& theme, RgbComponents& out);

}  // namespace vlmx
