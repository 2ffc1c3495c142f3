/*
 * Defines how a VARIANT owns, frees, copies and dereferences its content, and builds the Variant
 * class on those rules. The type tag decides ownership: strings, arrays and interface pointers are
 * owned, while numbers and VT_BYREF values are not. The free functions report failure as an
 * HRESULT, which the copy constructor and ConvertedTo turn into an exception. Moves go through
 * Detach, which empties the source so that one owner remains.
 */
#include "platform/com/variant.h"

#include <cstring>

#include "platform/com/coercion.h"
#include "platform/com/error.h"
#include "platform/com/safearray.h"
#include "platform/com/unknown.h"

namespace com {
namespace {

bool IsInterfaceType(VARTYPE type) { return type == VT_DISPATCH || type == VT_UNKNOWN; }

}  // namespace

// The number of bytes a value takes in memory behind a reference. Types not listed count as 8, as
// VT_R8, VT_DATE and the 64-bit integers need.
size_t ValueWidth(VARTYPE base) {
  switch (base) {
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
      return 4;
    default:
      return 8;
  }
}

namespace {

// A VT_BYREF value as the plain value it points at, without copying owned parts.
HRESULT ShallowDereference(const VARIANT& ref, VARIANT* plain) {
  const VARTYPE base = ref.vt & ~VT_BYREF;
  if (ref.byref == nullptr) return E_POINTER;
  if (base == VT_VARIANT) {
    *plain = *ref.pvarVal;
    return S_OK;
  }
  // The result borrows strings, arrays and objects from the target, so it must be copied and never
  // cleared.
  VariantInit(plain);
  plain->vt = base;
  if (base & VT_ARRAY) {
    plain->parray = *ref.pparray;
    return S_OK;
  }
  // For VT_BYREF | VT_I2 the base is VT_I2 and 2 bytes are copied; the rest of the union stays
  // zero from VariantInit. For a string this copies the pointer, not the text.
  std::memcpy(&plain->llVal, ref.byref, ValueWidth(base));
  return S_OK;
}

}  // namespace

// Overwrites without freeing, so it suits raw memory or a value whose content has moved elsewhere;
// on an owning value it would leak.
void VariantInit(VARIANT* value) {
  std::memset(value, 0, sizeof(VARIANT));
  value->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* value) {
  if (value == nullptr) return E_INVALIDARG;
  const VARTYPE type = value->vt;
  if (type & VT_BYREF) {
    // A reference owns nothing.
  } else if (type & VT_ARRAY) {
    const HRESULT hr = SafeArrayDestroy(value->parray);
    // On failure the value keeps its tag and its array, so the caller still holds it.
    if (FAILED(hr)) return hr;
  } else if (type == VT_BSTR) {
    SysFreeString(value->bstrVal);
  } else if (IsInterfaceType(type) && value->punkVal != nullptr) {
    value->punkVal->Release();
  }
  // After the reset a second clear finds VT_EMPTY and frees nothing.
  VariantInit(value);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* source) {
  if (dest == nullptr || source == nullptr) return E_INVALIDARG;
  if (dest == source) return S_OK;
  // The duplicate is completed in a local first, so a failed allocation leaves dest as it was. A
  // VT_BYREF source is copied bit for bit and points at the same target.
  VARIANT copy = *source;
  const VARTYPE type = source->vt;
  if ((type & VT_BYREF) == 0) {
    if (type & VT_ARRAY) {
      const HRESULT hr = SafeArrayCopy(source->parray, &copy.parray);
      if (FAILED(hr)) return hr;
    } else if (type == VT_BSTR && source->bstrVal != nullptr) {
      // The stored length is used rather than a terminator, so embedded null characters survive.
      copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
      if (copy.bstrVal == nullptr) return E_OUTOFMEMORY;
    } else if (IsInterfaceType(type) && source->punkVal != nullptr) {
      source->punkVal->AddRef();
    }
  }
  // dest is cleared only once the copy holds its own parts, because releasing the old content
  // might also free what source refers to.
  const HRESULT cleared = VariantClear(dest);
  if (FAILED(cleared)) {
    VariantClear(&copy);
    return cleared;
  }
  *dest = copy;
  return S_OK;
}

// A reference to a variant that itself holds VT_BYREF | VT_I4 takes two steps: the first call
// yields that inner reference, the second reads the integer and copies it as VT_I4.
HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* source) {
  if (dest == nullptr || source == nullptr) return E_INVALIDARG;
  if ((source->vt & VT_BYREF) == 0) return VariantCopy(dest, source);
  VARIANT plain;
  const HRESULT hr = ShallowDereference(*source, &plain);
  if (FAILED(hr)) return hr;
  // A variant may itself hold a reference; one more step resolves it.
  if (plain.vt & VT_BYREF) return VariantCopyInd(dest, &plain);
  return VariantCopy(dest, &plain);
}

