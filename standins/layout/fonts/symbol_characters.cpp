/*
 * Turns characters typed in a symbol font into the Unicode characters they look like. The
 * constructor settles once which font a family names, and each unit then passes through CodeOf,
 * which reduces it to the font's own code, and through the lookup for that font. Throughout the
 * lookups 0 stands for "no such character", and MappedUnicode answers it by giving back the unit
 * it was asked for. In Symbol, U+F0B7 becomes code 0xB7 and then U+2022, while a typed "a" (0x61)
 * becomes U+03B1.
 */
#include "standins/layout/fonts/symbol_characters.h"

#include <array>

namespace standins::layout {
namespace {

using namespace std::string_view_literals;

/// Word keeps a symbol font's code `c` as U+F000 + c.
constexpr char16_t kSymbolArea = 0xF000;
/// The codes a symbol font draws: its own 0x20 to 0xFF, or the same in the private area.
constexpr char16_t kFirstCode = 0x20;
constexpr char16_t kLastCode = 0xFF;

/// Unicode for each code of the Symbol font from 0x20; 0 where the font has no character.
constexpr std::u16string_view kSymbol =
    u" !\u2200#\u2203%&\u220B()\u2217+,\u2212./0123456789:;<=>?"
    u"\u2245\u0391\u0392\u03A7\u0394\u0395\u03A6\u0393\u0397\u0399\u03D1\u039A\u039B\u039C\u039D\u039F"
    u"\u03A0\u0398\u03A1\u03A3\u03A4\u03A5\u03C2\u03A9\u039E\u03A8\u0396[\u2234]\u22A5_"
    u"\u203E\u03B1\u03B2\u03C7\u03B4\u03B5\u03C6\u03B3\u03B7\u03B9\u03D5\u03BA\u03BB\u03BC\u03BD\u03BF"
    u"\u03C0\u03B8\u03C1\u03C3\u03C4\u03C5\u03D6\u03C9\u03BE\u03C8\u03B6{|}\u223C\0"
    u"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
    u"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
    u"\u20AC\u03D2\u2032\u2264\u2044\u221E\u0192\u2663\u2666\u2665\u2660\u2194\u2190\u2191\u2192\u2193"
    u"\u00B0\u00B1\u2033\u2265\u00D7\u221D\u2202\u2022\u00F7\u2260\u2261\u2248\u2026\u23D0\u23AF\u21B5"
    u"\u2135\u2111\u211C\u2118\u2297\u2295\u2205\u2229\u222A\u2283\u2287\u2284\u2282\u2286\u2208\u2209"
    u"\u2220\u2207\u00AE\u00A9\u2122\u220F\u221A\u22C5\u00AC\u2227\u2228\u21D4\u21D0\u21D1\u21D2\u21D3"
    u"\u25CA\u2329\u00AE\u00A9\u2122\u2211\u239B\u239C\u239D\u23A1\u23A2\u23A3\u23A7\u23A8\u23A9\u23AA"
    u"\0\u232A\u222B\u2320\u23AE\u2321\u239E\u239F\u23A0\u23A4\u23A5\u23A6\u23AB\u23AC\u23AD\0"sv;

// One entry of a sparse table: a code that is not listed counts as having no equivalent.
struct SymbolCharacter {
  char16_t code;  ///< The font's own code.
  // Must not be 0, which WingdingsUnicode returns for a code it does not find.
  char16_t unicode;
};

/// The Wingdings characters that documents use as bullets and marks, and that Unicode has.
constexpr std::array kWingdings = {
    SymbolCharacter{0x20, u' '},      SymbolCharacter{0x21, u'\u270F'}, SymbolCharacter{0x22, u'\u2702'},
    SymbolCharacter{0x23, u'\u2701'}, SymbolCharacter{0x28, u'\u260E'}, SymbolCharacter{0x2A, u'\u2709'},
    SymbolCharacter{0x36, u'\u231B'}, SymbolCharacter{0x37, u'\u2328'}, SymbolCharacter{0x3F, u'\u270D'},
    SymbolCharacter{0x41, u'\u270C'}, SymbolCharacter{0x4A, u'\u263A'}, SymbolCharacter{0x4C, u'\u2639'},
    SymbolCharacter{0x4E, u'\u2620'}, SymbolCharacter{0x51, u'\u2708'}, SymbolCharacter{0x52, u'\u263C'},
    SymbolCharacter{0x54, u'\u2744'}, SymbolCharacter{0x56, u'\u271E'}, SymbolCharacter{0x58, u'\u2720'},
    SymbolCharacter{0x59, u'\u2721'}, SymbolCharacter{0x5A, u'\u262A'}, SymbolCharacter{0x5B, u'\u262F'},
    SymbolCharacter{0x6C, u'\u25CF'}, SymbolCharacter{0x6D, u'\u274D'}, SymbolCharacter{0x6E, u'\u25A0'},
    SymbolCharacter{0x6F, u'\u25A1'}, SymbolCharacter{0x71, u'\u2751'}, SymbolCharacter{0x72, u'\u2752'},
    SymbolCharacter{0x75, u'\u25C6'}, SymbolCharacter{0x76, u'\u2756'}, SymbolCharacter{0x7B, u'\u2740'},
    SymbolCharacter{0x7C, u'\u273F'}, SymbolCharacter{0x7D, u'\u275D'}, SymbolCharacter{0x7E, u'\u275E'},
    SymbolCharacter{0x9F, u'\u2022'}, SymbolCharacter{0xA1, u'\u25CB'}, SymbolCharacter{0xA7, u'\u25AA'},
    SymbolCharacter{0xA8, u'\u25FB'}, SymbolCharacter{0xAB, u'\u2605'}, SymbolCharacter{0xD8, u'\u27A2'},
    SymbolCharacter{0xE8, u'\u2794'}, SymbolCharacter{0xEF, u'\u21E6'}, SymbolCharacter{0xF0, u'\u21E8'},
    SymbolCharacter{0xF1, u'\u21E7'}, SymbolCharacter{0xF2, u'\u21E9'}, SymbolCharacter{0xFB, u'\u2717'},
    SymbolCharacter{0xFC, u'\u2713'}, SymbolCharacter{0xFD, u'\u2612'}, SymbolCharacter{0xFE, u'\u2611'},
};

// Compares without regard to ASCII case, but folds only `family`, so `name` has to be given in
// lower case. The whole name must match: a longer name that merely begins with "symbol" is another
// family.
bool SameFamily(std::u16string_view family, std::u16string_view name) {
  if (family.size() != name.size()) return false;
  for (size_t i = 0; i < family.size(); ++i) {
    const char16_t a = family[i] >= u'A' && family[i] <= u'Z' ? family[i] + 32 : family[i];
    if (a != name[i]) return false;
  }
  return true;
}

/// The font's own code of `unit`, whether typed as it is or in the private area; 0 for none.
char16_t CodeOf(char16_t unit) {
  // Only U+F020 to U+F0FF are brought down, so U+F0A7 becomes 0xA7; other private-area units stay
  // above 0xFF and are refused below.
  const char16_t code =
      unit >= kSymbolArea + kFirstCode && unit <= kSymbolArea + kLastCode ? unit - kSymbolArea : unit;
  // 0 is free to mean "none" because valid codes begin at 0x20. Tabs and other control characters
  // end here too, and so pass through unchanged.
  return code >= kFirstCode && code <= kLastCode ? code : 0;
}

char16_t SymbolUnicode(char16_t code) {
  // A code below 0x20 would give a negative difference, which wraps to a huge size_t and fails the
  // bounds check.
  const size_t at = code - kFirstCode;
  return at < kSymbol.size() ? kSymbol[at] : 0;
}

char16_t WingdingsUnicode(char16_t code) {
  // Codes are unique in the table, so the first match is the only one, and the scan does not rely
  // on their order.
  for (const SymbolCharacter& symbol : kWingdings) {
    if (symbol.code == code) return symbol.unicode;
  }
  return 0;
}

}  // namespace

SymbolFont::SymbolFont(std::u16string_view family) {
  if (SameFamily(family, u"symbol")) kind_ = Kind::Symbol;
  if (SameFamily(family, u"wingdings")) kind_ = Kind::Wingdings;
}

// Called only once Unicode() has ruled out Kind::Other; any kind but Symbol is looked up as
// Wingdings here.
char16_t SymbolFont::MappedUnicode(char16_t unit) const {
  const char16_t code = CodeOf(unit);
  if (code == 0) return unit;
  const char16_t unicode = kind_ == Kind::Symbol ? SymbolUnicode(code) : WingdingsUnicode(code);
  // Falls back to the unit, not to its code: U+F0B7 in Wingdings has no entry and stays U+F0B7
  // instead of turning into U+00B7.
  return unicode != 0 ? unicode : unit;
}

std::u16string UnicodeOfSymbolText(std::u16string_view family, std::u16string text) {
  const SymbolFont font(family);
  // Each unit is replaced by exactly one unit, so the length and all offsets into the text stay
  // valid.
  for (char16_t& unit : text) unit = font.Unicode(unit);
  return text;
}

}  // namespace standins::layout
