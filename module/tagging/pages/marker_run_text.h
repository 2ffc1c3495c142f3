// The text of a marker run: a decimal number followed by a one-letter code.
#pragma once

#include <cstdint>
#include <string_view>

namespace vlmx {

/// The name of the marker font; a run is a marker run when its font name contains it, so a
/// subset prefix in front of the name does not matter.
inline constexpr std::string_view kMarkerFontName = "DOVovadA";

/// What a marker run asks for.
enum class InlineRunCode : uint8_t {
  None,  ///< No code, or one that matches no entry: the run is only removed.
  Underline,
  Superscript,
  Strikeout,
  Outline,
  RubyText,
  RubyBase,
  CharacterStyle,
  Subscript,
  ElementBox,
  NoteReference,
};

/// The number and the code of a marker run's text.
struct MarkerRunText {
  int32_t number = 0;      ///< The leading digits' value; 0 when there are none.
  bool hasNumber = false;  ///< Whether the text starts with a digit.
  InlineRunCode code = InlineRunCode::None;
};

/// Splits a marker run's text into its number and its code (compared as a whole, ignoring case).
/// "B" and "F" need a number; without one they do nothing.
MarkerRunText ParseMarkerRunText(std::u16string_view text);

/// Whether a font name names the marker font.
bool IsMarkerFontName(std::string_view fontName);

}  // namespace vlmx
