/*
 * Sorts a 32-bit Word colour by its high byte and brings both supported forms to the same three
 * components. A theme colour goes from theme index to scheme index, through the caller's lookup,
 * and then through the tint or shade factor channel by channel. Nothing is kept between calls, and
 * errors from the lookup reach the caller.
 */
#include "module/styling/word_color.h"

#include <cmath>

namespace vlmx {
namespace {

constexpr uint32_t kThemeHighByteFirst = 0xD0;
constexpr uint32_t kThemeHighByteLast = 0xDF;
constexpr uint8_t kNoTintOrShade = 255;

// Word's theme colour index (0-15) to the scheme index of the theme's colour scheme.
constexpr int32_t kSchemeIndexOfThemeColor[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2, 1, 4, 3};

constexpr uint32_t ByteAt(uint32_t value, int shift) { return (value >> shift) & 0xFFu; }

constexpr uint32_t PackRgb(uint32_t red, uint32_t green, uint32_t blue) {
  return (red & 0xFFu) | (green & 0xFFu) << 8 | (blue & 0xFFu) << 16;
}

RgbComponents Unpack(uint32_t packed) { return {ByteAt(packed, 0), ByteAt(packed, 8), ByteAt(packed, 16)}; }

/// Rounds to two decimals, halves away from zero.
double RoundToHundredths(double value) { return std::round(value * 100.0) / 100.0; }

/// One channel after a shade (factor below 0) or tint (above 0), truncated to its low 8 bits.
uint32_t ApplyFactor(uint32_t channel, double factor) {
  // A shade scales the channel towards 0 and a tint moves it towards 255. Channel 100 becomes 75
  // at -0.25, and at 0.5 it becomes 177.5, cut to 177.
  const double c = channel;
  const double shifted = factor < 0.0 ? c * (1.0 + factor) : c + (255.0 - c) * factor;
  return static_cast<uint32_t>(static_cast<int64_t>(shifted)) & 0xFFu;
}

}  // namespace

// The mask keeps any index inside the 16-entry table; index 13 gives scheme colour 1.
int32_t ThemeSchemeIndex(int32_t themeColorIndex) { return kSchemeIndexOfThemeColor[themeColorIndex & 15]; }

double ThemeTintShadeFactor(uint8_t shade, uint8_t tint) {
  double factor = 0.0;
  // Rounding recovers the two-decimal factor from its byte: shade 191 gives -0.25 and tint 153
  // gives 0.4. The tint is handled second so that it overwrites a shade.
  if (shade != kNoTintOrShade) factor = RoundToHundredths(shade / 255.0 - 1.0);
  if (tint != kNoTintOrShade) factor = RoundToHundredths(1.0 - tint / 255.0);
  return factor;
}

uint32_t ThemeColorToRgb(const ThemeColorLookup& theme, int32_t themeColorIndex, double factor) {
  const uint32_t rgb = theme.SchemeColorRgb(ThemeSchemeIndex(themeColorIndex));
  if (factor == 0.0) return rgb;
  const RgbComponents c = Unpack(rgb);
  return PackRgb(ApplyFactor(c.red, factor), ApplyFactor(c.green, factor), ApplyFactor(c.blue, factor));
}

bool WordColorToRgb(int32_t color, const ThemeColorLookup& theme, RgbComponents& out) {
  const uint32_t value = static_cast<uint32_t>(color);
  const uint32_t high = ByteAt(value, 24);
  if (high == 0) {
    out = Unpack(value);
    return true;
  }
  if (high < kThemeHighByteFirst || high > kThemeHighByteLast) return false;
  const double factor =
      ThemeTintShadeFactor(static_cast<uint8_t>(ByteAt(value, 8)), static_cast<uint8_t>(ByteAt(value, 0)));
  // For 0xD400FF99 the index is 4 (scheme colour 5), shade 0xFF means none and tint 0x99 gives
  // 0.4. Bits 16 to 23 are not read.
  out = Unpack(ThemeColorToRgb(theme, static_cast<int32_t>(high & 15u), factor));
  return true;
}

}  // namespace vlmx
