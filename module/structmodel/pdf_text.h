// Text on its way from Word into the PDF: UTF-8 bytes, PDF text strings, names and host paths.
// Every writer goes through these, so that they all produce the same bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The UTF-8 bytes of a NUL-terminated wide text (a BSTR; null reads as empty), and the count
/// of bytes with the terminator. A surrogate pair becomes one 4-byte sequence and an unpaired
/// surrogate U+FFFD. With a null buffer only measures; with a buffer (of the measured size)
/// writes the bytes and the terminator.
int32_t BstrToUtf8(const char16_t* text, char* buffer);

/// The UTF-8 form of a NUL-terminated wide text, without the terminator.
std::string WideToUtf8(const char16_t* text);

/// The atom of the UTF-8 form of a name; the atom of "Unknown" only when no buffer can be had.
pdf::Atom AtomFromBstrOrUnknown(const char16_t* name);

/// A PDF text string: FE FF and the text in UTF-16BE, without a terminator.
pdf::Object MakeCosTextString(pdf::ObjDocument document, bool indirect, const char16_t* text);

/// A PDF string of the UTF-8 bytes of a text, without a terminator.
pdf::Object MakeCosUtf8String(pdf::ObjDocument document, bool indirect, const char16_t* text);

/// The bytes of a PDF string object; empty when the host gives none.
std::string CosStringBytes(pdf::Object string);

/// A host path of the kind "WinUnicodePath" on the default file system, to be released by the
/// caller (PendSupport 25); none for a null path or when the host raises an error.
pdf::HostPath MakeHostFilePath(const char16_t* path);

/// The text of a PDF name object in a format that the caller names (handed to the host
/// unchanged); nothing when the object is no name or the host raises an error.
std::optional<std::u16string> CopyCosNameAsUnicode(pdf::Object name, int16_t format);

}  // namespace vlmx
