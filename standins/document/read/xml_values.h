// Reading the values of WordprocessingML attributes: on/off, numbers with units, colours, text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "standins/document/model/color.h"

namespace standins::document::xml {

/// The attribute's value, or "" when absent.
std::string_view Attr(const pugi::xml_node& node, const char* name);
/// The attribute as UTF-16.
std::u16string Text(const pugi::xml_node& node, const char* name);
/// A UTF-8 string as UTF-16.
std::u16string Utf16(std::string_view utf8);
/// An on/off element: present without w:val is on; "0", "false", "off" are off.
bool OnOff(const pugi::xml_node& element);
/// An on/off element that may be absent.
std::optional<bool> OptionalOnOff(const pugi::xml_node& element);
/// An on/off attribute: absent is off, and so are "0", "false" and "off".
bool OnOffAttribute(const pugi::xml_node& node, const char* name);
/// A whole number; nullopt for absent, malformed or out-of-range values.
std::optional<int64_t> Integer(std::string_view text);
/// A 32-bit whole number, clamped to ±2^31.
std::optional<int32_t> Int32(std::string_view text);
/// Word's largest length, 22 inches, in twips and in EMU. Sizes and positions are clamped to it
/// where they are read, so that sums and differences of them further on cannot overflow.
inline constexpr int32_t kLargestTwips = 31680;
inline constexpr int64_t kEmuPerTwip = 635;
inline constexpr int64_t kLargestEmu = kLargestTwips * kEmuPerTwip;
/// Word's font sizes, 1 to 1638 points, in half points.
inline constexpr int32_t kSmallestHalfPoints = 2;
inline constexpr int32_t kLargestHalfPoints = 3276;

/// A measure in twips: a number, or a number with a unit ("12pt", "1in", "2.5cm") as strict
/// files write; within ±kLargestTwips.
std::optional<int32_t> Twips(std::string_view text);
/// A measure in EMU, with the same units; within ±kLargestEmu.
std::optional<int64_t> Emu(std::string_view text);
/// w:val as a 32-bit number.
std::optional<int32_t> ValInt(const pugi::xml_node& element);
/// w:val as a length in half points (a font size, a raise, a kerning threshold), clamped to
/// `lowest` and kLargestHalfPoints.
std::optional<int32_t> HalfPoints(const pugi::xml_node& element, int32_t lowest);
/// A colour from w:val (or `attribute`), w:themeColor, w:themeTint and w:themeShade.
std::optional<Color> ColorOf(const pugi::xml_node& element, const char* attribute = "w:val");
/// A theme colour named by `name` with its tint and shade attributes; nullopt when `name` is absent.
std::optional<ThemeColorRef> ThemeColorOf(const pugi::xml_node& element, const char* name, const char* tint,
                                          const char* shade);

}  // namespace standins::document::xml
