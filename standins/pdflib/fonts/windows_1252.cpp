/*
 * Converts between Windows-1252 bytes and UTF-16 units, with one table for 0x80 to 0x9F and equal
 * values elsewhere.
 */
#include "standins/pdflib/fonts/windows_1252.h"

#include <array>

namespace standins::pdflib {
namespace {

/// Bytes 0x80 to 0x9F, where Windows-1252 differs from Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char16_t Windows1252ToUnicode(uint8_t byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

uint8_t UnicodeToWindows1252(char16_t character) {
  if (character < 0x80 || (character >= 0xA0 && character < 0x100)) return static_cast<uint8_t>(character);
  // The table index is the byte's offset from 0x80: U+2122 sits at index 25 and gives 0x99. U+0080
  // to U+009F reach this loop too and find no match.
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == character && character != 0) return static_cast<uint8_t>(0x80 + i);
  }
  return 0;
}

}  // namespace standins::pdflib
