/*
 * Creates the elements of raised and lowered text and gives them a baseline shift measured from a
 * run's box.
 */
#include "module/structmodel/baseline_shift_spans.h"

#include <cstdlib>

#include "module/structmodel/layout_attribute.h"
#include "module/structmodel/struct_atoms.h"

namespace vlmx {

void CBaselineShiftSpan::WriteBaselineShift(float x0, float y0, float x1, float y1, int16_t rotation) {
  if (m_baselineShift != 0) return;
  const float extent = rotation != 0 ? x1 - x0 : y0 - y1;
  // The sign comes from direction_ alone. A run from top 710 to bottom 699 has extent 11, half is
  // 5.5, cut to 5: +5 for a superscript, -5 for a subscript.
  m_baselineShift = direction_ * std::abs(static_cast<int32_t>(extent * 0.5f));
  const pdf::Object attribute = NewLayoutAttribute();
  PutInteger(attribute, "BaselineShift", m_baselineShift);
  AddAttributeToElement(m_element, attribute);
}

CSuperscript::CSuperscript() : CBaselineShiftSpan(+1) { CreateOwnElement(GetSuperscriptAtom()); }

CSubscript::CSubscript() : CBaselineShiftSpan(-1) { CreateOwnElement(GetSubscriptAtom()); }

}  // namespace vlmx
