// VARIANT: the tagged value of automation calls, 24 bytes as on 64-bit Windows, and its owner.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/com/bstr.h"
#include "platform/com/hresult.h"
#include "platform/com/types.h"

namespace com {

class IUnknown;
class IDispatch;
struct SAFEARRAY;

/// Days since 30 December 1899; the fraction is the time of day.
using DATE = double;

/// A currency amount, in units of 1/10000.
struct CY {
  int64_t int64;
};

/// A value tagged with its VARTYPE. Owned values (BSTR, interfaces, arrays) are freed by
/// VariantClear; VT_BYREF values point at storage that the caller owns.
struct VARIANT {
  VARTYPE vt;
  uint16_t wReserved1;
  uint16_t wReserved2;
  uint16_t wReserved3;
  union {
    int64_t llVal;
    int32_t lVal;
    uint8_t bVal;
    int16_t iVal;
    float fltVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    SCODE scode;
    CY cyVal;
    DATE date;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    SAFEARRAY* parray;
    uint8_t* pbVal;
    int16_t* piVal;
    int32_t* plVal;
    int64_t* pllVal;
    float* pfltVal;
    double* pdblVal;
    VARIANT_BOOL* pboolVal;
    SCODE* pscode;
    CY* pcyVal;
    DATE* pdate;
    BSTR* pbstrVal;
    IUnknown** ppunkVal;
    IDispatch** ppdispVal;
    SAFEARRAY** pparray;
    VARIANT* pvarVal;
    void* byref;
    int8_t cVal;
    uint16_t uiVal;
    uint32_t ulVal;
    uint64_t ullVal;
    int32_t intVal;
    uint32_t uintVal;
    int8_t* pcVal;
    uint16_t* puiVal;
    uint32_t* pulVal;
    uint64_t* pullVal;
    int32_t* pintVal;
    uint32_t* puintVal;
    struct {
      void* pvRecord;
      void* pRecInfo;
    } record;
  };
};
static_assert(sizeof(VARIANT) == 24, "VARIANT must keep the 64-bit Windows layout");

/// A VARIANT used as an argument.
using VARIANTARG = VARIANT;

/// Sets the value to VT_EMPTY without freeing anything.
void VariantInit(VARIANT* value);
/// Frees what the value owns and leaves it VT_EMPTY.
HRESULT VariantClear(VARIANT* value);
/// Whether a value of `type` owns something that clearing frees: an array, a string or an
/// interface. Scalars and references own nothing.
constexpr bool OwnsResources(VARTYPE type) {
  if ((type & VT_BYREF) != 0) return false;
  return (type & VT_ARRAY) != 0 || type == VT_BSTR || type == VT_DISPATCH || type == VT_UNKNOWN;
}
/// Clears `dest`, then makes it a deep copy of `source` (strings and arrays copied, interfaces
/// counted). A VT_BYREF source is copied as the reference.
HRESULT VariantCopy(VARIANT* dest, const VARIANT* source);
/// Like VariantCopy, but a VT_BYREF source is copied as the value it points at.
HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* source);

/// The bytes that a scalar of base type `base` takes in the union (pointers: 8).
size_t ValueWidth(VARTYPE base);

/// Whether a value is the "omitted optional argument" marker.
bool IsOmitted(const VARIANT& value);

/// Owns one VARIANT; it is a VARIANT, so an array of them is a VARIANTARG block.
class Variant : public VARIANT {
 public:
  /// VT_EMPTY.
  Variant() noexcept { VariantInit(this); }
  /// A deep copy; throws com::Error when the value cannot be copied.
  explicit Variant(const VARIANT& other);
  explicit Variant(int32_t value) noexcept;
  explicit Variant(int16_t value) noexcept;
  explicit Variant(uint8_t value) noexcept;
  explicit Variant(uint16_t value) noexcept;
  explicit Variant(uint32_t value) noexcept;
  explicit Variant(int64_t value) noexcept;
  explicit Variant(uint64_t value) noexcept;
  explicit Variant(float value) noexcept;
  explicit Variant(double value) noexcept;
  /// VT_BOOL; only a real bool converts, never a pointer or number.
  template <std::same_as<bool> B>
  explicit Variant(B value) noexcept : Variant() {
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  }
  /// VT_BSTR with a copy of the text.
  explicit Variant(std::u16string_view text);
  /// VT_BSTR with a copy of the text; null gives the null string, which reads as empty.
  explicit Variant(const char16_t* text);
  explicit Variant(const Bstr& text);
  /// VT_DISPATCH, counting a reference; null is allowed.
  explicit Variant(IDispatch* object) noexcept;
  /// VT_UNKNOWN, counting a reference; null is allowed.
  explicit Variant(IUnknown* object) noexcept;

  /// VT_DATE.
  static Variant Date(DATE days) noexcept;
  /// VT_ERROR with the code.
  static Variant ErrorValue(SCODE code) noexcept;
  /// An omitted optional argument: VT_ERROR with DISP_E_PARAMNOTFOUND.
  static Variant Omitted() noexcept { return ErrorValue(DISP_E_PARAMNOTFOUND); }
  /// VT_NULL.
  static Variant Null() noexcept;
  /// Takes over a raw value and leaves `raw` VT_EMPTY; no copy.
  static Variant Adopt(VARIANT& raw) noexcept;

  Variant(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept;
  // Most values die empty or scalar (every call's result and arguments): they need no call.
  ~Variant() {
    if (OwnsResources(vt)) VariantClear(this);
  }

  /// Gives the value up to the caller, who must clear it; this object becomes VT_EMPTY.
  VARIANT Detach() noexcept;
  /// Clears the value and gives its address for an out parameter.
  VARIANT* Out() noexcept {
    if (!IsEmpty()) VariantClear(this);
    return this;
  }
  void Clear() noexcept { VariantClear(this); }

  VARTYPE Type() const noexcept { return vt; }
  bool IsEmpty() const noexcept { return vt == VT_EMPTY; }
  bool IsOmitted() const noexcept { return com::IsOmitted(*this); }

  /// A copy converted to `type` (see VariantChangeType); throws com::Error when it cannot be.
  Variant ConvertedTo(VARTYPE type) const;
};
static_assert(sizeof(Variant) == sizeof(VARIANT), "a Variant block must be a VARIANTARG block");

}  // namespace com
