/*
 * Drives the tagging of the printed pages, one page at a time, and then writes the attributes that
 * span the document. BuildStructureFromTree calls RunPage for each page, which sets the page up,
 * tags it, releases it, frees the paragraph contents it filled and polls for a cancel. Errors fall
 * into three groups: those swallowed within a step cost that step alone, those wrapped in
 * PassEndingError end the pass and reach the caller, and others that leave RunPage are counted
 * towards a limit. CurrentPage ties the context's currentPage pointer to the page's record, so the
 * pointer is cleared on every way out of RunPage.
 */
#include "module/tagging/print/structure_pass.h"

#include <exception>
#include <memory>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "module/marking/marking_progress.h"
#include "module/structmodel/paragraph.h"
#include "module/tagging/print/filled_paragraphs.h"
#include "module/tagging/print/forms_design_guard.h"
#include "module/tagging/print/mark_info.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/printed_page_tagger.h"
#include "module/tagging/screen_updating_guard.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/mail_merge.h"
#include "platform/addin/progress.h"
#include "platform/addin/strings.h"
#include "platform/com/bstr.h"
#include "platform/com/error.h"

namespace vlmx {

namespace {

constexpr int32_t kTitleText = addin::strings::StructurePassTitle;
constexpr int32_t kPageText = addin::strings::StructurePageWord;
/// The share of the bar that the structure pass may fill.
constexpr int32_t kPassShare = 85;

enum class PageOutcome { Done, Cancelled };

/// The record of the page being tagged, current in the context while it lives.
class CurrentPage {
 public:
  CurrentPage(DocPrepContext& context, PrintedPageTagger& tagger, int32_t index)
      : context_(context), tagger_(tagger) {
    record_.m_pageIndex = index;
    context_.currentPage = &record_;
  }
  ~CurrentPage() {
    // This release serves the early exits, such as a failed set-up. Its errors are swallowed
    // because an exception leaving a destructor would terminate the program.
    if (!released_)
      Swallow(ErrorKinds::Any, "ReleaseStructurePage", [&] { tagger_.ReleaseStructurePage(record_); });
    context_.currentPage = nullptr;
  }
  CurrentPage(const CurrentPage&) = delete;
  CurrentPage& operator=(const CurrentPage&) = delete;

  PageTagRecord& Record() { return record_; }
  /// Releases the page now; errors pass to the caller.
  void Release() {
    // The flag is set before the call, so a release that throws is not tried again by the
    // destructor.
    released_ = true;
    tagger_.ReleaseStructurePage(record_);
  }

