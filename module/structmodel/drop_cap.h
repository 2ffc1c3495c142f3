// CDropCap: a paragraph's dropped initial, placed before the paragraph's other kids.
#pragma once

#include <cstdint>

#include "module/structmodel/span.h"

namespace vlmx {

/// A "DropCap" element with its box, placement and baseline shift.
class CDropCap : public CSpan {
 public:
  /// The value of a box side or the top override that was not set.
  static constexpr float kUnset = -1.0f;

  CDropCap();
  /// Inserts the element before the first kid of the parent's element, once.
  void AttachToParent() override;
  /// BBox [left bottom right top] in 16.16, Placement Start and the baseline shift.
  void WriteAttributes() override;
  /// Records the box of the first run; the top override, when set, replaces its top.
  void SetBBoxOnce(float left, float top, float right, float bottom);
  /// Whether a run's extent over the line (|top - bottom|) exceeds the tolerance.
  bool ExceedsTolerance(float left, float top, float right, float bottom) const;

  int32_t m_tolerance = 0;      ///< Points.
  int32_t m_baselineShift = 0;  ///< Points.
  float m_left = kUnset;
  float m_top = kUnset;
  float m_right = kUnset;
  float m_bottom = kUnset;
  float m_topOverride = kUnset;
};

}  // namespace vlmx
