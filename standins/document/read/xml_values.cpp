/*
 * Converts attribute text to switches, numbers, lengths and colours for the document readers.
 * Numbers go through Integer or Real, which accept a text only if all of it parses; Int32, Twips
 * and Emu build on them and clamp the result to their range. Twips and Emu try a plain number
 * first and fall back to MeasureInPoints for a number with a unit. Most functions answer nullopt
 * for absent or unreadable input, which leaves the choice of a default to the caller.
 */
#include "standins/document/read/xml_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/win/text.h"

namespace standins::document::xml {
namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kEmuPerPoint = 12700.0;

/// Points per unit of the universal measures.
std::optional<double> PointsPerUnit(std::string_view unit) {
  if (unit == "pt") return 1.0;
  if (unit == "in") return 72.0;
  if (unit == "cm") return 72.0 / 2.54;
  if (unit == "mm") return 72.0 / 25.4;
  if (unit == "pc" || unit == "pi") return 12.0;
  return std::nullopt;
}

std::optional<double> Real(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters, so "12pt" is no real number. from_chars also
  // accepts "inf" and "nan", which the last test turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> MeasureInPoints(std::string_view text) {
  // The shortest measure is one digit and a two-letter unit. "2.5cm" splits into 2.5 and "cm" and
  // gives about 70.87 points.
  if (text.size() < 3) return std::nullopt;
  const auto perUnit = PointsPerUnit(text.substr(text.size() - 2));
  const auto number = Real(text.substr(0, text.size() - 2));
  if (!perUnit || !number) return std::nullopt;
  return *number * *perUnit;
}

/// The largest double that T holds: a 64-bit maximum rounds up to a double past it.
template <typename T>
double LargestHeld() {
  const double high = static_cast<double>(std::numeric_limits<T>::max());
  const bool roundedUp =
      static_cast<long double>(high) > static_cast<long double>(std::numeric_limits<T>::max());
  return roundedUp ? std::nextafter(high, 0.0) : high;
}

template <typename T>
std::optional<T> Clamped(double value) {
  const double low = static_cast<double>(std::numeric_limits<T>::min());
  // The clamp comes before the cast because converting a double outside T's range is undefined. An
  // infinite product from a huge measure is clamped as well; a NaN must not get here, and Real
  // lets none through.
  return static_cast<T>(std::clamp(std::round(value), low, LargestHeld<T>()));
}

std::optional<uint8_t> HexByte(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // Empty text is an error for from_chars, so an absent tint or shade gives nullopt rather than 0.
  // "80" gives 128, and "1FF" is refused as too large.
  if (error != std::errc() || end != text.data() + text.size() || value > 0xFF) return std::nullopt;
  return static_cast<uint8_t>(value);
}

bool IsOffText(std::string_view text) { return text == "0" || text == "false" || text == "off"; }

}  // namespace

std::string_view Attr(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }

std::u16string Utf16(std::string_view utf8) {
  // Most of a document's text is ASCII, which maps unit for unit.
  const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; });
  if (ascii) return std::u16string(utf8.begin(), utf8.end());
  return win::Utf8ToUtf16(utf8);
}

std::u16string Text(const pugi::xml_node& node, const char* name) { return Utf16(Attr(node, name)); }

bool OnOff(const pugi::xml_node& element) {
  const pugi::xml_attribute value = element.attribute("w:val");
  // A null element has no w:val either and therefore reads as on. Callers whose element may be
  // missing must test it first, as OptionalOnOff does.
  return !value || !IsOffText(value.value());
}

bool OnOffAttribute(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute value = node.attribute(name);
  return value && !IsOffText(value.value());
}

std::optional<bool> OptionalOnOff(const pugi::xml_node& element) {
  if (!element) return std::nullopt;
  return OnOff(element);
}

std::optional<int64_t> Integer(std::string_view text) {
  // from_chars accepts a minus sign but no plus sign, so a leading plus is taken off here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size()) return value;
  // Some writers put decimals where whole numbers belong.
  if (const auto real = Real(text)) return Clamped<int64_t>(*real);
  return std::nullopt;
}

std::optional<int32_t> Int32(std::string_view text) {
  const auto value = Integer(text);
  if (!value) return std::nullopt;
  return static_cast<int32_t>(
      std::clamp<int64_t>(*value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::optional<int32_t> Twips(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // A number without a unit is already in twips. Only when that reading fails is a unit tried:
  // "12pt" gives 12 * 20 = 240.
  std::optional<int32_t> twips = Int32(text);
  if (!twips) {
    if (const auto points = MeasureInPoints(text)) twips = Clamped<int32_t>(*points * kTwipsPerPoint);
  }
  if (!twips) return std::nullopt;
  // Applies to both forms: "100in" would be 144000 twips and is cut to 31680.
  return std::clamp(*twips, -kLargestTwips, kLargestTwips);
}

std::optional<int64_t> Emu(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::optional<int64_t> emu = Integer(text);
  if (!emu) {
    // "1in" is 72 points and gives 72 * 12700 = 914400 EMU.
    if (const auto points = MeasureInPoints(text)) emu = Clamped<int64_t>(*points * kEmuPerPoint);
  }
  if (!emu) return std::nullopt;
  return std::clamp(*emu, -kLargestEmu, kLargestEmu);
}

std::optional<int32_t> ValInt(const pugi::xml_node& element) {
  if (!element) return std::nullopt;
  return Int32(Attr(element, "w:val"));
}

std::optional<int32_t> HalfPoints(const pugi::xml_node& element, int32_t lowest) {
  const std::optional<int32_t> value = ValInt(element);
  if (!value) return std::nullopt;
  // std::clamp requires that `lowest` is not above kLargestHalfPoints; the caller must keep to
  // that.
  return std::clamp(*value, lowest, kLargestHalfPoints);
}

std::optional<Color> ColorOf(const pugi::xml_node& element, const char* attribute) {
  if (!element) return std::nullopt;
  Color color;
  const std::string_view value = Attr(element, attribute);
  const std::string_view theme = Attr(element, "w:themeColor");
  // With neither a value nor a theme colour, the element states no colour, which differs from
  // stating "auto".
  if (value.empty() && theme.empty()) return std::nullopt;
  if (value == "auto") {
    color.automatic = true;
  } else if (value.size() == 6) {
    uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + 6, rgb, 16);
    // Six characters that are not all hex digits make the colour automatic instead of discarding
    // it, so a theme colour beside them is still read.
    if (error != std::errc() || end != value.data() + 6) color.automatic = true;
    color.rgb = rgb;
  } else if (theme.empty()) {
    // A value that is neither "auto" nor six characters long is ignored if a theme colour is
    // named, and makes the whole colour nullopt if none is.
    return std::nullopt;
  }
  color.theme = ThemeColorOf(element, "w:themeColor", "w:themeTint", "w:themeShade");
  return color;
}

std::optional<ThemeColorRef> ThemeColorOf(const pugi::xml_node& element, const char* name, const char* tint,
                                          const char* shade) {
  const std::string_view theme = Attr(element, name);
  if (theme.empty()) return std::nullopt;
  // The name is copied into a string, so the reference does not depend on the XML tree. Tint and
  // shade are read separately, and either may be missing.
  return ThemeColorRef{std::string(theme), HexByte(Attr(element, tint)), HexByte(Attr(element, shade))};
}

}  // namespace standins::document::xml
