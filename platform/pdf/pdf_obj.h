// PdfObj: the low-level objects of a document.
//
// Objects are made in an ObjDocument with an indirect flag (false: a direct object, held by its
// parent). Direct arrays and dictionaries are live: an edit made after they were put in a parent
// shows in the parent. A missing key or index gives the null object, which exists without a
// document (the handle 0). A put at the end of an array extends it. Names compare by value and
// may hold any bytes.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf {

/// The types that PdfObj::Type reports.
enum class ObjectType : int32_t {
  Null = 0,
  Integer = 1,
  Real = 2,
  Boolean = 3,
  Name = 4,
  String = 5,
  Dictionary = 6,
  Array = 7,
  Stream = 8,
};

}  // namespace pdf

namespace pdf::PdfObj {

/// Whether two objects are the same (the same indirect object, or equal direct values).
inline constexpr Operation<bool(Object, Object)> Equal{Table::PdfObj, 1};
/// The type of an object.
inline constexpr Operation<ObjectType(Object)> Type{Table::PdfObj, 2};
/// The document that an object belongs to; none for the null object.
inline constexpr Operation<ObjDocument(Object)> DocumentOf{Table::PdfObj, 5};
/// The null object.
inline constexpr Operation<Object()> Null{Table::PdfObj, 6};
/// A new integer (document, indirect flag, value).
inline constexpr Operation<Object(ObjDocument, bool, int32_t)> NewInteger{Table::PdfObj, 7};
/// A new number from a 16.16 value.
inline constexpr Operation<Object(ObjDocument, bool, Fixed)> NewFixed{Table::PdfObj, 8};
/// A new boolean.
inline constexpr Operation<Object(ObjDocument, bool, bool)> NewBoolean{Table::PdfObj, 9};
/// A new name from an atom.
inline constexpr Operation<Object(ObjDocument, bool, Atom)> NewName{Table::PdfObj, 10};
/// A new string of bytes (document, indirect flag, bytes, byte count).
inline constexpr Operation<Object(ObjDocument, bool, const char*, int32_t)> NewString{Table::PdfObj, 11};
/// A new array with room for a number of elements.
inline constexpr Operation<Object(ObjDocument, bool, int32_t)> NewArray{Table::PdfObj, 12};
/// A new dictionary with room for a number of entries.
inline constexpr Operation<Object(ObjDocument, bool, int32_t)> NewDictionary{Table::PdfObj, 13};
/// A new stream from a source stream (document, indirect flag, source, start, whether the source
/// holds decoded data, stream dictionary, encoding parameters, length or -1 for "to the end").
/// Decoded data gets the filter that the dictionary names.
inline constexpr Operation<Object(ObjDocument, bool, HostStream, int64_t, bool, Object, Object, int64_t)>
    NewStream{Table::PdfObj, 14};
/// Destroys an indirect object; references to it read as null afterwards.
inline constexpr Operation<void(Object)> Destroy{Table::PdfObj, 15};
/// The atom of a name object.
inline constexpr Operation<Atom(Object)> NameAtom{Table::PdfObj, 19};
/// A dictionary's entry by key atom; the null object when absent.
inline constexpr Operation<Object(Object, Atom)> DictGet{Table::PdfObj, 21};
/// Puts an entry into a dictionary (dictionary, key atom, value); a null value removes it.
inline constexpr Operation<void(Object, Atom, Object)> DictPut{Table::PdfObj, 22};
/// Removes a dictionary entry.
inline constexpr Operation<void(Object, Atom)> DictRemove{Table::PdfObj, 23};
/// Whether a dictionary has an entry.
inline constexpr Operation<bool(Object, Atom)> DictHas{Table::PdfObj, 24};
/// An array's element at an index; the null object past the end.
inline constexpr Operation<Object(Object, int32_t)> ArrayGet{Table::PdfObj, 25};
/// Replaces an array's element at an index; a put at the end extends the array.
inline constexpr Operation<void(Object, int32_t, Object)> ArrayPut{Table::PdfObj, 26};
/// Inserts an element into an array before an index (the length appends).
inline constexpr Operation<void(Object, int32_t, Object)> ArrayInsert{Table::PdfObj, 27};
/// The length in bytes of a stream's encoded data.
inline constexpr Operation<int64_t(Object)> StreamLength{Table::PdfObj, 30};
/// The catalog of a document.
inline constexpr Operation<Object(ObjDocument)> Catalog{Table::PdfObj, 34};
/// Copies an object, with what it refers to, into another document (object, target, indirect).
inline constexpr Operation<Object(Object, ObjDocument, bool)> CopyToDocument{Table::PdfObj, 51};
/// A dictionary's entry by NUL-terminated key; the null object when absent.
inline constexpr Operation<Object(Object, const char*)> DictGetByKey{Table::PdfObj, 85};
/// Puts an entry by NUL-terminated key.
inline constexpr Operation<void(Object, const char*, Object)> DictPutByKey{Table::PdfObj, 87};
/// Removes an entry by NUL-terminated key.
inline constexpr Operation<void(Object, const char*)> DictRemoveByKey{Table::PdfObj, 88};
/// A copy of a name's bytes, NUL-terminated, freed with PendSupport::Free; writes the byte
/// count (without the zero) when the pointer is not null.
inline constexpr Operation<char*(Object, int32_t*)> NameBytes{Table::PdfObj, 96};

// Our slots (no calling code fixes their numbers).

/// A new real number.
inline constexpr Operation<Object(ObjDocument, bool, float)> NewReal{Table::PdfObj, 900};
/// The number of elements of an array.
inline constexpr Operation<int32_t(Object)> ArrayLength{Table::PdfObj, 901};
/// The dictionary of a stream.
inline constexpr Operation<Object(Object)> StreamDictionary{Table::PdfObj, 902};
/// The value of an integer object (a real is truncated).
inline constexpr Operation<int32_t(Object)> IntegerValue{Table::PdfObj, 903};
/// The value of a number object as 16.16.
inline constexpr Operation<Fixed(Object)> FixedValue{Table::PdfObj, 904};
/// The value of a number object as a float.
inline constexpr Operation<float(Object)> RealValue{Table::PdfObj, 905};
/// The value of a boolean object.
inline constexpr Operation<bool(Object)> BooleanValue{Table::PdfObj, 906};
/// A copy of a string's bytes, NUL-terminated, freed with PendSupport::Free; writes the byte
/// count when the pointer is not null.
inline constexpr Operation<char*(Object, int32_t*)> StringBytes{Table::PdfObj, 907};
/// The number of entries of a dictionary.
inline constexpr Operation<int32_t(Object)> DictKeyCount{Table::PdfObj, 908};
/// The key of a dictionary's entry at an index, in the dictionary's order.
inline constexpr Operation<Atom(Object, int32_t)> DictKeyAt{Table::PdfObj, 909};
/// The decoded data of a stream: the byte count; with a buffer, also copies up to its size.
inline constexpr Operation<int64_t(Object, char*, int64_t)> StreamData{Table::PdfObj, 910};
/// Replaces a stream's data with bytes that its dictionary's filter then encodes.
inline constexpr Operation<void(Object, const char*, int64_t)> SetStreamData{Table::PdfObj, 911};
/// Whether an object is indirect.
inline constexpr Operation<bool(Object)> IsIndirect{Table::PdfObj, 912};

}  // namespace pdf::PdfObj
