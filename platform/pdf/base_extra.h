// BaseExtra: host text objects, which hold text in a named encoding.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf {

/// Encodings of the text that host text objects are made from and copied into.
inline constexpr int32_t kTextSystemCodePage = 0;
inline constexpr int32_t kTextUtf16 = 1;
inline constexpr int32_t kTextUtf8 = 2;

}  // namespace pdf

namespace pdf::BaseExtra {

/// A new empty text object.
inline constexpr Operation<HostText()> NewText{Table::BaseExtra, 3};
/// A new text object from NUL-terminated text in an encoding (kTextUtf16: char16_t units).
inline constexpr Operation<HostText(const void*, int32_t)> NewTextFrom{Table::BaseExtra, 4};
/// A new text object from NUL-terminated narrow text in an encoding (kTextSystemCodePage, ...).
inline constexpr Operation<HostText(const char*, int32_t)> NewTextFromNarrow{Table::BaseExtra, 6};
/// A new text object from NUL-terminated UTF-8.
inline constexpr Operation<HostText(const char*)> NewTextFromUtf8{Table::BaseExtra, 10};
/// Destroys a text object.
inline constexpr Operation<void(HostText)> Destroy{Table::BaseExtra, 12};
/// The text as NUL-terminated UTF-16, owned by the text object; null when it cannot be had.
inline constexpr Operation<const char16_t*(HostText)> WideChars{Table::BaseExtra, 21};
/// A new NUL-terminated copy of the text in an encoding, freed with PendSupport::Free; a UTF-16
/// copy is in char16_t units.
inline constexpr Operation<void*(HostText, int16_t)> CopyAs{Table::BaseExtra, 22};
/// The text as NUL-terminated UTF-8, owned by the text object (text, flags 0).
inline constexpr Operation<const char*(HostText, int32_t)> CString{Table::BaseExtra, 23};
/// Appends one text to another (text, text to append).
inline constexpr Operation<void(HostText, HostText)> Append{Table::BaseExtra, 34};
/// A new copy of a text object.
inline constexpr Operation<HostText(HostText)> Copy{Table::BaseExtra, 37};
/// Replaces the first occurrence of one text in another (text, text to find, replacement).
inline constexpr Operation<void(HostText, HostText, HostText)> Replace{Table::BaseExtra, 39};
/// Whether a text object holds no text.
inline constexpr Operation<bool(HostText)> IsEmpty{Table::BaseExtra, 90};

}  // namespace pdf::BaseExtra
