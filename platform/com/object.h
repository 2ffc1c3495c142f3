// com::Object: reference counting and QueryInterface for a class that implements interfaces.
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace com {

/// Implements IUnknown for the interfaces listed (each with a declared Iid). The first one is
/// the object's IUnknown identity. Objects are made with com::Make and delete themselves with
/// the last Release.
template <typename First, typename... Rest>
class Object : public First, public Rest... {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = FindFace(iid);
    if (*object == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return ++references_; }
  uint32_t Release() override {
    const uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

 private:
  template <typename I>
  static bool Answers(const IID& iid) {
    if (iid == I::Iid) return true;
    return std::is_base_of_v<IDispatch, I> && iid == IDispatch::Iid;
  }

  template <typename I>
  bool TryFace(const IID& iid, void*& face) {
    if (!Answers<I>(iid)) return false;
    face = static_cast<I*>(this);
    return true;
  }

  void* FindFace(const IID& iid) {
    if (iid == IUnknown::Iid) return static_cast<IUnknown*>(static_cast<First*>(this));
    void* face = nullptr;
    TryFace<First>(iid, face) || (TryFace<Rest>(iid, face) || ...);
    return face;
  }

  std::atomic<uint32_t> references_{0};
};

/// Creates an object and returns the first reference to it.
template <typename T, typename... Args>
Ptr<T> Make(Args&&... args) {
  return Ptr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace com
