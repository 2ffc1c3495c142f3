#include "standins/engine/fonts/to_unicode_cmap.h"

#include <cstdio>

namespace standins::engine {
namespace {

/// A CMap section holds at most this many mappings.
constexpr size_t kMappingsPerSection = 100;

std::string Hex(uint32_t value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

std::string HexText(const std::u16string& text) {
  std::string hex;
  for (char16_t unit : text) hex += Hex(unit, 4);
  return hex;
}

std::string Header(int codeBytes) {
  return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
         "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<" +
         Hex(0, codeBytes * 2) + "> <" + std::string(static_cast<size_t>(codeBytes) * 2, 'F') +
         ">\nendcodespacerange\n";
}

}  // namespace

std::string ToUnicodeCMap(const std::map<uint32_t, std::u16string>& texts, int codeBytes) {
  std::string cmap = Header(codeBytes);
  auto entry = texts.begin();
  while (entry != texts.end()) {
    std::string section;
    size_t count = 0;
    for (; entry != texts.end() && count < kMappingsPerSection; ++entry) {
      if (entry->second.empty()) continue;
      section += "<" + Hex(entry->first, codeBytes * 2) + "> <" + HexText(entry->second) + ">\n";
      ++count;
    }
    if (count > 0) cmap += std::to_string(count) + " beginbfchar\n" + section + "endbfchar\n";
  }
  cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return cmap;
}

}  // namespace standins::engine
