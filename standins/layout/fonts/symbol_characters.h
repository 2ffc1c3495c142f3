// The characters of the symbol fonts that documents name for bullets, as Unicode. Word stores
// them in the private-use area (U+F000 plus the font's own code), which no installed font draws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace standins::layout {

/// `text` with the symbol-font characters of `family` ("Symbol", "Wingdings") that have a
/// Unicode equivalent replaced by it; other text and other families are left as they are.
std::u16string UnicodeOfSymbolText(std::u16string_view family, std::u16string text);

/// The symbol font that a family names, told apart once so that the units of a long run map
/// without comparing the name again for each.
class SymbolFont {
 public:
  explicit SymbolFont(std::u16string_view family);

  /// `unit` as Unicode where the font has an equivalent for it (a code from 0x20 to 0xFF, as
  /// typed or at U+F020 to U+F0FF); `unit` itself otherwise, and always for other families.
  char16_t Unicode(char16_t unit) const { return kind_ == Kind::Other ? unit : MappedUnicode(unit); }

 private:
  enum class Kind : uint8_t { Other, Symbol, Wingdings };

  char16_t MappedUnicode(char16_t unit) const;

  Kind kind_ = Kind::Other;
};

}  // namespace standins::layout
