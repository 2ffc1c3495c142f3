/*
 * Turns a Windows language id into a tag by splitting it into a primary and a sub-language number.
 * The primary number indexes a flat table of codes, and the sub-language number indexes the region
 * row found for that primary. A missing code gives an empty tag, while a missing region only
 * shortens the tag to the bare code.
 */
#include "module/structmodel/section_language.h"

#include <array>
#include <string_view>

namespace vlmx {

namespace {

constexpr uint32_t kPrimaryMask = 0x3FF;
// The low ten bits hold the primary language and the six above them the sub-language: 0x0409
// splits into 0x09 and 1, which gives "EN-US".
constexpr uint32_t kSubLanguageShift = 10;

/// Codes by primary language number; an empty entry has no code.
constexpr std::array<std::string_view, 0x2B> kPrimaryCodes = {
    "",   "AR", "BG", "CA", "ZH", "CS", "DA", "DE", "EL", "EN", "ES", "FI", "FR", "HE", "HU",
    "IS", "IT", "JA", "KO", "NL", "NO", "PL", "PT", "",   "RO", "RU", "HR", "SK", "SQ", "SV",
    "TH", "TR", "UR", "ID", "UK", "BE", "SL", "ET", "LV", "LT", "",   "FA", "VI"};

/// Regions of a primary language, by sub-language number (index 0 unused).
struct RegionTable {
  uint32_t primary;
  std::array<std::string_view, 17> regions;
};

constexpr RegionTable kRegionTables[] = {
    {0x01,
     {"", "SA", "IQ", "EG", "LY", "DZ", "MA", "TN", "OM", "YE", "SY", "JO", "LB", "KW", "AE", "BH", "QA"}},
    {0x04, {"", "TW", "CN", "HK", "SG"}},
    {0x07, {"", "", "CH", "AT", "LU", "LI"}},
    {0x09, {"", "US", "GB", "AU", "CA", "NZ", "IE", "ZA", "JM", "CC"}},
    {0x0A, {"", "", "MX", "", "GT", "CR", "PA", "DO", "VE", "CO", "PE", "AR", "EC", "CL", "UY", "PY", "BO"}},
    {0x0C, {"", "", "BE", "CA", "CH", "LU"}},
    {0x10, {"", "", "CH"}},
    {0x12, {"", "KR"}},
    {0x13, {"", "", "BE"}},
    {0x14, {"", "NO", "NO"}},
    {0x16, {"", "BR"}},
};

std::string_view RegionOf(uint32_t primary, uint32_t subLanguage) {
  for (const RegionTable& table : kRegionTables)
    if (table.primary == primary) return subLanguage < table.regions.size() ? table.regions[subLanguage] : "";
  return {};
}

}  // namespace

std::string SectionLanguageTag(int32_t languageId) {
  if (languageId == kWordUndefined) return {};
  const uint32_t id = static_cast<uint32_t>(languageId);
  const uint32_t primary = id & kPrimaryMask;
  if (primary >= kPrimaryCodes.size() || kPrimaryCodes[primary].empty()) return {};
  std::string tag(kPrimaryCodes[primary]);
  // Masking to 16 bits keeps the sub-language below 64. 0x0407 gives sub-language 1, whose entry
  // in the 0x07 row is empty, so the tag is just "DE".
  const std::string_view region = RegionOf(primary, (id & 0xFFFF) >> kSubLanguageShift);
  if (!region.empty()) tag.append("-").append(region);
  return tag;
}

}  // namespace vlmx
