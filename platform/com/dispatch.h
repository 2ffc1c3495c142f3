// IDispatch: late-bound calls of an object's members by name and dispatch id.
#pragma once

#include <cstdint>

#include "platform/com/bstr.h"
#include "platform/com/types.h"
#include "platform/com/unknown.h"

namespace com {

struct VARIANT;
class ITypeInfo;

/// The arguments of one Invoke, last argument first; named arguments come first in `rgvarg`.
struct DISPPARAMS {
  VARIANT* rgvarg = nullptr;
  DISPID* rgdispidNamedArgs = nullptr;
  uint32_t cArgs = 0;
  uint32_t cNamedArgs = 0;
};

/// What a member that raised an error says about it (Invoke then returns DISP_E_EXCEPTION).
struct EXCEPINFO {
  uint16_t wCode = 0;
  uint16_t wReserved = 0;
  BSTR bstrSource = nullptr;
  BSTR bstrDescription = nullptr;
  BSTR bstrHelpFile = nullptr;
  uint32_t dwHelpContext = 0;
  void* pvReserved = nullptr;
  HRESULT (*pfnDeferredFillIn)(EXCEPINFO*) = nullptr;
  SCODE scode = 0;
};

/// Frees the strings of an exception record and zeroes it.
void ClearExcepInfo(EXCEPINFO* info);

/// An object whose members are called by dispatch id, after looking ids up by name.
///
/// Invoke is not virtual: it first asks the process-wide call hook (call_hook.h), which a test
/// uses to count calls or to fail one, and only then calls the object's InvokeMember.
class IDispatch : public IUnknown {
 public:
  static constexpr IID Iid = GuidFromText("{00020400-0000-0000-C000-000000000046}");

  /// The number of type descriptions (0 or 1); objects here have none.
  virtual HRESULT GetTypeInfoCount(uint32_t* count) = 0;
  virtual HRESULT GetTypeInfo(uint32_t index, LCID locale, ITypeInfo** info) = 0;
  /// Looks up a member name (names[0]) and its parameter names; DISP_E_UNKNOWNNAME for an
  /// unknown one, whose id is then DISPID_UNKNOWN. Names compare without case.
  virtual HRESULT GetIDsOfNames(const IID& iid, const char16_t* const* names, uint32_t count, LCID locale,
                                DISPID* ids) = 0;

  /// Calls member `member` as one of the kinds in `flags` (DISPATCH_METHOD, ...). `result`,
  /// `exception` and `argError` may be null.
  HRESULT Invoke(DISPID member, const IID& iid, LCID locale, uint16_t flags, DISPPARAMS* params,
                 VARIANT* result, EXCEPINFO* exception, uint32_t* argError);

 protected:
  ~IDispatch() = default;
  /// The object's own Invoke, reached through the call hook.
  virtual HRESULT InvokeMember(DISPID member, const IID& iid, LCID locale, uint16_t flags, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO* exception, uint32_t* argError) = 0;
};

}  // namespace com
