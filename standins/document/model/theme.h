// The theme: its major and minor fonts and its colour scheme.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace standins::document {

/// Fonts and colours of the theme part; Office's defaults when the file has none.
struct Theme {
  std::u16string majorLatin = u"Calibri Light", minorLatin = u"Calibri";
  std::u16string majorEastAsia, minorEastAsia, majorComplex, minorComplex;
  /// Scheme colours by name ("dk1", "lt1", "accent1", "hlink", ...), 0xRRGGBB.
  std::map<std::string, uint32_t> colors;
  /// settings' w:clrSchemeMapping: "text1" to "dk1" and so on.
  std::map<std::string, std::string> colorMapping;

  /// The font a theme font reference ("minorHAnsi", "majorBidi", ...) names; empty when unknown.
  std::u16string Font(std::string_view reference) const;
  /// The colour a theme colour name ("accent1", "text1", "background2", ...) names, if known.
  std::optional<uint32_t> ColorOf(std::string_view name) const;
};

}  // namespace standins::document
