#include "module/workflow/document_view_state.h"

#include "module/capture/temp_doc_copy.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/request_globals.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/dispatch_helpers.h"
#include "module/workflow/macro_policy.h"
#include "platform/com/dispatch_client.h"

namespace vlmx {

namespace {

constexpr int32_t kNormalView = 1;
constexpr int32_t kDoNotSave = 0;

com::Dispatch ActiveView(const com::Dispatch& document) {
  const com::Dispatch window(document.Get<com::Ptr<com::IDispatch>>(u"ActiveWindow"));
  return com::Dispatch(window.Get<com::Ptr<com::IDispatch>>(u"View"));
}

com::Dispatch Options(const com::Dispatch& document) {
  const com::Dispatch word(document.Get<com::Ptr<com::IDispatch>>(u"Application"));
  return com::Dispatch(word.Get<com::Ptr<com::IDispatch>>(u"Options"));
}

bool DynamicViewActive() {
  return g_pConversionContext != nullptr && IsDynamicPDFCreationActive(*g_pConversionContext);
}

/// Writes a property only when it differs from the value wanted.
template <typename T>
void PutWhenDifferent(const com::Dispatch& object, std::u16string_view name, const T& wanted) {
  if (object.Get<T>(name) != wanted) object.Put(name, wanted);
}

void SwitchXmlMarkupOff(DocumentViewState& state, const com::Dispatch& view) {
  if (com::FAILED(DispatchGetPropertyByName(view.Raw(), u"ShowXMLMarkup", state.showXmlMarkup.Out(), 0)))
    return;
  if (com::FromVariant<int32_t>(state.showXmlMarkup.ConvertedTo(com::VT_I4)) == 0) return;
  const com::Variant off(int32_t{0});
  DispatchPutPropertyByName(view.Raw(), u"ShowXMLMarkup", &off, 0);
}

/// Switching the first pane to the normal view and back makes Word lay the view out afresh.
void RefreshFirstPane(const com::Dispatch& document) {
  const com::Dispatch window(document.Get<com::Ptr<com::IDispatch>>(u"ActiveWindow"));
  const com::Dispatch panes(window.Get<com::Ptr<com::IDispatch>>(u"Panes"));
  const com::Dispatch pane(panes.Get<com::Ptr<com::IDispatch>>(u"Item", 1));
  const com::Dispatch paneView(pane.Get<com::Ptr<com::IDispatch>>(u"View"));
  const int32_t type = paneView.Get<int32_t>(u"Type");
  paneView.Put(u"Type", kNormalView);
  paneView.Put(u"Type", type);
}

/// Shows hidden text exactly when Word prints it.
void FollowPrintedHiddenText(DocumentViewState& state, const com::Dispatch& view,
                             const com::Dispatch& options) {
  state.showHiddenText = view.Get<bool>(u"ShowHiddenText");
  state.showAll = view.Get<bool>(u"ShowAll");
  const bool printed = options.Get<bool>(u"PrintHiddenText");
  if (state.showHiddenText != printed) view.Put(u"ShowHiddenText", printed);
  if (state.showAll != printed) view.Put(u"ShowAll", printed);
}

void Capture(DocumentViewState& state, const com::Dispatch& document) {
  state.fullName = document.Get<std::u16string>(u"FullName");
  const com::Dispatch view = ActiveView(document);
  state.viewType = view.Get<int32_t>(u"Type");
  g_nSavedViewType = state.viewType;
  state.draft = view.Get<bool>(u"Draft");
  SwitchXmlMarkupOff(state, view);
  state.readOnly = document.Get<bool>(u"ReadOnly");
  RefreshFirstPane(document);
  const com::Dispatch options = Options(document);
  state.trackRevisions = document.Get<bool>(u"TrackRevisions");
  state.autoWordSelection = options.Get<bool>(u"AutoWordSelection");
  if (DynamicViewActive()) FollowPrintedHiddenText(state, view, options);
  if (state.trackRevisions) document.Put(u"TrackRevisions", false);
  if (state.autoWordSelection) options.Put(u"AutoWordSelection", false);
}

com::Ptr<com::IDispatch> OpenDocument(const com::Dispatch& word, const std::u16string& path, bool readOnly) {
  const com::Dispatch documents(word.Get<com::Ptr<com::IDispatch>>(u"Documents"));
  const com::Variant omitted = com::Variant::Omitted();
  return documents.Call<com::Ptr<com::IDispatch>>(u"Open", path, omitted, readOnly);
}

/// Opens the file again when the request needs it read-only and Word opened it writable.
com::Ptr<com::IDispatch> EnsureReadOnly(const com::Dispatch& word, const std::u16string& path,
                                        com::Ptr<com::IDispatch> document) {
  if (!com::Dispatch(document).Get<bool>(u"ReadOnly")) document = OpenDocument(word, path, true);
  if (document) com::Dispatch(document).Put(u"WritePassword", std::u16string());
  return document;
}

void CloseAndReopen(DocumentViewState& state) {
  const com::Dispatch document(state.document);
  const com::Dispatch word(document.Get<com::Ptr<com::IDispatch>>(u"Application"));
  document.Put(u"Saved", true);
  document.Call(u"Close", kDoNotSave);
  state.document.Reset();
  const ScopedMacrosDisabled macrosOff(IsDisableMacroSet());
  if (g_bDocumentReadOnly) state.readOnly = true;
  state.document = OpenDocument(word, state.fullName, state.readOnly);
  if (g_bDocumentReadOnly && state.document)
    state.document = EnsureReadOnly(word, state.fullName, state.document);
}

void PutSettingsBack(const DocumentViewState& state) {
  const com::Dispatch document(state.document);
  const com::Dispatch view = ActiveView(document);
  PutWhenDifferent(view, u"Type", state.viewType);
  PutWhenDifferent(view, u"Draft", state.draft);
  if (state.trackRevisions) document.Put(u"TrackRevisions", true);
  if (state.autoWordSelection) Options(document).Put(u"AutoWordSelection", true);
  if (!DynamicViewActive()) return;
  PutWhenDifferent(view, u"ShowHiddenText", state.showHiddenText);
  PutWhenDifferent(view, u"ShowAll", state.showAll);
}

bool DialogRecordOn() {
  return g_spAddinSettings && GetSetting(g_spAddinSettings.Get(), addin::settings::DialogRecord);
}

void MarkSaved(const DocumentViewState& state) {
  if (state.document)
    Swallow(ErrorKinds::Com, "ReopenDocumentWithMacrosDisabled saved",
            [&] { com::Dispatch(state.document).Put(u"Saved", true); });
}

}  // namespace

bool CaptureDocumentViewState(DocumentViewState& state, const com::Ptr<com::IDispatch>& document) {
  state.document = document;
  if (!document) return false;
  return Swallow(ErrorKinds::Any, "CaptureDocumentViewState",
                 [&] { Capture(state, com::Dispatch(document)); });
}

com::Ptr<com::IDispatch> ReopenDocumentWithMacrosDisabled(DocumentViewState& state, bool reopen) {
  if (!state.document) return nullptr;
  const bool done = Swallow(ErrorKinds::Any, "ReopenDocumentWithMacrosDisabled", [&] {
    if (reopen && !DialogRecordOn()) CloseAndReopen(state);
    if (!state.document) return;
    PutSettingsBack(state);
    com::Dispatch(state.document).Put(u"Saved", true);
  });
  if (!done) MarkSaved(state);
  return state.document;
}

}  // namespace vlmx
