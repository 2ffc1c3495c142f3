#include "module/media/media_struct_element.h"

#include <array>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/media_records.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

bool DropsPlaceholderContent(int32_t kind) { return kind == media_kind::ThreeD || kind == media_kind::Media; }

bool IsDynamicCreation() {
  return g_pConversionContext != nullptr && IsDynamicPDFCreationActive(*g_pConversionContext);
}

// Moves kid 0 of the engine element into the new one; false when kid 0 is an object reference,
// which stays, so that every later pass meets it again.
bool MoveFirstKid(pdf::Element from, pdf::Element to, int32_t kind) {
  pdf::Element element;
  pdf::ContentObject container;
  pdf::Object page;
  const pdf::Atom type = CallHost(pdf::StructRead::KidAtOnPage, from, 0, &element, &container, &page);
  if (type == GetMCAtom()) {
    CallHost(pdf::StructWrite::RemoveMarkedContentKid, from, page, container);
    if (!DropsPlaceholderContent(kind))
      CallHost(pdf::StructWrite::InsertMarkedContentKid, to, page, container, pdf::kInsertLast);
    return true;
  }
  if (type == GetStructElemAtom()) {
    CallHost(pdf::StructWrite::RemoveKid, from, element);
    CallHost(pdf::StructWrite::InsertKid, to, element, pdf::kInsertLast);
    return true;
  }
  return false;
}

}  // namespace

pdf::Atom MediaStructTypeAtom(int32_t kind) {
  static const std::array<pdf::Atom, 5> types{GetLinkAtom(), GetLinkAtom(), MakeAtom("Annot"),
                                              MakeAtom("Annot"), GetUnknownAtom()};
  const size_t index =
      kind < 0 || kind > media_kind::Nothing ? media_kind::Nothing : static_cast<size_t>(kind);
  return types[index];
}

void CreateMediaStructElement(MediaAnnotParams& record, pdf::Document document) {
  if (record.linkObj.IsNone()) return;
  const auto engineElement = pdf::Element::FromObject(record.linkObj);
  pdf::Element element;
  CreateStructElement(document, &element, MediaStructTypeAtom(record.kind), IsDynamicCreation());
  if (g_pConversionContext != nullptr && g_pConversionContext->settings.conformance != 0)
    WriteStructElemTypeKey(element, g_pConversionContext->pdfObjDocument);
  const int32_t kids = CallHost(pdf::StructRead::KidCount, engineElement);
  for (int32_t pass = 0; pass < kids; ++pass)
    if (!MoveFirstKid(engineElement, element, record.kind)) break;
  CallHost(pdf::StructWrite::InsertKid, engineElement, element, pdf::kInsertLast);
}

}  // namespace vlmx
