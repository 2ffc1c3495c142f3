/*
 * Runs the structure pass: it reads the document's handles, prepares the styler and detectors,
 * then walks the sections under the structure root and hands them to BuildElementTree. Before a
 * section is walked, its first page decides whether the next page window must open, which also
 * moves the Word cursor. One status runs through all of this: a failure or a cancel ends the
 * section loop, but the closing detection and lookup steps still run. An exception skips them and
 * surfaces as E_FAIL.
 */
#include "module/tagging/rework/structure_tree_creation.h"

#include <string>

#include "module/detectors/detector_setup.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/page_graphics.h"
#include "module/styling/styler_setup.h"
#include "module/styling/title_search.h"
#include "module/tagging/rework/element_tree_builder.h"
#include "module/tagging/rework/page_window.h"
#include "module/tagging/rework/rework_progress.h"
#include "module/tagging/rework/rework_route.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/deep_heading_ids.h"
#include "module/tagging/rework_steps/document_background.h"
#include "module/tagging/rework_steps/even_table_rows.h"
#include "module/tagging/rework_steps/shape_identifier_sweep.h"
#include "module/tagging/rework_steps/structured_destination_builder.h"
#include "module/tagging/rework_steps/text_path_split.h"
#include "module/tagging/tagging_context.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/progress.h"
#include "platform/addin/strings.h"
#include "platform/com/bstr.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The percentage of a progress value.
constexpr float kPercent = 100.0f;
/// A per-page share at or below this is not worth reporting page by page.
constexpr double kSmallestPageShare = 0.000005;

/// The page window that the section loop walks through.
struct PageWindowRequest {
  // The cursor counts single range ends, not pairs: 0 asks NextPageRange for the first pair, 2 for
  // the second.
  int32_t first = 1;
  int32_t last = -1;
  int32_t cursor = 0;
};

/// The per-page share of the progress bar; the whole share goes at once when the pages are too
/// many (or none) to report one by one.
float PageShare(TaggingContext& context, com::HRESULT& status) {
  // With a progress share of 0.5 and 10 pages this is 0.05, so each report of a page adds 5
  // points. The zero test keeps an empty document from dividing by zero.
  const float share =
      context.m_pageCount == 0 ? 0.0f : context.m_progressShare / static_cast<float>(context.m_pageCount);
  if (context.m_pageCount != 0 && static_cast<double>(share) > kSmallestPageShare) return share;
  // The whole share is spent here, so the returned 0 keeps later page reports from adding to it
  // again. They still run, because they also notice a cancel.
  if (ReportReworkProgress(context.m_progressShare * kPercent)) status = com::E_ABORT;
  return 0.0f;
}

void ShowStructureStatus(com::HRESULT& status) {
  const CConversionContext* conversion = g_pConversionContext;
  // The throw leaves the whole pass and is caught in CreateStructureTree, whose status is then
  // still E_FAIL.
  if (conversion == nullptr || !conversion->addinStrings || !conversion->progressSink)
    throw com::Error(com::E_POINTER, "no add-in strings or progress sink");
  const std::u16string text = GetAddinString(conversion->addinStrings.Get(), addin::strings::StructureStatus);
  CallMethod(conversion->progressSink.Get(), addin::progress::StatusText, com::Bstr(text));
  // Status is written only on a cancel, so an E_ABORT already set by PageShare survives this step.
  if (ReportReworkProgress(0.0f, text)) status = com::E_ABORT;
}

/// The section loop over the root's kids.
class SectionLoop {
 public:
  SectionLoop(TaggingContext& context, float pageShare) : context_(context), pageShare_(pageShare) {}

  com::HRESULT Run(com::HRESULT status) {
    status_ = status;
    int32_t count = CallHost(pdf::StructRead::RootKidCount, context_.m_structTreeRoot);
    for (int32_t i = 0; !com::FAILED(status_) && i < count; ++i) {
      pdf::Element kid;
      CallHost(pdf::StructRead::RootKidAt, context_.m_structTreeRoot, i, &kid);
      if (IsSplitTextPathElemsEnabled()) SplitTextPathElements(context_.m_pdfDocument, kid);
      // Removing a section shifts the later kids down. With three kids, dropping index 1 leaves
      // count 2 and i 0; the loop's increment returns to index 1, which now holds the former third
      // kid.
      if (!kid.IsNone() && TypeOf(kid) == GetSectAtom() && ReworkSection(kid)) --i, --count;
      // Zero points leave the bar where it is; the call is made to notice a cancel between kids.
      if (ReportReworkProgress(0.0f)) status_ = com::E_ABORT;
    }
    return status_;
  }

 private:
  /// Reworks one section; true when it was left empty and taken out of the root.
  bool ReworkSection(pdf::Element section) {
    // The window must be open before the walk, since StartPageRange clears the pending paragraph
    // count and places the Word cursor.
    EnterSectionPage(section);
    if (com::FAILED(status_)) return false;
    context_.m_topLevelElements.clear();
    context_.m_tableStackIndex = -1;  // an index into the stack just emptied
    bool drop = false;
    status_ = BuildElementTree(context_, section, pageShare_, 0, &drop, nullptr);
    if (com::FAILED(status_)) return false;
    if (!drop) {
      // Only a section that stays in the tree gets here; a dropped one is removed from the root
      // below.
      if (OnDynamicRoute()) WriteDocumentBackground(context_, section, context_.m_document);
      return false;
    }
    CallHost(pdf::StructWrite::RemoveRootKid, context_.m_structTreeRoot, section);
    return true;
  }

