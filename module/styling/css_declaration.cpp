/*
 * Routes one CSS declaration to the writer for its property. ApplyCssProperty splits the value
 * into words and hands them to the border or box writers, which choose by word count or position;
 * any other property gets the raw value through WritePlainProperty.
 */
#include "module/styling/css_declaration.h"

#include <optional>

#include "module/styling/css_border.h"
#include "module/styling/css_box.h"
#include "module/styling/css_length.h"
#include "module/styling/css_style.h"

namespace vlmx {
namespace {

constexpr std::string_view kSystemTextColor = "windowtext";

bool IsBorderSide(std::string_view property) {
  return property == "border-left" || property == "border-right" || property == "border-top" ||
         property == "border-bottom";
}

/// The value up to the first space after its first word; leading spaces stay.
std::string_view FirstWordWithLead(std::string_view value) {
  // Searching from the first word's start keeps leading spaces from ending the cut early: " bold
  // x" gives " bold".
  const size_t wordStart = value.find_first_not_of(' ');
  if (wordStart == std::string_view::npos) return value;
  return value.substr(0, value.find(' ', wordStart));
}

// Has no style frame of its own, so a refused write is caught by the frame in ApplyCssProperty.
void WritePlainProperty(CssStyle& style, std::string_view property, std::string_view value) {
  const std::optional<CssLength> length = ParseCssLength(value);
  if (length) {
    style.SetLengthProperty(property, *length);
  } else {
    style.SetTextProperty(property, FirstWordWithLead(value));
  }
}

}  // namespace

std::vector<std::string> SplitCssValueWords(std::string_view value) {
  std::vector<std::string> words;
  size_t start = value.find_first_not_of(' ');
  while (start != std::string_view::npos) {
    const size_t end = value.find(' ', start);
    const std::string_view word = value.substr(start, end - start);
    // Dropping the word also lowers the count that picks the border path: "1px solid windowtext"
    // is handled as the two words "1px solid".
    if (word != kSystemTextColor) words.emplace_back(word);
    // At the last word end is npos; passing it on to start ends the loop.
    start = end == std::string_view::npos ? end : value.find_first_not_of(' ', end);
  }
  return words;
}

void ApplyCssProperty(CssStyle& style, std::string_view property, std::string_view value) {
  const std::vector<std::string> words = SplitCssValueWords(value);
  if (words.empty()) return;
  WriteInStyleFrame([&] {
    if (property == "border") {
      ApplyBorderShorthand(style, kAllBorderSides, words);
    } else if (IsBorderSide(property)) {
      ApplyBorderShorthand(style, property, words);
    } else if (property == "border-color") {
      SetCssBorderSideList(style, property, kBorderColorSuffix, words);
    } else if (property == "border-style") {
      SetCssBorderSideList(style, property, kBorderStyleSuffix, words);
    } else if (property == "border-width" || property == "padding" || property == "margin") {
      SetCssBoxSides(style, property, words);
    } else {
      WritePlainProperty(style, property, value);
    }
  });
}

}  // namespace vlmx
