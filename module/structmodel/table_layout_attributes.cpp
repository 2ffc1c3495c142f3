/*
 * Records the area of a table's marked content as a layout attribute, which needs the content to
 * be in the element already.
 */
#include <array>
#include <optional>

#include "module/include/hft_table.h"
#include "module/structmodel/element_content_box.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/layout_attribute.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/table_elements.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

void CTable::WriteLayoutAttributes() {
  m_pdfDocument = CurrentObjDocument();
  const std::optional<pdf::FixedRect> box = ContentBoxOf(m_element);
  if (!box) return;
  const pdf::Object layout = NewLayoutAttribute();
  // A PDF rectangle lists its lower-left corner first, then its upper-right, hence this order.
  const std::array<pdf::Fixed, 4> bbox{box->left, box->bottom, box->right, box->top};
  CallHost(pdf::PdfObj::DictPut, layout, MakeAtom("BBox"), NewFixedArray(bbox.data(), 4));
  // The same object goes into the list and becomes the current attribute value.
  m_attributeObjects.push_back(layout);
  m_attributeValue = layout;
}

}  // namespace vlmx
