/*
 * Works on the header and footer artifacts of a page: splits a watermark off a header and files
 * the containers under structure elements. MarkPaginationArtifacts classifies the container, moves
 * a header's watermark objects into a new artifact, gathers the container under the page's header
 * or footer element, and last inserts the new artifact into the page content. The tagging context
 * carries the state between these steps: the object document, the watermark's kind, start and
 * count, and the mark that its element exists. MarkPaginationArtifacts makes structure elements on
 * the dynamic route only.
 */
#include "module/tagging/rework_steps/pagination_artifacts.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/header_footer_tagging.h"
#include "module/tagging/rework/layout_attributes.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The index at which a content object is appended to a content.
constexpr int32_t kAppendObjectIndex = 0x7FFFFFFE;
/// The slots of the watermark's values in the tagging context.
constexpr size_t kWatermarkObjectCountSlot = 0;
constexpr size_t kWatermarkObjectStartSlot = 1;
/// A new property dictionary holds only its type and subtype.
constexpr int32_t kWatermarkDictionaryCapacity = 1;

/// Which pagination artifact a container is.
enum class PaginationSubtype { None, Header, Footer };

/// The watermark's own artifact while its objects are moved in.
struct WatermarkArtifact {
  pdf::Content content;
  pdf::ContentObject container;
  pdf::Object properties;
};

// The type is tested before the atom is read, so an object that is not a name simply gives false.
bool IsName(pdf::Object object, const char* name) {
  return !object.IsNone() && CallHost(pdf::PdfObj::Type, object) == pdf::ObjectType::Name &&
         CallHost(pdf::PdfObj::NameAtom, object) == MakeAtom(name);
}

// Takes an "Artifact" container whose properties have the type "Pagination". Other subtypes give
// None, among them the "Watermark" that NewWatermarkArtifact writes, so an artifact split off here
// is not taken for a header when it is met again.
PaginationSubtype PaginationSubtypeOf(pdf::ContentObject container) {
  if (CallHost(pdf::PageEditRead::ContainerTag, container) != GetArtifactAtom())
    return PaginationSubtype::None;
  pdf::Object properties;
  if (!CallHost(pdf::PageEditRead::ContainerProperties, container, &properties, 0) || properties.IsNone())
    return PaginationSubtype::None;
  if (!IsName(CallHost(pdf::PdfObj::DictGet, properties, GetTypeAtom()), "Pagination"))
    return PaginationSubtype::None;
  const pdf::Object subtype = CallHost(pdf::PdfObj::DictGet, properties, GetSubtypeAtom());
  if (IsName(subtype, "Header")) return PaginationSubtype::Header;
  if (IsName(subtype, "Footer")) return PaginationSubtype::Footer;
  return PaginationSubtype::None;
}

bool HasWatermarkToSplit(const TaggingContext& context) {
  return context.m_watermarkKind == WatermarkKind::Picture || context.m_watermarkKind == WatermarkKind::Text;
}

/// A picture watermark prints as an image, a text watermark as one path per character.
pdf::ContentKind WatermarkObjectKind(WatermarkKind kind) {
  return kind == WatermarkKind::Picture ? pdf::ContentKind::Image : pdf::ContentKind::Path;
}

// Asked only after the wanted kind has been ruled out, so true means the other of the two drawing
// kinds.
bool IsWatermarkOrOtherKind(pdf::ContentKind kind) {
  return kind == pdf::ContentKind::Image || kind == pdf::ContentKind::Path;
}

pdf::Object NewName(const TaggingContext& context, const char* name) {
  return CallHost(pdf::PdfObj::NewName, context.m_pdfObjDocument, false, MakeAtom(name));
}

