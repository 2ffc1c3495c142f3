#include "module/workflow/engine_preprocess.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/marking/engine_marking_pass.h"
#include "module/workflow/configure_server.h"
#include "module/workflow/step_log.h"
#include "platform/com/dispatch_client.h"

namespace vlmx {

namespace {

/// ConfigureServerEx's mode that hands the document's comments to the add-in.
constexpr int32_t kListComments = 1;
/// View.SeekView: the header of the current page.
constexpr int32_t kSeekCurrentPageHeader = 1;
constexpr std::u16string_view kMarkerFont = u"DOVovadA";
/// Find.Execute's Wrap (continue) and Replace (all).
constexpr int32_t kWrapContinue = 1;
constexpr int32_t kReplaceAll = 2;

com::Dispatch ViewOf(const com::Dispatch& document) {
  const com::Dispatch window(document.Get<com::Ptr<com::IDispatch>>(u"ActiveWindow"));
  const com::Dispatch view(window.Get<com::Ptr<com::IDispatch>>(u"View"));
  if (!view) throw com::Error(com::E_POINTER, "the window has no view");
  return view;
}

com::HRESULT ErrorCodeOfCurrent() {
  try {
    throw;
  } catch (const com::Error& error) {
    return error.Code();
  } catch (...) {
    return com::E_FAIL;
  }
}

/// The selection as the user left it: its range and its two ends.
struct KeptSelection {
  com::Dispatch selection;
  int32_t start = 0;
  int32_t end = 0;
  com::Ptr<com::IDispatch> range;
};

KeptSelection KeepSelection(const com::Dispatch& document) {
  const com::Dispatch window(document.Get<com::Ptr<com::IDispatch>>(u"ActiveWindow"));
  KeptSelection kept{com::Dispatch(window.Get<com::Ptr<com::IDispatch>>(u"Selection"))};
  kept.start = kept.selection.Get<int32_t>(u"Start");
  kept.end = kept.selection.Get<int32_t>(u"End");
  const com::Dispatch range(kept.selection.Get<com::Ptr<com::IDispatch>>(u"Range"));
  kept.range = range.Get<com::Ptr<com::IDispatch>>(u"Duplicate");
  return kept;
}

void RestoreSelection(const KeptSelection& kept) {
  com::Dispatch(kept.range).Call(u"Select");
  kept.selection.Put(u"Start", kept.start);
  kept.selection.Put(u"End", kept.end);
}

com::Dispatch FreshFind(const com::Dispatch& range) {
  return com::Dispatch(range.Get<com::Ptr<com::IDispatch>>(u"Find"));
}

}  // namespace

com::HRESULT Preprocess(com::Ptr<com::IDispatch> document) {
  LogStepLine(u"VBA::Preprocess:Preprocessing for EMF started...");
  const bool done = Swallow(ErrorKinds::Any, "Preprocess", [&] {
    CConversionContext& context = RequestContext();
    context.wordDocument = document;
    if (context.settings.comments != 0) ConfigureServerEx(kListComments);
    PreprocessForEmf(context);
  });
  if (!done) {
    LogStepLine(u"VBA::Preprocess:Preprocessing for EMF Failed.");
    return com::E_FAIL;
  }
  LogStepLine(u"VBA::Preprocess:Preprocessing for EMF Successfully Completed.");
  return com::S_OK;
}

com::HRESULT ToggleDocumentViewProperty(const com::Ptr<com::IDispatch>& document) {
  try {
    const com::Dispatch view = ViewOf(com::Dispatch(document));
    const int32_t old = view.Get<int32_t>(u"SeekView");
    view.Put(u"SeekView", kSeekCurrentPageHeader);
    view.Put(u"SeekView", old);
    return com::S_OK;
  } catch (...) {
    return ErrorCodeOfCurrent();
  }
}

com::HRESULT ToggleDocumentViewPropertyKeepSelection(const com::Ptr<com::IDispatch>& document) {
  try {
    const com::Dispatch wordDocument(document);
    const com::Dispatch view = ViewOf(wordDocument);
    const int32_t old = view.Get<int32_t>(u"SeekView");
    const KeptSelection kept = KeepSelection(wordDocument);
    view.Put(u"SeekView", kSeekCurrentPageHeader);
    view.Put(u"SeekView", old);
    RestoreSelection(kept);
    return com::S_OK;
  } catch (...) {
    return ErrorCodeOfCurrent();
  }
}

void RemoveMarkerFontRuns() {
  if (!g_spActiveDocument) throw com::Error(com::E_POINTER, "no active document");
  const com::Variant omitted = com::Variant::Omitted();
  const com::Dispatch range(
      com::Dispatch(g_spActiveDocument).Call<com::Ptr<com::IDispatch>>(u"Range", omitted, omitted));
  FreshFind(range).Call(u"ClearFormatting");
  FreshFind(range).Put(u"Text", std::u16string());
  com::Dispatch(FreshFind(range).Get<com::Ptr<com::IDispatch>>(u"Font"))
      .Put(u"Name", std::u16string(kMarkerFont));
  const com::Dispatch replacement(FreshFind(range).Get<com::Ptr<com::IDispatch>>(u"Replacement"));
  replacement.Call(u"ClearFormatting");
  replacement.Put(u"Text", std::u16string());
  // FindText, MatchCase, MatchWholeWord, MatchWildcards, MatchSoundsLike, MatchAllWordForms, Forward,
  // Wrap, Format, ReplaceWith, Replace.
  FreshFind(range).Call(u"Execute", omitted, omitted, omitted, omitted, omitted, omitted, true, kWrapContinue,
                        omitted, omitted, kReplaceAll);
}

}  // namespace vlmx
