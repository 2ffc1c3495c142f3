// Affine maps between the spaces of the flattening: form, page and device.
#pragma once

#include "platform/pdf/fixed.h"

namespace vlmx {

/// [a b c d e f] as PDF writes matrices: (x, y) goes to (a x + c y + e, b x + d y + f).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  /// This map followed by `next`.
  Affine Then(const Affine& next) const;
  Affine Inverse() const;
  static Affine FromFixed(const pdf::FixedMatrix& m);
  pdf::FixedMatrix ToFixed() const;
};

double FixedToDouble(pdf::Fixed value);
pdf::Fixed DoubleToFixed(double value);

/// The smallest rectangle holding the rectangle's image under the map.
pdf::FixedRect BoundsUnder(const Affine& map, const pdf::FixedRect& rect);

}  // namespace vlmx
