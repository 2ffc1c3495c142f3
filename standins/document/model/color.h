// Colours as a document writes them: a value, automatic, or a theme colour with a tint or shade.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standins/document/model/heap_optional.h"

namespace standins::document {

/// A reference to one of the theme's colours ("accent1", "text1", ...).
struct ThemeColorRef {
  std::string name;
  std::optional<uint8_t> tint;   ///< 0..255, lighter towards white
  std::optional<uint8_t> shade;  ///< 0..255, darker towards black
  bool operator==(const ThemeColorRef&) const = default;
};

/// A colour of text, borders or shading. `rgb` is 0xRRGGBB; `automatic` means the context decides.
struct Color {
  bool automatic = false;
  uint32_t rgb = 0;
  HeapOptional<ThemeColorRef> theme;

  /// Word's encoding: red in the low byte, 0xFF000000 for automatic.
  uint32_t WordValue() const;
  bool operator==(const Color&) const = default;
};

inline constexpr uint32_t kWordAutomaticColor = 0xFF000000u;

}  // namespace standins::document