// The container is made with its dictionary, so that it belongs to the document from the start.
WatermarkArtifact NewWatermarkArtifact(const TaggingContext& context) {
  WatermarkArtifact artifact;
  artifact.properties =
      CallHost(pdf::PdfObj::NewDictionary, context.m_pdfObjDocument, false, kWatermarkDictionaryCapacity);
  CallHost(pdf::PdfObj::DictPut, artifact.properties, GetTypeAtom(), NewName(context, "Pagination"));
  CallHost(pdf::PdfObj::DictPut, artifact.properties, GetSubtypeAtom(), NewName(context, "Watermark"));
  artifact.content = CallHost(pdf::PageEditWrite::NewContent);
  artifact.container =
      CallHost(pdf::PageEditWrite::NewContainer, GetArtifactAtom(), artifact.properties, true);
  // Attached while still empty: MoveWatermarkObjects fills this content afterwards, and the
  // container is measured only then.
  CallHost(pdf::PageEditWrite::SetContainerContent, artifact.container, artifact.content);
  return artifact;
}

/// The section that the listener's page step opened, when it is one.
bool HasOpenSection(const TaggingContext& context) {
  const pdf::Element section = context.m_firstSectKid;
  return !section.IsNone() && !IsNullObject(section) && TypeOf(section) == GetSectAtom();
}

ElementCreation PageElementCreation(const TaggingContext& context, pdf::Document document) {
  // Without a conversion context the elements are made as for a conversion that is not PDF/A.
  const bool pdfA = g_pConversionContext != nullptr && g_pConversionContext->settings.pdfAConformance != 0;
  return ElementCreation{document, context.m_pdfObjDocument, pdfA, IsDynamicRoute()};
}

/// The one "Watermark" element of a conversion holds the first watermark artifact split off.
void MakeWatermarkElement(TaggingContext& context, pdf::Document document, pdf::ContentObject container) {
  // Called after each moved object, so a watermark of which nothing was found gets no element. The
  // mark is set as the last step; a host error on the way leaves it at 0, and a later call can try
  // again.
  if (!IsDynamicRoute() || context.isWatermarkEnabled == 0 || context.m_paginationMarked != 0) return;
  if (!HasOpenSection(context)) return;
  const pdf::Element watermark = NewStructElement(PageElementCreation(context, document), GetWatermarkAtom());
  CallHost(pdf::StructWrite::InsertMarkedContentKid, watermark, context.m_pageDictionary, container,
           kAppendKidIndex);
  CallHost(pdf::StructWrite::InsertKid, context.m_firstSectKid, watermark, kAppendKidIndex);
  context.m_paginationMarked = 1;
}

/// Moves the watermark's objects from the header's content into the artifact's, from the first
/// object the detection named on: objects of the other drawing kind are passed over, anything
/// else ends the search.
void MoveWatermarkObjects(TaggingContext& context, pdf::Document document, pdf::Content header,
                          const WatermarkArtifact& artifact) {
  const pdf::ContentKind wanted = WatermarkObjectKind(context.m_watermarkKind);
  const uint32_t toMove = context.m_watermarkValues[kWatermarkObjectCountSlot];
  int32_t count = CallHost(pdf::PageEditRead::ObjectCount, header);
  int32_t index = static_cast<int32_t>(context.m_watermarkValues[kWatermarkObjectStartSlot]);
  // An example with a text watermark of two objects from index 2 on, in a header of text, text,
  // path, image, path: the path at 2 moves, the image slides to 2 and is passed over, the path now
  // at 3 moves, and the image stays in the header.
  for (uint32_t moved = 0; moved < toMove && index < count;) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, header, index);
    const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, object);
    if (kind != wanted) {
      // What has been moved up to here stays in the artifact, even when it is less than `toMove`.
      if (!IsWatermarkOrOtherKind(kind)) return;
      ++index;
      continue;
    }
    CallHost(pdf::PageEditWrite::InsertObject, artifact.content, kAppendObjectIndex, object);
    // The next object slides to `index`, so the index stays and the count shrinks. The insert
    // comes first, so that one of the two contents holds the object throughout.
    CallHost(pdf::PageEditWrite::RemoveObject, header, index);
    --count;
    ++moved;
    MakeWatermarkElement(context, document, artifact.container);
  }
}

