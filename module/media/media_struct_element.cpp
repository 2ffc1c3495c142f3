/*
 * Gives a media record a structure element of its own beneath the engine's element that linkObj
 * names, then finds that element again and can strip marked content from it. Creation drains the
 * engine element's kids into the new element before appending it. Lookup expects the record's
 * element at kid 0 of the engine's element, and dropping the picture tags goes through that
 * lookup. The pairing of record and element is not stored here but read from the structure tree on
 * each call.
 */
#include "module/media/media_struct_element.h"

#include <array>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/media_records.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

bool IsDynamicCreation() {
  return g_pConversionContext != nullptr && IsDynamicPDFCreationActive(*g_pConversionContext);
}

// Moves kid 0 of the engine element into the new one; false when kid 0 is an object reference,
// which stays, so that every later pass meets it again.
bool MoveFirstKid(pdf::Element from, pdf::Element to) {
  pdf::Element element;
  pdf::ContentObject container;
  pdf::Object page;
  // The page and container come back along with the kid because marked content is removed and
  // inserted by that pair, not by index.
  const pdf::Atom type = CallHost(pdf::StructRead::KidAtOnPage, from, 0, &element, &container, &page);
  if (type == GetMCAtom()) {
    CallHost(pdf::StructWrite::RemoveMarkedContentKid, from, page, container);
    // Taking from the front and inserting at the end keeps the kids in their old order.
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
  // The kind is the index, so the order of the entries must follow the values of media_kind. A
  // kind outside the range takes the slot of Nothing, which keeps the index inside the array.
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
  // The engine's document, which the conversion context names only once the annotation is due.
  if (g_pConversionContext != nullptr && g_pConversionContext->settings.conformance != 0)
    WriteStructElemTypeKey(element, CallHost(pdf::DocModel::ObjDocumentOf, document));
  // Counted before the new element goes in, so the loop cannot meet it. With marked content, an
  // element, an object reference and more marked content, the first two move and the third pass
  // stops, leaving the reference and the last kid ahead of the new element.
  const int32_t kids = CallHost(pdf::StructRead::KidCount, engineElement);
  for (int32_t pass = 0; pass < kids; ++pass)
    if (!MoveFirstKid(engineElement, element)) break;
  CallHost(pdf::StructWrite::InsertKid, engineElement, element, pdf::kInsertLast);
}

pdf::Element MediaStructElementOf(const MediaAnnotParams& record) {
  if (record.linkObj.IsNone()) return {};
  const auto engineElement = pdf::Element::FromObject(record.linkObj);
  if (CallHost(pdf::StructRead::KidCount, engineElement) < 1) return {};
  pdf::Element first;
  const pdf::Atom type = CallHost(pdf::StructRead::KidAt, engineElement, 0, &first, nullptr, nullptr);
  // Marked content or an object reference at kid 0 means the record has no element to give.
  return type == GetStructElemAtom() ? first : pdf::Element();
}

void DropPrintedPictureTags(const MediaAnnotParams& record) {
  const pdf::Element element = MediaStructElementOf(record);
  if (element.IsNone()) return;
  // Runs from the last kid to the first, since removing a kid shifts those after it. Kids of other
  // types stay, and nested elements are not entered.
  for (int32_t i = CallHost(pdf::StructRead::KidCount, element) - 1; i >= 0; --i) {
    pdf::Element kid;
    pdf::ContentObject container;
    pdf::Object page;
    if (CallHost(pdf::StructRead::KidAtOnPage, element, i, &kid, &container, &page) == GetMCAtom())
      CallHost(pdf::StructWrite::RemoveMarkedContentKid, element, page, container);
  }
}

}  // namespace vlmx
