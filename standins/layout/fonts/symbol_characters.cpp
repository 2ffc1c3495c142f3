#include "standins/layout/fonts/symbol_characters.h"

#include <array>

namespace standins::layout {
namespace {

/// Word keeps a symbol font's code `c` as U+F000 + c.
constexpr char16_t kSymbolArea = 0xF000;

struct SymbolCharacter {
  char16_t code;  ///< The font's own code.
  char16_t unicode;
};

constexpr std::array kSymbol = {
    SymbolCharacter{0xB7, u'\u2022'},  // bullet
};

constexpr std::array kWingdings = {
    SymbolCharacter{0x6E, u'\u25A0'},  // black square
    SymbolCharacter{0x71, u'\u2751'},  // shadowed white square
    SymbolCharacter{0x76, u'\u2756'},  // black diamond minus white X
    SymbolCharacter{0xA7, u'\u25AA'},  // small black square
    SymbolCharacter{0xD8, u'\u27A2'},  // arrowhead
    SymbolCharacter{0xFC, u'\u2713'},  // check mark
};

bool SameFamily(std::u16string_view family, std::u16string_view name) {
  if (family.size() != name.size()) return false;
  for (size_t i = 0; i < family.size(); ++i) {
    const char16_t a = family[i] >= u'A' && family[i] <= u'Z' ? family[i] + 32 : family[i];
    if (a != name[i]) return false;
  }
  return true;
}

template <size_t N>
void Replace(const std::array<SymbolCharacter, N>& table, std::u16string& text) {
  for (char16_t& unit : text) {
    for (const SymbolCharacter& symbol : table) {
      if (unit == kSymbolArea + symbol.code) unit = symbol.unicode;
    }
  }
}

}  // namespace

std::u16string UnicodeOfSymbolText(std::u16string_view family, std::u16string text) {
  if (SameFamily(family, u"symbol")) Replace(kSymbol, text);
  if (SameFamily(family, u"wingdings")) Replace(kWingdings, text);
  return text;
}

}  // namespace standins::layout
