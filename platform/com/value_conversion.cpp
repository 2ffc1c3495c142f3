/*
 * Takes objects, arrays and converted values out of VARIANTs for the conversion traits, and writes
 * results back through VT_BYREF arguments. Failed HRESULTs from the calls below become exceptions
 * in most places. ObjectOf and ArrayOf only lend what the variant holds, whereas CoercedTo,
 * VectorElement and MakeVector return something the caller owns. Reading a vector runs through
 * ArrayOf, VectorLength and VectorElement in that order.
 */
#include "platform/com/value_conversion.h"

#include <cstring>
#include <string>

#include "platform/com/coercion.h"

namespace com {
namespace {

std::string MismatchText(VARTYPE from, VARTYPE to) {
  return "cannot convert a value of type " + std::to_string(from) + " to type " + std::to_string(to);
}

bool IsObjectType(VARTYPE type) { return type == VT_DISPATCH || type == VT_UNKNOWN; }

// Where an array element's value sits in a VARIANT of the array's element type.
const void* ElementSource(const VARIANT& value, VARTYPE type) {
  if (type == VT_VARIANT) return &value;
  // SafeArrayPutElement expects strings and interfaces as the pointer itself, and other types as
  // the address of the value.
  if (type == VT_BSTR) return value.bstrVal;
  if (IsObjectType(type)) return value.punkVal;
  // The union members share one address, so this serves a scalar of whatever width.
  return &value.llVal;
}

}  // namespace

Variant CoercedTo(const VARIANT& value, VARTYPE type) {
  Variant converted;
  const HRESULT hr = VariantChangeType(&converted, &value, 0, type);
  if (FAILED(hr)) throw Error(hr, MismatchText(value.vt, type));
  return converted;
}

// The pointer is borrowed: no reference is counted, so it must not be released or outlive the
// variant's hold on it.
IUnknown* ObjectOf(const VARIANT& value) {
  const VARIANT& plain = value.vt == (VT_BYREF | VT_VARIANT) ? *value.pvarVal : value;
  const VARTYPE base = plain.vt & ~VT_BYREF;
  if (base == VT_EMPTY || base == VT_NULL) return nullptr;
  if (!IsObjectType(base)) throw Error(DISP_E_TYPEMISMATCH, MismatchText(plain.vt, VT_UNKNOWN));
  // VT_DISPATCH is read through the IUnknown members too, since they share the same slot in the
  // union.
  return (plain.vt & VT_BYREF) ? *plain.ppunkVal : plain.punkVal;
}

const SAFEARRAY* ArrayOf(const VARIANT& value) {
  const VARIANT& plain = value.vt == (VT_BYREF | VT_VARIANT) ? *value.pvarVal : value;
  if ((plain.vt & VT_ARRAY) == 0) throw Error(DISP_E_TYPEMISMATCH, MismatchText(plain.vt, VT_ARRAY));
  return (plain.vt & VT_BYREF) ? *plain.pparray : plain.parray;
}

uint32_t VectorLength(const SAFEARRAY* array) {
  // A null array counts as empty, so a loop over the length never reaches VectorElement with it.
  if (array == nullptr) return 0;
  if (SafeArrayGetDim(array) != 1) throw Error(DISP_E_TYPEMISMATCH, "the array has more than one dimension");
  return array->rgsabound[0].cElements;
}

Variant VectorElement(const SAFEARRAY* array, uint32_t index) {
  VARTYPE type = VT_EMPTY;
  ThrowIfFailed(SafeArrayGetVartype(array, &type), "reading an array");
  // The index counts from 0 but the array may not: with a lower bound of 1, index 0 reads position
  // 1.
  const int32_t position = array->rgsabound[0].lLbound + static_cast<int32_t>(index);
  Variant element;
  if (type == VT_VARIANT) {
    ThrowIfFailed(SafeArrayGetElement(array, &position, &element), "reading an array element");
  } else {
    ThrowIfFailed(SafeArrayGetElement(array, &position, &element.llVal), "reading an array element");
    // The tag is set only after the read succeeded; until then the element is VT_EMPTY and claims
    // to own nothing.
    element.vt = type;
  }
  return element;
}

SAFEARRAY* MakeVector(VARTYPE type, const std::vector<Variant>& values) {
  SAFEARRAY* array = SafeArrayCreateVector(type, 0, static_cast<uint32_t>(values.size()));
  if (array == nullptr) throw Error(E_OUTOFMEMORY, "creating an array");
  for (size_t i = 0; i < values.size(); ++i) {
    const int32_t position = static_cast<int32_t>(i);
    const Variant element = type == VT_VARIANT ? values[i] : CoercedTo(values[i], type);
    // The array stores its own copy or reference, so the element can be released at the end of
    // each round.
    const HRESULT hr = SafeArrayPutElement(array, &position, ElementSource(element, type));
    if (FAILED(hr)) {
      SafeArrayDestroy(array);
      throw Error(hr, "filling an array");
    }
  }
  return array;
}

void StoreThroughReference(const VARIANT& reference, const VARIANT& value) {
  const VARTYPE target = reference.vt & ~VT_BYREF;
  if ((reference.vt & VT_BYREF) == 0 || reference.byref == nullptr) {
    throw Error(DISP_E_TYPEMISMATCH, "the argument is not passed by reference");
  }
  if (target == VT_VARIANT) {
    ThrowIfFailed(VariantCopy(reference.pvarVal, &value), "storing a by-reference argument");
    return;
  }
  // Conversion comes before the old value is freed, so a failed one leaves the target untouched.
  Variant converted = CoercedTo(value, target);
  if (target & VT_ARRAY) {
    SafeArrayDestroy(*reference.pparray);
    *reference.pparray = converted.Detach().parray;
  } else if (target == VT_BSTR) {
    SysFreeString(*reference.pbstrVal);
    *reference.pbstrVal = converted.Detach().bstrVal;
  } else if (IsObjectType(target)) {
    if (*reference.ppunkVal != nullptr) (*reference.ppunkVal)->Release();
    *reference.ppunkVal = converted.Detach().punkVal;
  } else {
    // Only the width of the target type is written: a VT_BOOL target gets 2 bytes, and memory
    // beside it stays as it was.
    std::memcpy(reference.byref, &converted.llVal, ValueWidth(target));
  }
}

}  // namespace com
