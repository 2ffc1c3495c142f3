// Typed reads and writes of the caller's options by position.
#pragma once

#include "platform/addin/conversion_options.h"
#include "platform/com/value_conversion.h"

namespace vlmx {

/// The option at its position, as T; throws com::Error when the read fails or the value does
/// not convert.
template <typename T>
T ReadOption(addin::IOptionsByPosition& options, addin::Option<T> option) {
  com::Variant value;
  com::ThrowIfFailed(options.GetOption(option.position, value.Out()), "reading a conversion option");
  if constexpr (std::is_same_v<T, com::IUnknown*>) {
    return com::ObjectOf(value);
  } else {
    return com::FromVariant<T>(value);
  }
}

/// Sets the option at its position; throws com::Error when the object refuses it.
template <typename T, typename V>
void WriteOption(addin::IOptionsByPosition& options, addin::Option<T> option, const V& value) {
  com::ThrowIfFailed(options.PutOption(option.position, com::ToVariant(T(value))),
                     "writing a conversion option");
}

}  // namespace vlmx
