// The library's 16.16 fixed-point geometry, in PDF user space (y upwards).
#pragma once

#include <cstdint>

namespace pdf {

/// A signed 16.16 fixed-point number; 65536 is one point.
using Fixed = int32_t;

/// One point in 16.16.
inline constexpr Fixed kFixedOne = 0x10000;

/// A point in 16.16.
struct FixedPoint {
  Fixed h = 0;
  Fixed v = 0;
  friend constexpr bool operator==(const FixedPoint&, const FixedPoint&) = default;
};

/// A rectangle in 16.16: top lies above bottom. The library writes rectangles normalised.
struct FixedRect {
  Fixed left = 0;
  Fixed top = 0;
  Fixed right = 0;
  Fixed bottom = 0;
  friend constexpr bool operator==(const FixedRect&, const FixedRect&) = default;
};

/// A quadrilateral in 16.16: the first point is the top-left, the last the bottom-right corner.
struct FixedQuad {
  FixedPoint topLeft;
  FixedPoint topRight;
  FixedPoint bottomLeft;
  FixedPoint bottomRight;
  friend constexpr bool operator==(const FixedQuad&, const FixedQuad&) = default;
};

/// An affine matrix in 16.16: [a b c d h v], as a PDF content stream writes it.
struct FixedMatrix {
  Fixed a = kFixedOne;
  Fixed b = 0;
  Fixed c = 0;
  Fixed d = kFixedOne;
  Fixed h = 0;
  Fixed v = 0;
  friend constexpr bool operator==(const FixedMatrix&, const FixedMatrix&) = default;
};

/// A float as 16.16: scaled by 65536, plus one half, truncated toward zero.
constexpr Fixed FloatToFixed(float value) {
  return static_cast<Fixed>(static_cast<double>(value) * 65536.0 + 0.5);
}

/// A 16.16 value as a float.
constexpr float FixedToFloat(Fixed value) { return static_cast<float>(value) / 65536.0f; }

}  // namespace pdf
