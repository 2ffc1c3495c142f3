// Asking an object of a control for an interface that the caller cannot do without.
#pragma once

#include "platform/com/error.h"
#include "platform/com/hresult.h"
#include "platform/com/ptr.h"

namespace vlmx {

/// The interface I of an object. A null object, or one that does not answer I, raises the COM
/// error E_POINTER; any other failure of the query is raised unchanged.
template <typename I>
com::Ptr<I> RequireInterface(com::IUnknown* object) {
  if (object == nullptr) throw com::Error(com::E_POINTER, "no object where an interface is needed");
  void* face = nullptr;
  const com::HRESULT hr = object->QueryInterface(I::Iid, &face);
  if (hr == com::E_NOINTERFACE) throw com::Error(com::E_POINTER, "the object does not answer the interface");
  com::ThrowIfFailed(hr, "QueryInterface");
  return com::Ptr<I>::Adopt(static_cast<I*>(face));
}

}  // namespace vlmx
