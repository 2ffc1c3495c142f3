/*
 * Records the settings of Word and the document that would disturb the conversion's print, and
 * switches them to what it needs. The steps of one SaveSteps object run in a fixed order over the
 * shared record, which RestoreDocState later writes back. Later steps rely on the view and on
 * values that earlier ones recorded. Most fields are recorded before they are changed, so that a
 * failure in between can still be undone. The first error that a step throws ends the whole save.
 */
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/request_globals.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/dispatch_helpers.h"
#include "module/workflow/read_settings.h"
#include "module/workflow/saved_word_settings.h"
#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"

namespace vlmx {

namespace {

namespace s = addin::settings;

/// Word's constants that the save uses.
constexpr int32_t kNoAlerts = 0;
constexpr int32_t kStoryUnit = 6;      // wdStory
constexpr int32_t kPrintLayout = 3;    // wdPrintView
constexpr int32_t kNormalView = 1;     // wdNormalView
constexpr int32_t kMainDocument = 0;   // wdSeekMainDocument
constexpr int32_t kNoProtection = -1;  // wdNoProtection
constexpr int32_t kPoints = 3;         // wdPoints
constexpr int32_t kFinalView = 0;      // wdRevisionsViewFinal
constexpr int32_t kOriginalView = 1;   // wdRevisionsViewOriginal
// The automation form of true, as stored in a VT_BOOL; converted to a 32-bit integer it stays -1.
constexpr int16_t kWordTrue = -1;
constexpr int32_t kFollowedLinkBlue = 0xFF0000;  // 0xBBGGRR
/// From this Word version on a comment pane closes with its window, and revisions can be
/// accepted or rejected as the view shows them.
constexpr int32_t kFirstModernWord = 10;

// A missing object throws here and so ends the save, before a call is made on it.
com::Dispatch Child(const com::Dispatch& object, std::u16string_view name) {
  com::Ptr<com::IDispatch> child = object.Get<com::Ptr<com::IDispatch>>(name);
  if (!child) throw com::Error(com::E_POINTER, "Word gave no object");
  return com::Dispatch(child);
}

// The returned code is dropped. Callers whose property may be missing in some Word versions test
// the result for VT_EMPTY.
com::Variant GetLateBound(const com::Dispatch& object, const char16_t* name) {
  com::Variant value;
  DispatchGetPropertyByName(object.Raw(), name, value.Out(), 0);
  return value;
}

void PutLateBound(const com::Dispatch& object, const char16_t* name, const com::Variant& value) {
  DispatchPutPropertyByName(object.Raw(), name, &value, 0);
}

int32_t AsInteger(const com::Variant& value) {
  return com::FromVariant<int32_t>(value.ConvertedTo(com::VT_I4));
}

/// What the steps share: Word, the document, its window and view, and the record.
struct SaveSteps {
  com::Dispatch word;
  com::Dispatch document;
  com::Dispatch window;
  com::Dispatch options;
  // Empty until RecordWindow sets it, so a step that uses the view must not run earlier.
  com::Dispatch view;
  // Refers to the global record, so what was recorded before a throw survives this object.
  SavedWordSettings& saved;
  int32_t wordVersion;

  void RecordModifiedAndSave() {
    // Read before any other step, because later ones modify the document themselves.
    saved.documentModified = !document.Get<bool>(u"Saved");
    saved.Record(SavedField::DocumentModified);
    if (saved.documentModified && GetSetting(g_spAddinSettings.Get(), s::AutoSave)) {
      document.Call(u"Save");
      // Reached only if Save didn't throw, so the flag then says that the file holds the user's
      // changes.
      saved.documentModified = false;
    }
  }

  // The read may fail; the record then keeps every alert on.
  void SilenceAlerts() {
    const com::Variant alerts = GetLateBound(word, u"DisplayAlerts");
    if (alerts.vt != com::VT_EMPTY) saved.displayAlerts = AsInteger(alerts);
    saved.Record(SavedField::DisplayAlerts);
    // From here on Word raises no prompts that could block the steps that follow.
    word.Put(u"DisplayAlerts", kNoAlerts);
  }

