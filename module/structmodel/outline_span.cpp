/*
 * Creates the "Outline" element at construction and writes its attributes in a later call, which
 * has to come after m_outlineText is set.
 */
#include "module/structmodel/outline_span.h"

#include "module/include/hft_table.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/layout_attribute.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

COutline::COutline() { CreateOwnElement(MakeAtom("Outline")); }

void COutline::WriteAttributes() {
  AddAttributeToElement(m_element, NewLayoutAttribute());
  // The text is passed as a null-terminated string, so it ends at the first null character.
  const pdf::Object text = MakeCosTextString(CurrentObjDocument(), false, m_outlineText.c_str());
  CallHost(pdf::PdfObj::DictPut, m_element, MakeAtom("ActualText"), text);
}

}  // namespace vlmx
