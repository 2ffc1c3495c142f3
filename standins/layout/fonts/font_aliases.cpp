#include "standins/layout/fonts/font_aliases.h"

#include <unicode/uchar.h>
#include <array>
#include <optional>

namespace standins::layout {
namespace {

struct FamilyAlias {
  std::u16string_view documentFamily;
  std::u16string_view installedFamily;
};

// Each pair keeps line breaks where the document's own font would put them.
constexpr std::array kAliases = {
    FamilyAlias{u"calibri", u"Carlito"},
    FamilyAlias{u"calibri light", u"Carlito"},
    FamilyAlias{u"cambria", u"Caladea"},
    FamilyAlias{u"cambria math", u"DejaVu Math TeX Gyre"},
    FamilyAlias{u"arial", u"Liberation Sans"},
    FamilyAlias{u"helvetica", u"Liberation Sans"},
    FamilyAlias{u"arial narrow", u"Liberation Sans Narrow"},
    FamilyAlias{u"times new roman", u"Liberation Serif"},
    FamilyAlias{u"times", u"Liberation Serif"},
    FamilyAlias{u"courier new", u"Liberation Mono"},
    FamilyAlias{u"courier", u"Liberation Mono"},
    FamilyAlias{u"symbol", u"DejaVu Sans"},
};

// Families that no installed font matches in metrics, with the installed one nearest in width.
// Left to fontconfig they become DejaVu Serif, about a fifth wider than Garamond and wider than
// Georgia too, so that every page runs long.
constexpr std::array kNearest = {
    FamilyAlias{u"garamond", u"Liberation Serif"},
    FamilyAlias{u"georgia", u"Liberation Serif"},
};

std::u16string Lowercase(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& unit : lower) unit = static_cast<char16_t>(u_tolower(unit));
  return lower;
}

template <size_t N>
std::optional<std::u16string> Installed(const std::array<FamilyAlias, N>& table, std::u16string_view key) {
  for (const FamilyAlias& alias : table) {
    if (alias.documentFamily == key) return std::u16string(alias.installedFamily);
  }
  return std::nullopt;
}

}  // namespace

std::u16string MetricCompatibleFamily(std::u16string_view family) {
  const std::u16string key = Lowercase(family);
  if (const auto found = Installed(kAliases, key)) return *found;
  if (const auto found = Installed(kNearest, key)) return *found;
  return std::u16string(family);
}

}  // namespace standins::layout
