// com::Dispatch: the client side of IDispatch, the base of the typed wrappers.
//
//   class Range : public com::Dispatch {
//    public:
//     using Dispatch::Dispatch;
//     int32_t Start() const { return Get<int32_t>(u"Start"); }
//   };
//
// Typed and by-name calls take one path: look the id up (cached per implementing class),
// convert the arguments, Invoke, convert the result. A failure throws com::Error.
#pragma once

#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"
#include "platform/com/value_conversion.h"

namespace com {

/// A by-reference argument of a client call; the callee's value is copied back after it.
template <typename T>
struct RefArg {
  T* target;
};
/// Passes `target` by reference: `window.Call(u"GetPoint", com::Ref(left), com::Ref(top))`.
template <typename T>
RefArg<T> Ref(T& target) {
  return RefArg<T>{&target};
}

namespace client {

// One argument of a client call, converted for the call.
template <typename A>
struct PackedArg {
  explicit PackedArg(const A& argument) : value(ToVariant(argument)) {}
  const VARIANT& Packed() const { return value; }
  void CopyBack() {}
  Variant value;
};

// A variant argument is passed as it stands: the caller keeps it alive for the call, so no copy.
template <>
struct PackedArg<Variant> {
  explicit PackedArg(const Variant& argument) : value(argument) {}
  const VARIANT& Packed() const { return value; }
  void CopyBack() {}
  const Variant& value;
};

template <typename T>
struct PackedArg<RefArg<T>> {
  explicit PackedArg(const RefArg<T>& ref) : target(ref.target), storage(ToVariant(*ref.target)) {
    VariantInit(&reference);
    if constexpr (std::is_same_v<T, Variant>) {
      reference.vt = VT_BYREF | VT_VARIANT;
      reference.pvarVal = &storage;
    } else {
      reference.vt = VT_BYREF | storage.vt;
      reference.byref = &storage.llVal;
    }
  }
  PackedArg(const PackedArg&) = delete;
  PackedArg& operator=(const PackedArg&) = delete;
  const VARIANT& Packed() const { return reference; }
  void CopyBack() { *target = FromVariant<T>(storage); }

  T* target;
  Variant storage;
  VARIANT reference;
};

/// Calls a member; `arguments` are in the member's order. Throws com::Error, naming `name`.
Variant InvokeChecked(IDispatch* object, DISPID id, std::u16string_view name, uint16_t flags,
                      std::span<const VARIANT* const> arguments, const VARIANT* putValue);
/// The id of a member name, cached per implementing class; throws com::Error.
DISPID CachedIdOf(IDispatch* object, std::u16string_view name);
/// Rethrows a result conversion failure with the member named.
[[noreturn]] void ThrowResultError(std::u16string_view name, const Error& error);

}  // namespace client

/// A late-bound object: the base of the typed wrappers of platform/word and platform/addin.
class Dispatch {
 public:
  Dispatch() = default;
  explicit Dispatch(Ptr<IDispatch> object) noexcept : object_(std::move(object)) {}

  const Ptr<IDispatch>& Object() const noexcept { return object_; }
  IDispatch* Raw() const noexcept { return object_.Get(); }
  /// Whether an object is there; null is how Word answers "none" (e.g. Next at the end).
  explicit operator bool() const noexcept { return static_cast<bool>(object_); }

  /// Reads a property (DISPATCH_PROPERTYGET), passing `args` as its arguments.
  template <typename R = Variant, typename... A>
  R Get(std::u16string_view name, const A&... args) const {
    return Returned<R>(name, Perform(IdOf(name), name, DISPATCH_PROPERTYGET, nullptr, args...));
  }
  template <typename R = Variant, typename... A>
  R Get(DISPID id, const A&... args) const {
    return Returned<R>({}, Perform(id, {}, DISPATCH_PROPERTYGET, nullptr, args...));
  }

  /// Sets a property (DISPATCH_PROPERTYPUT); `args` are the property's own arguments.
  template <typename V, typename... A>
  void Put(std::u16string_view name, const V& value, const A&... args) const {
    const Variant packed = ToVariant(value);
    Perform(IdOf(name), name, DISPATCH_PROPERTYPUT, &packed, args...);
  }
  template <typename V, typename... A>
  void Put(DISPID id, const V& value, const A&... args) const {
    const Variant packed = ToVariant(value);
    Perform(id, {}, DISPATCH_PROPERTYPUT, &packed, args...);
  }

  /// Sets an object property by reference (DISPATCH_PROPERTYPUTREF).
  template <typename V, typename... A>
  void PutRef(std::u16string_view name, const V& value, const A&... args) const {
    const Variant packed = ToVariant(value);
    Perform(IdOf(name), name, DISPATCH_PROPERTYPUTREF, &packed, args...);
  }

  /// Calls a method (DISPATCH_METHOD).
  template <typename R = void, typename... A>
  R Call(std::u16string_view name, const A&... args) const {
    return Returned<R>(name, Perform(IdOf(name), name, DISPATCH_METHOD, nullptr, args...));
  }
  template <typename R = void, typename... A>
  R Call(DISPID id, const A&... args) const {
    return Returned<R>({}, Perform(id, {}, DISPATCH_METHOD, nullptr, args...));
  }

  /// The dispatch id of a member; throws com::Error (DISP_E_UNKNOWNNAME) for an unknown one.
  DISPID IdOf(std::u16string_view name) const { return client::CachedIdOf(Raw(), name); }

 private:
  template <typename... A>
  Variant Perform(DISPID id, std::u16string_view name, uint16_t flags, const VARIANT* putValue,
                  const A&... args) const {
    // Built in place: by-reference arguments point into their own storage.
    std::tuple<client::PackedArg<A>...> packed(args...);
    return PerformPacked(id, name, flags, putValue, packed, std::index_sequence_for<A...>{});
  }

  template <typename Packed, size_t... I>
  Variant PerformPacked(DISPID id, std::u16string_view name, uint16_t flags, const VARIANT* putValue,
                        Packed& packed, std::index_sequence<I...>) const {
    const VARIANT* arguments[] = {&std::get<I>(packed).Packed()..., nullptr};
    Variant result = client::InvokeChecked(
        Raw(), id, name, flags, std::span<const VARIANT* const>(arguments, sizeof...(I)), putValue);
    (std::get<I>(packed).CopyBack(), ...);
    return result;
  }

  template <typename R>
  static R Returned(std::u16string_view name, Variant result) {
    if constexpr (std::is_void_v<R>) {
      return;
    } else if constexpr (std::is_same_v<R, Variant>) {
      return result;
    } else {
      try {
        return FromVariant<R>(result);
      } catch (const Error& error) {
        client::ThrowResultError(name, error);
      }
    }
  }

  Ptr<IDispatch> object_;
};

/// Typed wrappers travel as their object.
template <typename W>
struct VariantTraits<W, std::enable_if_t<std::is_base_of_v<Dispatch, W>>> {
  static constexpr VARTYPE kType = VT_DISPATCH;
  static Variant To(const W& wrapper) { return Variant(wrapper.Raw()); }
  static W From(const VARIANT& v) { return W(FromVariant<Ptr<IDispatch>>(v)); }
};

}  // namespace com
