/*
 * Wraps the host calls that build attribute objects and fill them with values. A caller makes an
 * attribute, adds it to an element and puts names, integers or arrays under its keys. The
 * attribute is created indirect, while the values are created direct and so live inside the
 * container that receives them. The attribute's document comes from the current element creation,
 * the values' document from CurrentObjDocument.
 */
#include "module/structmodel/layout_attribute.h"

#include "module/include/hft_table.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {
constexpr bool kDirect = false;
constexpr bool kIndirectAttribute = true;
}  // namespace

pdf::Object NewLayoutAttribute() {
  pdf::Object attribute;
  CallHost(pdf::StructWrite::CreateAttributeObject, CurrentElementCreation().document, GetLayoutAtom(),
           kIndirectAttribute, &attribute);
  return attribute;
}

void AddAttributeToElement(pdf::Element element, pdf::Object attribute) {
  CallHost(pdf::StructWrite::AddAttributeObject, element, attribute);
}

void PutName(pdf::Object dictionary, const char* key, const char* name) {
  const pdf::Object value = CallHost(pdf::PdfObj::NewName, CurrentObjDocument(), kDirect, MakeAtom(name));
  CallHost(pdf::PdfObj::DictPut, dictionary, MakeAtom(key), value);
}

void PutInteger(pdf::Object dictionary, const char* key, int32_t value) {
  const pdf::Object number = CallHost(pdf::PdfObj::NewInteger, CurrentObjDocument(), kDirect, value);
  CallHost(pdf::PdfObj::DictPut, dictionary, MakeAtom(key), number);
}

// Values go in at positions 0 to count - 1, which keeps their order; with a count of zero `values`
// is not read and the array stays empty.
pdf::Object NewFixedArray(const pdf::Fixed* values, int32_t count) {
  const pdf::ObjDocument document = CurrentObjDocument();
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, document, kDirect, count);
  for (int32_t i = 0; i < count; ++i)
    CallHost(pdf::PdfObj::ArrayInsert, array, i,
             CallHost(pdf::PdfObj::NewFixed, document, kDirect, values[i]));
  return array;
}

}  // namespace vlmx
