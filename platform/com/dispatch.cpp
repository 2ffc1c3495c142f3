/*
 * Frees exception records and routes each Invoke through the call hook before the object's own
 * InvokeMember.
 */
#include "platform/com/dispatch.h"

#include "platform/com/call_hook.h"

namespace com {

void ClearExcepInfo(EXCEPINFO* info) {
  if (info == nullptr) return;
  SysFreeString(info->bstrSource);
  SysFreeString(info->bstrDescription);
  SysFreeString(info->bstrHelpFile);
  *info = EXCEPINFO{};
}

HRESULT IDispatch::Invoke(DISPID member, const IID& iid, LCID locale, uint16_t flags, DISPPARAMS* params,
                          VARIANT* result, EXCEPINFO* exception, uint32_t* argError) {
  const HRESULT hooked = RunInvokeHook(InvokeCall{this, member, flags});
  // A failing hook stops the call here, leaving result, exception and argError unwritten.
  if (FAILED(hooked)) return hooked;
  return InvokeMember(member, iid, locale, flags, params, result, exception, argError);
}

}  // namespace com
