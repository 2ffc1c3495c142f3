// Conversion between C++ values and VARIANTs, shared by member tables and typed wrappers.
//
// Supported: the fixed-width integers, float, double, bool (VT_BOOL), enums (as VT_I4),
// std::u16string, com::Bstr, com::Variant, com::Date, com::Ptr<I> (VT_DISPATCH or VT_UNKNOWN),
// std::optional<T> (omitted when empty) and std::vector<T> (a one-dimensional SAFEARRAY).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/error.h"
#include "platform/com/ptr.h"
#include "platform/com/safearray.h"
#include "platform/com/variant.h"

namespace com {

/// A date as a value of its own, so that it travels as VT_DATE rather than VT_R8.
struct Date {
  DATE days = 0;
  friend bool operator==(const Date&, const Date&) = default;
};

/// The marker of an omitted optional argument in a client call.
struct Omitted {};
/// Passes an omitted optional argument: `range.Call(u"Move", com::kOmitted, 3)`.
inline constexpr Omitted kOmitted{};

/// The value converted to `type`; throws com::Error (DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW...).
Variant CoercedTo(const VARIANT& value, VARTYPE type);
/// The object a value holds (through a reference too), null for VT_EMPTY, VT_NULL or a null
/// object; throws DISP_E_TYPEMISMATCH for anything else.
IUnknown* ObjectOf(const VARIANT& value);
/// The array a value holds (through a reference too); throws DISP_E_TYPEMISMATCH otherwise.
const SAFEARRAY* ArrayOf(const VARIANT& value);
/// The number of elements of a one-dimensional array; throws DISP_E_TYPEMISMATCH otherwise.
uint32_t VectorLength(const SAFEARRAY* array);
/// Element `index` (from 0) of a one-dimensional array, as a variant.
Variant VectorElement(const SAFEARRAY* array, uint32_t index);
/// A new one-dimensional array of `type` from values converted to it.
SAFEARRAY* MakeVector(VARTYPE type, const std::vector<Variant>& values);
/// Writes `value` where a VT_BYREF argument points, converted to the referenced type.
void StoreThroughReference(const VARIANT& reference, const VARIANT& value);

/// How one C++ type travels in a VARIANT: `kType`, `To(value)` and `From(variant)`.
template <typename T, typename = void>
struct VariantTraits;

/// The VARIANT of a C++ value.
template <typename T>
Variant ToVariant(const T& value) {
  // Decayed as const, so that a string literal is a const char16_t*.
  return VariantTraits<std::decay_t<const T>>::To(value);
}

/// The C++ value of a VARIANT, converting as automation does; throws com::Error.
template <typename T>
T FromVariant(const VARIANT& value) {
  return VariantTraits<T>::From(value);
}

/// Traits of a scalar stored in union member `Member` under `Type`.
template <typename T, VARTYPE Type, T VARIANT::*Member>
struct ScalarTraits {
  static constexpr VARTYPE kType = Type;
  static Variant To(T value) {
    Variant v;
    v.vt = Type;
    v.*Member = value;
    return v;
  }
  static T From(const VARIANT& v) {
    if (v.vt == Type) return v.*Member;
    return CoercedTo(v, Type).*Member;
  }
};

template <>
struct VariantTraits<int8_t> : ScalarTraits<int8_t, VT_I1, &VARIANT::cVal> {};
template <>
struct VariantTraits<uint8_t> : ScalarTraits<uint8_t, VT_UI1, &VARIANT::bVal> {};
template <>
struct VariantTraits<int16_t> : ScalarTraits<int16_t, VT_I2, &VARIANT::iVal> {};
template <>
struct VariantTraits<uint16_t> : ScalarTraits<uint16_t, VT_UI2, &VARIANT::uiVal> {};
template <>
struct VariantTraits<int32_t> : ScalarTraits<int32_t, VT_I4, &VARIANT::lVal> {};
template <>
struct VariantTraits<uint32_t> : ScalarTraits<uint32_t, VT_UI4, &VARIANT::ulVal> {};
template <>
struct VariantTraits<int64_t> : ScalarTraits<int64_t, VT_I8, &VARIANT::llVal> {};
template <>
struct VariantTraits<uint64_t> : ScalarTraits<uint64_t, VT_UI8, &VARIANT::ullVal> {};
template <>
struct VariantTraits<float> : ScalarTraits<float, VT_R4, &VARIANT::fltVal> {};
template <>
struct VariantTraits<double> : ScalarTraits<double, VT_R8, &VARIANT::dblVal> {};

template <>
struct VariantTraits<bool> {
  static constexpr VARTYPE kType = VT_BOOL;
  static Variant To(bool value) { return Variant(value); }
  static bool From(const VARIANT& v) { return VariantTraits<int16_t>::From(CoercedTo(v, VT_BOOL)) != 0; }
};

template <>
struct VariantTraits<Date> {
  static constexpr VARTYPE kType = VT_DATE;
  static Variant To(Date value) { return Variant::Date(value.days); }
  static Date From(const VARIANT& v) { return Date{v.vt == VT_DATE ? v.date : CoercedTo(v, VT_DATE).date}; }
};

template <typename E>
struct VariantTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr VARTYPE kType = VT_I4;
  static Variant To(E value) { return Variant(static_cast<int32_t>(value)); }
  static E From(const VARIANT& v) { return static_cast<E>(VariantTraits<int32_t>::From(v)); }
};

