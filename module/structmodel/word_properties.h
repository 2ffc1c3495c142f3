// Word's document properties as the metadata writers read them, late-bound and one at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/dispatch_client.h"

namespace vlmx {

/// Word's numbers of the built-in document properties that reach the PDF.
namespace builtin_property {
inline constexpr int32_t Title = 1;
inline constexpr int32_t Subject = 2;
inline constexpr int32_t Author = 3;
inline constexpr int32_t Keywords = 4;
inline constexpr int32_t Comments = 5;
inline constexpr int32_t Headline = 8;
inline constexpr int32_t Category = 18;
inline constexpr int32_t Manager = 20;
inline constexpr int32_t Company = 21;
}  // namespace builtin_property

/// One property item: its name and value; a failing read throws com::Error.
struct PropertyItem {
  com::Dispatch item;
  std::u16string Name() const { return item.Get<std::u16string>(u"Name"); }
  com::Variant Value() const { return item.Get<com::Variant>(u"Value"); }
};

/// The built-in property `number` of a document; throws com::Error.
PropertyItem BuiltInProperty(const com::Dispatch& document, int32_t number);

/// The text value of a built-in property, or nothing when it cannot be read or is no text.
std::optional<std::u16string> BuiltInPropertyText(const com::Dispatch& document, int32_t number);

/// The document's Name without its extension; throws com::Error.
std::u16string DocumentNameWithoutExtension(const com::Dispatch& document);

}  // namespace vlmx
