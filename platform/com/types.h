// The small scalar types and constants of COM automation.
#pragma once

#include <cstdint>

namespace com {

/// A member's dispatch id.
using DISPID = int32_t;
/// A locale id.
using LCID = uint32_t;
/// The type tag of a VARIANT: a base type, optionally with VT_ARRAY or VT_BYREF.
using VARTYPE = uint16_t;
/// A boolean as automation stores it: VARIANT_TRUE (-1) or VARIANT_FALSE (0).
using VARIANT_BOOL = int16_t;
/// A UTF-16 code unit of an automation string.
using OLECHAR = char16_t;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

/// The locale the late-bound calls pass.
inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
/// The locale of the user; numbers are still read and written in the C locale.
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

/// The default member of an object (e.g. Range.Text).
inline constexpr DISPID DISPID_VALUE = 0;
/// What GetIDsOfNames stores for a name it does not know.
inline constexpr DISPID DISPID_UNKNOWN = -1;
/// The named argument that carries the new value of a property put.
inline constexpr DISPID DISPID_PROPERTYPUT = -3;
/// The enumerator of a collection.
inline constexpr DISPID DISPID_NEWENUM = -4;

/// Invoke flags: the kinds of member the caller accepts.
inline constexpr uint16_t DISPATCH_METHOD = 1;
inline constexpr uint16_t DISPATCH_PROPERTYGET = 2;
inline constexpr uint16_t DISPATCH_PROPERTYPUT = 4;
inline constexpr uint16_t DISPATCH_PROPERTYPUTREF = 8;

/// VARTYPE base types.
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_NULL = 1;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_CY = 6;
inline constexpr VARTYPE VT_DATE = 7;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_ERROR = 10;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_DECIMAL = 14;
inline constexpr VARTYPE VT_I1 = 16;
inline constexpr VARTYPE VT_UI1 = 17;
inline constexpr VARTYPE VT_UI2 = 18;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_I8 = 20;
inline constexpr VARTYPE VT_UI8 = 21;
inline constexpr VARTYPE VT_INT = 22;
inline constexpr VARTYPE VT_UINT = 23;
inline constexpr VARTYPE VT_RECORD = 36;
/// VARTYPE flags.
inline constexpr VARTYPE VT_ARRAY = 0x2000;
inline constexpr VARTYPE VT_BYREF = 0x4000;
/// The base type without its flags.
inline constexpr VARTYPE VT_TYPEMASK = 0x0FFF;

/// VariantChangeType flag: a boolean becomes "True"/"False" rather than "-1"/"0".
inline constexpr uint16_t VARIANT_ALPHABOOL = 0x02;

/// Creation contexts of CoCreateInstance; every class here lives in the process.
inline constexpr uint32_t CLSCTX_INPROC_SERVER = 0x1;
inline constexpr uint32_t CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr uint32_t CLSCTX_ALL = 0x17;

}  // namespace com
