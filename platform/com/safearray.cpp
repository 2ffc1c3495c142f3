#include "platform/com/safearray.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/com/bstr.h"
#include "platform/com/unknown.h"
#include "platform/com/variant.h"

namespace com {
namespace {

// The descriptor is allocated behind a small header that keeps the element type.
struct ArrayBlock {
  VARTYPE type;
  SAFEARRAY array;
};

constexpr uint32_t kMaxDims = 64;
constexpr size_t kMaxDataBytes = size_t{1} << 31;

ArrayBlock* BlockOf(const SAFEARRAY* array) {
  auto* bytes = reinterpret_cast<const char*>(array) - offsetof(ArrayBlock, array);
  return reinterpret_cast<ArrayBlock*>(const_cast<char*>(bytes));
}

uint32_t ElementSize(VARTYPE type) {
  switch (type) {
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
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_DATE:
    case VT_CY:
      return 8;
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return sizeof(void*);
    case VT_VARIANT:
      return sizeof(VARIANT);
    default:
      return 0;
  }
}

bool IsInterface(VARTYPE type) { return type == VT_DISPATCH || type == VT_UNKNOWN; }

// The number of elements; false when the data would pass the size limit.
bool CountElements(uint32_t dims, const SAFEARRAYBOUND* bounds, uint32_t elementSize, size_t* count) {
  *count = 1;
  for (uint32_t d = 0; d < dims; ++d) {
    const uint32_t n = bounds[d].cElements;
    if (n != 0 && *count > kMaxDataBytes / elementSize / n) return false;
    *count *= n;
  }
  return true;
}

size_t TotalElements(const SAFEARRAY* array) {
  size_t count = 1;
  for (uint32_t d = 0; d < array->cDims; ++d) count *= array->rgsabound[d].cElements;
  return count;
}

void* ElementAt(const SAFEARRAY* array, size_t index) {
  return static_cast<char*>(array->pvData) + index * array->cbElements;
}

// The flat position of an element; false when an index is out of bounds.
bool FlatIndex(const SAFEARRAY* array, const int32_t* indices, size_t* flat) {
  size_t position = 0;
  size_t stride = 1;
  for (uint32_t d = 0; d < array->cDims; ++d) {
    const SAFEARRAYBOUND& bound = array->rgsabound[d];
    const int64_t offset = int64_t{indices[d]} - bound.lLbound;
    if (offset < 0 || offset >= int64_t{bound.cElements}) return false;
    position += static_cast<size_t>(offset) * stride;
    stride *= bound.cElements;
  }
  *flat = position;
  return true;
}

void FreeElement(VARTYPE type, void* element) {
  if (type == VT_BSTR) {
    SysFreeString(*static_cast<BSTR*>(element));
  } else if (type == VT_VARIANT) {
    VariantClear(static_cast<VARIANT*>(element));
  } else if (IsInterface(type)) {
    if (auto* object = *static_cast<IUnknown**>(element)) object->Release();
  }
}

// Copies one element into uninitialised storage.
HRESULT CopyElement(VARTYPE type, const void* from, void* to, uint32_t size) {
  if (type == VT_BSTR) {
    BSTR text = *static_cast<const BSTR*>(from);
    BSTR copy = text ? SysAllocStringLen(text, SysStringLen(text)) : nullptr;
    if (text != nullptr && copy == nullptr) return E_OUTOFMEMORY;
    *static_cast<BSTR*>(to) = copy;
    return S_OK;
  }
  if (type == VT_VARIANT) {
    VariantInit(static_cast<VARIANT*>(to));
    return VariantCopy(static_cast<VARIANT*>(to), static_cast<const VARIANT*>(from));
  }
  std::memcpy(to, from, size);
  if (IsInterface(type)) {
    if (auto* object = *static_cast<IUnknown* const*>(from)) object->AddRef();
  }
  return S_OK;
}

bool IsValidDimension(const SAFEARRAY* array, uint32_t dim) {
  return array != nullptr && dim >= 1 && dim <= array->cDims;
}

}  // namespace

SAFEARRAY* SafeArrayCreate(VARTYPE type, uint32_t dims, const SAFEARRAYBOUND* bounds) {
  const uint32_t size = ElementSize(type);
  if (size == 0 || dims == 0 || dims > kMaxDims || bounds == nullptr) return nullptr;
  size_t count = 0;
  if (!CountElements(dims, bounds, size, &count)) return nullptr;
  const size_t blockBytes = sizeof(ArrayBlock) + (dims - 1) * sizeof(SAFEARRAYBOUND);
  auto* block = static_cast<ArrayBlock*>(std::calloc(1, blockBytes));
  if (block == nullptr) return nullptr;
  block->type = type;
  SAFEARRAY* array = &block->array;
  array->cDims = static_cast<uint16_t>(dims);
  array->cbElements = size;
  std::memcpy(array->rgsabound, bounds, dims * sizeof(SAFEARRAYBOUND));
  array->pvData = std::calloc(count == 0 ? 1 : count, size);
  if (array->pvData == nullptr) {
    std::free(block);
    return nullptr;
  }
  return array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, int32_t lowerBound, uint32_t count) {
  const SAFEARRAYBOUND bound{count, lowerBound};
  return SafeArrayCreate(type, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (array == nullptr) return S_OK;
  if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
  const VARTYPE type = BlockOf(array)->type;
  const size_t count = TotalElements(array);
  for (size_t i = 0; i < count; ++i) FreeElement(type, ElementAt(array, i));
  std::free(array->pvData);
  std::free(BlockOf(array));
  return S_OK;
}

HRESULT SafeArrayCopy(const SAFEARRAY* array, SAFEARRAY** copy) {
  if (copy == nullptr) return E_POINTER;
  *copy = nullptr;
  if (array == nullptr) return S_OK;
  const VARTYPE type = BlockOf(array)->type;
  SAFEARRAY* result = SafeArrayCreate(type, array->cDims, array->rgsabound);
  if (result == nullptr) return E_OUTOFMEMORY;
  const size_t count = TotalElements(array);
  for (size_t i = 0; i < count; ++i) {
    const HRESULT hr = CopyElement(type, ElementAt(array, i), ElementAt(result, i), array->cbElements);
    if (FAILED(hr)) {
      SafeArrayDestroy(result);
      return hr;
    }
  }
  *copy = result;
  return S_OK;
}

uint32_t SafeArrayGetDim(const SAFEARRAY* array) { return array ? array->cDims : 0; }

uint32_t SafeArrayGetElemsize(const SAFEARRAY* array) { return array ? array->cbElements : 0; }

HRESULT SafeArrayGetVartype(const SAFEARRAY* array, VARTYPE* type) {
  if (array == nullptr || type == nullptr) return E_INVALIDARG;
  *type = BlockOf(array)->type;
  return S_OK;
}

HRESULT SafeArrayGetLBound(const SAFEARRAY* array, uint32_t dim, int32_t* bound) {
  if (bound == nullptr) return E_INVALIDARG;
  if (!IsValidDimension(array, dim)) return DISP_E_BADINDEX;
  *bound = array->rgsabound[dim - 1].lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(const SAFEARRAY* array, uint32_t dim, int32_t* bound) {
  if (bound == nullptr) return E_INVALIDARG;
  if (!IsValidDimension(array, dim)) return DISP_E_BADINDEX;
  const SAFEARRAYBOUND& b = array->rgsabound[dim - 1];
  *bound = static_cast<int32_t>(int64_t{b.lLbound} + b.cElements - 1);
  return S_OK;
}

HRESULT SafeArrayGetElement(const SAFEARRAY* array, const int32_t* indices, void* value) {
  if (array == nullptr || indices == nullptr || value == nullptr) return E_INVALIDARG;
  size_t flat = 0;
  if (!FlatIndex(array, indices, &flat)) return DISP_E_BADINDEX;
  return CopyElement(BlockOf(array)->type, ElementAt(array, flat), value, array->cbElements);
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const int32_t* indices, const void* value) {
  if (array == nullptr || indices == nullptr) return E_INVALIDARG;
  size_t flat = 0;
  if (!FlatIndex(array, indices, &flat)) return DISP_E_BADINDEX;
  const VARTYPE type = BlockOf(array)->type;
  const bool byPointer = type == VT_BSTR || IsInterface(type);
  if (value == nullptr && !byPointer) return E_INVALIDARG;
  void* slot = ElementAt(array, flat);
  // Copy first, so that a failed copy leaves the old element in place.
  alignas(VARIANT) unsigned char fresh[sizeof(VARIANT)];
  const HRESULT hr = CopyElement(type, byPointer ? &value : value, fresh, array->cbElements);
  if (FAILED(hr)) return hr;
  FreeElement(type, slot);
  std::memcpy(slot, fresh, array->cbElements);
  return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (array == nullptr || data == nullptr) return E_INVALIDARG;
  ++array->cLocks;
  *data = array->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
  if (array == nullptr) return E_INVALIDARG;
  if (array->cLocks == 0) return E_UNEXPECTED;
  --array->cLocks;
  return S_OK;
}

}  // namespace com
