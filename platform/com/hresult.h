// Result codes of COM calls: negative means failure, the rest success.
#pragma once

#include <cstdint>
#include <string>

namespace com {

/// The result of a COM call; negative values are failures.
using HRESULT = int32_t;
/// A status code, as kept in an exception record.
using SCODE = int32_t;

/// Builds a code from its 32-bit pattern, as the codes are documented.
constexpr HRESULT MakeHresult(uint32_t bits) { return static_cast<HRESULT>(bits); }

/// Whether a code reports success (S_OK, S_FALSE, ...).
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
/// Whether a code reports failure.
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

/// Wraps a Win32 error number as a failure code (facility 7).
constexpr HRESULT HRESULT_FROM_WIN32(uint32_t error) {
  return error == 0 ? 0 : MakeHresult((error & 0xFFFFu) | 0x80070000u);
}

/// Success.
inline constexpr HRESULT S_OK = 0;
/// Success with a "no" or "nothing done" meaning.
inline constexpr HRESULT S_FALSE = 1;
/// The member exists but this object does not offer it.
inline constexpr HRESULT E_NOTIMPL = MakeHresult(0x80004001u);
/// The object does not support the requested interface.
inline constexpr HRESULT E_NOINTERFACE = MakeHresult(0x80004002u);
/// A null pointer where an object was needed.
inline constexpr HRESULT E_POINTER = MakeHresult(0x80004003u);
/// The operation was cancelled; also the module's cancel code inside the structure rework.
inline constexpr HRESULT E_ABORT = MakeHresult(0x80004004u);
/// Unspecified failure.
inline constexpr HRESULT E_FAIL = MakeHresult(0x80004005u);
/// A failure that the callee did not expect; also what an unknown C++ exception becomes.
inline constexpr HRESULT E_UNEXPECTED = MakeHresult(0x8000FFFFu);
/// Access denied.
inline constexpr HRESULT E_ACCESSDENIED = MakeHresult(0x80070005u);
/// An invalid handle.
inline constexpr HRESULT E_HANDLE = MakeHresult(0x80070006u);
/// Memory could not be allocated.
inline constexpr HRESULT E_OUTOFMEMORY = MakeHresult(0x8007000Eu);
/// An argument is not valid.
inline constexpr HRESULT E_INVALIDARG = MakeHresult(0x80070057u);

/// Invoke was given an interface id other than IID_NULL.
inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = MakeHresult(0x80020001u);
/// The member exists but not with the requested kind (method, get, put), or its id is unknown.
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeHresult(0x80020003u);
/// An argument is missing; as a VT_ERROR value it marks an omitted optional argument.
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = MakeHresult(0x80020004u);
/// An argument or value cannot be converted to the type needed.
inline constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHresult(0x80020005u);
/// GetIDsOfNames does not know the name.
inline constexpr HRESULT DISP_E_UNKNOWNNAME = MakeHresult(0x80020006u);
/// The member takes no named arguments.
inline constexpr HRESULT DISP_E_NONAMEDARGS = MakeHresult(0x80020007u);
/// A VARTYPE that is not valid here.
inline constexpr HRESULT DISP_E_BADVARTYPE = MakeHresult(0x80020008u);
/// The member raised an error; its code and text are in the EXCEPINFO.
inline constexpr HRESULT DISP_E_EXCEPTION = MakeHresult(0x80020009u);
/// A value does not fit the type it is converted to.
inline constexpr HRESULT DISP_E_OVERFLOW = MakeHresult(0x8002000Au);
/// An array index out of bounds.
inline constexpr HRESULT DISP_E_BADINDEX = MakeHresult(0x8002000Bu);
/// The array is locked.
inline constexpr HRESULT DISP_E_ARRAYISLOCKED = MakeHresult(0x8002000Du);
/// The number of arguments does not match the member.
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeHresult(0x8002000Eu);
/// A required argument was passed as omitted.
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = MakeHresult(0x8002000Fu);

/// CoCreateInstance was given an outer object, which no class here supports.
inline constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHresult(0x80040110u);
/// No class is registered under the CLSID.
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHresult(0x80040154u);
/// The text is neither a registered ProgID nor a CLSID in braces.
inline constexpr HRESULT CO_E_CLASSSTRING = MakeHresult(0x800401F3u);

/// The symbolic name of a code ("E_FAIL"), or its hexadecimal value ("0x80041234").
std::string HresultName(HRESULT hr);

}  // namespace com
