// The Word settings that a print-road conversion records before it changes them, the save that
// records and changes them, and the restore that writes them back after a failure.
#pragma once

#include <bitset>
#include <cstdint>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"
#include "platform/com/variant.h"

namespace vlmx {

/// The fields of the record, in the order in which SaveDocumentState fills them.
enum class SavedField : uint8_t {
  DocumentModified,
  DisplayAlerts,
  AutoWordSelection,
  ViewType,
  BrowserTarget,
  WindowState,
  ApplicationSize,
  Draft,
  Pagination,
  MeasurementUnit,
  SelectionRange,
  ShowFieldCodes,
  ShowXmlMarkup,
  PrintFieldCodes,
  ShowHiddenText,
  ShowTabs,
  ShowSpaces,
  ShowParagraphs,
  ShowHyphens,
  ShowAll,
  ReadOnly,
  UpdateFieldsAtPrint,
  RevisionViews,
  TrackRevisions,
  PrintReverse,
  MapPaperSize,
  SeekView,
  FollowedHyperlinkColor,
  Count
};

/// Word's settings as one request recorded them. Only the fields that this request's save
/// recorded are written back: a save that failed half-way, or never ran, leaves the others alone.
struct SavedWordSettings {
  bool documentModified = false;
  int32_t displayAlerts = -1;
  int16_t autoWordSelection = 0;
  int32_t viewType = 0;
  int32_t browserTarget = 0;
  int32_t windowState = 0;
  int32_t applicationHeight = 0;
  int32_t applicationWidth = 0;
  bool draft = false;
  bool pagination = false;
  int32_t measurementUnit = 0;
  com::Ptr<com::IDispatch> selectionRange;
  bool showFieldCodes = false;
  com::Variant showXmlMarkup;
  bool printFieldCodes = false;
  bool showHiddenText = false;
  bool showTabs = false;
  bool showSpaces = false;
  bool showParagraphs = false;
  bool showHyphens = false;
  bool showAll = false;
  com::Variant readOnly;
  bool updateFieldsAtPrint = false;
  com::Variant showRevisionsAndComments;
  com::Variant revisionsView;
  com::Variant showComments;
  com::Variant trackRevisions;
  bool printReverse = false;
  bool mapPaperSize = false;
  int32_t seekView = 0;
  int32_t followedHyperlinkColor = 0;

  /// Notes that this request recorded `field`.
  void Record(SavedField field) { recorded_.set(static_cast<size_t>(field)); }
  /// Whether this request recorded `field`.
  bool Has(SavedField field) const { return recorded_.test(static_cast<size_t>(field)); }
  /// Whether this request recorded anything.
  bool AnyRecorded() const { return recorded_.any(); }
  /// Forgets what earlier requests recorded; the values stay until they are recorded again.
  void Forget() { recorded_.reset(); }

 private:
  std::bitset<static_cast<size_t>(SavedField::Count)> recorded_;
};

/// The process's one record.
extern SavedWordSettings g_SavedWordSettings;

/// Whether the request's document was saved to its file when the conversion began: only such a
/// document may be closed unsaved and opened again. Set by the driver.
extern bool g_bDocumentSavedAtStart;

/// Records Word's settings that the print road changes, then puts Word into the state it prints
/// in: no alerts, print layout, no formatting marks, field codes and hidden text as printed, no
/// change tracking, points. A failing Word call ends the save silently; what was recorded up to
/// then is kept and marked. Does nothing without an active document.
void SaveDocumentState();

/// Puts Word back after a failed conversion: with g_bRestoreByReopen the request's document,
/// when it was saved to its file before the conversion, is closed unsaved and opened again
/// (read-only as the request says, macros off); the settings are written back only when this
/// request recorded them. `reopenAllowed` false skips the reopen.
void RestoreDocState(bool reopenAllowed);

}  // namespace vlmx
