/*
 * Creates the elements for struck-out and underlined text and gives each a layout attribute that
 * names its decoration. The constructors make the element, and WriteAttributes later attaches the
 * attribute to m_element, so the element must exist by then.
 */
#include "module/structmodel/decoration_spans.h"

#include "module/include/hft_table.h"
#include "module/structmodel/layout_attribute.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {
constexpr char kDecorationType[] = "TextDecorationType";
}  // namespace

CStrikeout::CStrikeout() { CreateOwnElement(MakeAtom("Strikeout")); }

void CStrikeout::WriteAttributes() {
  const pdf::Object attribute = NewLayoutAttribute();
  PutName(attribute, kDecorationType, "LineThrough");
  AddAttributeToElement(m_element, attribute);
}

// The colour is only stored here and reaches the PDF in WriteAttributes; in 16.16 a full component
// is 0x10000.
CUnderline::CUnderline(pdf::Fixed red, pdf::Fixed green, pdf::Fixed blue) : m_color{red, green, blue} {
  CreateOwnElement(GetUnderlineAtom());
}

// The colour goes into the attribute object after it was added to the element.
void CUnderline::WriteAttributes() {
  const pdf::Object attribute = NewLayoutAttribute();
  PutName(attribute, kDecorationType, "Underline");
  AddAttributeToElement(m_element, attribute);
  CallHost(pdf::PdfObj::DictPut, attribute, MakeAtom("TextDecorationColor"), NewFixedArray(m_color, 3));
}

}  // namespace vlmx
