/*
 * Turns an HRESULT and an optional message into the texts an Error carries. The constructors end
 * in the one taking UTF-8, which composes the full text once, so that what() only hands out a
 * stored pointer.
 */
#include "platform/com/error.h"

#include <cstdio>
#include <utility>

#include "platform/win/text.h"

namespace com {
namespace {

struct NamedCode {
  HRESULT code;
  const char* name;
};

constexpr NamedCode kNames[] = {
    {S_OK, "S_OK"},
    {S_FALSE, "S_FALSE"},
    {E_NOTIMPL, "E_NOTIMPL"},
    {E_NOINTERFACE, "E_NOINTERFACE"},
    {E_POINTER, "E_POINTER"},
    {E_ABORT, "E_ABORT"},
    {E_FAIL, "E_FAIL"},
    {E_UNEXPECTED, "E_UNEXPECTED"},
    {E_ACCESSDENIED, "E_ACCESSDENIED"},
    {E_HANDLE, "E_HANDLE"},
    {E_OUTOFMEMORY, "E_OUTOFMEMORY"},
    {E_INVALIDARG, "E_INVALIDARG"},
    {DISP_E_UNKNOWNINTERFACE, "DISP_E_UNKNOWNINTERFACE"},
    {DISP_E_MEMBERNOTFOUND, "DISP_E_MEMBERNOTFOUND"},
    {DISP_E_PARAMNOTFOUND, "DISP_E_PARAMNOTFOUND"},
    {DISP_E_TYPEMISMATCH, "DISP_E_TYPEMISMATCH"},
    {DISP_E_UNKNOWNNAME, "DISP_E_UNKNOWNNAME"},
    {DISP_E_NONAMEDARGS, "DISP_E_NONAMEDARGS"},
    {DISP_E_BADVARTYPE, "DISP_E_BADVARTYPE"},
    {DISP_E_EXCEPTION, "DISP_E_EXCEPTION"},
    {DISP_E_OVERFLOW, "DISP_E_OVERFLOW"},
    {DISP_E_BADINDEX, "DISP_E_BADINDEX"},
    {DISP_E_ARRAYISLOCKED, "DISP_E_ARRAYISLOCKED"},
    {DISP_E_BADPARAMCOUNT, "DISP_E_BADPARAMCOUNT"},
    {DISP_E_PARAMNOTOPTIONAL, "DISP_E_PARAMNOTOPTIONAL"},
    {CLASS_E_NOAGGREGATION, "CLASS_E_NOAGGREGATION"},
    {REGDB_E_CLASSNOTREG, "REGDB_E_CLASSNOTREG"},
    {CO_E_CLASSSTRING, "CO_E_CLASSSTRING"},
};

// With E_FAIL, the message "open" becomes "open (E_FAIL)", while an empty message gives just
// "E_FAIL".
std::string ComposeText(HRESULT code, const std::string& message) {
  return message.empty() ? HresultName(code) : message + " (" + HresultName(code) + ")";
}

}  // namespace

std::string HresultName(HRESULT hr) {
  for (const NamedCode& named : kNames) {
    if (named.code == hr) return named.name;
  }
  // Codes without a table entry come out as hex. The ten characters and the terminator fit the
  // buffer, and the cast makes -1 print as 0xFFFFFFFF.
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(hr));
  return hex;
}

// The typed empty view picks the UTF-8 overload.
Error::Error(HRESULT code) : Error(code, std::string_view()) {}

// ComposeText reads the member message_, which is built first because the class declares it before
// text_; keep that field order.
Error::Error(HRESULT code, std::string_view message)
    : code_(code), message_(message), text_(ComposeText(code, message_)) {}

Error::Error(HRESULT code, std::u16string_view message) : Error(code, win::Utf16ToUtf8(message)) {}

}  // namespace com
