#include "module/tagging/rework_steps/table_locator.h"

#include <string>

#include "module/tagging/rework_steps/locator_fields.h"

namespace vlmx {

namespace {

/// The locator as narrow text for the scan; locators hold only ASCII letters and digits, so any
/// other unit is replaced by a character that no field format matches.
std::string NarrowLocator(std::u16string_view locator) {
  std::string narrow;
  narrow.reserve(locator.size());
  for (const char16_t unit : locator) narrow.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
  return narrow;
}

}  // namespace

std::optional<TableLocator> ParseTableLocator(std::u16string_view locator) {
  if (locator.empty() || locator.find(u'T') == std::u16string_view::npos) return std::nullopt;
  const std::string narrow = NarrowLocator(locator);
  const std::string_view letters = locator.find(u'L') != std::u16string_view::npos ? "PLCT" : "PCT";
  long numbers[4] = {};
  ReadLocatorFields(narrow.c_str(), letters, numbers);
  const long cell = numbers[letters.find('C')];
  const long table = numbers[letters.find('T')];
  return TableLocator{static_cast<int32_t>(cell), static_cast<int32_t>(table)};
}

std::u16string_view ListPartOfLocator(std::u16string_view locator) {
  const size_t at = locator.find(u'L');
  return at == std::u16string_view::npos ? std::u16string_view{} : locator.substr(at);
}

}  // namespace vlmx