  void LeaveCommentPane() {
    const com::Dispatch selection = Child(window, u"Selection");
    // Word answers -1 or 0 here, so any nonzero value means that the selection is in the comment
    // pane.
    if (selection.Get<int32_t>(u"Information", word::WdInformation::InCommentPane) == 0) return;
    selection.Call(u"HomeKey", kStoryUnit);
    if (wordVersion >= kFirstModernWord) return;
    DispatchCallMethodByName(Child(window, u"ActivePane").Raw(), u"Close", nullptr, 0);
  }

  void RecordWindow() {
    saved.autoWordSelection = options.Get<bool>(u"AutoWordSelection") ? kWordTrue : 0;
    saved.Record(SavedField::AutoWordSelection);
    view = Child(window, u"View");
    // The type must be read here, before ShowPrintLayout and RefreshFirstPane change it.
    saved.viewType = view.Get<int32_t>(u"Type");
    saved.Record(SavedField::ViewType);
    saved.browserTarget = Child(word, u"Browser").Get<int32_t>(u"Target");
    saved.Record(SavedField::BrowserTarget);
    saved.windowState = window.Get<int32_t>(u"WindowState");
    saved.Record(SavedField::WindowState);
    saved.applicationHeight = word.Get<int32_t>(u"Height");
    saved.applicationWidth = word.Get<int32_t>(u"Width");
    // Height and width share one mark, so it is set only after both were read.
    saved.Record(SavedField::ApplicationSize);
  }

  // Only reads. Draft, pagination and unit are changed later by UsePagesAndPoints, which decides
  // from the values kept here.
  void RecordLayoutOptions() {
    saved.draft = view.Get<bool>(u"Draft");
    saved.Record(SavedField::Draft);
    saved.pagination = options.Get<bool>(u"Pagination");
    saved.Record(SavedField::Pagination);
    saved.measurementUnit = options.Get<int32_t>(u"MeasurementUnit");
    saved.Record(SavedField::MeasurementUnit);
    // A live Range object and not a copy of positions, so it is of use only while this document
    // stays open.
    saved.selectionRange = Child(window, u"Selection").Get<com::Ptr<com::IDispatch>>(u"Range");
    saved.Record(SavedField::SelectionRange);
  }

  // Field codes and hidden text show on screen as they print.
  void ShowAsPrinted() {
    saved.showFieldCodes = view.Get<bool>(u"ShowFieldCodes");
    saved.Record(SavedField::ShowFieldCodes);
    saved.showXmlMarkup = GetLateBound(view, u"ShowXMLMarkup");
    saved.Record(SavedField::ShowXmlMarkup);
    // An empty value means that this Word has no such property, and then nothing is written.
    if (saved.showXmlMarkup.vt != com::VT_EMPTY && AsInteger(saved.showXmlMarkup) != 0)
      PutLateBound(view, u"ShowXMLMarkup", com::Variant(int32_t{0}));
    saved.printFieldCodes = options.Get<bool>(u"PrintFieldCodes");
    saved.Record(SavedField::PrintFieldCodes);
    // If the screen shows codes while the print option is off, the view is switched to results,
    // and the other way round.
    if (saved.showFieldCodes != saved.printFieldCodes)
      view.Put(u"ShowFieldCodes", options.Get<bool>(u"PrintFieldCodes"));
    saved.showHiddenText = view.Get<bool>(u"ShowHiddenText");
    saved.Record(SavedField::ShowHiddenText);
    if (saved.showHiddenText != options.Get<bool>(u"PrintHiddenText"))
      view.Put(u"ShowHiddenText", options.Get<bool>(u"PrintHiddenText"));
  }

  // The field and the mark passed in must belong together, or the restore would write back the
  // wrong value. A mark that is already off isn't written.
  void HideMark(std::u16string_view name, bool& field, SavedField which) {
    field = view.Get<bool>(name);
    saved.Record(which);
    if (field) view.Put(name, false);
  }

  void HideFormattingMarks() {
    HideMark(u"ShowTabs", saved.showTabs, SavedField::ShowTabs);
    HideMark(u"ShowSpaces", saved.showSpaces, SavedField::ShowSpaces);
    HideMark(u"ShowParagraphs", saved.showParagraphs, SavedField::ShowParagraphs);
    HideMark(u"ShowHyphens", saved.showHyphens, SavedField::ShowHyphens);
    // Last, after the single marks, in the same order in which RestoreOptionsAndView puts them
    // back.
    HideMark(u"ShowAll", saved.showAll, SavedField::ShowAll);
  }

