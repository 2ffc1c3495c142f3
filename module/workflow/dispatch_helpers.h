// Late-bound calls of Word and add-in members by name, for members that the typed wrappers do
// not know or that only newer versions have. They never throw: the HRESULT comes back and the
// caller decides.
//
//   com::Variant count;
//   DispatchGetPropertyByName(document, u"ContentControls", count.Out(), 0);
//   DispatchCallMethodByName(controls, u"Item", item.Out(), 1, com::VT_I4, 3);
//
// After the argument count come that many pairs of (VARTYPE, value), in the member's own
// order; VT_EMPTY stands alone for an omitted optional argument. The values are type-checked:
// a value that does not fit its VARTYPE fails the call with E_FAIL, and a BSTR must be a real
// one (com::Bstr::Get()), never a plain string literal.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "platform/com/dispatch.h"
#include "platform/com/safearray.h"
#include "platform/com/variant.h"

namespace vlmx {

/// One item of the (VARTYPE, value) list, with the form of value the caller gave.
class DispatchItem {
 public:
  enum class Form : uint8_t {
    Integer,
    Real,
    Null,
    String,
    Dispatch,
    Unknown,
    Array,
    ArrayReference,
    Variant
  };

  template <std::integral I>
  constexpr DispatchItem(I value) noexcept : form_(Form::Integer), integer_(static_cast<int64_t>(value)) {}
  template <typename E>
  requires std::is_enum_v<E>
  constexpr DispatchItem(E value) noexcept : form_(Form::Integer), integer_(static_cast<int64_t>(value)) {}
  template <std::floating_point F>
  constexpr DispatchItem(F value) noexcept : form_(Form::Real), real_(static_cast<double>(value)) {}
  /// A BSTR. A const string (a literal) is refused: it has no length prefix.
  DispatchItem(com::BSTR text) noexcept : form_(Form::String), pointer_(text) {}
  DispatchItem(const char16_t* text) = delete;
  DispatchItem(com::IDispatch* object) noexcept : form_(Form::Dispatch), pointer_(object) {}
  DispatchItem(com::IUnknown* object) noexcept : form_(Form::Unknown), pointer_(object) {}
  DispatchItem(com::SAFEARRAY* array) noexcept : form_(Form::Array), pointer_(array) {}
  DispatchItem(com::SAFEARRAY** array) noexcept : form_(Form::ArrayReference), pointer_(array) {}
  DispatchItem(com::VARIANT* value) noexcept : form_(Form::Variant), pointer_(value) {}
  DispatchItem(std::nullptr_t) noexcept : form_(Form::Null), pointer_(nullptr) {}

  Form form() const noexcept { return form_; }
  int64_t integer() const noexcept { return integer_; }
  double real() const noexcept { return form_ == Form::Integer ? static_cast<double>(integer_) : real_; }
  void* pointer() const noexcept { return pointer_; }

 private:
  Form form_;
  union {
    int64_t integer_;
    double real_;
    void* pointer_;
  };
};

/// Fills `block` (`count` items) from the pairs, the first argument into the last item, as
/// IDispatch expects. Values are stored as they are: strings, objects and arrays stay the
/// caller's. On a pair it cannot store, frees `block` with CoTaskMemFree and returns E_FAIL.
com::HRESULT PackDispatchArguments(com::VARIANTARG* block, std::span<const DispatchItem> pairs, int count);

namespace detail {

com::HRESULT GetPropertyByName(com::IDispatch* object, const char16_t* name, com::VARIANT* result, int count,
                               std::span<const DispatchItem> pairs);
com::HRESULT PutPropertyByName(com::IDispatch* object, const char16_t* name, const com::VARIANT* value,
                               int count, std::span<const DispatchItem> pairs);
com::HRESULT CallMethodByName(com::IDispatch* object, const char16_t* name, com::VARIANT* result, int count,
                              std::span<const DispatchItem> pairs);

}  // namespace detail

/// Reads a property by name; a member that is a method is still read by the second attempt.
/// `result` is initialised first and stays empty on failure.
template <typename... Pairs>
com::HRESULT DispatchGetPropertyByName(com::IDispatch* object, const char16_t* name, com::VARIANT* result,
                                       int count, const Pairs&... pairs) {
  const DispatchItem items[] = {DispatchItem(pairs)..., DispatchItem(0)};
  return detail::GetPropertyByName(object, name, result, count, std::span(items, sizeof...(Pairs)));
}

/// Sets a property by name to `value`, which stays the caller's and is not copied.
template <typename... Pairs>
com::HRESULT DispatchPutPropertyByName(com::IDispatch* object, const char16_t* name,
                                       const com::VARIANT* value, int count, const Pairs&... pairs) {
  const DispatchItem items[] = {DispatchItem(pairs)..., DispatchItem(0)};
  return detail::PutPropertyByName(object, name, value, count, std::span(items, sizeof...(Pairs)));
}

/// Calls a method by name; a member that is a property is still reached by the second attempt.
template <typename... Pairs>
com::HRESULT DispatchCallMethodByName(com::IDispatch* object, const char16_t* name, com::VARIANT* result,
                                      int count, const Pairs&... pairs) {
  const DispatchItem items[] = {DispatchItem(pairs)..., DispatchItem(0)};
  return detail::CallMethodByName(object, name, result, count, std::span(items, sizeof...(Pairs)));
}

}  // namespace vlmx
