// Narrow text in code pages. The ANSI code page is 1252 unless the registry value
// HKLM\SYSTEM\CurrentControlSet\Control\Nls\CodePage "ACP" names another.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace win {

inline constexpr uint32_t CP_ACP = 0;
inline constexpr uint32_t CP_OEMCP = 1;
inline constexpr uint32_t CP_UTF8 = 65001;

/// The ANSI code page of the process.
uint32_t GetACP();

/// The OEM code page of the process (437 unless the registry value "OEMCP" names another).
uint32_t GetOEMCP();

/// Whether text can be converted in that code page.
bool IsValidCodePage(uint32_t codePage);

/// Narrow text to UTF-16; bytes the code page does not define become U+FFFD. Empty for an unknown
/// code page.
std::u16string MultiByteToWide(uint32_t codePage, std::string_view bytes);

/// UTF-16 to narrow text; characters the code page lacks become '?', and `usedDefault` (when given)
/// tells whether that happened. Empty for an unknown code page.
std::string WideToMultiByte(uint32_t codePage, std::u16string_view text, bool* usedDefault = nullptr);

}  // namespace win