 private:
  DocPrepContext& context_;
  PrintedPageTagger& tagger_;
  PageTagRecord record_;
  bool released_ = false;
};

std::u16string DecimalText(int32_t value) {
  std::u16string text;
  for (const char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
  return text;
}

void ShowPageStatus(const CConversionContext& request, int32_t page) {
  marking::ShowStatusText(request,
                          marking::AddinText(request, kPageText) + u" " + DecimalText(page) + u"...");
}

/// An error that ends the whole pass rather than counting as a page failure.
struct PassEndingError {
  // The original exception travels inside, which lets the page loop tell it from a countable
  // failure and rethrow it unchanged.
  std::exception_ptr error;
};

template <typename Step>
void EndPassOnError(Step&& step) {
  try {
    step();
  } catch (...) {
    throw PassEndingError{std::current_exception()};
  }
}

/// Releases the content of every paragraph of the element tables that the pages filled since the
/// last release, in table and index order; the others hold no container and their flag is set.
void ReleasePageContents(const DocPrepContext& context) {
  FilledParagraphs& filled = RequestFilledParagraphs();
  for (const ElementSlot& slot : filled.NotedSlots(context.elementTables)) {
    CStructElem* element = nullptr;
    context.elementTables[slot.table]->GetElementAt(slot.index, &element);
    // The cast gives null for an empty slot as well as for an element of another type, and both
    // are skipped.
    if (auto* paragraph = dynamic_cast<CParagraph*>(element)) paragraph->ReleaseContent();
  }
  filled.Clear();
}

/// The set-up of a page; false when it failed, which ends the page at once.
bool SetUpPage(const CConversionContext& request, PrintedPageTagger& tagger, PageTagRecord& record) {
  try {
    // The guard covers the set-up alone: it is gone before the page content is walked, and on an
    // error before the handler runs.
    const FormsDesignGuard formsDesign(request);
    tagger.SetUpStructurePage(record);
    return true;
  } catch (...) {
    SwallowCurrent(ErrorKinds::Any, "SetUpStructurePage");
    return false;
  }
}

// Each swallowed step leaves the next ones to run, so a failed walk still lets the tables be
// tagged. An error in the shape layout attributes skips the shapes and artifacts and ends the
// pass.
void TagPage(PrintedPageTagger& tagger, PageTagRecord& record) {
  Swallow(ErrorKinds::Any, "WalkPageContent", [&] { tagger.WalkPageContent(record); });
  Swallow(ErrorKinds::Any, "TagPageTables", [&] { tagger.TagPageTables(record); });
  EndPassOnError([&] { tagger.WriteShapeLayoutAttributes(record); });
  Swallow(ErrorKinds::Any, "TagPageShapesAndArtifacts", [&] {
    if (tagger.NeedsShapeFixups(record)) tagger.TagPageShapesAndArtifacts(record);
  });
}

bool ReportPageDone(const CConversionContext& request, int32_t page, int32_t pageCount) {
  const int32_t bar = GetProperty(request.progressSink.Get(), addin::progress::BarPosition);
  marking::ReportPercent(request, static_cast<float>(StructurePassPercent(bar, page, pageCount)));
  return marking::PollCancel(request);
}

PageOutcome RunPage(const CConversionContext& request, DocPrepContext& context, PrintedPageTagger& tagger,
                    int32_t page) {
  ShowPageStatus(request, page + 1);
  CurrentPage current(context, tagger, page);
  // A page whose set-up failed counts as done: it adds nothing to the failure count, reports no
  // progress and does not poll for a cancel.
  if (!SetUpPage(request, tagger, current.Record())) return PageOutcome::Done;
  TagPage(tagger, current.Record());
  EndPassOnError([&] { current.Release(); });
  ReleasePageContents(context);
  // The poll comes after the page is tagged and released, so a cancel does not leave a page half
  // done.
  return ReportPageDone(request, page, context.pageCount) ? PageOutcome::Cancelled : PageOutcome::Done;
}

void ShowTitle(const CConversionContext& request) {
  if (!request.progressSink || !request.addinStrings)
    throw com::Error(com::E_POINTER, "no progress sink or strings");
  CallMethod(request.progressSink.Get(), addin::progress::SecondLine,
             com::Bstr(marking::AddinText(request, kTitleText)));
}

}  // namespace

int32_t StructurePassPercent(int32_t barPosition, int32_t page, int32_t pageCount) {
  // Multiplying before dividing keeps the integer result useful: with the bar at 25, page 4 of 10
  // gives 60 * 4 / 10 = 24, where 4 / 10 first would give 0. The zero check avoids a division by
  // zero.
  return pageCount == 0 ? 0 : (kPassShare - barPosition) * page / pageCount;
}

void BuildStructureFromTree(DocPrepContext& context, PrintedPageTagger& tagger) {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  const CConversionContext& request = *g_pConversionContext;
  if (marking::PollCancel(request)) return;
  ShowTitle(request);
  tagger.ResetRunningMarkers();
  const ScreenUpdatingOff screen(com::Dispatch(request.wordApp));
  int32_t failures = 0;
  for (int32_t page = 0; page < context.pageCount; ++page) {
    try {
      if (RunPage(request, context, tagger, page) == PageOutcome::Cancelled) break;
    } catch (const PassEndingError& ending) {
      std::rethrow_exception(ending.error);
    } catch (...) {
      SwallowCurrent(ErrorKinds::Any, "BuildStructureFromTree");
      // The count runs over the whole pass and a good page does not reset it, so failures need not
      // be consecutive.
      if (++failures == kStructurePassFailureLimit) {
        g_nLastError = last_error::Failure;
        return;
      }
    }
  }
  // Reached after the last page and after a cancel alike, so the pages tagged so far still get
  // their attributes.
  tagger.WriteTableAndListAttributes();
  WriteMarkInfoAndPieceInfo();
}

}  // namespace vlmx
