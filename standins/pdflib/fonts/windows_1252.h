// The Windows-1252 reading of single bytes, the fallback text of simple fonts.
#pragma once

#include <cstdint>

namespace standins::pdflib {

/// The Unicode character of a Windows-1252 byte (0 for the five unassigned bytes).
char16_t Windows1252ToUnicode(uint8_t byte);

/// The Windows-1252 byte of a Unicode character, or 0 when it has none.
uint8_t UnicodeToWindows1252(char16_t character);

}  // namespace standins::pdflib
