// SAFEARRAY: a bounded array of automation values, enough for integer lists and by-ref arrays.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"
#include "platform/com/types.h"

namespace com {

/// The bounds of one dimension.
struct SAFEARRAYBOUND {
  uint32_t cElements;
  int32_t lLbound;
};

/// An array descriptor; the element type is kept beside it (SafeArrayGetVartype).
struct SAFEARRAY {
  uint16_t cDims;
  uint16_t fFeatures;
  uint32_t cbElements;
  uint32_t cLocks;
  void* pvData;
  SAFEARRAYBOUND rgsabound[1];  // cDims entries, in the order given at creation
};

/// A new array of `dims` dimensions, zero-filled; null for an unsupported type or no memory.
/// Supported element types: the integer and real types, VT_BOOL, VT_DATE, VT_ERROR, VT_BSTR,
/// VT_VARIANT, VT_DISPATCH and VT_UNKNOWN.
SAFEARRAY* SafeArrayCreate(VARTYPE type, uint32_t dims, const SAFEARRAYBOUND* bounds);
/// A new one-dimensional array.
SAFEARRAY* SafeArrayCreateVector(VARTYPE type, int32_t lowerBound, uint32_t count);
/// Frees the array and what its elements own; DISP_E_ARRAYISLOCKED while data is accessed.
HRESULT SafeArrayDestroy(SAFEARRAY* array);
/// A deep copy.
HRESULT SafeArrayCopy(const SAFEARRAY* array, SAFEARRAY** copy);

uint32_t SafeArrayGetDim(const SAFEARRAY* array);
uint32_t SafeArrayGetElemsize(const SAFEARRAY* array);
/// The element type.
HRESULT SafeArrayGetVartype(const SAFEARRAY* array, VARTYPE* type);
/// The bounds of dimension `dim`, counted from 1.
HRESULT SafeArrayGetLBound(const SAFEARRAY* array, uint32_t dim, int32_t* bound);
HRESULT SafeArrayGetUBound(const SAFEARRAY* array, uint32_t dim, int32_t* bound);

/// Copies an element out (strings and variants deeply, interfaces counted). `indices` has one
/// entry per dimension, in the order of creation; the first dimension varies fastest in memory.
HRESULT SafeArrayGetElement(const SAFEARRAY* array, const int32_t* indices, void* value);
/// Copies a value in, freeing the element it replaces. For VT_BSTR, VT_DISPATCH and VT_UNKNOWN,
/// `value` is the string or interface pointer itself; otherwise it points at the value.
HRESULT SafeArrayPutElement(SAFEARRAY* array, const int32_t* indices, const void* value);

/// Locks the array and gives its data block.
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);

}  // namespace com
