// com::DispatchObject: IDispatch for a class from its member table.
#pragma once

#include "platform/com/member_binding.h"
#include "platform/com/member_table.h"
#include "platform/com/object.h"

namespace com {

/// Base of a stand-in class T that declares `static const com::MemberTable& Members();`.
/// `DispInterface` is IDispatch or an interface derived from it; `Extra` are further
/// interfaces (not derived from IDispatch) that T implements itself.
template <typename T, typename DispInterface = IDispatch, typename... Extra>
class DispatchObject : public Object<DispInterface, Extra...> {
 public:
  HRESULT GetTypeInfoCount(uint32_t* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetIDsOfNames(const IID& iid, const char16_t* const* names, uint32_t count, LCID,
                        DISPID* ids) override {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    return T::Members().GetIDsOfNames(names, count, ids);
  }

 protected:
  HRESULT InvokeMember(DISPID member, const IID& iid, LCID, uint16_t flags, DISPPARAMS* params,
                       VARIANT* result, EXCEPINFO* exception, uint32_t* argError) override {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    return T::Members().Invoke(static_cast<T*>(this), member, flags, params, result, exception, argError);
  }
};

}  // namespace com
