// The types and answers of a message box, as the add-in's message method takes and gives them
// (the Windows message-box codes).
#pragma once

#include <cstdint>

namespace addin::message_box {

/// Buttons, in the low four bits of the type.
inline constexpr uint32_t Ok = 0x00;
inline constexpr uint32_t OkCancel = 0x01;
inline constexpr uint32_t YesNo = 0x04;
inline constexpr uint32_t ButtonsMask = 0x0F;
/// Icons, in the next four bits.
inline constexpr uint32_t IconWarning = 0x30;
inline constexpr uint32_t IconInformation = 0x40;
inline constexpr uint32_t IconMask = 0xF0;
/// The second button is the default one.
inline constexpr uint32_t DefaultButton2 = 0x100;

/// Answers.
inline constexpr int32_t IdOk = 1;
inline constexpr int32_t IdCancel = 2;
inline constexpr int32_t IdYes = 6;
inline constexpr int32_t IdNo = 7;

}  // namespace addin::message_box
