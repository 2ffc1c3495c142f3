// The system's message box. There is no desktop to show one on: the message goes to standard
// error with the answer it takes, which is the box's default button, as a user who only presses
// Enter would give it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win/windows.h"

namespace win {

/// Buttons (low four bits of the type), default button (bits 8-11) and answers, as Windows
/// numbers them.
inline constexpr uint32_t MB_OK = 0x0;
inline constexpr uint32_t MB_OKCANCEL = 0x1;
inline constexpr uint32_t MB_ABORTRETRYIGNORE = 0x2;
inline constexpr uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr uint32_t MB_YESNO = 0x4;
inline constexpr uint32_t MB_RETRYCANCEL = 0x5;
inline constexpr uint32_t MB_CANCELTRYCONTINUE = 0x6;
inline constexpr uint32_t MB_TYPEMASK = 0xF;
inline constexpr uint32_t MB_DEFMASK = 0xF00;
inline constexpr int32_t IDOK = 1;
inline constexpr int32_t IDCANCEL = 2;
inline constexpr int32_t IDABORT = 3;
inline constexpr int32_t IDRETRY = 4;
inline constexpr int32_t IDIGNORE = 5;
inline constexpr int32_t IDYES = 6;
inline constexpr int32_t IDNO = 7;
inline constexpr int32_t IDTRYAGAIN = 10;
inline constexpr int32_t IDCONTINUE = 11;

/// The answer a box of `type` takes when its default button is pressed: the button that the
/// default-button bits name, the first one when they name a button the box does not have.
int32_t DefaultMessageBoxAnswer(uint32_t type);

/// Writes "caption: text" and the default answer to standard error and returns that answer.
int32_t MessageBoxW(HWND owner, std::u16string_view text, std::u16string_view caption, uint32_t type);

}  // namespace win
