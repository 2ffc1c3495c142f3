/*
 * Creates structure elements in one of two ways, through the private creation-time table or
 * through StructWrite. CurrentElementCreation takes a snapshot of the context, and
 * NewStructElement uses it to pick the way and to add the type key for PDF/A. The elements come
 * back unattached, so inserting them is left to the caller.
 */
#include "module/structmodel/element_creation.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/error.h"
#include "platform/com/hresult.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The mode that the creation-time table is asked with.
constexpr int32_t kCreationTimeMode = 1;

/// The pair of atoms of /Type /StructElem, made once and kept apart from the getters.
struct TypeKeyAtoms {
  pdf::Atom type;
  pdf::Atom structElem;
};

// The atoms are made on the first call and reused for later elements.
const TypeKeyAtoms& StructElemTypeKeyAtoms() {
  static const TypeKeyAtoms atoms{MakeAtom("Type"), MakeAtom("StructElem")};
  return atoms;
}

}  // namespace

void CreateStructElement(pdf::Document document, pdf::Element* element, pdf::Atom type,
                         bool dynamicCreation) {
  if (dynamicCreation) {
    CallHost(pdf::FTDocCreationPrivate::CreateElement, document, element, type, kCreationTimeMode);
    return;
  }
  CallHost(pdf::StructWrite::CreateElement, document, element, type, 0);
  // Here the type is set on the handle that the call above has just filled in, so the order
  // matters.
  CallHost(pdf::StructWrite::SetType, *element, type);
}

void WriteStructElemTypeKey(pdf::Element element, pdf::ObjDocument cosDocument) {
  const TypeKeyAtoms& atoms = StructElemTypeKeyAtoms();
  if (CallHost(pdf::PdfObj::Type, element) == pdf::ObjectType::Null) return;
  // The name is a direct object made in cosDocument, which must therefore belong to the same PDF
  // as the element.
  const pdf::Object name = CallHost(pdf::PdfObj::NewName, cosDocument, false, atoms.structElem);
  CallHost(pdf::PdfObj::DictPut, element, atoms.type, name);
}

ElementCreation CurrentElementCreation() {
  const CConversionContext* context = g_pConversionContext;
  if (context == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return ElementCreation{context->pdfDocument, context->pdfObjDocument,
                         context->settings.pdfAConformance != 0, IsDynamicPDFCreationActive(*context)};
}

pdf::Element NewStructElement(const ElementCreation& how, pdf::Atom type) {
  pdf::Element element;
  CreateStructElement(how.document, &element, type, how.dynamicCreation);
  // Comes after creation because the key is written into the new element's own dictionary.
  if (how.pdfA) WriteStructElemTypeKey(element, how.cosDocument);
  return element;
}

}  // namespace vlmx