/// Puts the watermark artifact just before the header's and gives both their boxes.
void PlaceWatermarkArtifact(TaggingContext& context, pdf::Content content, int32_t index,
                            pdf::ContentObject header, const WatermarkArtifact& artifact) {
  CallHost(pdf::PageEditRead::Release, artifact.content);
  SetBBoxFromContentObject(context, artifact.properties, artifact.container);
  // Going in behind index - 1, the artifact takes the place at `index` and pushes the header to
  // index + 1; a caller that walks this content has to allow for that when true is returned.
  CallHost(pdf::PageEditWrite::InsertObject, content, index - 1, artifact.container);
  CallHost(pdf::PageEditRead::Release, artifact.container);
  pdf::Object headerProperties;
  // Measured after the move, so the header's box covers only what is left in it.
  if (CallHost(pdf::PageEditRead::ContainerProperties, header, &headerProperties, 0))
    SetBBoxFromContentObject(context, headerProperties, header);
}

void GatherUnderHeaderOrFooter(TaggingContext& context, pdf::Document document, pdf::ContentObject container,
                               PaginationSubtype subtype) {
  if (!IsDynamicRoute() || !IsHeaderFooterTaggingOn(&context) || !HasOpenSection(context)) return;
  // A page counter of 3 uses slot 2. Looking a page up for the first time makes an empty slot,
  // which AddHeaderFooterElementKid fills; further containers of the same kind on that page share
  // its element.
  const int32_t page = context.m_pageCounter - 1;
  if (subtype == PaginationSubtype::Header)
    AddHeaderFooterElementKid(context, document, container, &g_mapHeaderElements[page], GetHeaderAtom());
  else
    AddHeaderFooterElementKid(context, document, container, &g_mapFooterElements[page], GetFooterAtom());
}

}  // namespace

bool PaginationArtifactMarker::MarkPaginationArtifacts(TaggingContext& context, pdf::Document document,
                                                       pdf::Content content, int32_t index,
                                                       pdf::ContentObject container, bool watermarkDone) {
  // Set before anything else, because the helpers that make names, dictionaries and elements read
  // it from the context.
  context.m_pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, document);
  const PaginationSubtype subtype = PaginationSubtypeOf(container);
  if (subtype == PaginationSubtype::None) return false;
  // Only a header is split; a footer is gathered whole. The same value is the result, which tells
  // the caller that the watermark is dealt with.
  const bool split = !watermarkDone && HasWatermarkToSplit(context) && subtype == PaginationSubtype::Header;
  WatermarkArtifact artifact;
  if (split) {
    artifact = NewWatermarkArtifact(context);
    MoveWatermarkObjects(context, document, CallHost(pdf::PageEditRead::ContainerContent, container),
                         artifact);
  }
  GatherUnderHeaderOrFooter(context, document, container, subtype);
  if (split) PlaceWatermarkArtifact(context, content, index, container, artifact);
  return split;
}

void AddHeaderFooterElementKid(TaggingContext& context, pdf::Document document, pdf::ContentObject container,
                               pdf::Element* slot, pdf::Atom type) {
  // An error ends here, so MarkPaginationArtifacts still goes on to place the artifact that
  // already holds the moved objects. The slot is filled before the insert: when the insert fails,
  // the next container finds the element there and uses it.
  Swallow(ErrorKinds::Any, "AddHeaderFooterElementKid", [&] {
    HostFrame frame;
    if (slot->IsNone() || IsNullObject(*slot))
      *slot = NewStructElement(PageElementCreation(context, document), type);
    CallHost(pdf::StructWrite::InsertMarkedContentKid, *slot, context.m_pageDictionary, container,
             kAppendKidIndex);
  });
}

}  // namespace vlmx