  void RecordDocumentOptions() {
    saved.readOnly = com::Variant(static_cast<int16_t>(document.Get<bool>(u"ReadOnly") ? kWordTrue : 0));
    saved.Record(SavedField::ReadOnly);
    saved.updateFieldsAtPrint = options.Get<bool>(u"UpdateFieldsAtPrint");
    saved.Record(SavedField::UpdateFieldsAtPrint);
  }

  // The revision views are written back as read, so that only tracking changes here.
  void StopTrackingChanges() {
    saved.showRevisionsAndComments = GetLateBound(view, u"ShowRevisionsAndComments");
    saved.revisionsView = GetLateBound(view, u"RevisionsView");
    saved.showComments = GetLateBound(view, u"ShowComments");
    // One mark covers all three view values, so it is set after the last of them was read.
    saved.Record(SavedField::RevisionViews);
    saved.trackRevisions =
        com::Variant(static_cast<int16_t>(document.Get<bool>(u"TrackRevisions") ? kWordTrue : 0));
    saved.Record(SavedField::TrackRevisions);
    document.Put(u"TrackRevisions", false);
    // Switching tracking off can change what the view shows, so the values read above are put back
    // straight away.
    PutLateBound(view, u"ShowComments", saved.showComments);
    PutLateBound(view, u"ShowRevisionsAndComments", saved.showRevisionsAndComments);
    PutLateBound(view, u"RevisionsView", saved.revisionsView);
  }

  // Without markup the print shows the view's version of the text, so the revisions are settled
  // the way the view shows them.
  void SettleRevisionsAsShown(CConversionContext& context) {
    // Needs the values that StopTrackingChanges read. With tracking already off, settling the
    // revisions isn't itself tracked.
    const int32_t revisionsView = AsInteger(saved.revisionsView);
    const int32_t markupShown = AsInteger(saved.showRevisionsAndComments);
    context.settings.stateWord1 = revisionsView == kFinalView ? 1 : 0;
    // In Word 16 with markup hidden, view 0 (final) accepts all revisions and view 1 (original)
    // rejects them. With markup shown the text is left alone. Writing the settings back doesn't
    // undo this; the reopen in RestoreDocState does.
    if (wordVersion < kFirstModernWord || markupShown != 0) return;
    if (revisionsView == kFinalView) Child(document, u"Revisions").Call(u"AcceptAll");
    if (revisionsView == kOriginalView) Child(document, u"Revisions").Call(u"RejectAll");
  }

  void StopPrintOptions() {
    // Reverse printing would give the pages last first, and paper mapping lets Word scale pages to
    // another paper size.
    saved.printReverse = options.Get<bool>(u"PrintReverse");
    saved.Record(SavedField::PrintReverse);
    if (saved.printReverse) options.Put(u"PrintReverse", false);
    saved.mapPaperSize = options.Get<bool>(u"MapPaperSize");
    saved.Record(SavedField::MapPaperSize);
    if (saved.mapPaperSize) options.Put(u"MapPaperSize", false);
  }

  void ShowPrintLayout() {
    // Comes before SeekView is read, because that property applies to print layout only.
    PutLateBound(view, u"Type", com::Variant(kPrintLayout));
    saved.seekView = view.Get<int32_t>(u"SeekView");
    saved.Record(SavedField::SeekView);
    if (saved.seekView != kMainDocument) view.Put(u"SeekView", kMainDocument);
  }

  // Switching the first pane to normal view and back makes Word lay the document out again.
  void RefreshFirstPane() {
    // Protected documents and password XML documents skip the refresh. With a pane in print layout
    // the type goes from 3 to 1 and back to 3.
    if (document.Get<int32_t>(u"ProtectionType") != kNoProtection || g_bPasswordXmlDocument) return;
    const com::Dispatch paneView =
        Child(com::Dispatch(Child(window, u"Panes").Get<com::Ptr<com::IDispatch>>(u"Item", 1)), u"View");
    const int32_t type = paneView.Get<int32_t>(u"Type");
    if (type == kNormalView) return;
    paneView.Put(u"Type", kNormalView);
    paneView.Put(u"Type", type);
  }

