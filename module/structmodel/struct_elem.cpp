/*
 * Writes collected state and type names to the PDF element through host calls. Both methods use
 * m_element as it stands, so the creator must have made the element first.
 */
#include "module/structmodel/struct_elem.h"

#include "module/include/hft_table.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/code_pages.h"

namespace vlmx {

void CStructElem::AttachAttributesAndClass() {
  m_pdfDocument = CurrentObjDocument();
  // An unset attribute value equals the host's null object and is skipped.
  if (!CallHost(pdf::PdfObj::Equal, m_attributeValue, CallHost(pdf::PdfObj::Null)))
    CallHost(pdf::StructWrite::AddAttributeObject, m_element, m_attributeValue);
  if (!m_className.empty()) CallHost(pdf::StructWrite::AddClass, m_element, MakeAtom(m_className.c_str()));
}

void CStructElem::SetTypeFromString(std::u16string_view typeName) {
  // Characters that the ANSI code page lacks do not survive this conversion; EncodeStyleTypeName
  // keeps them by using UTF-8.
  const std::string ansi = win::WideToMultiByte(win::GetACP(), typeName);
  CallHost(pdf::StructWrite::SetType, m_element, MakeAtom(ansi.c_str()));
  if (CurrentRequestIsPdfA()) WriteStructElemTypeKey(m_element, CurrentObjDocument());
}

}  // namespace vlmx
