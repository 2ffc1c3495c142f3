/*
 * Builds the structure element of a dropped initial. The constructor creates it detached,
 * SetBBoxOnce records the box of the first run, and AttachToParent inserts it and writes its
 * attributes in the same step. Box, top override and baseline shift must therefore be set before
 * attaching, as later changes do not reach the attributes by themselves.
 */
#include "module/structmodel/drop_cap.h"

#include <cmath>

#include "module/include/hft_table.h"
#include "module/structmodel/layout_attribute.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

CDropCap::CDropCap() { CreateOwnElement(MakeAtom("DropCap")); }

void CDropCap::AttachToParent() {
  if (m_attached != 0 || !CanInsertUnderParent()) return;
  CallHost(pdf::StructWrite::InsertKid, ElementParent()->m_element, m_element, pdf::kInsertFirst);
  m_attached = 1;
  WriteAttributes();
}

void CDropCap::WriteAttributes() {
  const pdf::Object attribute = NewLayoutAttribute();
  // Points become 16.16 numbers, so 72.5 is written as 4751360.
  const pdf::Fixed box[4] = {pdf::FloatToFixed(m_left), pdf::FloatToFixed(m_bottom),
                             pdf::FloatToFixed(m_right), pdf::FloatToFixed(m_top)};
  CallHost(pdf::PdfObj::DictPut, attribute, MakeAtom("BBox"), NewFixedArray(box, 4));
  PutName(attribute, "Placement", "Start");
  PutInteger(attribute, "BaselineShift", m_baselineShift);
  AddAttributeToElement(m_element, attribute);
}

void CDropCap::SetBBoxOnce(float left, float top, float right, float bottom) {
  // m_left alone marks the box as recorded; later runs leave it unchanged.
  if (m_left != kUnset) return;
  m_left = left;
  m_top = m_topOverride != kUnset ? m_topOverride : top;
  m_right = right;
  m_bottom = bottom;
}

bool CDropCap::ExceedsTolerance(float, float top, float, float bottom) const {
  return std::fabs(top - bottom) > static_cast<float>(m_tolerance);
}

}  // namespace vlmx
