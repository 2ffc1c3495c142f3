#include "standins/layout/fonts/font_kind.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <array>

namespace standins::layout {
namespace {

// The order of the table decides when a name holds several parts: "DejaVu Sans Mono" contains both
// "mono" and "sans" and is Monospace because "mono" stands earlier. A new hint must go before any
// more general one that its names also contain.
struct KindHint {
  std::u16string_view part;  ///< lower case, found anywhere in the family's name
  FontKind kind;
};

// Names of the common families whose kind their name does not spell out, and the words that do.
// The East Asian ones come first: "MS Gothic" is Japanese although "gothic" alone is a sans.
constexpr std::array kHints = {
    KindHint{u"simsun", FontKind::Chinese},
    KindHint{u"simhei", FontKind::Chinese},
    KindHint{u"fangsong", FontKind::Chinese},
    KindHint{u"kaiti", FontKind::Chinese},
    KindHint{u"yahei", FontKind::Chinese},
    KindHint{u"jhenghei", FontKind::Chinese},
    KindHint{u"mingliu", FontKind::Chinese},
    KindHint{u"dfkai", FontKind::Chinese},
    KindHint{u"dengxian", FontKind::Chinese},
    KindHint{u"songti", FontKind::Chinese},
    KindHint{u"mincho", FontKind::Japanese},
    KindHint{u"ms gothic", FontKind::Japanese},
    KindHint{u"ms pgothic", FontKind::Japanese},
    KindHint{u"ms ui gothic", FontKind::Japanese},
    KindHint{u"yu gothic", FontKind::Japanese},
    KindHint{u"meiryo", FontKind::Japanese},
    KindHint{u"batang", FontKind::Korean},
    KindHint{u"gulim", FontKind::Korean},
    KindHint{u"dotum", FontKind::Korean},
    KindHint{u"gungsuh", FontKind::Korean},
    KindHint{u"malgun", FontKind::Korean},
    KindHint{u"mono", FontKind::Monospace},
    KindHint{u"consolas", FontKind::Monospace},
    KindHint{u"courier", FontKind::Monospace},
    KindHint{u"typewriter", FontKind::Monospace},
    KindHint{u"console", FontKind::Monospace},
    KindHint{u"code", FontKind::Monospace},
    KindHint{u"sans", FontKind::Sans},
    KindHint{u"serif", FontKind::Serif},
    KindHint{u"roman", FontKind::Serif},
    KindHint{u"times", FontKind::Serif},
    KindHint{u"garamond", FontKind::Serif},
    KindHint{u"georgia", FontKind::Serif},
    KindHint{u"perpetua", FontKind::Serif},
    KindHint{u"palatino", FontKind::Serif},
    KindHint{u"book antiqua", FontKind::Serif},
    KindHint{u"bookman", FontKind::Serif},
    KindHint{u"baskerville", FontKind::Serif},
    KindHint{u"bodoni", FontKind::Serif},
    KindHint{u"caslon", FontKind::Serif},
    KindHint{u"century schoolbook", FontKind::Serif},
    KindHint{u"constantia", FontKind::Serif},
    KindHint{u"didot", FontKind::Serif},
    KindHint{u"minion", FontKind::Serif},
    KindHint{u"goudy", FontKind::Serif},
    KindHint{u"cambria", FontKind::Serif},
};

// Works on single UTF-16 units, so the halves of a surrogate pair stay as they are.
std::u16string Lowercase(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& unit : lower) unit = static_cast<char16_t>(u_tolower(unit));
  return lower;
}

/// The East Asian kind of a name written in its own script (宋体, ＭＳ 明朝, 바탕), if it is one.
bool KindOfScript(std::u16string_view family, FontKind& kind) {
  // Characters of other scripts, such as Latin letters and spaces, are passed over; the first one
  // that belongs to a script below decides.
  for (char16_t unit : family) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(unit, &status);
    // The comma expression sets the output and then returns true; `kind` is left unwritten when
    // the function returns false.
    if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA) return kind = FontKind::Japanese, true;
    if (script == USCRIPT_HANGUL) return kind = FontKind::Korean, true;
    if (script == USCRIPT_HAN) return kind = FontKind::Chinese, true;
  }
  return false;
}

bool IsEastAsian(FontKind kind) {
  return kind == FontKind::Chinese || kind == FontKind::Japanese || kind == FontKind::Korean;
}

// The first hint found wins, so the search must keep the table's order.
std::optional<FontKind> KindOfHint(const std::u16string& lower) {
  for (const KindHint& hint : kHints)
    if (lower.find(hint.part) != std::u16string::npos) return hint.kind;
  return std::nullopt;
}

}  // namespace

std::optional<FontKind> KindOfName(std::u16string_view family) {
  // `kind` is read only after KindOfScript has returned true and so has set it.
  if (FontKind kind; KindOfScript(family, kind)) return kind;
  return KindOfHint(Lowercase(family));
}

FontKind KindOfFamily(std::u16string_view family, std::optional<FontKind> declared) {
  const std::optional<FontKind> named = KindOfName(family);
  if (named && IsEastAsian(*named)) return *named;
  // For the rest the declaration wins over the name: "Georgia" declared as Sans gives Sans, and
  // undeclared gives Serif.
  return declared.value_or(named.value_or(FontKind::Sans));
}

const char* GenericFamily(FontKind kind) {
  switch (kind) {
    case FontKind::Serif:
      return "serif";
    case FontKind::Monospace:
      return "monospace";
    // The East Asian kinds land here as well and rely on LanguageOf to lead the search to faces
    // that cover their script.
    default:
      return "sans-serif";
  }
}

const char* LanguageOf(FontKind kind) {
  switch (kind) {
    case FontKind::Chinese:
      return "zh-cn";
    case FontKind::Japanese:
      return "ja";
    case FontKind::Korean:
      return "ko";
    default:
      return "";
  }
}

}  // namespace standins::layout
