// CSuperscript and CSubscript: raised and lowered text with a "BaselineShift" layout attribute.
#pragma once

#include <cstdint>

#include "module/structmodel/span.h"

namespace vlmx {

/// The shared work of the two: the shift is computed from the first run that gives one.
class CBaselineShiftSpan : public CSpan {
 public:
  /// From a run box (left, top, right, bottom): half the run's height (its width on a rotated
  /// page), truncated; written once per element, as long as it is not 0.
  void WriteBaselineShift(float x0, float y0, float x1, float y1, int16_t rotation) override;

  /// The shift written; 0 until a run gave one.
  int32_t m_baselineShift = 0;

 protected:
  /// +1 for raised text, -1 for lowered.
  explicit CBaselineShiftSpan(int32_t direction) : direction_(direction) {}

 private:
  int32_t direction_;
};

/// A "Superscript" element.
class CSuperscript : public CBaselineShiftSpan {
 public:
  CSuperscript();
};

/// A "Subscript" element.
class CSubscript : public CBaselineShiftSpan {
 public:
  CSubscript();
};

}  // namespace vlmx
