/*
 * Puts Word and the document back as they were before the conversion, from the record that
 * SaveDocumentState filled. If allowed, the document is first closed without saving and opened
 * again from its file, which replaces the global document pointer. Then the window, the options
 * and view, and the revision views and alerts are written back. Only fields marked as recorded are
 * written, so a save that stopped halfway is undone just as far as it got. At the end the document
 * is marked as saved.
 */
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/dispatch_helpers.h"
#include "module/workflow/macro_policy.h"
#include "module/workflow/progress_report.h"
#include "module/workflow/saved_word_settings.h"
#include "module/workflow/step_log.h"
#include "platform/addin/progress.h"
#include "platform/com/dispatch_client.h"

namespace vlmx {

// Filled step by step by SaveDocumentState, and read here through Has, since an unrecorded field
// holds no value of Word's.
SavedWordSettings g_SavedWordSettings;
bool g_bDocumentSavedAtStart = false;

namespace {

namespace s = addin::settings;

/// The status dialog's method around a reopen.
constexpr int32_t kMaximized = 1;
constexpr int32_t kProgressStep = 1;

com::Dispatch Child(const com::Dispatch& object, std::u16string_view name) {
  return com::Dispatch(object.Get<com::Ptr<com::IDispatch>>(name));
}

// Counts as off when the add-in gave no settings. When on, neither the window nor Word is brought
// to the front here.
bool DialogRecordOn() { return g_spAddinSettings && GetSetting(g_spAddinSettings.Get(), s::DialogRecord); }

template <typename T>
void PutWhenDifferent(const com::Dispatch& object, std::u16string_view name, const T& wanted) {
  // T is also the type that the property is read as, so `wanted` must have the type Word gives for
  // it.
  if (object.Get<T>(name) != wanted) object.Put(name, wanted);
}

/// Writes back a value that this request recorded, when Word holds another.
template <typename T>
void PutRecorded(const SavedWordSettings& saved, SavedField field, const com::Dispatch& object,
                 std::u16string_view name, const T& wanted) {
  if (saved.Has(field)) PutWhenDifferent(object, name, wanted);
}

// The returned code is dropped, so a property that this Word version refuses doesn't end the
// restoring.
void PutLateBound(const com::Dispatch& object, const char16_t* name, const com::Variant& value) {
  DispatchPutPropertyByName(object.Raw(), name, &value, 0);
}

void NotifyStatusDialog() {
  if (!g_spAddinStatusDialog) return;
  const bool flag = g_spAddinSettings && GetSetting(g_spAddinSettings.Get(), s::ProgressFlag);
  ReportProgressToAddin(kProgressStep, 0.0f, u"", g_spAddinStatusDialog.Get(), flag, g_bResetProgress);
  CallMethod<int32_t>(g_spAddinStatusDialog.Get(), addin::progress::ReopenNotice);
}

com::Ptr<com::IDispatch> OpenAgain(const std::u16string& path, bool readOnly) {
  // The arguments of Open go by position: the file name, the confirmation of conversions (omitted)
  // and the read-only flag.
  const com::Dispatch documents = Child(com::Dispatch(g_spWordApp), u"Documents");
  return documents.Call<com::Ptr<com::IDispatch>>(u"Open", path, com::Variant::Omitted(), readOnly);
}

/// Opens the file read-only when the request asks for it; without a read-only document nothing
/// stays open.
void EnsureReadOnly(const std::u16string& path) {
  if (!com::Dispatch(g_spActiveDocument).Get<bool>(u"ReadOnly")) g_spActiveDocument = OpenAgain(path, true);
  const com::Dispatch document(g_spActiveDocument);
  if (document.Get<bool>(u"ReadOnly")) {
    document.Put(u"WritePassword", std::u16string());
    // Changing the write password can mark the document as modified, so this comes after it.
    document.Put(u"Saved", true);
    return;
  }
  // Marked as saved so that Close neither asks about changes nor writes them.
  document.Put(u"Saved", true);
  document.Call(u"Close");
  g_spActiveDocument.Reset();
}

void CloseAndReopen() {
  std::u16string path;
  Swallow(ErrorKinds::Com, "RestoreDocState close", [&] {
    const com::Dispatch document(g_spActiveDocument);
    // The path has to be read while the document is still open. If this read fails, the path stays
    // empty and nothing is opened again.
    path = document.Get<std::u16string>(u"FullName");
    document.Put(u"Saved", true);
    document.Call(u"Close");
  });
  // Dropped even when closing failed, so that no later step works on a document in an unknown
  // state.
  g_spActiveDocument.Reset();
  const bool reopened = Swallow(ErrorKinds::Com, "RestoreDocState reopen", [&] {
    NotifyStatusDialog();
    // Lives to the end of the block, so it spans both the open here and the one in EnsureReadOnly.
    const ScopedMacrosDisabled macrosOff(IsDisableMacroSet());
    if (path.empty()) return;
    g_spActiveDocument = OpenAgain(path, g_bDocumentReadOnly);
    if (g_bDocumentReadOnly) EnsureReadOnly(path);
    NotifyStatusDialog();
  });
  // With the pointer cleared, RestoreDocState stops before it writes any setting. An empty path is
  // not a failure in this sense, as the block then ends normally.
  if (!reopened) {
    g_spActiveDocument.Reset();
    g_nLastError = last_error::Failure;
  }
}

void RestoreWindow(const SavedWordSettings& saved) {
  const com::Dispatch document(g_spActiveDocument);
  // This call and the last one below stand outside the Swallow, so their errors reach the caller
  // of RestoreDocState.
  document.Call(u"Activate");
  Swallow(ErrorKinds::Com, "RestoreWordWindow", [&] {
    const com::Dispatch word(g_spWordApp);
    document.Call(u"Activate");
    if (saved.Has(SavedField::WindowState))
      Child(word, u"ActiveWindow").Put(u"WindowState", saved.windowState);
    // The state is set before the size, because Word refuses a height or width for a maximized
    // window.
    if (saved.Has(SavedField::ApplicationSize) && saved.windowState != kMaximized) {
      word.Put(u"Height", saved.applicationHeight);
      word.Put(u"Width", saved.applicationWidth);
    }
    // After a reopen the range still belongs to the closed document and the call may fail. As the
    // last step of the block it takes nothing else down with it.
    if (saved.Has(SavedField::SelectionRange) && saved.selectionRange)
      com::Dispatch(saved.selectionRange).Call(u"Select");
  });
  if (saved.Has(SavedField::WindowState))
    Child(document, u"ActiveWindow").Put(u"WindowState", saved.windowState);
}

// A failing read or write here throws and skips all that follows, including
// RestoreRevisionsAndAlerts, which runs under the same Swallow.
void RestoreOptionsAndView(const SavedWordSettings& saved, const com::Dispatch& document) {
  const com::Dispatch word(g_spWordApp);
  const com::Dispatch options = Child(word, u"Options");
  PutRecorded(saved, SavedField::MeasurementUnit, options, u"MeasurementUnit", saved.measurementUnit);
  // The record holds Word's -1 or 0 while the property is a bool, hence the comparison.
  PutRecorded(saved, SavedField::AutoWordSelection, options, u"AutoWordSelection",
              saved.autoWordSelection != 0);
  PutRecorded(saved, SavedField::MapPaperSize, options, u"MapPaperSize", saved.mapPaperSize);
  PutRecorded(saved, SavedField::PrintReverse, options, u"PrintReverse", saved.printReverse);
  const com::Dispatch view = Child(Child(document, u"ActiveWindow"), u"View");
  PutRecorded(saved, SavedField::ViewType, view, u"Type", saved.viewType);
  PutRecorded(saved, SavedField::Draft, view, u"Draft", saved.draft);
  PutRecorded(saved, SavedField::PrintFieldCodes, options, u"PrintFieldCodes", saved.printFieldCodes);
  PutRecorded(saved, SavedField::ShowFieldCodes, view, u"ShowFieldCodes", saved.showFieldCodes);
  // The save switches the markup off only if it was on, so a recorded zero needs no writing back.
  if (saved.Has(SavedField::ShowXmlMarkup) &&
      com::FromVariant<int32_t>(saved.showXmlMarkup.ConvertedTo(com::VT_I4)) != 0)
    PutLateBound(view, u"ShowXMLMarkup", saved.showXmlMarkup);
  PutRecorded(saved, SavedField::ShowHiddenText, view, u"ShowHiddenText", saved.showHiddenText);
  PutRecorded(saved, SavedField::ShowTabs, view, u"ShowTabs", saved.showTabs);
  PutRecorded(saved, SavedField::ShowSpaces, view, u"ShowSpaces", saved.showSpaces);
  PutRecorded(saved, SavedField::ShowParagraphs, view, u"ShowParagraphs", saved.showParagraphs);
  PutRecorded(saved, SavedField::ShowHyphens, view, u"ShowHyphens", saved.showHyphens);
  PutRecorded(saved, SavedField::ShowAll, view, u"ShowAll", saved.showAll);
  if (saved.Has(SavedField::BrowserTarget))
    PutWhenDifferent(Child(word, u"Browser"), u"Target", saved.browserTarget);
  PutRecorded(saved, SavedField::UpdateFieldsAtPrint, options, u"UpdateFieldsAtPrint",
              saved.updateFieldsAtPrint);
  PutRecorded(saved, SavedField::SeekView, view, u"SeekView", saved.seekView);
  PutRecorded(saved, SavedField::Pagination, options, u"Pagination", saved.pagination);
  if (!DialogRecordOn()) word.Call(u"Activate");
}

void RestoreRevisionViews(const SavedWordSettings& saved, const com::Dispatch& document) {
  // Tracking goes first and the views after it, in the order the save uses, so that a side effect
  // on the views is overwritten.
  if (saved.Has(SavedField::TrackRevisions)) {
    document.Put(u"TrackRevisions",
                 com::FromVariant<int16_t>(saved.trackRevisions.ConvertedTo(com::VT_I2)) != 0);
  }
  if (!saved.Has(SavedField::RevisionViews)) return;
  PutLateBound(Child(Child(document, u"ActiveWindow"), u"View"), u"ShowComments", saved.showComments);
  PutLateBound(Child(Child(document, u"ActiveWindow"), u"View"), u"ShowRevisionsAndComments",
               saved.showRevisionsAndComments);
  PutLateBound(Child(Child(document, u"ActiveWindow"), u"View"), u"RevisionsView", saved.revisionsView);
}

void RestoreRevisionsAndAlerts(const SavedWordSettings& saved, const com::Dispatch& document) {
  RestoreRevisionViews(saved, document);
  // Written a second time after RestoreOptionsAndView. It costs only a read unless one of the
  // writes in between changed the view type.
  PutRecorded(saved, SavedField::ViewType, Child(Child(document, u"ActiveWindow"), u"View"), u"Type",
              saved.viewType);
  if (saved.Has(SavedField::DisplayAlerts))
    com::Dispatch(g_spWordApp).Put(u"DisplayAlerts", saved.displayAlerts);
  // Recorded only if the save really changed the colour, so otherwise the document's style isn't
  // touched.
  if (!saved.Has(SavedField::FollowedHyperlinkColor)) return;
  const com::Dispatch style(
      Child(document, u"Styles")
          .Get<com::Ptr<com::IDispatch>>(u"Item", std::u16string(u"FollowedHyperlink")));
  Child(style, u"Font").Put(u"Color", saved.followedHyperlinkColor);
}

void WriteBackSettings(const SavedWordSettings& saved) {
  const com::Dispatch document(g_spActiveDocument);
  Swallow(ErrorKinds::Com, "RestoreDocState settings", [&] {
    RestoreOptionsAndView(saved, document);
    RestoreRevisionsAndAlerts(saved, document);
  });
}

}  // namespace

void RestoreDocState(bool reopenAllowed) {
  LogStepLine(u"VBA::RestoreDocState:Restoring the DOC file.");
  if (!g_spActiveDocument) return;
  // Only a document whose file holds what the user had can be discarded and opened again.
  if (reopenAllowed && g_bRestoreByReopen && !g_bPasswordXmlDocument && g_bDocumentSavedAtStart)
    CloseAndReopen();
  // Stops here when the document is gone or the save never recorded anything. The document's Saved
  // flag is then left as it is.
  if (!g_spActiveDocument || !g_SavedWordSettings.AnyRecorded()) return;
  if (!DialogRecordOn()) RestoreWindow(g_SavedWordSettings);
  WriteBackSettings(g_SavedWordSettings);
  com::Dispatch(g_spActiveDocument).Put(u"Saved", true);
}

}  // namespace vlmx
