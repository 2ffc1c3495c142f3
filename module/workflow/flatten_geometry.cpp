/*
 * Converts between the host's 16.16 fixed-point numbers and doubles, and composes, inverts and
 * applies affine maps. The arithmetic runs in doubles, and rounding to fixed point happens only
 * when a matrix or rectangle goes back to the host.
 */
#include "module/workflow/flatten_geometry.h"

#include <algorithm>
#include <cmath>

namespace vlmx {

double FixedToDouble(pdf::Fixed value) { return value / 65536.0; }
// Rounds to the nearest step of 1/65536 instead of cutting off: 0.1 becomes 6553.6 and is stored
// as 6554.
pdf::Fixed DoubleToFixed(double value) { return static_cast<pdf::Fixed>(std::lround(value * 65536.0)); }

Affine Affine::Then(const Affine& n) const {
  return {a * n.a + b * n.c, a * n.b + b * n.d,       c * n.a + d * n.c,
          c * n.b + d * n.d, e * n.a + f * n.c + n.e, e * n.b + f * n.d + n.f};
}

Affine Affine::Inverse() const {
  const double det = a * d - b * c;
  // A map that squashes the plane to a line or point has no inverse; the identity is returned for
  // it, so callers get no error.
  if (det == 0) return {};
  return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

Affine Affine::FromFixed(const pdf::FixedMatrix& m) {
  return {FixedToDouble(m.a), FixedToDouble(m.b), FixedToDouble(m.c),
          FixedToDouble(m.d), FixedToDouble(m.h), FixedToDouble(m.v)};
}

pdf::FixedMatrix Affine::ToFixed() const {
  return {DoubleToFixed(a), DoubleToFixed(b), DoubleToFixed(c),
          DoubleToFixed(d), DoubleToFixed(e), DoubleToFixed(f)};
}

pdf::FixedRect BoundsUnder(const Affine& m, const pdf::FixedRect& rect) {
  // All four corners are mapped because a rotation can make any of them the extreme one. A quarter
  // turn (a 0, b 1, c -1, d 0) takes x 0..10, y 0..20 to x -20..0, y 0..10.
  double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  for (const double x : {FixedToDouble(rect.left), FixedToDouble(rect.right)}) {
    for (const double y : {FixedToDouble(rect.bottom), FixedToDouble(rect.top)}) {
      const double px = m.a * x + m.c * y + m.e;
      const double py = m.b * x + m.d * y + m.f;
      left = std::min(left, px), right = std::max(right, px);
      bottom = std::min(bottom, py), top = std::max(top, py);
    }
  }
  return {DoubleToFixed(left), DoubleToFixed(top), DoubleToFixed(right), DoubleToFixed(bottom)};
}

}  // namespace vlmx
