#include "standins/layout/fonts/face_name.h"

#include <unicode/uchar.h>

namespace standins::layout {
namespace {

/// The style words that may follow the comma, lower case.
constexpr std::u16string_view kBold = u"bold";
constexpr std::u16string_view kItalic = u"italic";
constexpr std::u16string_view kOblique = u"oblique";

std::u16string Lowercase(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& unit : lower) unit = static_cast<char16_t>(u_tolower(unit));
  return lower;
}

/// Takes `word` off the front of `rest` when it is there.
bool Take(std::u16string_view& rest, std::u16string_view word) {
  if (rest.substr(0, word.size()) != word) return false;
  rest.remove_prefix(word.size());
  return true;
}

}  // namespace

FaceName SplitFaceName(std::u16string_view name) {
  const size_t comma = name.rfind(u',');
  if (comma == std::u16string_view::npos || comma == 0) return FaceName{std::u16string(name)};
  const std::u16string style = Lowercase(name.substr(comma + 1));
  std::u16string_view rest = style;
  FaceName face{std::u16string(name.substr(0, comma))};
  face.bold = Take(rest, kBold);
  face.italic = Take(rest, kItalic) || Take(rest, kOblique);
  // Anything else after the comma is part of a name, not a style.
  if (!rest.empty() || (!face.bold && !face.italic)) return FaceName{std::u16string(name)};
  return face;
}

}  // namespace standins::layout
