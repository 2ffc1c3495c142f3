// What a caller asks the text-run styles to write: a flag word and a record of values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vlmx {

/// A word of TextStyleFlag bits; each bit asks for one piece of styling.
using TextStyleFlags = uint32_t;

/// The bits of TextStyleFlags.
namespace TextStyleFlag {
inline constexpr TextStyleFlags kUnderline = 0x1;
inline constexpr TextStyleFlags kSubscript = 0x2;
inline constexpr TextStyleFlags kSuperscript = 0x4;
inline constexpr TextStyleFlags kRight = 0x8;
inline constexpr TextStyleFlags kCenter = 0x10;
inline constexpr TextStyleFlags kLeft = 0x20;
inline constexpr TextStyleFlags kStrikethrough = 0x40;
inline constexpr TextStyleFlags kJustify = 0x80;
inline constexpr TextStyleFlags kHighlight = 0x100;
inline constexpr TextStyleFlags kShading = 0x200;
inline constexpr TextStyleFlags kIndentation = 0x400;
inline constexpr TextStyleFlags kBorders = 0x800;
inline constexpr TextStyleFlags kLineBreak = 0x1000;
inline constexpr TextStyleFlags kTabRun = 0x2000;
}  // namespace TextStyleFlag

/// One border side of a paragraph: Word's line style (every side present is drawn "solid") and
/// its CSS colour text.
struct BorderSideInfo {
  int32_t lineStyle = 0;
  std::string color;
};

/// The values that go with TextStyleFlags. Owns its border sides.
struct TextStyleInfo {
  int32_t highlightIndex = 0;  ///< Word's highlight colour index; 0 none.
  std::string background;      ///< CSS colour text of the shading.
  double textIndent = 0.0;     ///< Percent of the section's text width.
  double leftMargin = 0.0;     ///< Percent of the section's text width.
  std::shared_ptr<BorderSideInfo> leftBorder;
  std::shared_ptr<BorderSideInfo> topBorder;
  std::shared_ptr<BorderSideInfo> rightBorder;
  std::shared_ptr<BorderSideInfo> bottomBorder;
  double rightMargin = 0.0;  ///< Percent of the section's text width.
};

}  // namespace vlmx