bool IsOmitted(const VARIANT& value) { return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND; }

// VariantCopy clears its destination, so the default constructor has to make this a valid empty
// value first.
Variant::Variant(const VARIANT& other) : Variant() {
  ThrowIfFailed(VariantCopy(this, &other), "copying a VARIANT");
}

Variant::Variant(int32_t value) noexcept : Variant() {
  vt = VT_I4;
  lVal = value;
}

Variant::Variant(int16_t value) noexcept : Variant() {
  vt = VT_I2;
  iVal = value;
}

Variant::Variant(uint8_t value) noexcept : Variant() {
  vt = VT_UI1;
  bVal = value;
}

Variant::Variant(uint16_t value) noexcept : Variant() {
  vt = VT_UI2;
  uiVal = value;
}

Variant::Variant(uint32_t value) noexcept : Variant() {
  vt = VT_UI4;
  ulVal = value;
}

Variant::Variant(int64_t value) noexcept : Variant() {
  vt = VT_I8;
  llVal = value;
}

Variant::Variant(uint64_t value) noexcept : Variant() {
  vt = VT_UI8;
  ullVal = value;
}

Variant::Variant(float value) noexcept : Variant() {
  vt = VT_R4;
  fltVal = value;
}

Variant::Variant(double value) noexcept : Variant() {
  vt = VT_R8;
  dblVal = value;
}

Variant::Variant(std::u16string_view text) : Variant() {
  // The string is allocated before the tag is set, so the tag never announces a string that is not
  // there.
  bstrVal = Bstr(text).Detach();
  vt = VT_BSTR;
}

Variant::Variant(const char16_t* text) : Variant() {
  if (text != nullptr) *this = Variant(std::u16string_view(text));
  // A null text thus still becomes VT_BSTR rather than VT_EMPTY.
  vt = VT_BSTR;
}

Variant::Variant(const Bstr& text) : Variant(text.View()) {}

Variant::Variant(IDispatch* object) noexcept : Variant() {
  vt = VT_DISPATCH;
  pdispVal = object;
  // pdispVal and punkVal share one slot, so the count goes through either; the caller keeps its
  // own reference.
  if (punkVal != nullptr) punkVal->AddRef();
}

Variant::Variant(IUnknown* object) noexcept : Variant() {
  vt = VT_UNKNOWN;
  punkVal = object;
  if (punkVal != nullptr) punkVal->AddRef();
}

Variant Variant::Date(DATE days) noexcept {
  Variant value;
  value.vt = VT_DATE;
  value.date = days;
  return value;
}

Variant Variant::ErrorValue(SCODE code) noexcept {
  Variant value;
  value.vt = VT_ERROR;
  value.scode = code;
  return value;
}

Variant Variant::Null() noexcept {
  Variant value;
  value.vt = VT_NULL;
  return value;
}

// Takes the content over without copying or counting, then empties raw so that it is not freed
// twice.
Variant Variant::Adopt(VARIANT& raw) noexcept {
  Variant owned;
  static_cast<VARIANT&>(owned) = raw;
  VariantInit(&raw);
  return owned;
}

Variant::Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}

Variant::Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}

Variant& Variant::operator=(const Variant& other) {
  // The copy is made before the old content goes, so a throwing copy leaves this value unchanged.
  if (this != &other) *this = Variant(other);
  return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
  // Without this test a self-move would free the content and then take over an empty value.
  if (this != &other) {
    VariantClear(this);
    static_cast<VARIANT&>(*this) = other.Detach();
  }
  return *this;
}

// The caller now owns the content and must clear it or pass it on.
VARIANT Variant::Detach() noexcept {
  VARIANT raw = *this;
  VariantInit(this);
  return raw;
}

Variant Variant::ConvertedTo(VARTYPE type) const {
  Variant converted;
  // With flags 0 a boolean turned into text becomes "-1" or "0", not "True" or "False".
  ThrowIfFailed(VariantChangeType(&converted, this, 0, type), "converting a VARIANT");
  return converted;
}

}  // namespace com
