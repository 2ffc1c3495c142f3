#include "module/media/embedded_media_object.h"

#include <algorithm>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/link_targets.h"
#include "module/marking/media_records.h"
#include "module/media/embedded_player_annotations.h"
#include "module/media/file_link_action.h"
#include "module/media/media_description.h"
#include "module/media/media_geometry.h"
#include "module/structmodel/destination_fit.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/annotation_contents.h"
#include "module/tagging/rework_steps/link_appearance.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

constexpr bool kDirect = false;
constexpr int32_t kUnusedPageNumber = 0;

const CConversionContext& Conversion() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "AddEmbeddedMediaObject");
  return *g_pConversionContext;
}

pdf::Annotation AnnotationOf(const MediaAnnotParams& record) {
  return CallHost(pdf::DocModel::AnnotationFromDictionary, record.annotObj);
}

/// What the link leads to, for readers that announce links where the link has no screen tip:
/// the address, or the target page (once the action has clamped it to the document).
std::u16string LinkDescription(const MediaAnnotParams& record) {
  if (record.kind == media_kind::ExternalLink) return record.target;
  const std::string page = std::to_string(record.targetPage + 1);
  return u"Go to page " + std::u16string(page.begin(), page.end());
}

void CreateLinkAnnotation(MediaAnnotParams& record, pdf::Page page) {
  const float height = record.pageHeight;
  const float* box = record.annotRect;
  const pdf::FixedRect rect{ToFixed(box[0]), ToFixed(height - box[1]), ToFixed(box[2]),
                            ToFixed(height - box[3])};
  const pdf::Annotation annotation =
      CallHost(pdf::DocModel::CreateAnnotation, page, pdf::kAfterLast, GetLinkAtom(), &rect);
  ApplyLinkAppearance(annotation);
  record.annotObj = CallHost(pdf::DocModel::AnnotationDictionary, annotation);
}

/// The screen tip where the link has one, else what the link leads to.
void DescribeLink(const MediaAnnotParams& record) {
  const pdf::Annotation annotation = AnnotationOf(record);
  if (!record.screenTip.IsNone() && !CallHost(pdf::BaseExtra::IsEmpty, record.screenTip))
    return SetAnnotationText(annotation, record.screenTip);
  SetAnnotationText(annotation, LinkDescription(record));
}

void SetUriAction(const MediaAnnotParams& record) {
  const CConversionContext& conversion = Conversion();
  const pdf::Action action = CallHost(pdf::DocModel::NewAction, conversion.pdfDocument, MakeAtom("URI"));
  CallHost(pdf::PdfObj::DictPut, CallHost(pdf::DocModel::ActionDictionary, action), MakeAtom("URI"),
           MakeCosUtf8String(conversion.pdfObjDocument, kDirect, record.target.c_str()));
  CallHost(pdf::DocModel::SetAnnotationAction, AnnotationOf(record), action);
}

/// A web address gets a URI action, a file a Launch action; false when a file target cannot be
/// made absolute, and the record then stays not done.
bool SetExternalAction(const MediaAnnotParams& record) {
  if (!IsUrlTarget(record.target)) return SetFileLaunchAction(record);
  SetUriAction(record);
  return true;
}

pdf::Destination NewLinkDestination(const MediaAnnotParams& record, pdf::Page target) {
  const float* box = record.targetGeometry->values;
  const pdf::FixedRect rect{ToFixed(box[0]), ToFixed(box[1]), ToFixed(box[2]), ToFixed(box[3])};
  const CConversionContext& conversion = Conversion();
  return CallHost(pdf::DocModel::NewViewDestination, conversion.pdfDocument, target,
                  DestinationFitAtom(conversion.settings.linkView), &rect, pdf::DocModel::kKeepZoom,
                  kUnusedPageNumber);
}

// The target page is clamped to the document; without a destination box the link gets no action.
void SetGoToAction(MediaAnnotParams& record) {
  const CConversionContext& conversion = Conversion();
  const int32_t pages = CallHost(pdf::DocModel::PageCount, conversion.pdfDocument);
  record.targetPage = std::min(record.targetPage, pages - 1);
  if (record.targetGeometry == nullptr || record.annotObj.IsNone()) return;
  const pdf::Page target = CallHost(pdf::DocModel::AcquirePage, conversion.pdfDocument, record.targetPage);
  const pdf::Destination destination = NewLinkDestination(record, target);
  const pdf::Action action =
      CallHost(pdf::DocModel::NewGoToAction, conversion.pdfDocument, destination, conversion.pdfDocument);
  CallHost(pdf::DocModel::SetAnnotationAction, AnnotationOf(record), action);
  CallHost(pdf::DocModel::ReleasePage, target);
}

// A record without id (a note reference's link) hangs its reference under the engine element;
// otherwise under the record's own element, the engine element's first kid.
pdf::Element ReferenceParent(const MediaAnnotParams& record) {
  const auto engineElement = pdf::Element::FromObject(record.linkObj);
  if (CallHost(pdf::StructRead::KidCount, engineElement) < 1) return {};
  if (record.id < 0) return engineElement;
  pdf::Element first;
  const pdf::Atom kind = CallHost(pdf::StructRead::KidAt, engineElement, 0, &first, nullptr, nullptr);
  return kind == GetStructElemAtom() ? first : pdf::Element();
}

void ReferenceAnnotation(const MediaAnnotParams& record, pdf::Page page) {
  if (record.linkObj.IsNone() || record.annotObj.IsNone()) return;
  const pdf::Element parent = ReferenceParent(record);
  if (parent.IsNone()) return;
  CallHost(pdf::StructWrite::InsertObjectReferenceKid, parent, CallHost(pdf::DocModel::PageDictionary, page),
           record.annotObj, pdf::kInsertLast);
}

// PDF/A allows no Launch action: a file link gets no annotation there, as a text link to a file
// does not.
bool LaunchForbidden(const MediaAnnotParams& record) {
  return !IsUrlTarget(record.target) && Conversion().settings.pdfAConformance != 0;
}

// False when the record is to stay not done.
bool WriteAnnotation(MediaAnnotParams& record, pdf::Page page, IEmbeddedPlayerAnnotations* players) {
  switch (record.kind) {
    case media_kind::ExternalLink:
      if (LaunchForbidden(record)) return true;
      CreateLinkAnnotation(record, page);
      DescribeLink(record);
      return SetExternalAction(record);
    case media_kind::InternalLink:
      CreateLinkAnnotation(record, page);
      SetGoToAction(record);
      DescribeLink(record);
      return true;
    case media_kind::ThreeD:
      if (players != nullptr) players->WriteThreeDAnnotation(record, page, record.pageHeight);
      DescribeMediaObject(record);
      return true;
    case media_kind::Media:
      if (players != nullptr) players->WriteRichMediaAnnotation(record, page, record.pageHeight);
      DescribeMediaObject(record);
      return true;
    default:
      return true;
  }
}

}  // namespace

void AddEmbeddedMediaObject(MediaAnnotParams& record, pdf::Page page, float pageHeight,
                            IEmbeddedPlayerAnnotations* players) {
  if (record.annotWritten || !record.placed) return;
  record.pageHeight = pageHeight;
  const bool knownKind = record.kind >= media_kind::ExternalLink && record.kind < media_kind::Nothing;
  if (!WriteAnnotation(record, page, players)) return;
  if (knownKind) ReferenceAnnotation(record, page);
  record.annotWritten = true;
}

}  // namespace vlmx
