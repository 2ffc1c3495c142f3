// Placing a poster (an image or form element) into a content, for the appearance streams.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// A matrix of six floats [a b c d e f]: (x, y) maps to (a x + c y + e, b x + d y + f).
struct FloatMatrix {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  friend bool operator==(const FloatMatrix&, const FloatMatrix&) = default;
};

/// Writes into out, and returns, m x n: the matrix that applies m first and then n. Out may be
/// m or n.
FloatMatrix& ConcatMatrix(const FloatMatrix& m, FloatMatrix& out, const FloatMatrix& n);

/// How the 3D placement aligns, scales and fades the copy it places.
struct Placement {
  /// The rectangle to fill; null: the element's own box.
  const pdf::FixedRect* target = nullptr;
  int16_t rotation = 0;
  /// The copy goes after the content's last object; otherwise before its first.
  bool appendLast = false;
  /// The offsets are fractions of the target's extents rather than points.
  bool relativeOffsets = false;
  double vOffset = 0;
  /// 0 top, 1 centre, 2 bottom, 3 fit (as seen before the rotation).
  int16_t vMode = 0;
  double hOffset = 0;
  /// 0 left, 1 centre, 2 right, 3 fit.
  int16_t hMode = 0;
  /// One scale for both axes; negative: fit proportionally.
  double scale = 1.0;
  double opacity = 1.0;
};

/// The box of an image or form element: its XObject's /BBox (or the element's bounding box)
/// transformed by the XObject's /Matrix. Another kind of element raises host error 0x40100002.
pdf::FixedRect ElementBox(pdf::ContentObject element);

/// The matrix that places an element's box into the target as the placement asks.
FloatMatrix PlacementMatrix(const pdf::FixedRect& box, const Placement& placement);

/// Places a copy of an image or form element into a content, turned, aligned and scaled as asked,
/// and gives the rectangle it covers. False for a null element or content. A host error inside
/// releases the copy and passes on.
bool PlaceElement3D(pdf::ContentObject element, pdf::Content content, const Placement& placement,
                    pdf::ContentObject* outElement, pdf::FixedRect* outRect);

/// Places a copy of an element into a content, stretched over the target (its matrix replaced),
/// and gives the target. Missing extended graphics states are made in `document`.
bool PlaceElementStretched(pdf::ContentObject element, pdf::Content content, const pdf::FixedRect* target,
                           bool appendLast, double opacity, pdf::ObjDocument document,
                           pdf::ContentObject* outElement, pdf::FixedRect* outRect);

}  // namespace vlmx
