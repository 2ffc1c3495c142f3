#include "module/workflow/dispatch_helpers.h"

#include <cstring>
#include <memory>

#include "platform/com/task_memory.h"

namespace vlmx {
namespace {

using com::HRESULT;
using com::VARIANTARG;
using com::VARTYPE;
using Form = DispatchItem::Form;

constexpr com::LCID kLocale = com::LOCALE_SYSTEM_DEFAULT;
constexpr uint16_t kGetFlags = com::DISPATCH_PROPERTYGET;
constexpr uint16_t kMethodFlags = com::DISPATCH_METHOD;
constexpr uint16_t kGetRetryFlags = com::DISPATCH_METHOD | com::DISPATCH_PROPERTYGET;
constexpr uint16_t kPutFlags = com::DISPATCH_PROPERTYPUT;
constexpr uint16_t kPutRetryFlags = com::DISPATCH_METHOD | com::DISPATCH_PROPERTYPUTREF;
// The two array forms that are passed on, as whole VARTYPEs without an element type.
constexpr VARTYPE kArray = com::VT_ARRAY;
constexpr VARTYPE kArrayByRef = com::VT_ARRAY | com::VT_BYREF;

// Frees an argument block when the call is over.
struct TaskMemFree {
  void operator()(VARIANTARG* block) const { com::CoTaskMemFree(block); }
};
using ArgumentBlock = std::unique_ptr<VARIANTARG, TaskMemFree>;

VARIANTARG* AllocateBlock(int count) {
  return static_cast<VARIANTARG*>(com::CoTaskMemAlloc(sizeof(VARIANTARG) * static_cast<size_t>(count)));
}

// Whether a pointer of the given form may travel as `type`; null fits every pointer type.
bool IsPointerForm(Form form, VARTYPE type) {
  const bool null = form == Form::Null;
  switch (type) {
    case com::VT_BSTR:
      return form == Form::String || null;
    case com::VT_DISPATCH:
      return form == Form::Dispatch || null;
    case com::VT_UNKNOWN:
      return form == Form::Unknown || form == Form::Dispatch || null;
    case com::VT_VARIANT:
      return form == Form::Variant || null;
    case kArray:
      return form == Form::Array || null;
    case kArrayByRef:
      return form == Form::ArrayReference || null;
    default:
      return false;
  }
}

// Stores one value by the width its type has; false when the type is not passed on or the
// value is not of a form that fits it.
bool StoreValue(VARIANTARG& slot, VARTYPE type, const DispatchItem& value) {
  slot.vt = type;
  switch (type) {
    case com::VT_I2:
    case com::VT_BOOL:
    case com::VT_UI2:
      slot.iVal = static_cast<int16_t>(value.integer());
      return value.form() == Form::Integer;
    case com::VT_I4:
    case com::VT_UI4:
      slot.lVal = static_cast<int32_t>(value.integer());
      return value.form() == Form::Integer;
    case com::VT_R4:
      slot.fltVal = static_cast<float>(value.real());
      return value.form() == Form::Integer || value.form() == Form::Real;
    case com::VT_R8:
    case com::VT_DATE:
      slot.dblVal = value.real();
      return value.form() == Form::Integer || value.form() == Form::Real;
    default:
      slot.byref = value.pointer();
      return IsPointerForm(value.form(), type);
  }
}

// Fills the block without freeing it; false on a pair it cannot store.
bool FillArguments(VARIANTARG* block, std::span<const DispatchItem> pairs, int count) {
  size_t next = 0;
  for (int pair = 0; pair < count; ++pair) {
    VARIANTARG& slot = block[count - 1 - pair];
    com::VariantInit(&slot);
    if (next >= pairs.size() || pairs[next].form() != Form::Integer) return false;
    const int64_t type = pairs[next++].integer();
    if (type == com::VT_EMPTY) {
      slot.vt = com::VT_ERROR;
      slot.scode = com::DISP_E_PARAMNOTFOUND;
      continue;
    }
    if (type < 0 || type > UINT16_MAX || next >= pairs.size()) return false;
    if (!StoreValue(slot, static_cast<VARTYPE>(type), pairs[next++])) return false;
  }
  return true;
}

HRESULT ResolveName(com::IDispatch* object, const char16_t* name, com::DISPID* id) {
  const char16_t* names[] = {name};
  return object->GetIDsOfNames(com::IID_NULL, names, 1, kLocale, id);
}

HRESULT InvokeTwice(com::IDispatch* object, com::DISPID id, uint16_t first, uint16_t retry,
                    com::DISPPARAMS& params, com::VARIANT* result) {
  HRESULT hr = object->Invoke(id, com::IID_NULL, kLocale, first, &params, result, nullptr, nullptr);
  if (com::FAILED(hr))
    hr = object->Invoke(id, com::IID_NULL, kLocale, retry, &params, result, nullptr, nullptr);
  return hr;
}

// The common path of the get and method helpers.
HRESULT InvokeByName(com::IDispatch* object, const char16_t* name, com::VARIANT* result, int count,
                     std::span<const DispatchItem> pairs, uint16_t first) {
  if (object == nullptr || name == nullptr || result == nullptr) return com::E_POINTER;
  com::VariantInit(result);
  com::DISPID id = com::DISPID_UNKNOWN;
  HRESULT hr = ResolveName(object, name, &id);
  if (com::FAILED(hr)) return hr;
  ArgumentBlock block;
  if (count > 0) {
    VARIANTARG* raw = AllocateBlock(count);
    if (raw == nullptr) return com::E_OUTOFMEMORY;
    hr = PackDispatchArguments(raw, pairs, count);
    if (com::FAILED(hr)) return hr;
    block.reset(raw);
  }
  com::DISPPARAMS params{block.get(), nullptr, count > 0 ? static_cast<uint32_t>(count) : 0u, 0};
  return InvokeTwice(object, id, first, kGetRetryFlags, params, result);
}

}  // namespace

HRESULT PackDispatchArguments(VARIANTARG* block, std::span<const DispatchItem> pairs, int count) {
  if (FillArguments(block, pairs, count)) return com::S_OK;
  com::CoTaskMemFree(block);
  return com::E_FAIL;
}

namespace detail {

HRESULT GetPropertyByName(com::IDispatch* object, const char16_t* name, com::VARIANT* result, int count,
                          std::span<const DispatchItem> pairs) {
  return InvokeByName(object, name, result, count, pairs, kGetFlags);
}

HRESULT CallMethodByName(com::IDispatch* object, const char16_t* name, com::VARIANT* result, int count,
                         std::span<const DispatchItem> pairs) {
  return InvokeByName(object, name, result, count, pairs, kMethodFlags);
}

HRESULT PutPropertyByName(com::IDispatch* object, const char16_t* name, const com::VARIANT* value, int count,
                          std::span<const DispatchItem> pairs) {
  if (object == nullptr || name == nullptr || value == nullptr) return com::E_POINTER;
  com::DISPID id = com::DISPID_UNKNOWN;
  HRESULT hr = ResolveName(object, name, &id);
  if (com::FAILED(hr)) return hr;
  const int arguments = count > 0 ? count : 0;
  ArgumentBlock block(AllocateBlock(arguments + 1));
  if (!block) return com::E_OUTOFMEMORY;
  // The new value goes in as its 24 bytes: it stays the caller's.
  std::memcpy(block.get(), value, sizeof(com::VARIANT));
  if (!FillArguments(block.get() + 1, pairs, arguments)) return com::E_FAIL;
  com::DISPID named = com::DISPID_PROPERTYPUT;
  com::DISPPARAMS params{block.get(), &named, static_cast<uint32_t>(arguments + 1), 1};
  return InvokeTwice(object, id, kPutFlags, kPutRetryFlags, params, nullptr);
}

}  // namespace detail
}  // namespace vlmx
