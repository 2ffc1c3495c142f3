// Unicode case: folding, upper and lower case, and comparison without case.
#pragma once

#include <string>
#include <string_view>

namespace win {

/// The case-folded form of a text, for comparing names without case (registry keys, modules, atoms).
std::u16string FoldCase(std::u16string_view text);

/// The text in upper case by the rules of Unicode, independent of any locale.
std::u16string ToUpper(std::u16string_view text);

/// The text in lower case by the rules of Unicode, independent of any locale.
std::u16string ToLower(std::u16string_view text);

/// Whether two texts are equal when case is ignored.
bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b);

/// Compares code unit by code unit, optionally after simple upper-casing of each unit; -1, 0 or 1.
int CompareStringOrdinal(std::u16string_view a, std::u16string_view b, bool ignoreCase);

/// One character in upper case (one code unit to one code unit); others are returned unchanged.
char16_t towupper(char16_t c);

/// One character in lower case (one code unit to one code unit); others are returned unchanged.
char16_t towlower(char16_t c);

/// ASCII letters only in upper case, as the C runtime's `_wcsupr_s` does in the C locale.
std::u16string ToUpperAscii(std::u16string_view text);

/// ASCII letters only in lower case.
std::u16string ToLowerAscii(std::u16string_view text);

}  // namespace win