  /// A section on a new page starts the next page window when the current one is used up.
  void EnterSectionPage(pdf::Element section) {
    // A section without content on a page, or one that begins on the current page, neither opens a
    // window nor reports a page.
    const pdf::Object page = FirstPageOf(section);
    if (IsNullObject(page) || CallHost(pdf::PdfObj::Equal, page, context_.m_currentPage)) return;
    // A window of pages 3 to 5 is used up after three pages: 3 + 3 equals 5 + 1. The sum is made
    // in 64 bits so that adding 1 to the last page cannot overflow.
    if (static_cast<int64_t>(context_.m_pagesSeen) + windowFirst_ == int64_t{windowLast_} + 1)
      StartNextWindow();
    if (ReportReworkProgress(pageShare_ * kPercent)) status_ = com::E_ABORT;
  }

  void StartNextWindow() {
    // The request keeps its cursor between calls, so successive windows take successive pairs of
    // the page ranges.
    status_ = NextPageRange(context_, &request_.first, &request_.last, &request_.cursor);
    if (com::FAILED(status_)) return;
    status_ = StartPageRange(context_, request_.first, request_.last);
    // The bounds are read back from the context because StartPageRange resolves a last page of -1.
    // For a 12-page Word document, a request of 1 to -1 becomes 1 to 12.
    windowFirst_ = static_cast<int32_t>(context_.m_spanFirstPage);
    windowLast_ = static_cast<int32_t>(context_.m_spanLastPage);
  }

  TaggingContext& context_;
  float pageShare_;
  com::HRESULT status_ = com::S_OK;
  PageWindowRequest request_;
  // With 0, -1 and no pages seen, the test in EnterSectionPage reads 0 = 0, so the first section
  // that has a page opens the first window.
  int32_t windowFirst_ = 0;
  int32_t windowLast_ = -1;
};

com::HRESULT CreateInsideFrame(TaggingContext& context, pdf::Document document) {
  HostFrame frame;
  context.m_pdfDocument = document;
  com::HRESULT status = InitStructureHandles(context, document);
  if (com::FAILED(status)) return status;
  if (OnDynamicRoute()) CollectDeepHeadingParagraphIds(context);
  context.m_pagesSeen = 0;
  // The null page equals no real page, so the first section with content counts as being on a new
  // one.
  context.m_currentPage = CallHost(pdf::PdfObj::Null);
  context.m_pageCount = static_cast<uint32_t>(CallHost(pdf::DocModel::PageCount, document));
  // A document without a structure tree ends here with S_OK and nothing reworked.
  if (context.m_structTreeRoot.IsNone()) return status;
  status = CreateDynamicViewStyler(context);
  if (com::FAILED(status)) return status;
  WrapPageGraphics(context);
  PrepareDetectors(context);
  const float pageShare = PageShare(context, status);
  // This throws when there is no conversion context, which is why the code after the loop can
  // dereference the global pointer without a test.
  ShowStructureStatus(status);
  // A cancel noticed before this point arrives as a failing status, and the loop then visits no
  // section.
  status = SectionLoop(context, pageShare).Run(status);
  if (!com::FAILED(status)) EvenTableRows(document, context.m_structTreeRoot);
  // What the walk built before a failure or a cancel is still detected and titled.
  if (IsDynamicPDFCreationActive(*g_pConversionContext)) {
    RunConstructDetection(context);
    ApplyDetectedTitles(context);
  }
  if (OnDynamicRoute()) PrepareStructuredDestinations(context);
  LookupRemainingShapeIdentifiers(context);
  return status;
}

}  // namespace

com::HRESULT InitStructureHandles(TaggingContext& context, pdf::Document document) {
  // The flag alone decides: once it is set, the context keeps the handles of the document it was
  // first called with.
  if (context.m_handlesReady != 0) return com::S_OK;
  context.m_pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, document);
  context.m_parentTree = CallHost(pdf::PdfObj::Null);
  pdf::Element root;
  // The empty element marks a document without a tree, which CreateInsideFrame tests for after
  // this call.
  if (!CallHost(pdf::StructRead::Root, document, &root)) root = pdf::Element();
  context.m_structTreeRoot = root;
  pdf::Object roleMap;
  if (!root.IsNone() && CallHost(pdf::StructRead::RoleMap, root, &roleMap)) context.m_roleMap = roleMap;
  // Set last, so an error raised by one of the reads above leaves the flag clear and the next call
  // reads everything again.
  context.m_handlesReady = 1;
  return com::S_OK;
}

com::HRESULT CreateStructureTree(TaggingContext& context, pdf::Document document) {
  // Stays E_FAIL unless the pass returns normally, since an exception skips the assignment.
  com::HRESULT status = com::E_FAIL;
  Swallow(ErrorKinds::Any, "CreateStructureTree", [&] { status = CreateInsideFrame(context, document); });
  return status;
}

}  // namespace vlmx
