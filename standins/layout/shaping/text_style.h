// The character formatting that a run of text is shaped and drawn with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standins/layout/fonts/font_request.h"

namespace standins::layout {

/// A colour as the document stores it: red in the low byte.
using Color = uint32_t;
/// The colour that the drawing decides (black text, no fill).
inline constexpr Color kAutomaticColor = 0xFF000000;

/// Where a run sits against the baseline.
enum class VerticalAlign : uint8_t { Baseline, Superscript, Subscript };

/// How a run is underlined.
enum class Underline : uint8_t { None, Single, Double, Thick, Dotted, Dashed, Wavy, Words };

/// Superscript and subscript runs are set at this fraction of their size.
inline constexpr double kScriptSizeRatio = 2.0 / 3.0;
/// A superscript's baseline is raised by this fraction of its nominal size.
inline constexpr double kSuperscriptRise = 1.0 / 3.0;
/// A subscript's baseline is lowered by this fraction of its nominal size.
inline constexpr double kSubscriptDrop = 0.14;

/// Small capitals: a lowercase letter is drawn as its capital at this fraction of the size, as
/// the documents' own word processor draws them: clearly taller than the lowercase x-height, so
/// that a word in small capitals is as wide as its lowercase or wider. Capitals and digits keep
/// the full size.
inline constexpr double kSmallCapitalRatio = 0.8;

/// Resolved character properties of a run.
struct TextStyle {
  std::u16string family = u"Calibri";
  std::optional<FontKind> familyKind;  ///< The family's kind as the document declares it.
  double size = 11;                    ///< Nominal size in points.
  bool bold = false;
  bool italic = false;
  bool allCaps = false;        ///< Shown in capitals; the text itself keeps its case.
  bool smallCaps = false;      ///< Lowercase letters shown as small capitals; the text keeps its case.
  double letterSpacing = 0;    ///< Points added after each character.
  double horizontalScale = 1;  ///< Width factor of the glyphs.
  double raise = 0;            ///< Points by which the baseline is raised.
  VerticalAlign verticalAlign = VerticalAlign::Baseline;
  bool kerning = false;      ///< Pair kerning, off unless the document asks for it.
  bool ligatures = false;    ///< Standard ligatures, off unless the document asks for them.
  bool rightToLeft = false;  ///< The run is right-to-left text.
  Color color = kAutomaticColor;
  Color highlight = kAutomaticColor;  ///< Fill behind the text; automatic for none.
  bool shadingFill = false;           ///< The fill is the character shading, not a highlight.
  Underline underline = Underline::None;
  bool strike = false;
  bool doubleStrike = false;
  bool shadow = false;  ///< A grey copy of the glyphs lies below and to the right of them.

  bool operator==(const TextStyle&) const = default;

  /// The font that this style asks for.
  FontRequest Request() const { return {family, bold, italic, familyKind}; }
  /// The size at which glyphs are set.
  double EffectiveSize() const {
    return verticalAlign == VerticalAlign::Baseline ? size : size * kScriptSizeRatio;
  }
  /// The baseline offset in points, positive upwards.
  double BaselineShift() const {
    if (verticalAlign == VerticalAlign::Superscript) return raise + size * kSuperscriptRise;
    if (verticalAlign == VerticalAlign::Subscript) return raise - size * kSubscriptDrop;
    return raise;
  }
};

}  // namespace standins::layout
