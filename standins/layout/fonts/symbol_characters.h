// The characters of the symbol fonts that documents name for bullets, as Unicode. Word stores
// them in the private-use area (U+F000 plus the font's own code), which no installed font draws.
#pragma once

#include <string>
#include <string_view>

namespace standins::layout {

/// `text` with the symbol-font characters of `family` ("Symbol", "Wingdings") that have a
/// Unicode equivalent replaced by it; other text and other families are left as they are.
std::u16string UnicodeOfSymbolText(std::u16string_view family, std::u16string text);
/// The same for one UTF-16 unit: a code from 0x20 to 0xFF, as typed or at U+F020 to U+F0FF.
char16_t UnicodeOfSymbolCharacter(std::u16string_view family, char16_t unit);

}  // namespace standins::layout