  void UsePagesAndPoints() {
    // Relies on the values from RecordLayoutOptions and writes only what differs from the wanted
    // state.
    if (saved.draft) view.Put(u"Draft", false);
    if (!saved.pagination) options.Put(u"Pagination", true);
    if (saved.measurementUnit != kPoints) options.Put(u"MeasurementUnit", kPoints);
  }

  // Comments that become annotations are hidden from the print, or not converted at all.
  void HideCommentsForAnnotations(CConversionContext& context) {
    if (!GetSetting(g_spAddinSettings.Get(), s::Comments) || wordVersion < kFirstModernWord) return;
    const bool shown = saved.showComments.vt == com::VT_BOOL && saved.showComments.boolVal == kWordTrue;
    // Compared with -1 because a true VT_BOOL converts to that integer. If both values are true,
    // hiding the comments keeps them out of the print while the comments setting stays on.
    // Otherwise the setting is cleared. RevisionViews is already recorded, so ShowComments is put
    // back later.
    if (shown && AsInteger(saved.showRevisionsAndComments) == kWordTrue) {
      PutLateBound(view, u"ShowComments", com::Variant(false));
      return;
    }
    context.settings.comments = 0;
  }

  com::Dispatch FollowedHyperlinkFont() {
    const com::Dispatch style(
        Child(document, u"Styles")
            .Get<com::Ptr<com::IDispatch>>(u"Item", std::u16string(u"FollowedHyperlink")));
    return Child(style, u"Font");
  }

  // Visited links print in the colour of unvisited ones. Word may refuse either call; only a
  // colour that was changed here has anything to be put back.
  void PaintFollowedLinksBlue() {
    const com::Variant color = GetLateBound(FollowedHyperlinkFont(), u"Color");
    const com::Variant blue(int32_t{kFollowedLinkBlue});
    if (color.vt == com::VT_EMPTY) return;
    // Recorded only after the write succeeded, unlike in the other steps, so a refused colour
    // leaves no mark and the restore skips the style.
    if (com::FAILED(DispatchPutPropertyByName(FollowedHyperlinkFont().Raw(), u"Color", &blue, 0))) return;
    saved.followedHyperlinkColor = AsInteger(color);
    saved.Record(SavedField::FollowedHyperlinkColor);
  }
};

// The view is passed in empty and filled by RecordWindow. The calls below can't be reordered
// freely: recording precedes changing, and tracking stops before the revisions are settled.
void RunSaveSteps(CConversionContext& context) {
  const com::Dispatch word(g_spWordApp);
  const com::Dispatch document(g_spActiveDocument);
  SaveSteps steps{word,
                  document,
                  Child(document, u"ActiveWindow"),
                  Child(word, u"Options"),
                  com::Dispatch(),
                  g_SavedWordSettings,
                  context.settings.wordMajorVersion};
  steps.RecordModifiedAndSave();
  steps.SilenceAlerts();
  steps.LeaveCommentPane();
  steps.RecordWindow();
  steps.RecordLayoutOptions();
  steps.ShowAsPrinted();
  steps.HideFormattingMarks();
  steps.RecordDocumentOptions();
  steps.StopTrackingChanges();
  steps.SettleRevisionsAsShown(context);
  steps.StopPrintOptions();
  steps.ShowPrintLayout();
  steps.RefreshFirstPane();
  steps.UsePagesAndPoints();
  steps.HideCommentsForAnnotations(context);
  steps.PaintFollowedLinksBlue();
  document.Call(u"Activate");
}

}  // namespace

void SaveDocumentState() {
  // Without a document, Word or a context nothing is recorded, and RestoreDocState then has
  // nothing to write back from this call.
  if (!g_spActiveDocument || !g_spWordApp || g_pConversionContext == nullptr) return;
  // The save ends at the failing step; what it recorded so far is marked as recorded.
  Swallow(ErrorKinds::Com, "SaveDocumentState", [] { RunSaveSteps(*g_pConversionContext); });
}

}  // namespace vlmx
