// Short forms of the PdfObj calls that the media annotations make again and again. Every call
// goes through the host tables and opens no frame: a host error goes to the caller's.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx::cos {

/// A new direct or indirect dictionary with room for a number of entries.
pdf::Object NewDict(pdf::ObjDocument document, bool indirect, int32_t room);
/// A new direct or indirect array with room for a number of elements.
pdf::Object NewArray(pdf::ObjDocument document, bool indirect, int32_t room);
/// A new direct name.
pdf::Object Name(pdf::ObjDocument document, const char* name);
/// A new direct name of the text's bytes in the system ANSI code page.
pdf::Object AnsiName(pdf::ObjDocument document, std::u16string_view text);
/// A new direct string of bytes.
pdf::Object String(pdf::ObjDocument document, std::string_view bytes);

/// A new direct real, rounded to a 32-bit float.
pdf::Object Real(pdf::ObjDocument document, double value);
/// A new direct 16.16 number.
pdf::Object FixedNumber(pdf::ObjDocument document, pdf::Fixed value);
/// A new direct boolean.
pdf::Object Bool(pdf::ObjDocument document, bool value);
/// A new direct integer.
pdf::Object Int(pdf::ObjDocument document, int32_t value);

/// Puts an entry by key.
void Put(pdf::Object dictionary, const char* key, pdf::Object value);
/// Puts a name.
void PutName(pdf::Object dictionary, const char* key, const char* name);
/// Puts an integer.
void PutInt(pdf::Object dictionary, const char* key, int32_t value);
/// Puts a real, rounded to a 32-bit float.
void PutReal(pdf::Object dictionary, const char* key, double value);
/// Puts a 16.16 number.
void PutFixed(pdf::Object dictionary, const char* key, pdf::Fixed value);
/// Puts a boolean.
void PutBool(pdf::Object dictionary, const char* key, bool value);

/// Puts an element at an index of an array (the length appends).
void PutAt(pdf::Object array, int32_t index, pdf::Object value);
/// Appends an element at the end of an array.
void Append(pdf::Object array, pdf::Object value);
/// The number of elements of an array.
int32_t Length(pdf::Object array);
/// Whether an object is the null object (by type, as the host reports it).
bool IsNull(pdf::Object object);
/// Whether an object is a dictionary.
bool IsDict(pdf::Object object);
/// Whether an object is a stream.
bool IsStream(pdf::Object object);

}  // namespace vlmx::cos
