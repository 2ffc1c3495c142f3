// Binds C++ member functions into member tables, converting arguments and results:
//
//   const com::MemberTable& Range::Members() {
//     using M = com::Member<Range>;
//     static const com::MemberTable table(u"Range", {
//         M::Property(u"Start", &Range::Start, &Range::SetStart),
//         M::Get(u"Text", com::DISPID_VALUE, &Range::Text),
//         M::Method(u"Move", &Range::Move),
//     });
//     return table;
//   }
//
// Parameters may be any type of value_conversion.h. std::optional<T> parameters may be omitted
// (VT_ERROR DISP_E_PARAMNOTFOUND, or left off at the end); a com::Variant parameter receives an
// omitted argument as it is; a non-const reference takes a VT_BYREF argument and writes back.
// A setter takes the property's arguments first and the new value last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/com/member_table.h"
#include "platform/com/value_conversion.h"

namespace com {
namespace binding {

template <typename T>
struct IsOptionalType : std::false_type {};
template <typename T>
struct IsOptionalType<std::optional<T>> : std::true_type {};

// The type an argument is held in while the member runs.
template <typename V>
struct HeldAs {
  using type = V;
};
template <>
struct HeldAs<std::u16string_view> {
  using type = std::u16string;
};

template <typename S>
S Convert(const VARIANT& argument, ArgPosition position) {
  try {
    return FromVariant<S>(argument);
  } catch (const Error& error) {
    throw ArgumentError(error.Code(), position, error.Message());
  }
}

// An argument taken by value or by const reference.
template <typename P>
struct ValueArg {
  using Held = typename HeldAs<std::remove_cvref_t<P>>::type;
  static constexpr bool kOptional = IsOptionalType<Held>::value;

  static ValueArg Load(const CallFrame& frame, ArgPosition position) {
    const VARIANT* argument = frame.Argument(position);
    if constexpr (kOptional) {
      if (argument == nullptr || IsOmitted(*argument)) return ValueArg{Held()};
    } else if constexpr (!std::is_same_v<Held, Variant>) {
      if (argument == nullptr || IsOmitted(*argument)) throw ArgumentError(DISP_E_PARAMNOTOPTIONAL, position);
    } else {
      if (argument == nullptr) throw ArgumentError(DISP_E_PARAMNOTOPTIONAL, position);
    }
    return ValueArg{Convert<Held>(*argument, position)};
  }
  Held&& Get() { return std::move(value); }
  void StoreBack(const CallFrame&, ArgPosition) {}

  Held value;
};

// An argument taken by non-const reference: passed VT_BYREF, written back after the call.
template <typename P>
struct ReferenceArg {
  using Held = std::remove_reference_t<P>;
  static constexpr bool kOptional = false;

  static ReferenceArg Load(const CallFrame& frame, ArgPosition position) {
    const VARIANT* argument = frame.Argument(position);
    if (argument == nullptr) throw ArgumentError(DISP_E_PARAMNOTOPTIONAL, position);
    if ((argument->vt & VT_BYREF) == 0) {
      throw ArgumentError(DISP_E_TYPEMISMATCH, position, "the argument must be passed by reference");
    }
    return ReferenceArg{Convert<Held>(*argument, position)};
  }
  Held& Get() { return value; }
  void StoreBack(const CallFrame& frame, ArgPosition position) {
    try {
      StoreThroughReference(*frame.Argument(position), ToVariant(value));
    } catch (const Error& error) {
      throw ArgumentError(error.Code(), position, error.Message());
    }
  }

  Held value;
};

template <typename P>
using Arg = std::conditional_t<std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>,
                               ReferenceArg<P>, ValueArg<P>>;

// Positional arguments needed: up to the last one that is not optional.
template <typename... A>
constexpr uint32_t RequiredCount(uint32_t positional) {
  constexpr bool kOptional[] = {Arg<A>::kOptional..., false};
  uint32_t required = 0;
  for (uint32_t i = 0; i < positional; ++i) {
    if (!kOptional[i]) required = i + 1;
  }
  return required;
}

template <bool kSetter, size_t kCount>
constexpr ArgPosition PositionOf(size_t index) {
  return kSetter && index + 1 == kCount ? kPutValuePosition : static_cast<ArgPosition>(index);
}

template <typename R, typename... A>
struct Signature {
  template <typename T, bool kSetter, typename Fn>
  static void Call(Fn fn, T& self, CallFrame& frame) {
    constexpr uint32_t kPositional = kSetter ? sizeof...(A) - 1 : sizeof...(A);
    frame.RequirePositional(RequiredCount<A...>(kPositional), kPositional);
    CallWith<T, kSetter>(fn, self, frame, std::index_sequence_for<A...>{});
  }

