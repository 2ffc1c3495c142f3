#include <algorithm>
#include <iterator>
#include <optional>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/link_targets.h"
#include "module/marking/marking_settings.h"
#include "module/marking/range_geometry.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/link_goto_action.h"
#include "module/structmodel/paragraph_link_actions.h"
#include "module/structmodel/paragraph_link_appearance.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/annotation_contents.h"
#include "module/tagging/rework_steps/acquired_page.h"
#include "platform/com/error.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/word/bookmarks.h"
#include "platform/word/document.h"
#include "platform/word/range.h"
#include "platform/word/selection.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

constexpr bool kDirect = false;
constexpr int16_t kQuarterTurn = 90;
/// Where a link goes when Word cannot say on which page its bookmark is.
constexpr int32_t kFallbackPage = 1;
/// A destination page the capture did not record.
constexpr int32_t kNoPage = -1;

enum Side { kLeft, kTop, kRight, kBottom };

pdf::Fixed F(float value) {
  return static_cast<pdf::Fixed>(static_cast<double>(static_cast<int32_t>(value * 65536.0f)) + 0.5);
}

const CConversionContext& Request() {
  if (g_pConversionContext == nullptr || !g_pConversionContext->docPrep)
    throw com::Error(com::E_POINTER, "no document-preparation context");
  return *g_pConversionContext;
}

pdf::FixedRect AnnotationRect(const float box[4], int16_t rotation, float height) {
  if (rotation == kQuarterTurn) return {F(box[kTop]), F(box[kLeft]), F(box[kBottom]), F(box[kRight])};
  return {F(box[kLeft]), F(height - box[kTop]), F(box[kRight]), F(height - box[kBottom])};
}

/// Whether the settings ask for an annotation of this link.
bool WantsAnnotation(const CShapeLink& link, const ConversionSettings& settings) {
  if (link.m_isExternal == 0) return settings.bookmarkOptionA != 0;
  if (settings.bookmarkOptionB == 0) return false;
  return IsUrlTarget(link.m_target) || settings.bookmarkOptionC != 0;
}

void SetUriAction(pdf::Annotation annotation, const std::u16string& target) {
  const pdf::Action action = CallHost(pdf::DocModel::NewAction, Request().pdfDocument, MakeAtom("URI"));
  CallHost(pdf::PdfObj::DictPut, CallHost(pdf::DocModel::ActionDictionary, action), MakeAtom("URI"),
           MakeCosUtf8String(CurrentObjDocument(), kDirect, target.c_str()));
  CallHost(pdf::DocModel::SetAnnotationAction, annotation, action);
}

/// A file link under PDF/A keeps its annotation without action.
void SetShapeUriOrLaunchAction(pdf::Annotation annotation, const std::u16string& target) {
  if (IsUrlTarget(target)) return SetUriAction(annotation, target);
  const CConversionContext& request = Request();
  if (request.settings.pdfAConformance != 0) return;
  // An output in the temporary folder is moved later: a path relative to it would break.
  SetFileLaunchAction(annotation, target, word::Document(request.docPrep->document).Path(),
                      request.outputInTempFolder);
}

/// A link to a bookmark whose page the capture did not record: the 1-based page of the
/// bookmark's end, and in `place` the box of the selection that GoTo leaves on the bookmark. When
/// Word fails, the link goes to kFallbackPage and `place` keeps what it holds.
int32_t LocateBookmark(const std::u16string& name, LinkGeometry& place) {
  const CConversionContext& request = Request();
  const word::Document document(request.docPrep->document);
  const int32_t page = SwallowOr(ErrorKinds::Com, "CShape::SetGoToAction", kFallbackPage, [&] {
    if (!document) throw com::Error(com::E_POINTER, "CShape::SetGoToAction: no Word document");
    const int32_t bookmarkPage = BookmarkPageIndex(document, name) + 1;
    document.ActiveWindow()
        .Selection()
        .GoTo(word::WdGoToItem::Bookmark, std::nullopt, std::nullopt, name)
        .Select();
    LinkGeometry selected;
    GetSelectionGeometry(selected, document.ActiveWindow().Selection());
    place = selected;
    return bookmarkPage;
  });
  // Moving the selection left steps in Word's undo list that the user never made.
  if (document && marking::WordVersion(request) >= marking::kWord2000) document.UndoClear();
  return page;
}

/// False when the annotation was taken off its page (its target lies outside the page range).
bool SetShapeGoToDestination(pdf::Page page, pdf::Annotation annotation, int32_t index,
                             const pdf::FixedRect& rect) {
  const CConversionContext& request = Request();
  const ConversionSettings& settings = request.settings;
  if (OutsideRequestedRange(settings, index)) {
    RemoveAnnotationFromPage(page, annotation);
    return false;
  }
  // A page before the first or after the last leaves the link without action.
  if (index < 0 || index >= request.docPrep->pageCount) return true;
  const AcquiredPage target(request.pdfDocument, index);
  PutGoToView(request, annotation, target.Get(), rect);
  return true;
}

bool SetShapeGoToAction(pdf::Page page, pdf::Annotation annotation, const CShapeLink& link) {
  LinkGeometry place;
  std::copy(std::begin(link.m_destination), std::end(link.m_destination), std::begin(place.values));
  const int32_t pageNumber =
      link.m_destinationPage != kNoPage ? link.m_destinationPage : LocateBookmark(link.m_target, place);
  const float* d = place.values;
  const pdf::FixedRect rect{F(d[0]), F(d[1]), F(d[2]), F(d[3])};
  return SetShapeGoToDestination(page, annotation, pageNumber - 1, rect);
}

}  // namespace

void CShape::CreateLinkAnnotation(pdf::Page page, float pageHeight) {
  if (!WantsAnnotation(m_link, Request().settings)) return;
  const pdf::FixedRect rect = AnnotationRect(m_box, CallHost(pdf::DocModel::Rotation, page), pageHeight);
  const pdf::Annotation annotation =
      CallHost(pdf::DocModel::CreateAnnotation, page, pdf::kAfterLast, GetLinkAtom(), &rect);
  m_link.m_annotation = annotation;
  SetParagraphLinkAppearance(annotation);
  PutLinkDescription(annotation, {m_link.m_description, m_altText, m_link.m_target});
  if (m_link.m_isExternal != 0) return SetShapeUriOrLaunchAction(annotation, m_link.m_target);
  // An annotation taken off its page again must not be referenced from the tree.
  if (!SetShapeGoToAction(page, annotation, m_link)) m_link.m_annotation = {};
}

}  // namespace vlmx
