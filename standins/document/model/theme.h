// The theme: its major and minor fonts and its colour scheme.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}  // namespace pugi

namespace standins::document {

/// Fonts and colours of the theme part; Office's defaults when the file has none.
struct Theme {
  std::u16string majorLatin = u"Calibri Light", minorLatin = u"Calibri";
  std::u16string majorEastAsia, minorEastAsia, majorComplex, minorComplex;
  /// Scheme colours by name ("dk1", "lt1", "accent1", "hlink", ...), 0xRRGGBB.
  std::map<std::string, uint32_t> colors;
  /// settings' w:clrSchemeMapping: "text1" to "dk1" and so on.
  std::map<std::string, std::string> colorMapping;
  /// The theme's format scheme (a:fmtScheme) as the file gives it: the fill, line, effect and
  /// background fill styles that shapes' style references index; none when the theme has none.
  std::shared_ptr<const pugi::xml_document> formatScheme;

  /// The font a theme font reference ("minorHAnsi", "majorBidi", ...) names; empty when unknown.
  std::u16string Font(std::string_view reference) const;
  /// The colour a theme colour name ("accent1", "text1", "background2", ...) names, if known.
  std::optional<uint32_t> ColorOf(std::string_view name) const;
};

}  // namespace standins::document