template <>
struct VariantTraits<Bstr> {
  static constexpr VARTYPE kType = VT_BSTR;
  static Variant To(const Bstr& value) { return Variant(value); }
  static Bstr From(const VARIANT& v) {
    if (v.vt == VT_BSTR)
      return Bstr(std::u16string_view(v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal)));
    Variant text = CoercedTo(v, VT_BSTR);
    return Bstr::Adopt(text.Detach().bstrVal);
  }
};

template <>
struct VariantTraits<std::u16string> {
  static constexpr VARTYPE kType = VT_BSTR;
  static Variant To(std::u16string_view value) { return Variant(value); }
  static std::u16string From(const VARIANT& v) {
    // A string is read in place; only other types go through a converted copy.
    if (v.vt == VT_BSTR) return std::u16string(v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal));
    return VariantTraits<Bstr>::From(v).Str();
  }
};

template <>
struct VariantTraits<std::u16string_view> {
  static constexpr VARTYPE kType = VT_BSTR;
  static Variant To(std::u16string_view value) { return Variant(value); }
};

template <>
struct VariantTraits<const char16_t*> {
  static constexpr VARTYPE kType = VT_BSTR;
  static Variant To(const char16_t* value) { return Variant(std::u16string_view(value ? value : u"")); }
};

template <>
struct VariantTraits<Variant> {
  static constexpr VARTYPE kType = VT_VARIANT;
  static Variant To(const VARIANT& value) { return Variant(value); }
  static Variant From(const VARIANT& v) {
    Variant copy;
    ThrowIfFailed(VariantCopyInd(&copy, &v), "copying a VARIANT");
    return copy;
  }
};

template <>
struct VariantTraits<Omitted> {
  static Variant To(Omitted) { return Variant::Omitted(); }
};

template <typename I>
struct VariantTraits<Ptr<I>> {
  static constexpr VARTYPE kType = std::is_base_of_v<IDispatch, I> ? VT_DISPATCH : VT_UNKNOWN;
  static Variant To(const Ptr<I>& object) {
    if constexpr (std::is_base_of_v<IDispatch, I>) {
      return Variant(static_cast<IDispatch*>(object.Get()));
    } else {
      return Variant(static_cast<IUnknown*>(object.Get()));
    }
  }
  static Ptr<I> From(const VARIANT& v) {
    IUnknown* object = ObjectOf(v);
    if (object == nullptr) return nullptr;
    Ptr<I> face = Ptr<I>::Adopt(QueryAs<I>(object));
    if (!face) throw Error(DISP_E_TYPEMISMATCH, "the object is not of the kind expected");
    return face;
  }
};

template <typename T>
struct VariantTraits<std::optional<T>> {
  static Variant To(const std::optional<T>& value) { return value ? ToVariant(*value) : Variant::Omitted(); }
  static std::optional<T> From(const VARIANT& v) {
    if (v.vt == VT_EMPTY || v.vt == VT_NULL || IsOmitted(v)) return std::nullopt;
    return FromVariant<T>(v);
  }
};

template <typename T>
struct VariantTraits<std::vector<T>> {
  static constexpr VARTYPE kType = VT_ARRAY | VariantTraits<T>::kType;
  static Variant To(const std::vector<T>& values) {
    std::vector<Variant> elements;
    elements.reserve(values.size());
    for (const T& value : values) elements.push_back(ToVariant(value));
    Variant array;
    array.parray = MakeVector(VariantTraits<T>::kType, elements);
    array.vt = kType;
    return array;
  }
  static std::vector<T> From(const VARIANT& v) {
    const SAFEARRAY* array = ArrayOf(v);
    std::vector<T> values;
    const uint32_t length = VectorLength(array);
    values.reserve(length);
    for (uint32_t i = 0; i < length; ++i) values.push_back(FromVariant<T>(VectorElement(array, i)));
    return values;
  }
};

}  // namespace com
