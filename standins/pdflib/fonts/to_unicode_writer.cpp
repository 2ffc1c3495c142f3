/*
 * Serialises code and text pairs as a ToUnicode CMap: it drops empty texts, sorts by code, then
 * writes bfchar sections between a fixed header and trailer.
 */
#include "standins/pdflib/fonts/to_unicode_writer.h"

#include <algorithm>
#include <cstdio>

namespace standins::pdflib {
namespace {

/// bfchar entries per section, the most a CMap section may hold.
constexpr size_t kEntriesPerSection = 100;

std::string Hex16(uint32_t value) {
  char buffer[8];
  // The mask keeps the output to four digits, which fit the buffer with their terminator.
  std::snprintf(buffer, sizeof buffer, "%04X", value & 0xFFFF);
  return buffer;
}

}  // namespace

std::string WriteToUnicodeCMap(std::vector<std::pair<uint32_t, std::u16string>> entries) {
  std::erase_if(entries, [](const auto& entry) { return entry.second.empty(); });
  std::sort(entries.begin(), entries.end());
  std::string cmap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // With 250 entries this writes sections of 100, 100 and 50; with none it writes no section at
  // all.
  for (size_t start = 0; start < entries.size(); start += kEntriesPerSection) {
    const size_t end = std::min(entries.size(), start + kEntriesPerSection);
    cmap += std::to_string(end - start) + " beginbfchar\n";
    for (size_t i = start; i < end; ++i) {
      cmap += "<" + Hex16(entries[i].first) + "> <";
      // A surrogate pair becomes eight digits: U+1F600 is written as D83DDE00.
      for (char16_t unit : entries[i].second) cmap += Hex16(unit);
      cmap += ">\n";
    }
    cmap += "endbfchar\n";
  }
  return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

}  // namespace standins::pdflib
