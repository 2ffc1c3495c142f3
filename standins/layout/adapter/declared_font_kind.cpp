/*
 * Looks a family up in the document's font table and tries its sources in order of trust: PANOSE
 * digits, then the declared class. A name that already tells the kind ends the search with no
 * result, which leaves the decision to the caller.
 */
#include "standins/layout/adapter/declared_font_kind.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace standins::layout {
namespace {

// PANOSE 1 digits: family kind, serif style, weight, proportion, ...
constexpr size_t kFamilyKindDigit = 0;
constexpr size_t kSerifStyleDigit = 1;
constexpr size_t kProportionDigit = 3;
constexpr size_t kPanoseDigits = 10;
constexpr uint8_t kLatinText = 2;
constexpr uint8_t kMonospaced = 9;
constexpr uint8_t kFirstSerif = 2;    // cove
constexpr uint8_t kLastSerif = 10;    // triangle
constexpr uint8_t kFirstSans = 11;    // normal sans
constexpr uint8_t kLastSans = 13;     // perpendicular sans
constexpr uint8_t kFlaredSerif = 14;  // flared
constexpr uint8_t kRoundedSans = 15;  // rounded

// Expects exactly 20 hexadecimal characters without separators, two for each digit; another length
// gives none.
std::optional<std::array<uint8_t, kPanoseDigits>> PanoseDigits(std::string_view hex) {
  if (hex.size() != 2 * kPanoseDigits) return std::nullopt;
  std::array<uint8_t, kPanoseDigits> digits{};
  for (size_t i = 0; i < kPanoseDigits; ++i) {
    const char* first = hex.data() + 2 * i;
    // from_chars stops at the first character that is not hexadecimal, so the end pointer shows
    // whether both characters were used. "0G" would otherwise pass as 0.
    if (std::from_chars(first, first + 2, digits[i], 16).ptr != first + 2) return std::nullopt;
  }
  return digits;
}

std::optional<FontKind> KindOfPanose(std::string_view hex) {
  const auto digits = PanoseDigits(hex);
  if (!digits || (*digits)[kFamilyKindDigit] != kLatinText) return std::nullopt;
  // Proportion is tested before serif style because a fixed-pitch face has a serif style too:
  // digits 2, 7, 3, 9 give Monospace, not Serif. Digits 2, 11, 6, 4 go on to give Sans.
  if ((*digits)[kProportionDigit] == kMonospaced) return FontKind::Monospace;
  const uint8_t serif = (*digits)[kSerifStyleDigit];
  if ((serif >= kFirstSerif && serif <= kLastSerif) || serif == kFlaredSerif) return FontKind::Serif;
  if ((serif >= kFirstSans && serif <= kLastSans) || serif == kRoundedSans) return FontKind::Sans;
  return std::nullopt;
}

// "modern" is a class of even stroke widths, fixed-pitch or not; only fixed pitch tells.
std::optional<FontKind> KindOfClass(const document::FontDeclaration& declaration) {
  if (declaration.family == "roman") return FontKind::Serif;
  if (declaration.family == "swiss") return FontKind::Sans;
  if (declaration.family == "modern" && declaration.fixedPitch) return FontKind::Monospace;
  return std::nullopt;
}

}  // namespace

std::optional<FontKind> DeclaredKindOf(const document::Document& document, std::u16string_view family) {
  const std::optional<document::FontDeclaration> declaration = document.Fonts().Find(family);
  if (!declaration) return std::nullopt;
  if (const auto kind = KindOfPanose(declaration->panose)) return kind;
  if (KindOfName(family)) return std::nullopt;
  return KindOfClass(*declaration);
}

}  // namespace standins::layout
