/*
 * Points link annotations at pages of the output PDF. PutLinkGoToAction acquires the target page,
 * reads its media box, derives a rectangle from the link's geometry and passes both on to
 * PutGoToView, which builds a destination, wraps it in an action and sets that on the annotation.
 * The page helpers work with 0-based indexes, although Word and the settings count from 1.
 */
#include "module/structmodel/link_goto_action.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/structmodel/destination_fit.h"
#include "module/structmodel/hyperlink.h"
#include "module/tagging/rework_steps/acquired_page.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/word/bookmarks.h"
#include "platform/word/constants.h"
#include "platform/word/document.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

// One value above zero is enough for all four to be used as they are. Otherwise the geometry
// counts as absent, and only the top of the media box is filled in.
pdf::FixedRect DestinationRect(const CHyperlink& link, const pdf::FixedRect& mediaBox) {
  const float* g = link.m_geometry.values;
  if (!(g[0] > 0 || g[1] > 0 || g[2] > 0 || g[3] > 0)) return {0, mediaBox.top, 0, 0};
  return {pdf::FloatToFixed(g[0]), pdf::FloatToFixed(g[1]), pdf::FloatToFixed(g[2]), pdf::FloatToFixed(g[3])};
}

}  // namespace

// A last page of -1 means no limit, and the first page is then not looked at either. With pages 3
// to 5 requested, indexes 2, 3 and 4 are inside, while 1 and 5 are outside.
bool OutsideRequestedRange(const ConversionSettings& settings, int32_t pageIndex) {
  if (settings.lastPage == -1) return false;
  return pageIndex < settings.firstPage - 1 || pageIndex > settings.lastPage - 1;
}

void RemoveAnnotationFromPage(pdf::Page page, pdf::Annotation annotation) {
  CallHost(pdf::DocModel::RemoveAnnotation, page, CallHost(pdf::DocModel::AnnotationIndex, page, annotation));
}

void PutGoToView(const CConversionContext& request, pdf::Annotation annotation, pdf::Page target,
                 const pdf::FixedRect& box) {
  const pdf::Destination destination =
      CallHost(pdf::DocModel::NewViewDestination, request.pdfDocument, target,
               DestinationFitAtom(request.settings.linkView), &box, pdf::DocModel::kKeepZoom, 0);
  const pdf::Action action =
      CallHost(pdf::DocModel::NewGoToAction, request.pdfDocument, destination, request.pdfDocument);
  CallHost(pdf::DocModel::SetAnnotationAction, annotation, action);
}

void PutLinkGoToAction(const CConversionContext& request, pdf::Annotation annotation, int32_t pageIndex,
                       const CHyperlink& link) {
  const AcquiredPage target(request.pdfDocument, pageIndex);
  pdf::FixedRect mediaBox;
  CallHost(pdf::DocModel::MediaBox, target.Get(), &mediaBox);
  PutGoToView(request, annotation, target.Get(), DestinationRect(link, mediaBox));
}

// Word reports the page where the bookmark's range ends, so a bookmark running from page 3 to page
// 4 gives index 3.
int32_t BookmarkPageIndex(const word::Document& document, std::u16string_view name) {
  const com::Variant page =
      document.Bookmarks().Item(name).Range().Information(word::WdInformation::ActiveEndPageNumber);
  return com::FromVariant<int32_t>(page.ConvertedTo(com::VT_I4)) - 1;
}

}  // namespace vlmx
