/*
 * Runs the rework of the output's structure tree between two changes of Word's view state. A scope
 * object quiets Word first, then the settings and the tagging context decide how far the pass
 * goes. The observer receives the tree's result code before that code is reduced to Done or
 * Cancelled. The scope object exists before the first early return, so each return puts Word back.
 */
#include "module/workflow/engine_structure_pass.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/request_globals.h"
#include "module/structmodel/page_content_memo.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/workflow/engine_preprocess.h"
#include "module/workflow/structure_pass_observer.h"
#include "platform/com/dispatch_client.h"

namespace vlmx {

namespace {

constexpr int32_t kPrintLayoutView = 3;

/// Screen updating and pagination off and the print layout view on for the length of a scope;
/// each put back only when this scope changed it.
class QuietWordView {
 public:
  explicit QuietWordView(const com::Dispatch& document)
      : word_(document.Get<com::Ptr<com::IDispatch>>(u"Application")),
        options_(word_.Get<com::Ptr<com::IDispatch>>(u"Options")),
        view_(com::Dispatch(document.Get<com::Ptr<com::IDispatch>>(u"ActiveWindow"))
                  .Get<com::Ptr<com::IDispatch>>(u"View")) {
    // All three values are read before the first write, so they are Word's own and not effects of
    // the changes below.
    screenUpdating_ = word_.Get<bool>(u"ScreenUpdating");
    pagination_ = options_.Get<bool>(u"Pagination");
    viewType_ = view_.Get<int32_t>(u"Type");
    if (screenUpdating_) word_.Put(u"ScreenUpdating", false);
    if (pagination_) options_.Put(u"Pagination", false);
    if (viewType_ != kPrintLayoutView) view_.Put(u"Type", kPrintLayoutView);
  }
  ~QuietWordView() {
    // An error leaving a destructor would end the process, so COM errors stop here. Screen
    // updating comes back last, so the view switch happens while it is still off.
    Swallow(ErrorKinds::Com, "RunEngineStructurePass restore view", [&] {
      if (viewType_ != kPrintLayoutView) view_.Put(u"Type", viewType_);
      if (pagination_) options_.Put(u"Pagination", true);
      if (screenUpdating_) word_.Put(u"ScreenUpdating", true);
    });
  }
  QuietWordView(const QuietWordView&) = delete;
  QuietWordView& operator=(const QuietWordView&) = delete;

 private:
  com::Dispatch word_;
  com::Dispatch options_;
  com::Dispatch view_;
  bool screenUpdating_ = false;
  bool pagination_ = false;
  int32_t viewType_ = kPrintLayoutView;
};

}  // namespace

StructurePassResult RunEngineStructurePass(CConversionContext& context, TaggingContext* tagging,
                                           pdf::Document document) {
  if (!g_spActiveDocument) throw com::Error(com::E_POINTER, "no active document");
  const QuietWordView quiet{com::Dispatch(g_spActiveDocument)};
  if (context.settings.structurePassSwitch == 0) return StructurePassResult::Done;
  // Comes before the test for a tagging context, because the marker runs have to go even when no
  // tree is built.
  if (IsDynamicPDFCreationActive(context) && context.settings.markerTextTyped != 0) RemoveMarkerFontRuns();
  if (tagging == nullptr) return StructurePassResult::Done;
  const PageContentMemo contentReads;
  const com::HRESULT created = CreateStructureTree(*tagging, document);
  NotifyStructurePass(created, *tagging);
  // Only E_ABORT counts as a cancel; another failure code still gives Done, and only the observer
  // learns of it.
  return created == com::E_ABORT ? StructurePassResult::Cancelled : StructurePassResult::Done;
}

}  // namespace vlmx
