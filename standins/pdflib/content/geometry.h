// Matrices, points and boxes of page content, in points.
#pragma once

#include <algorithm>
#include <array>
#include <limits>

namespace standins::pdflib {

/// A point.
struct Point {
  double x = 0;
  double y = 0;
};

/// An affine matrix [a b c d e f], applied to row vectors as the file format does.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  /// This matrix followed by `next`: (this * next).
  Matrix Then(const Matrix& next) const {
    return {a * next.a + b * next.c, a * next.b + b * next.d,          c * next.a + d * next.c,
            c * next.b + d * next.d, e * next.a + f * next.c + next.e, e * next.b + f * next.d + next.f};
  }
  Point Apply(Point p) const { return {p.x * a + p.y * c + e, p.x * b + p.y * d + f}; }
  double Determinant() const { return a * d - b * c; }
  /// The inverse; the identity for a singular matrix.
  Matrix Inverse() const {
    const double det = Determinant();
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
  }
  bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
  static Matrix Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
};

/// An axis-aligned box; empty until a point is added.
struct Box {
  double left = std::numeric_limits<double>::infinity();
  double bottom = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity();
  double top = -std::numeric_limits<double>::infinity();

  bool IsEmpty() const { return left > right || bottom > top; }
  void Add(Point p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  void Add(const Box& other) {
    if (other.IsEmpty()) return;
    Add(Point{other.left, other.bottom});
    Add(Point{other.right, other.top});
  }
};

/// Four corners of a transformed rectangle: bottom left, bottom right, top right, top left.
using Quad = std::array<Point, 4>;

/// The quad of a rectangle under a matrix.
inline Quad TransformRect(const Matrix& m, double left, double bottom, double right, double top) {
  return {m.Apply({left, bottom}), m.Apply({right, bottom}), m.Apply({right, top}), m.Apply({left, top})};
}

/// The box around a quad.
inline Box BoxOf(const Quad& quad) {
  Box box;
  for (const Point& p : quad) box.Add(p);
  return box;
}

}  // namespace standins::pdflib
