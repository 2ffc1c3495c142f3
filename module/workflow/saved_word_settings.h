// The Word settings that a print-road conversion records before it changes them, and the
// restore that writes them back after a failure.
#pragma once

#include <cstdint>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"
#include "platform/com/variant.h"

namespace vlmx {

/// Word's settings as one request recorded them. `recorded` is set only by the request that
/// filled the record, so that a restore never writes back stale or initial values.
struct SavedWordSettings {
  bool recorded = false;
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
};

/// The process's one record.
extern SavedWordSettings g_SavedWordSettings;

/// Whether the request's document was saved to its file when the conversion began: only such a
/// document may be closed unsaved and opened again. Set by the driver.
extern bool g_bDocumentSavedAtStart;

/// Puts Word back after a failed conversion: with g_bRestoreByReopen the request's document,
/// when it was saved to its file before the conversion, is closed unsaved and opened again
/// (read-only as the request says, macros off); the settings are written back only when this
/// request recorded them. `reopenAllowed` false skips the reopen.
void RestoreDocState(bool reopenAllowed);

}  // namespace vlmx
