#include "module/tagging/rework_steps/table_locator.h"

#include <cstdio>
#include <string>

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
  long paragraph = 0;
  long list = 0;
  long cell = 0;
  long table = 0;
  if (locator.find(u'L') != std::u16string_view::npos) {
    std::sscanf(narrow.c_str(), "P%ldL%ldC%ldT%ld", &paragraph, &list, &cell, &table);
  } else {
    std::sscanf(narrow.c_str(), "P%ldC%ldT%ld", &paragraph, &cell, &table);
  }
  return TableLocator{static_cast<int32_t>(cell), static_cast<int32_t>(table)};
}

std::u16string_view ListPartOfLocator(std::u16string_view locator) {
  const size_t at = locator.find(u'L');
  return at == std::u16string_view::npos ? std::u16string_view{} : locator.substr(at);
}

}  // namespace vlmx
