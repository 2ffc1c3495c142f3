/*
 * Turns the words of a border value into longhand writes on a CssStyle. ApplyBorderShorthand
 * chooses a path by word count; on each path ClassifyBorderWord gives a word its role suffix,
 * which is joined to the side name to form the property. SetCssBorderSideList skips that step and
 * matches words to sides by position. The width and side-property writers each run in their own
 * style frame, so a refused write ends that writer but not the one called after it.
 */
#include "module/styling/css_border.h"

#include <array>
#include <optional>

#include "module/styling/css_box.h"
#include "module/styling/css_color.h"
#include "module/styling/css_length.h"
#include "module/styling/css_style.h"

namespace vlmx {
namespace {

// The four sides in the order that the width and list writers use, and the order that the side
// property writer uses for all four.
constexpr std::array<std::string_view, 4> kSidesTopFirst = {"border-top", "border-right", "border-bottom",
                                                            "border-left"};
constexpr std::array<std::string_view, 4> kSidesLeftFirst = {"border-left", "border-right", "border-top",
                                                             "border-bottom"};

std::string Property(std::string_view side, std::string_view suffix) {
  std::string name(side);
  name += suffix;
  return name;
}

void WriteLengthOrText(CssStyle& style, std::string_view property, const std::optional<CssLength>& length,
                       std::string_view text) {
  if (length) {
    style.SetLengthProperty(property, *length);
  } else {
    style.SetTextProperty(property, text);
  }
}

std::string EntryOrEmpty(const std::map<std::string, std::string>& words, std::string_view key) {
  const auto found = words.find(std::string(key));
  return found == words.end() ? std::string() : found->second;
}

// Takes the word by value because ClassifyBorderWord may rewrite a colour in place, and the
// rewritten text is what gets written.
void ApplyOneWordBorder(CssStyle& style, std::string_view side, std::string word) {
  const std::string_view suffix = ClassifyBorderWord(word);
  if (suffix == kBorderWidthSuffix) {
    SetCssBorderWidth(style, side, word);
  } else {
    SetCssBorderSideProperty(style, side, suffix, word);
  }
}

// Sorts the words into roles first, so their order in the value does not matter: "1px solid red"
// and "red 1px solid" write the same width, style and colour. A role that no word filled is
// written as an empty text.
void ApplyThreeWordBorder(CssStyle& style, std::string_view side, const std::vector<std::string>& words) {
  std::map<std::string, std::string> byRole;
  // The words go in as keys with empty values; MapBorderShorthandWords then swaps them for role
  // keys with the words as values.
  for (size_t i = 0; i < 3; ++i) byRole.emplace(words[i], std::string());
  MapBorderShorthandWords(byRole);
  SetCssBorderWidth(style, side, EntryOrEmpty(byRole, kBorderWidthSuffix));
  SetCssBorderSideProperty(style, side, kBorderStyleSuffix, EntryOrEmpty(byRole, kBorderStyleSuffix));
  SetCssBorderSideProperty(style, side, kBorderColorSuffix, EntryOrEmpty(byRole, kBorderColorSuffix));
}

}  // namespace

bool ParseBorderStyle(std::string_view word) {
  static const std::array<std::string_view, 10> kKeywords = {
      "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset", "none", "hidden"};
  if (word.empty()) return false;
  for (std::string_view keyword : kKeywords) {
    if (word == keyword) return true;
  }
  return false;
}

// The order of the tests decides the role. Colour is the fallback with no check of its own, so
// "red" comes back as "rgb(255.000000, 0.000000, 0.000000)"; callers must read the word after this
// call.
std::string_view ClassifyBorderWord(std::string& word) {
  if (StartsLikeCssLength(word)) return kBorderWidthSuffix;
  if (ParseBorderStyle(word)) return kBorderStyleSuffix;
  ParseCssColor(word);
  return kBorderColorSuffix;
}

void MapBorderShorthandWords(std::map<std::string, std::string>& words) {
  if (words.size() != 3) return;
  // The keys are copied out because map keys are const, while ClassifyBorderWord needs a word it
  // can change, and because the map is cleared before it is refilled.
  std::vector<std::string> ordered;
  for (const auto& entry : words) ordered.push_back(entry.first);
  words.clear();
  for (std::string& word : ordered) {
    const std::string_view suffix = ClassifyBorderWord(word);
    words[std::string(suffix)] = word;
  }
}

void SetCssBorderWidth(CssStyle& style, std::string_view side, std::string_view value) {
  WriteInStyleFrame([&] {
    // Parsed once, before any side is written, so a value that makes the parser throw leaves all
    // sides untouched. That exception is not a StyleHostError and passes through the frame to the
    // caller.
    const std::optional<CssLength> length = ParseCssLength(value);
    if (side != kAllBorderSides) {
      WriteLengthOrText(style, Property(side, kBorderWidthSuffix), length, value);
      return;
    }
    for (std::string_view each : kSidesTopFirst) {
      WriteLengthOrText(style, Property(each, kBorderWidthSuffix), length, value);
    }
  });
}

void SetCssBorderSideProperty(CssStyle& style, std::string_view side, std::string_view suffix,
                              std::string_view value) {
  WriteInStyleFrame([&] {
    if (side != kAllBorderSides) {
      style.SetTextProperty(Property(side, suffix), value);
      return;
    }
    for (std::string_view each : kSidesLeftFirst) style.SetTextProperty(Property(each, suffix), value);
  });
}

// Both words are classified before the first write, so a colour is already normalised when it is
// stored. For "solid 2px" the second branch writes the width 2px and then the style.
void SetCssBorderPair(CssStyle& style, std::string_view side, std::string first, std::string second) {
  WriteInStyleFrame([&] {
    const std::string_view firstRole = ClassifyBorderWord(first);
    const std::string_view secondRole = ClassifyBorderWord(second);
    if (firstRole == kBorderWidthSuffix) {
      SetCssBorderWidth(style, side, first);
      SetCssBorderSideProperty(style, side, secondRole, second);
    } else if (secondRole == kBorderWidthSuffix) {
      SetCssBorderWidth(style, side, second);
      SetCssBorderSideProperty(style, side, firstRole, first);
    } else {
      SetCssBorderSideProperty(style, side, firstRole, first);
      SetCssBorderSideProperty(style, side, secondRole, second);
    }
  });
}

void SetCssBorderSideList(CssStyle& style, std::string_view property, std::string_view suffix,
                          std::vector<std::string> words) {
  WriteInStyleFrame([&] {
    // Guarantees at least four entries, which the loop below relies on when it indexes words by
    // side.
    ExpandBoxValues(words);
    if (property != "border-color" && property != "border-style") return;
    for (size_t i = 0; i < kSidesTopFirst.size(); ++i) {
      style.SetTextProperty(Property(kSidesTopFirst[i], suffix), words[i]);
    }
  });
}

void ApplyBorderShorthand(CssStyle& style, std::string_view side, const std::vector<std::string>& words) {
  switch (words.size()) {
    case 1:
      ApplyOneWordBorder(style, side, words[0]);
      break;
    case 2:
      SetCssBorderPair(style, side, words[0], words[1]);
      break;
    case 3:
      ApplyThreeWordBorder(style, side, words);
      break;
    default:
      break;  // four or more words are not a border value
  }
}

}  // namespace vlmx
