/*
 * Turns the rectangles collected for a link into annotations and gives each its action. FinishLink
 * creates the annotation first and then chooses: a link with a known page goes straight to
 * MakeGoToAction, an external one to MakeLinkAction, and the others to GoToBookmarkPage, which
 * looks up a page and also ends in MakeGoToAction. As the action comes last, an annotation can
 * stay without one, or be taken off the page again. The request's settings and documents come from
 * the process-wide conversion context, which must be set before any action is made.
 */
#include "module/tagging/print/link_actions.h"

#include <algorithm>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/link_targets.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/link_goto_action.h"
#include "module/structmodel/paragraph_link_actions.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/annotation_contents.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/rework_steps/link_appearance.h"
#include "platform/com/error.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/word/bookmarks.h"
#include "platform/word/constants.h"
#include "platform/word/document.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

constexpr bool kDirect = false;
// Stands both for a link whose page is not known and for a failed bookmark lookup; MakeGoToAction
// accepts it as an index.
constexpr int32_t kNoPage = -1;

// Throws when no conversion is running, so callers use the reference without a check.
const CConversionContext& Request() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return *g_pConversionContext;
}

pdf::FixedRect ToFixed(const LinkRect& rect) {
  return {pdf::FloatToFixed(rect.left), pdf::FloatToFixed(rect.top), pdf::FloatToFixed(rect.right),
          pdf::FloatToFixed(rect.bottom)};
}

pdf::Annotation NewLinkAnnotation(pdf::Page page, const CHyperlink& link, std::u16string_view printed,
                                  const LinkRect& rect) {
  const pdf::FixedRect fixed = ToFixed(rect);
  const pdf::Annotation annotation =
      CallHost(pdf::DocModel::CreateAnnotation, page, pdf::kAfterLast, GetLinkAtom(), &fixed);
  ApplyLinkAppearance(annotation);
  DescribeLink(annotation, link, printed);
  return annotation;
}

// "URI" is needed twice, as the action's type and as the key of its target. The length passed is
// that of the UTF-8 bytes, not of the characters: "é" counts as 2.
void PutUriAction(pdf::Annotation annotation, const std::u16string& target) {
  const CConversionContext& request = Request();
  const pdf::Action action = CallHost(pdf::DocModel::NewAction, request.pdfDocument, MakeAtom("URI"));
  const std::string bytes = WideToUtf8(target.c_str());
  const pdf::Object uri = CallHost(pdf::PdfObj::NewString, request.pdfObjDocument, kDirect, bytes.c_str(),
                                   static_cast<int32_t>(bytes.size()));
  CallHost(pdf::PdfObj::DictPut, CallHost(pdf::DocModel::ActionDictionary, action), MakeAtom("URI"), uri);
  CallHost(pdf::DocModel::SetAnnotationAction, annotation, action);
}

/// The 0-based page of the Word bookmark; kNoPage when Word does not know it.
int32_t KnownBookmarkPageIndex(std::u16string_view name) {
  const CConversionContext& request = Request();
  if (!request.docPrep || !request.docPrep->document) return kNoPage;
  // A COM error from Word counts as an unknown page, so one bad bookmark does not end the work on
  // the page's other links.
  return SwallowOr(ErrorKinds::Com, "GoToBookmarkPage", kNoPage,
                   [&] { return BookmarkPageIndex(word::Document(request.docPrep->document), name); });
}

}  // namespace

void MakeLinkAction(PageTagRecord&, pdf::Annotation annotation, const CHyperlink& link) {
  const CConversionContext& request = Request();
  // Tested before the settings, so web and mail links get their action whatever the conformance
  // level or file-link option.
  if (IsUrlTarget(link.m_targetText)) return PutUriAction(annotation, link.m_targetText);
  if (request.settings.conformance != 0 || request.settings.bookmarkOptionC == 0) return;
  SetFileLaunchAction(annotation, FileTargetPath(link), LinkDocumentFolder(request),
                      request.absoluteFileLinks);
}

void GoToBookmarkPage(PageTagRecord& record, pdf::Page page, pdf::Annotation annotation,
                      std::u16string_view target, const CHyperlink& link) {
  // Word is asked only when the link has no page of its own. FinishLink comes here just for such
  // links, so the lookup runs once per rectangle.
  const int32_t pageIndex =
      link.m_destinationPage != kNoPage ? link.m_destinationPage : KnownBookmarkPageIndex(target);
  MakeGoToAction(record, page, annotation, pageIndex, link);
}

void MakeGoToAction(PageTagRecord&, pdf::Page page, pdf::Annotation annotation, int32_t pageIndex,
                    const CHyperlink& link) {
  const CConversionContext& request = Request();
  // The range test sees the index as given, before it is replaced by the last page below. The
  // annotation is gone after this return and must not be used by the caller.
  if (OutsideRequestedRange(request.settings, pageIndex)) return RemoveAnnotationFromPage(page, annotation);
  const int32_t pages = CallHost(pdf::DocModel::PageCount, request.pdfDocument);
  // With 10 pages, both -1 and 12 become 9. With no pages the result is -1, and the next line
  // leaves the annotation without an action.
  if (pageIndex == kNoPage || pageIndex >= pages) pageIndex = pages - 1;
  if (pageIndex < 0) return;
  PutLinkGoToAction(request, annotation, pageIndex, link);
}

void FinishLink(PageTagRecord& record, CHyperlink& link, std::u16string_view printed) {
  std::vector<LinkRect> used;
  for (const LinkRect& rect : link.m_rects) {
    // Repeated rectangles are dropped only for links with a known page: A, B, A gives two
    // annotations there, but three in this branch.
    if (link.m_destinationPage == kNoPage) {
      const pdf::Annotation annotation = NewLinkAnnotation(record.m_page, link, printed, rect);
      if (link.m_isExternal != 0)
        MakeLinkAction(record, annotation, link);
      else
        GoToBookmarkPage(record, record.m_page, annotation, link.m_targetText, link);
      continue;
    }
    if (std::find(used.begin(), used.end(), rect) != used.end()) continue;
    used.push_back(rect);
    const pdf::Annotation annotation = NewLinkAnnotation(record.m_page, link, printed, rect);
    MakeGoToAction(record, record.m_page, annotation, link.m_destinationPage, link);
  }
  // The same link can go on on the next page; rectangles left here would be made into annotations
  // again there.
  link.m_rects.clear();
}

}  // namespace vlmx