  template <typename T, bool kSetter, typename Fn, size_t... I>
  static void CallWith(Fn fn, T& self, CallFrame& frame, std::index_sequence<I...>) {
    std::tuple<Arg<A>...> args{Arg<A>::Load(frame, PositionOf<kSetter, sizeof...(A)>(I))...};
    if constexpr (std::is_void_v<R>) {
      (self.*fn)(std::get<I>(args).Get()...);
    } else {
      frame.SetResult(ToVariant((self.*fn)(std::get<I>(args).Get()...)));
    }
    (std::get<I>(args).StoreBack(frame, PositionOf<kSetter, sizeof...(A)>(I)), ...);
  }
};

template <typename Fn>
struct MemberFunction;
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...)> : Signature<R, A...> {
  static constexpr size_t kArity = sizeof...(A);
};
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...) const> : Signature<R, A...> {
  static constexpr size_t kArity = sizeof...(A);
};
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...) noexcept> : Signature<R, A...> {
  static constexpr size_t kArity = sizeof...(A);
};
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...) const noexcept> : Signature<R, A...> {
  static constexpr size_t kArity = sizeof...(A);
};

template <typename T, bool kSetter, typename Fn>
Invoker Bind(Fn fn) {
  static_assert(!kSetter || MemberFunction<Fn>::kArity >= 1, "a setter takes the new value");
  return [fn](void* self, CallFrame& frame) {
    MemberFunction<Fn>::template Call<T, kSetter>(fn, *static_cast<T*>(self), frame);
  };
}

}  // namespace binding

/// A C++ member function, as a table entry binds it.
template <typename Fn>
concept MemberFunctionPointer = std::is_member_function_pointer_v<Fn>;

/// Builds the entries of class T's member table; each takes an optional explicit dispatch id.
template <typename T>
struct Member {
  /// A read-only property.
  template <MemberFunctionPointer G>
  static MemberEntry Get(std::u16string_view name, G getter) {
    return Get(name, kAutoDispId, getter);
  }
  template <MemberFunctionPointer G>
  static MemberEntry Get(std::u16string_view name, DISPID id, G getter) {
    MemberEntry entry{std::u16string(name), id};
    entry.get = binding::Bind<T, false>(getter);
    return entry;
  }

  /// A read-write property; the setter takes the new value last.
  template <MemberFunctionPointer G, MemberFunctionPointer S>
  static MemberEntry Property(std::u16string_view name, G getter, S setter) {
    return Property(name, kAutoDispId, getter, setter);
  }
  template <MemberFunctionPointer G, MemberFunctionPointer S>
  static MemberEntry Property(std::u16string_view name, DISPID id, G getter, S setter) {
    MemberEntry entry = Get(name, id, getter);
    entry.put = binding::Bind<T, true>(setter);
    return entry;
  }

  /// A property whose object value is set by reference (DISPATCH_PROPERTYPUTREF).
  template <MemberFunctionPointer G, MemberFunctionPointer S>
  static MemberEntry PropertyRef(std::u16string_view name, G getter, S setter) {
    return PropertyRef(name, kAutoDispId, getter, setter);
  }
  template <MemberFunctionPointer G, MemberFunctionPointer S>
  static MemberEntry PropertyRef(std::u16string_view name, DISPID id, G getter, S setter) {
    MemberEntry entry = Get(name, id, getter);
    entry.putRef = binding::Bind<T, true>(setter);
    return entry;
  }

  /// A write-only property.
  template <MemberFunctionPointer S>
  static MemberEntry Put(std::u16string_view name, S setter) {
    return Put(name, kAutoDispId, setter);
  }
  template <MemberFunctionPointer S>
  static MemberEntry Put(std::u16string_view name, DISPID id, S setter) {
    MemberEntry entry{std::u16string(name), id};
    entry.put = binding::Bind<T, true>(setter);
    return entry;
  }

  /// A method.
  template <MemberFunctionPointer M>
  static MemberEntry Method(std::u16string_view name, M method) {
    return Method(name, kAutoDispId, method);
  }
  template <MemberFunctionPointer M>
  static MemberEntry Method(std::u16string_view name, DISPID id, M method) {
    MemberEntry entry{std::u16string(name), id};
    entry.method = binding::Bind<T, false>(method);
    return entry;
  }
};

}  // namespace com
