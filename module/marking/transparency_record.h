// TransparencyRecord: what the marking before the first print took away from a shape whose fill
// or shadow is partly transparent, so that the page tagging can give the fill's transparency
// back to the shape's painted areas.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vlmx {

/// The transparency of one marked shape, in the order the marking walked the shapes.
struct TransparencyRecord {
  double fillTransparency = 0.0;    ///< 0..1; 0 when only the shadow was transparent.
  double shadowTransparency = 0.0;  ///< 0 for inline shapes and shapes without a visible shadow.
  uint8_t shadowVisible = 0;        ///< 1: the shape has a visible shadow; 0 for inline shapes.
  std::u16string alternativeText;   ///< The shape's own text, before the marker went in front.
  int32_t reserved = 0;             ///< Always 0.
  int32_t pageIndex = 0;            ///< 0-based page Word reported for the (top-level) shape.
};

/// The marker put in front of a marked shape's alternative text.
inline constexpr std::u16string_view kTransparencyMarkerText = u"___PendVLMXTS";

}  // namespace vlmx
