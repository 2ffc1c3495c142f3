/*
 * Turns the theme's symbolic font and colour names into actual fonts and RGB values. Both lookups
 * only read the Theme's fields and report an unknown name with an empty result.
 */
#include "standins/document/model/theme.h"

namespace standins::document {

namespace {

constexpr std::string_view kMajor = "major";
constexpr std::string_view kMinor = "minor";
static_assert(kMajor.size() == kMinor.size(), "the script follows either prefix at the same place");

}  // namespace

std::u16string Theme::Font(std::string_view reference) const {
  const bool major = reference.starts_with(kMajor);
  if (!major && !reference.starts_with(kMinor)) return {};
  // Both prefixes are five characters long, so "minorHAnsi" leaves "HAnsi" and gives minorLatin.
  const std::string_view script = reference.substr(kMajor.size());
  if (script == "EastAsia") return major ? majorEastAsia : minorEastAsia;
  if (script == "Bidi") return major ? majorComplex : minorComplex;
  if (script == "HAnsi" || script == "Ascii") return major ? majorLatin : minorLatin;
  return {};
}

std::optional<uint32_t> Theme::ColorOf(std::string_view name) const {
  std::string scheme(name);
  // The document's own mapping comes before the built-in aliases and is applied once, without
  // mapping its result again. A name that neither knows, such as "accent1", is looked up in
  // `colors` as it stands.
  if (const auto mapped = colorMapping.find(scheme); mapped != colorMapping.end()) {
    scheme = mapped->second;
  } else if (name == "text1" || name == "dark1") {
    scheme = "dk1";
  } else if (name == "text2" || name == "dark2") {
    scheme = "dk2";
  } else if (name == "background1" || name == "light1") {
    scheme = "lt1";
  } else if (name == "background2" || name == "light2") {
    scheme = "lt2";
  } else if (name == "hyperlink") {
    scheme = "hlink";
  } else if (name == "followedHyperlink") {
    scheme = "folHlink";
  }
  const auto found = colors.find(scheme);
  if (found == colors.end()) return std::nullopt;
  return found->second;
}

}  // namespace standins::document
