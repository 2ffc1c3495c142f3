/*
 * Makes PDF objects and stores them in dictionaries and arrays through the host's tables. The
 * typed Put functions ask the dictionary for its document, make a direct value there and pass it
 * to Put, so the caller needs no document handle and the value belongs to the same document as its
 * dictionary. Handles go to the host unchecked, so a caller that may hold a none handle tests it
 * first.
 */
#include "module/media/cos_builders.h"

#include <string>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/win/code_pages.h"

namespace vlmx::cos {

pdf::Object NewDict(pdf::ObjDocument document, bool indirect, int32_t room) {
  return CallHost(pdf::PdfObj::NewDictionary, document, indirect, room);
}

pdf::Object NewArray(pdf::ObjDocument document, bool indirect, int32_t room) {
  return CallHost(pdf::PdfObj::NewArray, document, indirect, room);
}

pdf::Object Name(pdf::ObjDocument document, const char* name) {
  return CallHost(pdf::PdfObj::NewName, document, false, MakeAtom(name));
}

// The bytes depend on the machine's code page, so one text can give different names on two
// systems. The local string must live until Name returns, since only a pointer to its characters
// is passed.
pdf::Object AnsiName(pdf::ObjDocument document, std::u16string_view text) {
  const std::string bytes = win::WideToMultiByte(win::GetACP(), text);
  return Name(document, bytes.c_str());
}

// The length travels with the pointer, so the view needs no closing zero and zero bytes inside it
// count. It must fit a signed 32-bit integer.
pdf::Object String(pdf::ObjDocument document, std::string_view bytes) {
  return CallHost(pdf::PdfObj::NewString, document, false, bytes.data(), static_cast<int32_t>(bytes.size()));
}

// Whole numbers above 2^24 can lose their last digit: 16777217 is stored as 16777216.
pdf::Object Real(pdf::ObjDocument document, double value) {
  return CallHost(pdf::PdfObj::NewReal, document, false, static_cast<float>(value));
}

pdf::Object FixedNumber(pdf::ObjDocument document, pdf::Fixed value) {
  return CallHost(pdf::PdfObj::NewFixed, document, false, value);
}

pdf::Object Bool(pdf::ObjDocument document, bool value) {
  return CallHost(pdf::PdfObj::NewBoolean, document, false, value);
}

pdf::Object Int(pdf::ObjDocument document, int32_t value) {
  return CallHost(pdf::PdfObj::NewInteger, document, false, value);
}

void Put(pdf::Object dictionary, const char* key, pdf::Object value) {
  CallHost(pdf::PdfObj::DictPutByKey, dictionary, key, value);
}

void PutName(pdf::Object dictionary, const char* key, const char* name) {
  Put(dictionary, key, Name(CallHost(pdf::PdfObj::DocumentOf, dictionary), name));
}

namespace {
pdf::ObjDocument DocumentOf(pdf::Object object) { return CallHost(pdf::PdfObj::DocumentOf, object); }
}  // namespace

void PutInt(pdf::Object dictionary, const char* key, int32_t value) {
  Put(dictionary, key, Int(DocumentOf(dictionary), value));
}

void PutReal(pdf::Object dictionary, const char* key, double value) {
  Put(dictionary, key, Real(DocumentOf(dictionary), value));
}

void PutFixed(pdf::Object dictionary, const char* key, pdf::Fixed value) {
  Put(dictionary, key, FixedNumber(DocumentOf(dictionary), value));
}

void PutBool(pdf::Object dictionary, const char* key, bool value) {
  Put(dictionary, key, Bool(DocumentOf(dictionary), value));
}

void PutAt(pdf::Object array, int32_t index, pdf::Object value) {
  CallHost(pdf::PdfObj::ArrayPut, array, index, value);
}

// The current length is the first free index: an array of three gets the value at index 3, an
// empty one at index 0.
void Append(pdf::Object array, pdf::Object value) { PutAt(array, Length(array), value); }

int32_t Length(pdf::Object array) { return CallHost(pdf::PdfObj::ArrayLength, array); }

// Tests the type of the object behind the handle; a none handle is a different case, tested with
// IsNone.
bool IsNull(pdf::Object object) { return CallHost(pdf::PdfObj::Type, object) == pdf::ObjectType::Null; }

bool IsDict(pdf::Object object) { return CallHost(pdf::PdfObj::Type, object) == pdf::ObjectType::Dictionary; }

bool IsStream(pdf::Object object) { return CallHost(pdf::PdfObj::Type, object) == pdf::ObjectType::Stream; }

}  // namespace vlmx::cos
