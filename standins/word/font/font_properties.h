// The properties of Word's Font, each read from and written to the model's run formatting.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "standins/document/model/character_properties.h"

namespace standins::word {

/// A value of a Font property: a tristate or integer, a length in points, or a name.
using FontValue = std::variant<int32_t, double, std::u16string>;

/// How a property reads when the runs differ or nothing is known.
enum class FontValueKind : uint8_t { Integer, Real, Text };

/// One property of Font.
struct FontProperty {
  std::u16string_view name;
  FontValueKind kind;
  /// The value in `properties`, or none when they do not set it.
  std::function<std::optional<FontValue>(const document::CharacterProperties&)> read;
  std::function<void(document::CharacterProperties&, const FontValue&)> write;
  /// What text reads when nothing sets the property.
  FontValue fallback;
  /// Whether a search compares it; the name slots that Name writes with another do not.
  bool searched = true;
  /// Whether writing it only repaints text: no glyph moves.
  bool paintOnly = false;
};

/// Every property of Font, in a fixed order.
const std::vector<FontProperty>& FontProperties();
/// The property named so (ignoring case), or null.
const FontProperty* FindFontProperty(std::u16string_view name);
/// What a property reads when its runs differ: kUndefined, 9999999.0 or "".
FontValue UndefinedValue(FontValueKind kind);

}  // namespace standins::word
