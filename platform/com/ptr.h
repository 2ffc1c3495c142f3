// com::Ptr: a counted interface pointer that throws E_POINTER when used null.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/com/error.h"
#include "platform/com/unknown.h"

namespace com {

/// Whether an interface declares its id (`static constexpr IID Iid`).
template <typename T>
concept HasIid = requires {
  { T::Iid } -> std::convertible_to<IID>;
};

/// Asks `object` for interface `T`: QueryInterface when T has an id, otherwise (an
/// implementation class) a checked cast. Null when the object has no such face; counts a
/// reference on success.
template <typename T>
T* QueryAs(IUnknown* object) noexcept {
  if (object == nullptr) return nullptr;
  if constexpr (HasIid<T>) {
    void* face = nullptr;
    return SUCCEEDED(object->QueryInterface(T::Iid, &face)) ? static_cast<T*>(face) : nullptr;
  } else {
    T* face = dynamic_cast<T*>(object);
    if (face != nullptr) face->AddRef();
    return face;
  }
}

/// Owns one reference to an interface. Reaching through a null pointer throws com::Error with
/// E_POINTER, as the compiler's COM support does.
template <typename T>
class Ptr {
 public:
  Ptr() noexcept = default;
  Ptr(std::nullptr_t) noexcept {}
  /// Shares `raw`, counting a reference.
  explicit Ptr(T* raw) noexcept : raw_(raw) { AddRefRaw(); }
  /// Takes over a reference that the caller already holds.
  static Ptr Adopt(T* raw) noexcept {
    Ptr owned;
    owned.raw_ = raw;
    return owned;
  }

  Ptr(const Ptr& other) noexcept : Ptr(other.raw_) {}
  Ptr(Ptr&& other) noexcept : raw_(other.Detach()) {}
  /// Upcast from a pointer to a derived interface or class.
  template <typename U>
  requires(std::convertible_to<U*, T*> && !std::same_as<U, T>) Ptr(const Ptr<U>& other)
  noexcept : Ptr(static_cast<T*>(other.Get())) {}
  template <typename U>
  requires(std::convertible_to<U*, T*> && !std::same_as<U, T>) Ptr(Ptr<U>&& other)
  noexcept : raw_(other.Detach()) {}

  Ptr& operator=(Ptr other) noexcept {
    std::swap(raw_, other.raw_);
    return *this;
  }
  ~Ptr() { Reset(); }

  /// The interface; throws com::Error(E_POINTER) when null.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }

  /// The raw pointer, null allowed, still owned here.
  T* Get() const noexcept { return raw_; }
  explicit operator bool() const noexcept { return raw_ != nullptr; }

  /// Releases the reference and leaves the pointer null.
  void Reset() noexcept {
    if (T* raw = Detach()) static_cast<IUnknown*>(raw)->Release();
  }
  /// Gives the reference up to the caller.
  T* Detach() noexcept { return std::exchange(raw_, nullptr); }
  /// Releases the current reference and gives the address for an out parameter.
  T** Out() noexcept {
    Reset();
    return &raw_;
  }
  /// The same, typed for QueryInterface and CoCreateInstance.
  void** OutVoid() noexcept { return reinterpret_cast<void**>(Out()); }

  /// Another interface of the same object; throws E_POINTER when null, E_NOINTERFACE when the
  /// object lacks it.
  template <typename U>
  Ptr<U> As() const {
    Ptr<U> face = TryAs<U>();
    if (!face) throw Error(E_NOINTERFACE, "the object does not offer the interface asked for");
    return face;
  }
  /// Another interface of the same object, or null (also when this pointer is null).
  template <typename U>
  Ptr<U> TryAs() const noexcept {
    return Ptr<U>::Adopt(QueryAs<U>(static_cast<IUnknown*>(raw_)));
  }

  friend bool operator==(const Ptr& a, const Ptr& b) noexcept { return a.raw_ == b.raw_; }
  friend bool operator==(const Ptr& a, std::nullptr_t) noexcept { return a.raw_ == nullptr; }

 private:
  T* Checked() const {
    if (raw_ == nullptr) throw Error(E_POINTER, "call through a null interface pointer");
    return raw_;
  }
  void AddRefRaw() noexcept {
    if (raw_ != nullptr) static_cast<IUnknown*>(raw_)->AddRef();
  }

  T* raw_ = nullptr;
};

}  // namespace com
